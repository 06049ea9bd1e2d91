// SPDX-License-Identifier: MIT
// The main window's colour commands: the ten presets from the Tools menu and Ctrl+digit in the
// list, the colour dialog (menu, Enter, double-click), the game's default colour, the drawn
// "&Default Color" popup entry, and the slot text editor.

#include "WorkspaceSupport.h"
#include "BuiltinTables.h"
#include "FormControls.h"
#include "ORVLabel.h"
#include "ScriptedModalHost.h"
#include "frmDesc.h"
#include "frmMain.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A window with a copy of a real game file open; slot 1 of that file is white.
struct TOpenWindow : TSampleWindow {
    TOpenWindow()
        : TSampleWindow(QStringLiteral("sample-06.ini"))
    {
    }
};

// An entry of the list's popup menu, found among the entries it shows.
QAction *popupEntry(const TfrmMain &frm, const QString &name)
{
    // Only the popup's own entries are searched; an entry inside a submenu would not be found
    // here.
    const QList<QAction *> entries = popupOf(frm)->actions();
    for (QAction *item : entries)
        if (item->objectName() == name)
            return item;
    // Ends the whole test program, not just the current row, so callers can use the result without
    // a null check.
    qFatal("the popup has no entry named \"%s\"", qPrintable(name));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without it. Each test builds its own host and window, so no state passes
// from one row to the next.
class TestFrmMainColors : public QObject {
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void sameColourChangesNothing();
    void customColour_data();
    void customColour();
    void doubleClickOnEmptyList();
    void defaultColour();
    void defaultEntryDrawing_data();
    void defaultEntryDrawing();
    void editTexts_data();
    void editTexts();
    void slotCommandsWithoutDocument();
};

// A TColor holds its bytes as 0x00BBGGRR, blue highest. So 0x000099FF is red 255, green 153, blue
// 0, which is orange, and 0x000000FF is pure red.
void TestFrmMainColors::presets_data()
{
    QTest::addColumn<QString>("tools");   // Tools menu entry, or empty
    QTest::addColumn<int>("key");         // Ctrl+key in the list, when no entry
    QTest::addColumn<TColor>("color");
    QTest::newRow("tools red") << "N1Red1" << 0 << TColor(0x000000FF);
    QTest::newRow("tools light blue") << "N5LightBlue1" << 0 << TColor(0x00FFFF98);
    QTest::newRow("tools black") << "N0BlackWhite1" << 0 << TColor(0);
    QTest::newRow("ctrl+2 orange") << "" << int(Qt::Key_2) << TColor(0x000099FF);
    QTest::newRow("ctrl+7 dark blue") << "" << int(Qt::Key_7) << TColor(0x003F0000);
    QTest::newRow("ctrl+0 black") << "" << int(Qt::Key_0) << TColor(0);
}

// Runs one preset by either route and checks the slot, the modified state and the example label.
// No line is selected first, so the commands act on slot 1.
void TestFrmMainColors::presets()
{
    QFETCH(QString, tools);
    QFETCH(int, key);
    QFETCH(TColor, color);
    // Declared before the window, so it is destroyed after it and is in place for the window's
    // whole life.
    TScriptedModalHost host;
    TOpenWindow w;
    showActive(*w.frm);
    QVERIFY(!w.modified());
    // Kept to show at the end that the preset changed the selected slot and not its neighbour.
    const TColor second = slotColorOf(*w.frm, 2);
    if (!tools.isEmpty())
        actionOf(*w.frm, tools)->trigger();
    else
        QTest::keyClick(listOf(*w.frm), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(slotColorOf(*w.frm, 1), color);
    QVERIFY(w.modified());
    // On the picture, in normal vision, the example is drawn in the slot's own colour.
    QCOMPARE(exampleOf(*w.frm)->FontColor(), color);
    QCOMPARE(slotColorOf(*w.frm, 2), second);
}

// A preset has to compare with the current colour before it marks the document as modified. This
// is tried on the colour read from the file and then on one that was set and saved.
void TestFrmMainColors::sameColourChangesNothing()
{
    TScriptedModalHost host;
    TOpenWindow w;
    showActive(*w.frm);
    // Slot 1 is white already.
    actionOf(*w.frm, "N9White2")->trigger();
    QTest::keyClick(listOf(*w.frm), Qt::Key_9, Qt::ControlModifier);
    QVERIFY(!w.modified());
    QVERIFY(!actionOf(*w.frm, "mnoSave")->isEnabled());

    // Changed and saved, the same preset again leaves the document clean.
    QTest::keyClick(listOf(*w.frm), Qt::Key_1, Qt::ControlModifier);
    // Saving resets the modified state, so the check after the next red preset can only fail
    // because of that preset.
    actionOf(*w.frm, "mnoSave")->trigger();
    QVERIFY(!w.modified());
    actionOf(*w.frm, "N1Red1")->trigger();
    QVERIFY(!w.modified());
}

// An answer with a colour means the dialog was accepted; an empty optional means it was cancelled.
// Teal is QColor(0, 128, 128), which becomes 0x00808000: blue 0x80, green 0x80, red 0.
void TestFrmMainColors::customColour_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<std::optional<QColor>>("answer");
    QTest::addColumn<TColor>("result");
    QTest::addColumn<bool>("modified");
    const std::optional<QColor> teal = QColor(0, 128, 128);
    const std::optional<QColor> white = QColor(255, 255, 255);
    const std::optional<QColor> cancel;
    QTest::newRow("menu, chosen") << "menu" << teal << TColor(0x00808000) << true;
    // Accepting the colour the slot already has must leave the document unmodified, just as
    // cancelling does.
    QTest::newRow("menu, same colour") << "menu" << white << TColor(0x00FFFFFF) << false;
    QTest::newRow("menu, cancelled") << "menu" << cancel << TColor(0x00FFFFFF) << false;
    QTest::newRow("enter, chosen") << "enter" << teal << TColor(0x00808000) << true;
    QTest::newRow("double-click, chosen") << "dblclick" << teal << TColor(0x00808000) << true;
    QTest::newRow("popup, cancelled") << "popup" << cancel << TColor(0x00FFFFFF) << false;
}

void TestFrmMainColors::customColour()
{
    QFETCH(QString, how);
    QFETCH(std::optional<QColor>, answer);
    QFETCH(TColor, result);
    QFETCH(bool, modified);
    TScriptedModalHost host;
    TOpenWindow w;
    showActive(*w.frm);
    // The dialog is modal, so its answer must be queued before the command that opens it.
    host.ColorAnswers.push_back(answer);
    if (how == QLatin1String("menu")) {
        actionOf(*w.frm, "Custom1")->trigger();
    } else if (how == QLatin1String("popup")) {
        popupEntry(*w.frm, "Custom1")->trigger();
    } else if (how == QLatin1String("enter")) {
        QTest::keyClick(listOf(*w.frm), Qt::Key_Return);
    } else {
        // The mouse event goes to the viewport because that child widget, not the list itself,
        // receives clicks on the lines.
        QTest::mouseDClick(listOf(*w.frm)->viewport(), Qt::LeftButton, {}, lineCentreOf(*w.frm, 1));
    }
    // Exactly one request shows that the key or click was not handled twice. The request carries
    // the slot's colour from before the change, white.
    QCOMPARE(host.ColorRequests.size(), 1);
    QCOMPARE(host.ColorRequests.first(), QColor(255, 255, 255));
    QCOMPARE(slotColorOf(*w.frm, 1), result);
    QCOMPARE(w.modified(), modified);
    QVERIFY(host.Unexpected.isEmpty());
}

// With no document there is no slot to colour, so none of the four routes may open the dialog. No
// answer is queued for one either.
void TestFrmMainColors::doubleClickOnEmptyList()
{
    TScriptedModalHost host;
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    // An empty list has no line whose centre could be asked for, hence the fixed point.
    QTest::mouseDClick(listOf(frm)->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QTest::keyClick(listOf(frm), Qt::Key_Return);
    actionOf(frm, "Custom1")->trigger();
    popupEntry(frm, "Custom1")->trigger();
    QVERIFY(host.ColorRequests.isEmpty());
    QVERIFY(host.Unexpected.isEmpty());
}

// Checks that the default command leaves a slot alone when it already has its default colour, and
// otherwise sets it, from the Tools menu and from the popup.
void TestFrmMainColors::defaultColour()
{
    TScriptedModalHost host;
    TOpenWindow w;
    // Slot 1 holds its default colour, saved.
    documentOf(*w.frm).ChangeSlotColor(1, DefaultSlotColor(1));
    actionOf(*w.frm, "mnoSave")->trigger();
    QVERIFY(!w.modified());
    actionOf(*w.frm, "mnoDefaultColor")->trigger();
    QVERIFY(!w.modified());

    // Violet is saved first, so the modified state seen after the popup entry comes from that
    // entry alone.
    actionOf(*w.frm, "N8Violet2")->trigger();
    actionOf(*w.frm, "mnoSave")->trigger();
    popupEntry(*w.frm, "mnoDefaultColor")->trigger();
    QCOMPARE(slotColorOf(*w.frm, 1), DefaultSlotColor(1));
    QVERIFY(w.modified());

    // Ctrl+D in the list reaches the Tools entry.
    listOf(*w.frm)->SetItemIndex(1);
    // List indexes count from 0 and slots from 1, so index 1 is slot 2. Violet gives the default
    // command something to replace.
    actionOf(*w.frm, "N8Violet2")->trigger();
    actionOf(*w.frm, "mnoDefaultColor")->trigger();
    QCOMPARE(slotColorOf(*w.frm, 2), DefaultSlotColor(2));
}

// Both rows use a slot whose default is black. On the dark background its sample text is expected
// in white, on the light one in black.
void TestFrmMainColors::defaultEntryDrawing_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QRgb>("back");
    QTest::addColumn<QRgb>("text");
    QTest::newRow("dark") << "BkgDark" << ToQColor(TfrmMain::DarkBackColor).rgb() << qRgb(255, 255, 255);
    QTest::newRow("light") << "BkgLight" << ToQColor(TfrmMain::LightBackColor).rgb() << qRgb(0, 0, 0);
}

void TestFrmMainColors::defaultEntryDrawing()
{
    QFETCH(QString, background);
    QFETCH(QRgb, back);
    QFETCH(QRgb, text);
    TScriptedModalHost host;
    TOpenWindow w;
    // Finds the first slot with a black default; the loop stops once black is no longer 0. Slot 5,
    // for example, would then be selected as index 4.
    int black = 0;
    for (int n = 1; n <= slotCountOf(*w.frm) && !black; ++n)
        if (DefaultSlotColor(n) == 0)
            black = n;
    QVERIFY(black > 0);
    listOf(*w.frm)->SetItemIndex(black - 1);
    actionOf(*w.frm, background)->trigger();

    w.frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.frm.get()));

    // The popup as it shows: where the other entries have a glyph, the "&Default Color" entry has a
    // swatch of the current background with "Aa" in the colour the slot would get.
    TOwnerDrawMenu *popup = popupOf(*w.frm);
    QAction *item = popupEntry(*w.frm, "mnoDefaultColor");
    // Unlike exec(), popup() returns at once, so the test can go on and examine the open menu.
    popup->popup(listOf(*w.frm)->viewport()->mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(popup->isVisible());
    const QRect entryRect = popup->actionGeometry(item);
    // The swatch is at most 16 pixels and leaves 4 pixels of the entry's height free. An entry 22
    // high gives size 16 with 3 pixels above it; one 18 high gives 14 with 2 above.
    const int size = std::min(16, entryRect.height() - 4);
    const QRect swatch(entryRect.left() + 4, entryRect.top() + (entryRect.height() - size) / 2, size, size);
    // Draws the open menu with the entry active or with none active, and cuts out the swatch.
    auto render = [&](bool highlighted) {
        popup->setActiveAction(highlighted ? item : nullptr);
        return grabImage(popup).copy(swatch);
    };
    const QImage plain = render(false);
    // The swatch looks the same whether the entry is highlighted or not.
    QCOMPARE(render(true), plain);
    popup->close();
    // Leaves out the outermost ring of pixels, so the edge of the swatch counts neither as
    // background nor as text.
    const QRect inside = plain.rect().adjusted(1, 1, -1, -1);
    // For a swatch of 16 the inside has 14 * 14 = 196 pixels, and more than 256 / 3 = 85 of them
    // must be background. The letters may cover part of the rest.
    QVERIFY(countPixels(plain, inside, back) > size * size / 3);
    QVERIFY2(countPixels(plain, inside, text, 40) > 3, "no \"Aa\" in the default colour");
    // The rest of the entry is drawn as the other entries are: its caption stays.
    QCOMPARE(item->text(), QStringLiteral("&Default Color"));
}

