// SPDX-License-Identifier: MIT
// The slot commands: one entry each, in Tools > Select Color (or the Tools menu) and in the
// list's popup alike, disabled while no slot is shown, with the same shortcuts wherever the
// selection shows (the list, the chat view, the example); the list's lines and marks follow the
// font's size.

#include "FormControls.h"
#include "ScriptedModalHost.h"
#include "WorkspaceSupport.h"
#include "frmDesc.h"
#include "frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {

// A shown, active window with a file of count slots open, slot n coloured colorOf(n).
struct TWindow : TWorkspace {
    explicit TWindow(int count = 12, const std::function<TColor(int)> &colorOf = DefaultSlotColor)
    {
        frm = window([] { return QString(); });
        showActive(*frm);
        QVERIFY(frm->OpenFile(slotsFile(count, colorOf)));
    }
    TScriptedModalHost host;
    std::unique_ptr<TfrmMain> frm;
};

// Where the keys go: the control that shows the selection and has the focus.
QWidget *focusedView(TfrmMain &frm, const QString &where, int n)
{
    if (where == QLatin1String("chat")) {
        // The chat view shown, and slot n's line clicked: the natural way to pick a channel.
        actionOf(frm, QStringLiteral("mnoChatView"))->trigger();
        TChatView *chat = chatViewOf(frm);
        QTest::mouseClick(chat->viewport(), Qt::LeftButton, {}, chat->LineRect(n).center());
        return chat;
    }
    if (where == QLatin1String("example")) {
        listOf(frm)->SetItemIndex(n - 1);
        return exampleOf(frm);
    }
    QTest::mouseClick(listOf(frm)->viewport(), Qt::LeftButton, {}, lineCentreOf(frm, n));
    return listOf(frm);
}

// The preset entries of Tools > Select Color with their shortcuts and colours.
struct TPresetEntry {
    const char *Name;
    Qt::Key Key;
    TColor Color;
};
constexpr TPresetEntry kPresetEntries[] = {
    {"N1Red1", Qt::Key_1, 0x000000FF},       {"N2Orange1", Qt::Key_2, 0x000099FF},
    {"N3Yellow1", Qt::Key_3, 0x0000FFFF},    {"N4Green1", Qt::Key_4, 0x0000FF00},
    {"N5LightBlue1", Qt::Key_5, 0x00FFFF98}, {"N6Blue1", Qt::Key_6, 0x00FF0000},
    {"N7DarkBlue2", Qt::Key_7, 0x003F0000},  {"N8Violet2", Qt::Key_8, 0x00800080},
    {"N9White2", Qt::Key_9, 0x00FFFFFF},     {"N0BlackWhite1", Qt::Key_0, 0x00000000},
};

// The box around the pixels of a colour in a rectangle of an image (empty: none).
QRect boxOf(const QImage &image, const QRect &rect, QRgb colour, int tolerance)
{
    QRect box;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) <= tolerance && qAbs(qGreen(p) - qGreen(colour)) <= tolerance
                && qAbs(qBlue(p) - qBlue(colour)) <= tolerance)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void presetKeys_data();
    void presetKeys();
    void dialogKeys_data();
    void dialogKeys();
    void oneEntryInBothMenus_data();
    void oneEntryInBothMenus();
    void saveAsShortcut();
    void menuBarKeepsEnter();
    void rowHeightFollowsFont_data();
    void rowHeightFollowsFont();
    void marksGrowWithFont();
};

void TestCommands::presetKeys_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<TColor>("color"); // 0xFFFFFFFF: the slot's own default
    const int ctrl = int(Qt::ControlModifier);
    for (const char *where : {"list", "chat", "example"}) {
        QTest::addRow("%s, Ctrl+4", where) << where << int(Qt::Key_4) << ctrl << TColor(0x0000FF00);
        QTest::addRow("%s, Ctrl+0", where) << where << int(Qt::Key_0) << ctrl << TColor(0);
        QTest::addRow("%s, Ctrl+D", where) << where << int(Qt::Key_D) << ctrl << TColor(0xFFFFFFFF);
    }
}

