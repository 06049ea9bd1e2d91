// SPDX-License-Identifier: MIT
#pragma once
// Small steps that the main-window tests share: the window's controls and menu entries found
// by their object names (as a user finds them, by what they are), the rows of its slot model,
// game files of any size to open, and pixel counts of grabbed widgets.

#include "Artwork.h"
#include "BuiltinTables.h"
#include "ChatView.h"
#include "ColorDocument.h"
#include "ColorVision.h"
#include "FileTestSupport.h"
#include "FormControls.h"
#include "ORVLabel.h"
#include "ORVUtils.h"
#include "PreviewPane.h"
#include "ScriptedModalHost.h"
#include "SlotListBox.h"
#include "SlotModel.h"
#include "frmDesc.h"
#include "frmMain.h"

#include <QAction>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

// --- The window's own controls and entries ---

namespace windowtest {

// A control or entry a test relies on is missing: the run stops here, naming it.
[[noreturn]] inline void missing(const QObject &owner, const char *kind, const QString &name)
{
    qFatal("%s has no %s named \"%s\"", qPrintable(owner.objectName()), kind, qPrintable(name));
}

} // namespace windowtest

// The child widget (or other object) of type T named name; the test stops when there is none.
template <class T = QWidget>
T *widgetOf(const QObject &owner, const QString &name)
{
    T *found = owner.findChild<T *>(name);
    if (!found)
        windowtest::missing(owner, T::staticMetaObject.className(), name);
    return found;
}

// A menu of the window (main menu, submenu or popup) by its object name.
inline QMenu *menuOf(const QObject &owner, const QString &name)
{
    return widgetOf<QMenu>(owner, name);
}

// A menu entry by its object name; a submenu's own entry is its menuAction().
inline QAction *actionOf(const QObject &owner, const QString &name)
{
    if (auto *menu = owner.findChild<QMenu *>(name))
        return menu->menuAction();
    return widgetOf<QAction>(owner, name);
}

// The values a menu entry carries: its tag (its data: a colour or a background mode) and the
// index of its glyph in the window's image list, found by the picture it shows (-1: none).
inline int tagOf(const QAction *item)
{
    return item->data().toInt();
}
inline int imageIndexOf(const QAction *item)
{
    if (item->icon().isNull())
        return -1;
    const QImage shown = item->icon().pixmap(16, 16).toImage();
    const QList<QIcon> glyphs = Artwork::ImageList16();
    for (int i = 0; i < glyphs.size(); ++i)
        if (glyphs.at(i).pixmap(16, 16).toImage() == shown)
            return i;
    return -2; // a picture that is none of the glyphs
}

// The window's controls.
inline TSlotListBox *listOf(const TfrmMain &frm)
{
    return widgetOf<TSlotListBox>(frm, QStringLiteral("lbx"));
}
inline TOrvLabel *exampleOf(const TfrmMain &frm)
{
    return widgetOf<TOrvLabel>(frm, QStringLiteral("lbl"));
}
inline TPreviewPane *paneOf(const TfrmMain &frm)
{
    return widgetOf<TPreviewPane>(frm, QStringLiteral("pnl"));
}
inline TPictureBox *pictureOf(const TfrmMain &frm)
{
    return widgetOf<TPictureBox>(frm, QStringLiteral("img"));
}
inline TSplitter *splitterOf(const TfrmMain &frm)
{
    return widgetOf<TSplitter>(frm, QStringLiteral("spl"));
}
inline TOwnerDrawMenu *popupOf(const TfrmMain &frm)
{
    return widgetOf<TOwnerDrawMenu>(frm, QStringLiteral("pumColors"));
}
// The background the preview shows: the picture, or the dark or light colour.
inline TBackground backgroundOf(const TfrmMain &frm)
{
    if (!pictureOf(frm)->isHidden())
        return TBackground::Image;
    return paneOf(frm)->Color() == TfrmMain::DarkBackColor ? TBackground::Dark : TBackground::Light;
}

// The slot list's width as the window keeps it (also before the window is laid out).
inline int listWidthOf(const TfrmMain &frm)
{
    return frm.ListWidth();
}