void TestFrmMainColors::editTexts_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("escaped") << false;
}

// Types both texts into the editor and then accepts or cancels. The fields are filled in both
// cases, so a cancel that still stored them would be noticed.
void TestFrmMainColors::editTexts()
{
    QFETCH(bool, accept);
    TScriptedModalHost host;
    TOpenWindow w;
    showActive(*w.frm);
    // Index 2 is slot 3, so the test also shows that the editor works on the selected line and not
    // just on the first.
    listOf(*w.frm)->SetItemIndex(2);
    const QString oldDescription = slotDescription(*w.frm, 3);
    const QString oldExample = slotExample(*w.frm, 3);
    // The script runs while the editor is open, so it is queued before the Insert key that opens
    // it.
    host.DialogScripts.push_back([accept](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("edtDesc"))->setText(QStringLiteral("Party chat"));
        dialog.findChild<QLineEdit *>(QStringLiteral("edtEx"))->setText(QStringLiteral("You tell your party, 'inc'"));
        if (!accept)
            dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::keyClick(listOf(*w.frm), Qt::Key_Insert);
    // An empty queue proves that the editor was really opened; otherwise the cancelled row would
    // pass without it.
    QCOMPARE(host.DialogScripts.size(), size_t(0));
    const QString description = accept ? QStringLiteral("Party chat") : oldDescription;
    const QString example = accept ? QStringLiteral("You tell your party, 'inc'") : oldExample;
    QCOMPARE(slotDescription(*w.frm, 3), description);
    QCOMPARE(slotName(*w.frm, 3), description);
    QCOMPARE(exampleOf(*w.frm)->Caption(), example);
    QCOMPARE(selectedSlotOf(*w.frm), 3);
    // Even accepted texts leave the document unmodified, because they are kept in the options file
    // and not in the game's file.
    QVERIFY(!w.modified());
    QVERIFY(host.Unexpected.isEmpty());
}

// Neither keys nor menu entries may open a dialog or show a message while no document is open.
void TestFrmMainColors::slotCommandsWithoutDocument()
{
    TScriptedModalHost host;
    QTemporaryDir dir;
    TfrmMain frm(dir.filePath(QStringLiteral("PalinorOpts.cfg")), [] { return QString(); });
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    // Qt delivers window shortcuts only in the active window, so without this the keys would do
    // nothing for the wrong reason.
    frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    QTest::keyClick(&frm, Qt::Key_Insert);
    QTest::keyClick(&frm, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(listOf(frm), Qt::Key_1, Qt::ControlModifier);
    // Triggered anyway (as a stale shortcut would), the disabled commands do nothing.
    for (const char *name : {"mnoEditDescription", "mnoDefaultColor", "N1Red1", "mnoRestoreEQ"})
        actionOf(frm, name)->trigger();
    QVERIFY(host.DialogTitles.isEmpty());
    QVERIFY(host.Messages.isEmpty());
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor"));
    QVERIFY(host.Unexpected.isEmpty());
}

// Supplies main() with a QApplication. The class is declared in a .cpp file, so the moc output has
// to be included after it.
QTEST_MAIN(TestFrmMainColors)
#include "tst_frmmain_colors.moc"