void TestCommands::presetKeys()
{
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(TColor, color);
    // Every slot white, none its default.
    TWindow w(12, [](int) { return TColor(0x00FFFFFE); });
    constexpr int n = 5;
    QWidget *target = focusedView(*w.frm, where, n);
    QCOMPARE(selectedSlotOf(*w.frm), n);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const TColor expected = color == 0xFFFFFFFF ? DefaultSlotColor(n) : color;
    QCOMPARE(slotData(*w.frm, n, TSlotModel::ColorRole).toUInt(), expected);
    QCOMPARE(slotData(*w.frm, n - 1, TSlotModel::ColorRole).toUInt(), TColor(0x00FFFFFE));
    QVERIFY(w.host.Unexpected.isEmpty());
}

void TestCommands::dialogKeys_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char *where : {"list", "chat", "example"}) {
        QTest::addRow("%s, Enter", where) << where << int(Qt::Key_Return) << 0;
        QTest::addRow("%s, keypad Enter", where) << where << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("%s, Ins", where) << where << int(Qt::Key_Insert) << 0;
    }
}

void TestCommands::dialogKeys()
{
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TWindow w;
    constexpr int n = 4;
    QWidget *target = focusedView(*w.frm, where, n);
    const bool colour = key != Qt::Key_Insert;
    // Enter: the colour dialog, answered with teal; Ins: the text editor, given a new name.
    w.host.ColorAnswers.push_back(QColor(0, 128, 128));
    w.host.DialogScripts.push_back([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("edtDesc"))->setText(QStringLiteral("Raid orders"));
        return int(QDialog::Accepted);
    });
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.host.ColorRequests.size(), colour ? 1 : 0);
    QCOMPARE(w.host.DialogScripts.size(), size_t(colour ? 1 : 0));
    if (colour)
        QCOMPARE(slotData(*w.frm, n, TSlotModel::ColorRole).toUInt(), TColor(0x00808000));
    else
        QCOMPARE(slotDescription(*w.frm, n), QStringLiteral("Raid orders"));
    QVERIFY(w.host.Unexpected.isEmpty());
}

void TestCommands::oneEntryInBothMenus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");      // where the Tools menu holds it
    QTest::addColumn<QKeySequence>("shortcut");
    for (const TPresetEntry &preset : kPresetEntries)
        QTest::newRow(preset.Name) << preset.Name << "mnoColors" << QKeySequence(Qt::CTRL | preset.Key);
    QTest::newRow("Custom1") << "Custom1" << "mnoColors" << QKeySequence(Qt::Key_Enter);
    QTest::newRow("mnoDefaultColor") << "mnoDefaultColor" << "Tools1" << QKeySequence(Qt::CTRL | Qt::Key_D);
    QTest::newRow("mnoEditDescription") << "mnoEditDescription" << "Tools1" << QKeySequence(Qt::Key_Insert);
}

void TestCommands::oneEntryInBothMenus()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QKeySequence, shortcut);
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    QAction *item = actionOf(frm, name);
    // The same object in the Tools menu and in the popup, and no other entry of that name.
    QVERIFY(menuOf(frm, menu)->actions().contains(item));
    QVERIFY(popupOf(frm)->actions().contains(item));
    QCOMPARE(frm.findChildren<QAction *>(name).size(), 1);
    // Both menus show its shortcut.
    QCOMPARE(item->shortcut(), shortcut);
    QVERIFY(item->isShortcutVisibleInContextMenu());
    // Shown and disabled without a document, enabled while slots are shown.
    QVERIFY(item->isVisible());
    QVERIFY(!item->isEnabled());
    QVERIFY(openSlotsFile(frm, 3));
    QVERIFY(item->isEnabled());
    actionOf(frm, QStringLiteral("mnoClose"))->trigger();
    QVERIFY(item->isVisible());
    QVERIFY(!item->isEnabled());
}