inline QLabel *slotInfoOf(const TfrmMain &frm)
{
    return widgetOf<QLabel>(frm, QStringLiteral("lblSlotInfo"));
}
inline QLabel *hintOf(const TfrmMain &frm)
{
    return widgetOf<QLabel>(frm, QStringLiteral("lblHint"));
}
// The chat view is the window's only one.
inline TChatView *chatViewOf(const TfrmMain &frm)
{
    auto *view = frm.findChild<TChatView *>();
    if (!view)
        windowtest::missing(frm, "chat view", QStringLiteral("(any)"));
    return view;
}

// --- Showing the window ---

// Shows the window and waits until it is exposed and active (keys then reach it).
inline void showActive(TfrmMain &frm)
{
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
}

// Opens a file through File > Open, the dialog answered with path.
inline void openThroughMenu(TfrmMain &frm, TScriptedModalHost &host, const QString &path)
{
    host.FileAnswers.push_back(path);
    actionOf(frm, QStringLiteral("mnpOpen"))->trigger();
}

// Whether the caption shows the document as modified.
inline bool titleModified(const TfrmMain &frm)
{
    return frm.windowTitle().endsWith(QLatin1String(" *modified"));
}

// --- The document, the slot model and the selection, as the views reach them ---

// The slot model the list shows (the one every view shows).
inline const TSlotModel &modelOf(const TfrmMain &frm)
{
    const auto *model = qobject_cast<const TSlotModel *>(listOf(frm)->model());
    if (!model)
        windowtest::missing(frm, "slot model", QStringLiteral("(the list's model)"));
    return *model;
}
// The open document the window shows, a non-widget object of the window's.
inline TColorDocument &documentOf(const TfrmMain &frm)
{
    return *widgetOf<TColorDocument>(frm, QStringLiteral("document"));
}
// The undo history of the document, as Edit > Undo and Redo work on it.
inline QUndoStack &historyOf(const TfrmMain &frm)
{
    return documentOf(frm).UndoStack();
}

inline QVariant slotData(const TfrmMain &frm, int n, int role)
{
    return modelOf(frm).data(modelOf(frm).IndexOf(n), role);
}
inline int slotCountOf(const TfrmMain &frm)
{
    return modelOf(frm).rowCount();
}
inline TColor slotColorOf(const TfrmMain &frm, int n)
{
    return TColor(slotData(frm, n, TSlotModel::ColorRole).toUInt());
}
// The current slot (the one the preview shows), 0 when none is.
inline int selectedSlotOf(const TfrmMain &frm)
{
    return TSlotModel::SlotOf(listOf(frm)->currentIndex());
}
// The slots the colour commands act on: the selected lines in list order, the current line
// when none is selected.
inline QList<int> selectedSlotsOf(const TfrmMain &frm)
{
    QList<int> chosen;
    const QModelIndexList rows = listOf(frm)->selectionModel()->selectedRows();
    for (const QModelIndex &row : rows)
        chosen.append(TSlotModel::SlotOf(row));
    std::sort(chosen.begin(), chosen.end());
    if (chosen.isEmpty() && selectedSlotOf(frm) > 0)
        chosen.append(selectedSlotOf(frm));
    return chosen;
}
// Selects exactly these slots, the last one current.
inline void selectSlots(const TfrmMain &frm, const QList<int> &slotNumbers)
{
    QItemSelectionModel *selection = listOf(frm)->selectionModel();
    selection->clearSelection();
    for (int n : slotNumbers)
        selection->select(modelOf(frm).IndexOf(n), QItemSelectionModel::Select);
    if (!slotNumbers.isEmpty())
        selection->setCurrentIndex(modelOf(frm).IndexOf(slotNumbers.last()), QItemSelectionModel::NoUpdate);
}
// View > Color Vision: the entry of a vision, and the one checked.
inline void chooseVision(const TfrmMain &frm, TColorVision vision)
{
    menuOf(frm, QStringLiteral("mnoColorVision"))->actions().at(ColorVision::Index(vision))->trigger();
}
inline TColorVision visionOf(const TfrmMain &frm)
{
    const QList<QAction *> entries = menuOf(frm, QStringLiteral("mnoColorVision"))->actions();
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i)->isChecked())
            return ColorVision::FromIndex(i);
    return TColorVision::Normal;
}
// The name slot n is listed under, its description as stored and the example the preview
// and the chat view show.
inline QString slotName(const TfrmMain &frm, int n)
{
    return slotData(frm, n, Qt::DisplayRole).toString();
}
inline QString slotDescription(const TfrmMain &frm, int n)
{
    return slotData(frm, n, TSlotModel::DescriptionRole).toString();
}
inline QString slotExample(const TfrmMain &frm, int n)
{
    return slotData(frm, n, TSlotModel::ExampleRole).toString();
}
inline QList<TColor> slotColors(const TfrmMain &frm)
{
    QList<TColor> colors;
    for (int n = 1; n <= slotCountOf(frm); ++n)
        colors << slotColorOf(frm, n);
    return colors;
}
// Where slot n's line lies in the list's viewport.
inline QRect lineRectOf(const TfrmMain &frm, int n)
{
    return listOf(frm)->visualRect(modelOf(frm).IndexOf(n));
}
inline QPoint lineCentreOf(const TfrmMain &frm, int n)
{
    return lineRectOf(frm, n).center();
}

