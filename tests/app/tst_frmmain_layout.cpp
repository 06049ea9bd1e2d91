// SPDX-License-Identifier: MIT
// The main window: layout, menus, the owner-drawn slot list, right-click selection and the
// popup menu's shortcuts.

#include "BuiltinTables.h"
#include "WorkspaceSupport.h"
#include "SlotDelegate.h"
#include "FormControls.h"
#include "Language.h"
#include "ORVLabel.h"
#include "ScriptedModalHost.h"
#include "frmMain.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Entries of a menu that the menu actually shows (hidden and suppressed ones have no room).
QStringList shownEntries(QMenu *menu)
{
    // Works on a menu that has never been opened, since asking for an action's geometry makes
    // QMenu lay its entries out. Names come back in menu order, so callers can compare whole lists
    // and catch a moved entry as well as a missing one.
    QStringList names;
    const QList<QAction *> entries = menu->actions();
    for (QAction *a : entries)
        if (!menu->actionGeometry(a).isEmpty())
            names << a->objectName();
    return names;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table for its
// namesake, which then runs once per row. The tests make their own window and reach its parts
// through the helpers of WorkspaceSupport.h, so no window state carries over; the one member they
// share is the modal host.
class TestFrmMainLayout : public QObject {
    Q_OBJECT
private slots:
    // Called by Qt Test before every test function and again before every data row, so each run
    // starts with an empty record of messages and dialogs.
    void init();
    void layoutOfControls();
    void layoutOfControlsInGerman();
    void splitterKeepsMinimumWidths_data();
    void splitterKeepsMinimumWidths();
    void menuEntries_data();
    void menuEntries();
    void separatorsAndSlotCommands();
    void displayColor_data();
    void displayColor();
    void listLinesDrawn();
    void listLinesDrawnInGerman();
    void exampleFollowsSelection();
    void rightClickSelects();
    void popupShortcuts_data();
    void popupShortcuts();
    void hiddenCommandsDoNothing();
    void screenshots();

private:
    // Stands in for the modal dialogs a window would open. It is replaced between runs, after the
    // windows local to the previous test are gone, so a window never loses its host halfway.
    std::unique_ptr<TScriptedModalHost> FHost;
};

void TestFrmMainLayout::init()
{
    // The old host goes first: it puts back the host it found when it was made.
    FHost.reset();
    // Assignment alone would build the new host while the old one was still installed. The old
    // one's destructor would then run last and put the earlier host back over the new one, which
    // is why the pointer is emptied first.
    FHost = std::make_unique<TScriptedModalHost>();
}

void TestFrmMainLayout::layoutOfControls()
{
    // An options file without [Config]: the window keeps its layout and the light background.
    QTemporaryDir dir;
    // filePath() only joins names. The file itself comes from the open and close below, which
    // leave it present with no content, a different case from a missing options file.
    const QString options = dir.filePath(QStringLiteral("PalinorOpts.cfg"));
    QFile empty(options);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    TfrmMain frm(options, [] { return QString(); });
    // Sizes are checked before the window is shown, so they are the window's own and not what a
    // window manager made of them.
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor"));
    QCOMPARE(frm.size(), QSize(800, 530));
    QCOMPARE(frm.minimumSize(), QSize(320, 120));
    QVERIFY(frm.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(frm.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(exampleOf(frm)->geometry(), QRect(146, 337, 339, 132));
    QCOMPARE(listWidthOf(frm), 145);
    showActive(frm);

    // List docked left at full height, the 3-pixel splitter, the pane filling the rest.
    const QWidget *client = frm.centralWidget();
    // The three columns must meet without gap or overlap: the list takes x 0 to 144, the splitter
    // 145 to 147, and the pane starts at 145 + 3 = 148. Height and right edge are read from the
    // central widget, because the menu bar takes a share of the window that depends on the style.
    QCOMPARE(listOf(frm)->geometry(), QRect(0, 0, 145, client->height()));
    QCOMPARE(splitterOf(frm)->geometry(), QRect(145, 0, 3, client->height()));
    QCOMPARE(paneOf(frm)->geometry(), QRect(148, 0, client->width() - 148, client->height()));
    QCOMPARE(splitterOf(frm)->cursor().shape(), Qt::SizeHorCursor);
    // The label lives inside the pane's 2-pixel border; its place is measured from there.
    QCOMPARE(paneOf(frm)->Client()->geometry(), paneOf(frm)->rect().adjusted(2, 2, -2, -2));
    QVERIFY(paneOf(frm)->Client()->isAncestorOf(exampleOf(frm)));
    // The label's direct parent is a widget between it and the client area. Its origin and size
    // must equal the client's, otherwise the label's coordinates would be measured from somewhere
    // else and the rectangle below would mean another place.
    QCOMPARE(exampleOf(frm)->parentWidget()->mapTo(paneOf(frm)->Client(), QPoint(0, 0)), QPoint(0, 0));
    QCOMPARE(exampleOf(frm)->parentWidget()->size(), paneOf(frm)->Client()->size());
    // The same rectangle as before showing: the first layout pass must not move or stretch the
    // label.
    QCOMPARE(exampleOf(frm)->geometry(), QRect(146, 337, 339, 132));
    QVERIFY(!pictureOf(frm)->isVisible());
    // The picture is hidden until the image background is chosen. Its size may settle only after
    // events have run, hence the retrying comparison.
    actionOf(frm, "BkgImage")->trigger();
    QTRY_COMPARE(pictureOf(frm)->geometry(), paneOf(frm)->Client()->rect());

    // The example label's settings.
    QVERIFY(!exampleOf(frm)->AutoSize());
    QVERIFY(exampleOf(frm)->WordWrap());
    QCOMPARE(exampleOf(frm)->Layout(), tlBottom);
    QVERIFY(exampleOf(frm)->Transparent());
    QVERIFY(!exampleOf(frm)->ShowAccelChar());
    QCOMPARE(exampleOf(frm)->AccelColorChar(), clNone);
    QVERIFY(!exampleOf(frm)->Frame());
    QCOMPARE(exampleOf(frm)->FrameColor(), clWhite);
    QCOMPARE(exampleOf(frm)->minimumSize(), QSize(16, 16));
    QVERIFY(exampleOf(frm)->font().bold());
    // A size in pixels keeps the text the same height at any screen resolution; pixelSize()
    // returns -1 for a font set in points, so this also proves which unit was used.
    QCOMPARE(exampleOf(frm)->font().pixelSize(), 11);
    QVERIFY(listOf(frm)->font().bold());
    QCOMPARE(listOf(frm)->font().pixelSize(), 11);

    // No popup menu while no file is open; the hint says how to open one.
    QCOMPARE(listOf(frm)->PopupMenu(), nullptr);
    QVERIFY(hintOf(frm)->isVisible());
    // The expected text goes through the same translation context as the window's, so this line
    // holds in the German run as well.
    QCOMPARE(hintOf(frm)->text(), QCoreApplication::translate("TfrmMain", "Open your game's eqclient.ini: File \u203a Open (Ctrl+O)"));
}

namespace {

// The German catalogues while it lives.
struct TGerman {
    // The guard must be made before any window whose captions should be German. Its destructor
    // also runs when a failed check returns early, so later tests that expect English captions are
    // not upset. It goes back to English, whatever language was active before.
    TGerman() { palinor::InstallTranslations(QStringLiteral("de")); }
    ~TGerman() { palinor::InstallTranslations(QStringLiteral("en")); }
};

} // namespace

// The same places with the German captions, which run longer than the English.
void TestFrmMainLayout::layoutOfControlsInGerman()
{
    TGerman german;
    // Proves that the German catalogue is really in use. Without this check a failed installation
    // would leave English captions, and the run below would pass without testing anything new.
    QCOMPARE(menuOf(TfrmMain(), QStringLiteral("Tools1"))->title(), QStringLiteral("E&xtras"));
    // A check that fails inside the called function returns only from there, but Qt Test still
    // counts it against the test that is running.
    layoutOfControls();
}

void TestFrmMainLayout::splitterKeepsMinimumWidths_data()
{
    QTest::addColumn<int>("dragBy");
    QTest::addColumn<int>("listWidth"); // -1: the window's width less splitter and 30
    // The drag starts from a list width of 145, so 100 gives 245 and -40 gives 105. A drag of -400
    // would give -255 and stops at 30. A drag of 2000 is stopped by the pane's own minimum: in a
    // client area 800 wide the list could reach 800 - 3 - 30 = 767.
    QTest::newRow("wider") << 100 << 245;
    QTest::newRow("narrower") << -40 << 105;
    QTest::newRow("list at least 30") << -400 << 30;
    QTest::newRow("pane at least 30") << 2000 << -1;
}

void TestFrmMainLayout::splitterKeepsMinimumWidths()
{
    QFETCH(int, dragBy);
    QFETCH(int, listWidth);
    TfrmMain frm;
    showActive(frm);
    // Column 1 is the middle of the 3-pixel splitter. Press, move and release all go to the
    // splitter itself, the last two at the grabbed point plus the distance.
    const QPoint grab(1, 50);
    QTest::mousePress(splitterOf(frm), Qt::LeftButton, {}, grab);
    QTest::mouseMove(splitterOf(frm), grab + QPoint(dragBy, 0));
    QTest::mouseRelease(splitterOf(frm), Qt::LeftButton, {}, grab + QPoint(dragBy, 0));
    // The upper limit is worked out from the real client width, so the row does not depend on the
    // window's size.
    const int expected = listWidth >= 0 ? listWidth : frm.centralWidget()->width() - 3 - 30;
    QCOMPARE(listWidthOf(frm), expected);
    QCOMPARE(listOf(frm)->width(), expected);
    // The pane has to follow the list at once, keeping exactly the splitter's 3 pixels between
    // them.
    QCOMPARE(paneOf(frm)->x(), expected + 3);
    QVERIFY(paneOf(frm)->width() >= 30);
}

void TestFrmMainLayout::menuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    // The image index, with -1 for an entry without a picture; the test also expects a null icon
    // for a negative index and a real one otherwise.
    QTest::addColumn<int>("glyph");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    const QKeySequence none;
    // The object name doubles as the row's name, so a failure names the menu entry. Entries count
    // as enabled unless the row says otherwise; the expected state is that of a new window with no
    // file open.
    auto row = [&](const char *name, const char *caption, QKeySequence key, int glyph, int tag,
                   bool visible, bool enabled = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << key
                            << glyph << tag << visible << enabled;
    };
    row("File1", "&File", none, -1, 0, true);
    row("mnpOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), 13, 0, true);
    row("mnoSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), 15, 0, true, false);
    row("mnoSaveAs", "Save &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), -1, 0, true, false);
    row("mnoClose", "&Close", none, -1, 0, true, false);
    row("mnoExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X), 18, 0, true);
    row("Tools1", "&Tools", none, -1, 0, true);
    row("Background1", "&Background", none, -1, 0, true);
    // For the three backgrounds the tag is a running number: 0 light, 1 dark, 2 image.
    row("BkgLight", "&Light", QKeySequence(Qt::Key_BracketLeft), 0, 0, true);
    row("BkgDark", "&Dark", QKeySequence(Qt::Key_BracketRight), 1, 1, true);
    row("BkgImage", "&Image", QKeySequence(Qt::Key_Backslash), 22, 2, true);
    row("mnoLoadImg", "Load Ima&ge...", none, -1, 0, true);
    row("mnoPosLbl", "Reposition &Example", none, 23, 0, true);
    row("mnoColors", "Select &Color", none, -1, 0, true, false);
    // Qt::Key_Enter is the keypad key; the main one is Qt::Key_Return, a different code.
    // popupShortcuts() expects both to run this command, so this shortcut alone does not cover the
    // main key.
    row("Custom1", "&Custom...", QKeySequence(Qt::Key_Enter), 12, 0, true, false);
    // For the ten fixed colours the tag is the colour as a TColor number, with red in the lowest
    // byte: 255 is 0x0000FF, red; 39423 is 0x0099FF, orange; 16711680 is 0xFF0000, blue. Changing
    // a tag therefore changes the colour, not just an identifier.
    row("N1Red1", "&1 Red", QKeySequence(Qt::CTRL | Qt::Key_1), 3, 255, true, false);
    row("N2Orange1", "&2 Orange", QKeySequence(Qt::CTRL | Qt::Key_2), 4, 39423, true, false);
    row("N3Yellow1", "&3 Yellow", QKeySequence(Qt::CTRL | Qt::Key_3), 5, 65535, true, false);
    row("N4Green1", "&4 Green", QKeySequence(Qt::CTRL | Qt::Key_4), 6, 65280, true, false);
    row("N5LightBlue1", "&5 Light Blue", QKeySequence(Qt::CTRL | Qt::Key_5), 7, 16777112, true, false);
    row("N6Blue1", "&6 Blue", QKeySequence(Qt::CTRL | Qt::Key_6), 8, 16711680, true, false);
    row("N7DarkBlue2", "&7 Dark Blue", QKeySequence(Qt::CTRL | Qt::Key_7), 9, 4128768, true, false);
    row("N8Violet2", "&8 Violet", QKeySequence(Qt::CTRL | Qt::Key_8), 10, 8388736, true, false);
    row("N9White2", "&9 White", QKeySequence(Qt::CTRL | Qt::Key_9), 11, 16777215, true, false);
    row("N0BlackWhite1", "&0 Black/White", QKeySequence(Qt::CTRL | Qt::Key_0), 2, 0, true, false);
    row("mnoDefaultColor", "&Default Color", QKeySequence(Qt::CTRL | Qt::Key_D), -1, 0, true, false);
    row("mnoRestore", "Default &All Colors", none, -1, 0, true, false);
    // Unlike the neighbouring colour commands, this one and the next are enabled even with no file
    // open.
    row("mnoRestoreEQ", "&EQ Nov 15, 2000", none, 19, 0, true);
    row("mnoRestoreTarv", "&Tarv's Picks", none, 20, 0, true);
    row("mnoEditDescription", "Edit &Text...", QKeySequence(Qt::Key_Insert), 21, 0, true, false);
    row("mnuView", "&View", none, -1, 0, true);
    row("mnoChatView", "&Chat View", QKeySequence(Qt::Key_F7), -1, 0, true);
    row("mnoChatGameWindow", "&Game Chat Window", QKeySequence(Qt::SHIFT | Qt::Key_F7), -1, 0, true);
    row("mnoListPreviewBack", "&List on Preview Background", none, -1, 0, true);
    row("mnoColorVision", "Color &Vision", none, -1, 0, true);
    row("mnoVisionNormal", "&Normal", none, -1, 0, true);
    row("mnoVisionAchromatopsia", "No Color at All (&Achromatopsia)", none, -1, 0, true);
    row("mnoChatBackground", "C&hat Window Background...", none, -1, 0, true);
    row("mnoMakeReadable", "Make &Readable", QKeySequence(Qt::CTRL | Qt::Key_R), -1, 0, true, false);
    row("mnoMakeAllReadable", "Make All &Marked Readable", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), -1, 0, true, false);
    row("mnoMakeDistinct", "Make Di&stinct", none, -1, 0, true, false);
    row("Help1", "&Help", none, -1, 0, true);
    row("mnoAbout", "&About...", none, -1, 0, true);
}

void TestFrmMainLayout::menuEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, glyph);
    QFETCH(int, tag);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    TfrmMain frm;
    QAction *item = actionOf(frm, name);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(imageIndexOf(item), glyph);
    // Catches an index that was set without its picture, and a picture on an entry that should
    // have none.
    QCOMPARE(item->icon().isNull(), glyph < 0);
    QCOMPARE(tagOf(item), tag);
    QCOMPARE(item->isVisible(), visible);
    // Hiding an entry also disables it; a shown entry has its own enabled state.
    if (visible)
        QCOMPARE(item->isEnabled(), enabled);
}

void TestFrmMainLayout::separatorsAndSlotCommands()
{
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    // The slot commands stay in their place, disabled while no slot is shown.
    const QStringList tools = {
        QStringLiteral("secPreviewBack"), QStringLiteral("Background1"), QStringLiteral("mnoPosLbl"),
        QStringLiteral("secChatWindow"), QStringLiteral("mnoChatBackground"), QStringLiteral("mnoListPreviewBack"),
        QStringLiteral("N2"),
        QStringLiteral("mnoColors"), QStringLiteral("mnoDefaultColor"), QStringLiteral("mnoRestore"),
        QStringLiteral("N3"), QStringLiteral("mnoEditDescription"), QStringLiteral("N9"),
        QStringLiteral("mnoMakeReadable"), QStringLiteral("mnoMakeAllReadable"), QStringLiteral("mnoMakeDistinct")};
    // A selection that takes two of the ten fixed colours for the rest. The order matters, because
    // enabled() gathers names in this order and its result is compared with this very list.
    const QStringList slotCommands = {"mnoColors", "Custom1", "N1Red1", "N0BlackWhite1", "mnoDefaultColor",
                                      "mnoRestore", "mnoEditDescription", "mnoMakeReadable",
                                      "mnoMakeAllReadable", "mnoMakeDistinct"};
    // Reads the live state at each call. An empty result means that all of these commands are
    // disabled; a result equal to slotCommands means that all are enabled.
    auto enabled = [&] {
        QStringList names;
        for (const QString &name : slotCommands)
            if (actionOf(frm, name)->isEnabled())
                names << name;
        return names;
    };
    QCOMPARE(shownEntries(menuOf(frm, "Tools1")), tools);
    QCOMPARE(enabled(), QStringList());
    QCOMPARE(shownEntries(menuOf(frm, "File1")),
             QStringList({"mnpOpen", "mnoRecent", "mnoSave", "mnoSaveAs", "mnoClose", "N10",
                          "mnoExport", "mnoImport", "mnoImportSelected", "N1", "mnoExit"}));

    QVERIFY(openSlotsFile(frm, 34));
    QCOMPARE(shownEntries(menuOf(frm, "Tools1")), tools);
    QCOMPARE(enabled(), slotCommands);
    // The popup is attached to the list only while there are slots to act on. The checks after
    // closing and after opening an empty table show it being taken off again.
    QCOMPARE(listOf(frm)->PopupMenu(), popupOf(frm));
    QCOMPARE(shownEntries(popupOf(frm)).size(), 14);

    // Closing must undo everything that opening did: commands, popup, list lines and the example's
    // text.
    actionOf(frm, "mnoClose")->trigger();
    QCOMPARE(shownEntries(menuOf(frm, "Tools1")), tools);
    QCOMPARE(enabled(), QStringList());
    QCOMPARE(listOf(frm)->PopupMenu(), nullptr);
    QCOMPARE(listOf(frm)->count(), 0);
    QCOMPARE(exampleOf(frm)->Caption(), QString());

    // A table of no slots leaves the slot commands disabled and the popup detached.
    QVERIFY(openSlotsFile(frm, 0));
    QCOMPARE(enabled(), QStringList());
    QCOMPARE(listOf(frm)->PopupMenu(), nullptr);
}

void TestFrmMainLayout::displayColor_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<TColor>("shown");
    // On the dark background only exact black is replaced, as it could not be seen there. Even
    // 0x010000, one step away from black, is shown as it is, and the other backgrounds leave black
    // alone.
    QTest::newRow("dark: black is white") << "BkgDark" << TColor(0) << TColor(0xFFFFFF);
    QTest::newRow("dark: red stays") << "BkgDark" << TColor(0x0000FF) << TColor(0x0000FF);
    QTest::newRow("dark: almost black stays") << "BkgDark" << TColor(0x010000) << TColor(0x010000);
    QTest::newRow("light: black stays") << "BkgLight" << TColor(0) << TColor(0);
    QTest::newRow("image: black stays") << "BkgImage" << TColor(0) << TColor(0);
}

void TestFrmMainLayout::displayColor()
{
    QFETCH(QString, background);
    QFETCH(TColor, color);
    QFETCH(TColor, shown);
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    // The background is chosen before the file is opened, so it has to survive the opening.
    actionOf(frm, background)->trigger();

    // The list line and the example label use it.
    QVERIFY(openSlotsFile(frm, 3));
    // Slot 1 is the one selected after opening, so the example shows it. The change goes straight
    // to the document, and the label must follow without a new selection.
    documentOf(frm).ChangeSlotColor(1, color);
    QCOMPARE(exampleOf(frm)->FontColor(), shown);
}

void TestFrmMainLayout::listLinesDrawn()
{
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    showWithSlots(frm, 34);
    // Slots are numbered from 1 and list rows from 0: slot 1 is the selected row 0, slot 2 the
    // plain row 1 below it.
    documentOf(frm).ChangeSlotColor(1, 0x0000FF); // red
    documentOf(frm).ChangeSlotColor(2, 0x00FF00); // lime, not selected
    QCOMPARE(lineRectOf(frm, 1).height(), 16);
    QCOMPARE(lineRectOf(frm, 2).top(), 16);
    QVERIFY(listOf(frm)->hasFocus());

    // An image pixel carries an alpha byte in its top 8 bits. Masking with 0xFFFFFF drops it, so
    // that only red, green and blue are compared.
    const QRgb back = rgbOf(listOf(frm)->Color()); // the list's own colour
    const QPalette palette = listOf(frm)->palette();
    const QRgb highlight = palette.color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFF;
    // The expected band comes from the delegate's own function and the current palette, so the
    // test holds under any style's highlight colour.
    const QRgb band = TSlotDelegate::SelectionBand(QColor(highlight), listOf(frm)->Color()).rgb() & 0xFFFFFF;
    const int w = listOf(frm)->viewport()->width();
    // Focused: line 0 lies on the selection band inside a highlight outline, exactly its 16
    // rows; line 1 shows its own colour.
    QImage image = grabImage(listOf(frm)->viewport());
    QCOMPARE(image.pixel(w - 4, 8) & 0xFFFFFF, band);
    QCOMPARE(image.pixel(w - 4, 14) & 0xFFFFFF, band);
    QCOMPARE(image.pixel(w - 4, 17) & 0xFFFFFF, back & 0xFFFFFF);
    // The dotted focus rectangle along the outline inverts every other pixel.
    const QRgb inverted = ~highlight & 0xFFFFFF;
    // Twenty pixels of the bottom outline are counted. With every other one inverted, ten must
    // have the highlight colour and ten its complement; a highlight of 0x0000FF, for example,
    // would alternate with 0xFFFF00.
    QCOMPARE(countPixels(image, QRect(w - 30, 15, 20, 1), inverted), 10);
    QCOMPARE(countPixels(image, QRect(w - 30, 15, 20, 1), highlight), 10);
    // Smoothed glyph edges blend with the background, so a handful of pure green pixels is enough
    // as proof. The literal needs no conversion, since lime is 0x00FF00 in both TColor and QRgb.
    QVERIFY(countPixels(image, QRect(0, 16, w, 16), 0x00FF00) > 5);
    QCOMPARE(countPixels(image, QRect(0, 16, 2, 16), 0x00FF00), 0); // text starts 2 px in
    QCOMPARE(countPixels(image, QRect(0, 16, w, 1), 0x00FF00), 0);  // and 1 px down

    // Unfocused: the selected line stays in sight on the inactive band (grey where the style's
    // inactive highlight is the active one), its text in its slot colour.
    listOf(frm)->clearFocus();
    // The loss of focus may arrive with a later event, and a picture taken too early would still
    // show the focused look.
    QTRY_VERIFY(!listOf(frm)->hasFocus());
    image = grabImage(listOf(frm)->viewport());
    QColor inactive = palette.color(QPalette::Inactive, QPalette::Highlight);
    if (inactive == palette.color(QPalette::Active, QPalette::Highlight))
        inactive = QColor(140, 140, 140);
    QCOMPARE(image.pixel(w - 4, 8) & 0xFFFFFF,
             TSlotDelegate::SelectionBand(inactive, listOf(frm)->Color()).rgb() & 0xFFFFFF);
    // Red needs rgbOf(): TColor keeps it in the lowest byte, 0x0000FF, while QRgb keeps it in the
    // third, 0xFF0000.
    QVERIFY(countPixels(image, QRect(0, 0, w, 16), rgbOf(0x0000FF)) > 5);
    // Not one pixel of the active highlight may be left, so both the outline and the focus dots
    // have to go.
    QCOMPARE(countPixels(image, QRect(0, 0, w, 16), highlight), 0);
    // The example label still shows the selected slot.
    QCOMPARE(exampleOf(frm)->Caption(), slotExample(frm, 1));

    // With the list on the preview's dark background a black slot is listed in white.
    actionOf(frm, "BkgDark")->trigger();
    // Both commands are needed: until this one runs, the list keeps its own background whatever
    // the preview shows.
    actionOf(frm, "mnoListPreviewBack")->trigger();
    documentOf(frm).ChangeSlotColor(2, 0);
    image = grabImage(listOf(frm)->viewport());
    QCOMPARE(image.pixel(w - 4, 20) & 0xFFFFFF, rgbOf(TfrmMain::DarkBackColor) & 0xFFFFFF);
    QVERIFY(countPixels(image, QRect(0, 16, w, 16), 0xFFFFFF) > 5);
}

// The list's lines with the German channel names.
void TestFrmMainLayout::listLinesDrawnInGerman()
{
    // Declared first, so that the window of the called test is built with the German names.
    TGerman german;
    listLinesDrawn();
}

void TestFrmMainLayout::exampleFollowsSelection()
{
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    showWithSlots(frm, 34);
    // Showing the slots selects the first line by itself; no click or key has been sent yet.
    QCOMPARE(listOf(frm)->ItemIndex(), 0);
    QCOMPARE(exampleOf(frm)->Caption(), DefaultSlotExample(1));
    QCOMPARE(exampleOf(frm)->FontColor(), DefaultSlotColor(1));
    QTest::keyClick(listOf(frm), Qt::Key_Down);
    QCOMPARE(listOf(frm)->ItemIndex(), 1);
    QCOMPARE(exampleOf(frm)->Caption(), DefaultSlotExample(2));
    // Ctrl+arrow moves the selection too: the focused line is always the selected one.
    QTest::keyClick(listOf(frm), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(listOf(frm)->ItemIndex(), 2);
    // Qt keeps the current row and the selected row apart, and Ctrl+arrow usually moves only the
    // first. Both are checked, because the list must never let them drift apart.
    QCOMPARE(listOf(frm)->currentIndex().row(), 2);
    // Ctrl+click on the selected line keeps it selected.
    const QRect line = lineRectOf(frm, 3);
    QTest::mouseClick(listOf(frm)->viewport(), Qt::LeftButton, Qt::ControlModifier, line.center());
    QCOMPARE(listOf(frm)->ItemIndex(), 2);
    // Every "&" of an example shows.
    editSlotTexts(frm, *FHost, 3, QStringLiteral("A&B"), QStringLiteral("Tom & Jerry"));
    QCOMPARE(slotName(frm, 3), QStringLiteral("A&B"));
    QCOMPARE(exampleOf(frm)->Caption(), QStringLiteral("Tom & Jerry"));
    // Caption is the text as stored, DisplayText the text as drawn. Checking both shows that the
    // "&" is not taken for a shortcut mark and swallowed on the way to the screen.
    QCOMPARE(exampleOf(frm)->DisplayText(), QStringLiteral("Tom & Jerry"));
}

void TestFrmMainLayout::rightClickSelects()
{
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    showWithSlots(frm, 3);
    QWidget *viewport = listOf(frm)->viewport();
    const QRect line2 = lineRectOf(frm, 3);
    // A right click: the button goes down, then the platform asks for the context menu.
    auto rightClick = [&](const QPoint &at) {
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &menuEvent);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    };
    rightClick(line2.center());
    QCOMPARE(listOf(frm)->ItemIndex(), 2);
    QCOMPARE(exampleOf(frm)->Caption(), DefaultSlotExample(3));
    // The popup may open only after events have run. It is closed afterwards because an open popup
    // takes the mouse, and the next click would go to it instead of the list.
    QTRY_VERIFY(popupOf(frm)->isVisible());
    popupOf(frm)->close();

    // Below the last line the selection stays.
    rightClick(QPoint(20, 3 * 16 + 20));
    QCOMPARE(listOf(frm)->ItemIndex(), 2);
    QTRY_VERIFY(popupOf(frm)->isVisible());
    popupOf(frm)->close();

    // Without a table, right clicks select nothing and open nothing.
    actionOf(frm, "mnoClose")->trigger();
    // At y = 5 the first line would be hit if there were one. With the table closed the index must
    // stay at -1.
    rightClick(QPoint(20, 5));
    QCOMPARE(listOf(frm)->ItemIndex(), -1);
    QVERIFY(!popupOf(frm)->isVisible());
}

void TestFrmMainLayout::popupShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("triggered"); // the entry that runs, empty: none
    QTest::addColumn<bool>("listFocused");
    // The main Enter key and the keypad's send different codes, so each has its own row, and the
    // rows further down repeat keys with the focus outside the list.
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "Custom1" << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << "Custom1" << true;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << "N1Red1" << true;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << int(Qt::ControlModifier) << "N0BlackWhite1" << true;
    QTest::newRow("Ins in the list") << int(Qt::Key_Insert) << 0 << "mnoEditDescription" << true;
    QTest::newRow("Ins elsewhere") << int(Qt::Key_Insert) << 0 << "mnoEditDescription" << false;
    QTest::newRow("Ctrl+1 elsewhere") << int(Qt::Key_1) << int(Qt::ControlModifier) << "N1Red1" << false;
    QTest::newRow("Enter elsewhere") << int(Qt::Key_Return) << 0 << "Custom1" << false;
    QTest::newRow("Ctrl+D in the list") << int(Qt::Key_D) << int(Qt::ControlModifier)
                                        << "mnoDefaultColor" << true;
}

void TestFrmMainLayout::popupShortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, triggered);
    QFETCH(bool, listFocused);
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    showWithSlots(frm, 5);
    QWidget *target = listOf(frm);
    if (!listFocused) {
        // Another control of the window takes the focus.
        auto *other = new QWidget(paneOf(frm)->Client());
        other->setFocusPolicy(Qt::StrongFocus);
        other->show();
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        target = other;
    }
    // The popup's entries are the Tools menu's.
    const QList<QAction *> watched = popupOf(frm)->actions();
    for (const char *name : {"mnoEditDescription", "mnoDefaultColor", "N1Red1", "Custom1"})
        QVERIFY(watched.contains(actionOf(frm, name)));
    QHash<QString, int> fired;
    for (QAction *a : watched)
        connect(a, &QAction::triggered, this, [&fired, a] { ++fired[a->objectName()]; });
    // The key is sent to the widget that has the focus, as a real key press would be.
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (triggered.isEmpty()) {
        QVERIFY2(fired.isEmpty(), qPrintable(fired.keys().join(',')));
    } else {
        QCOMPARE(fired.keys(), QStringList{triggered});
        // Exactly once matters: if a shortcut and a key handler both answered the same key, the
        // command would run twice and the count would be 2.
        QCOMPARE(fired.value(triggered), 1);
    }
}