void TestCommands::saveAsShortcut()
{
    TWindow w;
    QCOMPARE(actionOf(*w.frm, QStringLiteral("mnoSaveAs"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    w.host.FileAnswers.push_back(QString()); // the dialog cancelled
    QTest::keyClick(listOf(*w.frm), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.host.SaveRequests.size(), 1);
    QVERIFY(w.host.Unexpected.isEmpty());
}

void TestCommands::menuBarKeepsEnter()
{
    TWindow w;
    // The menu bar with the keyboard (as after Alt): Enter is its own, not the colour dialog's.
    auto *bar = widgetOf<QMenuBar>(*w.frm, QStringLiteral("mnuMain"));
    bar->setFocus(Qt::MenuBarFocusReason);
    QTRY_VERIFY(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_Return);
    QVERIFY(w.host.ColorRequests.isEmpty());
    for (QMenu *menu : bar->findChildren<QMenu *>())
        menu->close();
    // Back in the list, Enter is the colour dialog's again.
    listOf(*w.frm)->setFocus();
    QTRY_VERIFY(listOf(*w.frm)->hasFocus());
    w.host.ColorAnswers.push_back(std::nullopt);
    QTest::keyClick(listOf(*w.frm), Qt::Key_Return);
    QCOMPARE(w.host.ColorRequests.size(), 1);
    QVERIFY(w.host.Unexpected.isEmpty());
}

void TestCommands::rowHeightFollowsFont_data()
{
    QTest::addColumn<int>("pixels");
    QTest::newRow("11 px (the list's own)") << 11;
    QTest::newRow("16 px") << 16;
    QTest::newRow("22 px (twice)") << 22;
}

void TestCommands::rowHeightFollowsFont()
{
    QFETCH(int, pixels);
    TWindow w(20);
    TSlotListBox *list = listOf(*w.frm);
    const int base = lineRectOf(*w.frm, 1).height();
    // The list's own font keeps its 16-pixel lines.
    QCOMPARE(base, 16);
    list->setFont(FormFont(pixels, true));
    QTRY_VERIFY(lineRectOf(*w.frm, 2).top() == lineRectOf(*w.frm, 1).bottom() + 1);
    const int height = lineRectOf(*w.frm, 1).height();
    // The line holds its text and grows with it, in proportion.
    QVERIFY2(height >= list->fontMetrics().height(), qPrintable(QString::number(height)));
    QVERIFY2(qAbs(height - base * pixels / 11.0) <= 2.0, qPrintable(QString::number(height)));
}

void TestCommands::marksGrowWithFont()
{
    // Slot 1 dark blue: hard to read in the game's chat window, so marked.
    TWindow w(5, [](int n) { return n == 1 ? TColor(0x003F0000) : TColor(0x00FFFFFF); });
    QVERIFY(slotData(*w.frm, 1, TSlotModel::HardToReadRole).toBool());
    TSlotListBox *list = listOf(*w.frm);
    list->SetItemIndex(4);
    // The mark's yellow fill on slot 1's line, at the list's font and at twice its size.
    auto markOn = [&](int pixels) {
        list->setFont(FormFont(pixels, true));
        QCoreApplication::processEvents();
        list->doItemsLayout();
        const QRect line = lineRectOf(*w.frm, 1);
        return std::pair{boxOf(grabImage(list->viewport()), line, qRgb(255, 204, 0), 30), line};
    };
    const auto [small, smallLine] = markOn(11);
    const auto [large, largeLine] = markOn(22);
    QVERIFY(!small.isEmpty());
    QVERIFY(!large.isEmpty());
    // The mark grows with the text, and keeps its place within the line.
    QVERIFY2(large.height() >= small.height() * 17 / 10 && large.width() >= small.width() * 17 / 10,
             qPrintable(QStringLiteral("%1x%2 -> %3x%4")
                            .arg(small.width()).arg(small.height()).arg(large.width()).arg(large.height())));
    QVERIFY(largeLine.contains(large));
    QVERIFY(smallLine.contains(small));
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