// Gives slot n new texts as the user does: the slot selected, Edit Text, the editor filled in
// and accepted.
inline void editSlotTexts(TfrmMain &frm, TScriptedModalHost &host, int n, const QString &description,
                          const QString &example)
{
    listOf(frm)->SetItemIndex(n - 1);
    host.DialogScripts.push_back([description, example](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("edtDesc"))->setText(description);
        dialog.findChild<QLineEdit *>(QStringLiteral("edtEx"))->setText(example);
        return int(QDialog::Accepted);
    });
    actionOf(frm, QStringLiteral("mnoEditDescription"))->trigger();
}

// --- Game files made for a test ---

// The bytes of a game settings file whose [TextColors] section holds count slots, slot n
// coloured colorOf(n) (the game's own default colours unless given). A file of no slots has
// the section with one key of a slot that is not whole.
inline QByteArray slotsFileBytes(int count, const std::function<TColor(int)> &colorOf = DefaultSlotColor)
{
    QByteArray bytes = "[Defaults]\r\nVideoMode=1\r\n\r\n[TextColors]\r\n";
    if (count == 0)
        bytes += "User_1_Red=255\r\n";
    for (int n = 1; n <= count; ++n) {
        const TColor c = colorOf(n);
        const QByteArray key = "User_" + QByteArray::number(n) + '_';
        bytes += key + "Red=" + QByteArray::number(RedOf(c)) + "\r\n";
        bytes += key + "Green=" + QByteArray::number(GreenOf(c)) + "\r\n";
        bytes += key + "Blue=" + QByteArray::number(BlueOf(c)) + "\r\n";
    }
    return bytes;
}

// Opens, as Open does, a new game file of count slots (see slotsFileBytes) kept in a folder of
// this test run; true when the window opened it.
inline bool openSlotsFile(TfrmMain &frm, int count, const std::function<TColor(int)> &colorOf = DefaultSlotColor)
{
    static QTemporaryDir files;
    static int made = 0;
    const QString path = files.filePath(QStringLiteral("eqclient-%1.ini").arg(++made));
    return files.isValid() && writeBytes(path, slotsFileBytes(count, colorOf)) && frm.OpenFile(path);
}

// Shows the window active with a new game file of count slots open.
inline void showWithSlots(TfrmMain &frm, int count)
{
    showActive(frm);
    QVERIFY(openSlotsFile(frm, count));
}

// --- Pixels ---

// A widget's picture at one image pixel per logical pixel.
inline QImage grabImage(QWidget *widget)
{
    QImage image = widget->grab().toImage();
    image.setDevicePixelRatio(1);
    return image;
}

// How many pixels of a rectangle of the image match.
inline int countPixels(const QImage &image, const QRect &rect, const std::function<bool(QRgb)> &match)
{
    int count = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(image.pixel(x, y)))
                ++count;
    return count;
}
// How many pixels of a rectangle have the colour (alpha aside); with a tolerance, each channel
// within it (the cores of smoothed glyphs).
inline int countPixels(const QImage &image, const QRect &rect, QRgb colour, int tolerance = 0)
{
    return countPixels(image, rect, [colour, tolerance](QRgb p) {
        return qAbs(qRed(p) - qRed(colour)) <= tolerance && qAbs(qGreen(p) - qGreen(colour)) <= tolerance
            && qAbs(qBlue(p) - qBlue(colour)) <= tolerance;
    });
}

inline QRgb rgbOf(TColor c)
{
    return ToQColor(c).rgb() & 0xFFFFFF;
}