void TestFrmMainLayout::hiddenCommandsDoNothing()
{
    TfrmMain frm;
    showActive(frm);
    QHash<QString, int> fired;
    // Watches every action under the window, not just the popup's, so a key that strays to an
    // unrelated command is noticed too.
    for (QAction *a : frm.findChildren<QAction *>())
        connect(a, &QAction::triggered, this, [&fired, a] { ++fired[a->objectName()]; });
    // With no table: Ctrl+D, Ins and Enter reach no command, and no dialog opens.
    for (auto [key, mods] : {std::pair{Qt::Key_D, Qt::ControlModifier},
                             std::pair{Qt::Key_Insert, Qt::NoModifier},
                             std::pair{Qt::Key_Return, Qt::NoModifier},
                             std::pair{Qt::Key_1, Qt::ControlModifier}})
        QTest::keyClick(&frm, key, mods);
    QVERIFY2(fired.isEmpty(), qPrintable(fired.keys().join(',')));
    // Triggered anyway (as a stale shortcut would), the disabled commands stop at their guard.
    for (const char *name : {"mnoDefaultColor", "mnoEditDescription", "Custom1", "N1Red1", "mnoMakeReadable",
                             "mnoMakeAllReadable", "mnoMakeDistinct"})
        actionOf(frm, name)->trigger();
    // The host would have recorded a dialog or message had a command got that far. The slot count
    // shows that no table came into being either.
    QVERIFY(FHost->Unexpected.isEmpty());
    QVERIFY(FHost->Messages.isEmpty());
    QCOMPARE(slotCountOf(frm), 0);
}

// Pictures of the window for a person to look at: set PALINOR_SHOT_DIR to a folder.
void TestFrmMainLayout::screenshots()
{
    const QString dir = qEnvironmentVariable("PALINOR_SHOT_DIR");
    // Without the variable the test is reported as skipped, so ordinary runs write no files.
    if (dir.isEmpty())
        QSKIP("PALINOR_SHOT_DIR not set");
    QDir().mkpath(dir);
    TWorkspace ws;
    TfrmMain &frm = ws.keptWindow();
    showWithSlots(frm, 34);
    // Slot 5 is made black and then selected as row 4. The example thus shows black text, which
    // turns white in the picture of the dark background.
    documentOf(frm).ChangeSlotColor(5, 0);
    listOf(frm)->SetItemIndex(4);
    // With PALINOR_SHOT_ROOT set (on a real X display) the whole screen is taken as well, so
    // that popup menus show as the user sees them.
    const bool root = qEnvironmentVariableIsSet("PALINOR_SHOT_ROOT");
    auto screen = [&](const QString &name) {
        if (!root)
            return;
        // Gives the display time to paint before the capture. The capture is an outside program
        // and its exit code is not looked at, so a machine without it still gets the window
        // pictures.
        QTest::qWait(200);
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           dir + QStringLiteral("/screen-") + name});
    };
    auto save = [&](const QString &name) {
        // Pending layout and paint work has to be done first, or the picture could show the state
        // before the last command. A failed save returns only from this lambda, so the remaining
        // pictures are still attempted.
        QCoreApplication::processEvents();
        QVERIFY(frm.grab().save(dir + QLatin1Char('/') + name));
        screen(name);
    };
    actionOf(frm, "BkgLight")->trigger();
    save(QStringLiteral("window-light.png"));
    actionOf(frm, "BkgDark")->trigger();
    save(QStringLiteral("window-dark.png"));
    actionOf(frm, "BkgImage")->trigger();
    save(QStringLiteral("window-picture.png"));
    // The picture is taken between two triggers of the same command; the second one is there to
    // leave repositioning before the menus are photographed.
    actionOf(frm, "mnoPosLbl")->trigger();
    save(QStringLiteral("window-reposition.png"));
    actionOf(frm, "mnoPosLbl")->trigger();

    // popup() returns at once, unlike exec(), which would block here until someone closed the
    // menu.
    popupOf(frm)->popup(listOf(frm)->viewport()->mapToGlobal(QPoint(40, 40)));
    QTRY_VERIFY(popupOf(frm)->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(popupOf(frm)->grab().save(dir + QStringLiteral("/popup.png")));
    screen(QStringLiteral("popup.png"));
    popupOf(frm)->close();
    // Submenus such as mnoColors can be opened on their own like the top menus. Each picture is
    // named after its menu, for example File1.png, and the menu is closed before the next one
    // opens.
    for (QMenu *menu : {menuOf(frm, "File1"), menuOf(frm, "Tools1"), menuOf(frm, "mnoColors"), menuOf(frm, "Background1")}) {
        menu->popup(frm.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(menu->grab().save(dir + QLatin1Char('/') + menu->objectName() + QStringLiteral(".png")));
        screen(menu->objectName() + QStringLiteral(".png"));
        menu->close();
    }
}

QTEST_MAIN(TestFrmMainLayout)
#include "tst_frmmain_layout.moc"
