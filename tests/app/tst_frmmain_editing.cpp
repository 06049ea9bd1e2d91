// SPDX-License-Identifier: MIT
// The main window's editing: undo and redo of every kind of colour change with the modified
// marker, colour commands on several selected slots, palette restores on files with more
// slots than the palettes know, colour sets exported and imported between real game files,
// the recent files of the File menu, and a start whose options file cannot be used.

#include "TestPaths.h"
#include "WorkspaceSupport.h"
#include "SlotDelegate.h"
#include "BuiltinTables.h"
#include "ORVLabel.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "InstalledProgram.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The slot number of a [TextColors] channel key line ("User_12_Red=255"), 0 for other lines.
int colourKeySlot(const QByteArray &line)
{
    // Built once on the first call and reused. The caret ties the match to the start of the line,
    // so a key that only contains this text further on is not taken.
    static const QRegularExpression key(QStringLiteral("^User_(\\d+)_(Red|Green|Blue)="),
                                        QRegularExpression::CaseInsensitiveOption);
    // Callers split files at LF alone, so a CRLF line arrives with its CR still attached, and
    // trimmed() removes it. The line "User_12_Red=255" with a CR behind it gives 12.
    const auto match = key.match(QString::fromLatin1(line.trimmed()));
    // The 0 for other lines is what makes the callers' range checks strict: a changed line that is
    // no colour key falls below slot 1 and fails the test.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

// Each test function makes its own scripted host and workspace, so no open file or queued answer
// passes from one to the next. Answers go into the host's lists before the action that raises the
// dialog, because the action runs through the dialog before it returns to the test.
class TestFrmMainEditing : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data": the data slot fills a table
    // first, then the test slot runs once for each row.
    void undoEachKind_data();
    void undoEachKind();
    void undoPastSave();
    void selectedLinesAreHighlighted();
    void multiSelection_data();
    void multiSelection();
    void popupKeepsSelection();
    void restoreOnLargeFile_data();
    void restoreOnLargeFile();
    void exportThenImport();
    void importSelectedAndFailures();
    void recentFiles();
    void optionsFileIsFolder();
};

void TestFrmMainEditing::undoEachKind_data()
{
    QTest::addColumn<QString>("change");
    // The text expected behind "&Undo " and "&Redo " in the menu.
    QTest::addColumn<QString>("step"); // empty: the focused slot's "Color of <description>"
    QTest::newRow("preset") << "preset" << "";
    QTest::newRow("colour dialog") << "dialog" << "";
    QTest::newRow("game default") << "default" << "";
    QTest::newRow("palette restore") << "restore" << "Default All Colors (EQ Nov 15, 2000)";
    QTest::newRow("import") << "import" << "Import Colors";
}

// Takes all kinds of change through one course: open, change, undo, redo by both shortcuts, close.
// Only the way the change is made differs by row, so a new kind needs a row and a branch here; a
// row without its own branch would run the import.
void TestFrmMainEditing::undoEachKind()
{
    QFETCH(QString, change);
    QFETCH(QString, step);
    TScriptedModalHost host;
    TWorkspace ws;
    auto frm = ws.window();
    showActive(*frm);
    openThroughMenu(*frm, host, ws.copy(QStringLiteral("sample-06.ini")));
    // The list index counts from 0 and slots from 1, so index 1 is slot 2, the one that the later
    // checks name.
    listOf(*frm)->SetItemIndex(1);
    QVERIFY(!actionOf(*frm, "mnoUndo")->isEnabled());
    QCOMPARE(actionOf(*frm, "mnoUndo")->text(), QStringLiteral("&Undo"));
    const QList<TColor> before = slotColors(*frm);

    if (change == "preset") {
        QTest::keyClick(listOf(*frm), Qt::Key_6, Qt::ControlModifier);
    } else if (change == "dialog") {
        // The answer has to be waiting before Return is pressed, since that key opens the colour
        // dialog.
        host.ColorAnswers.push_back(QColor(1, 2, 3));
        QTest::keyClick(listOf(*frm), Qt::Key_Return);
    } else if (change == "default") {
        // Slot 2 is first made black and saved. That gives the default command a colour to
        // replace, and moves the clean state to black, so a single undo ends in an unmodified
        // document.
        actionOf(*frm, "N0BlackWhite1")->trigger();
        actionOf(*frm, "mnoSave")->trigger();
        QVERIFY(!titleModified(*frm));
        QTest::keyClick(frm.get(), Qt::Key_D, Qt::ControlModifier);
    } else if (change == "restore") {
        // The restore asks for confirmation first; Yes lets it go ahead.
        host.MessageAnswers.push_back(QMessageBox::Yes);
        actionOf(*frm, "mnoRestoreEQ")->trigger();
    } else {
        // The import shows two dialogs, one to choose the source file and one to report the
        // result, so it needs an answer of each sort.
        host.FileAnswers.push_back(ws.copy(QStringLiteral("sample-03.ini")));
        host.MessageAnswers.push_back(QMessageBox::Ok);
        actionOf(*frm, "mnoImport")->trigger();
    }
    const QList<TColor> after = slotColors(*frm);
    // The default row is let off because it went through black: its result may be the very colour
    // the file had at the start, which would make both lists equal.
    QVERIFY(after != before || change == "default");
    QVERIFY(titleModified(*frm));
    QVERIFY(actionOf(*frm, "mnoSave")->isEnabled());
    // An empty step stands for a change of the focused slot alone, whose name is known only once
    // the file is open.
    if (step.isEmpty())
        step = QStringLiteral("Color of ") + slotName(*frm, 2);
    QCOMPARE(actionOf(*frm, "mnoUndo")->text(), QStringLiteral("&Undo ") + step);
    QVERIFY(actionOf(*frm, "mnoUndo")->isEnabled());

    // Ctrl+Z goes back to the state of the last open or save: clean again.
    const QList<TColor> saved = change == "default" ? slotColors(*frm) : before;
    QTest::keyClick(frm.get(), Qt::Key_Z, Qt::ControlModifier);
    if (change == "default") {
        // For this row the last saved state is the black one, colour 0, not the colours first read
        // from the file.
        QCOMPARE(slotColorOf(*frm, 2), TColor(0));
    } else {
        QCOMPARE(slotColors(*frm), before);
    }
    QVERIFY(!titleModified(*frm));
    QVERIFY(!actionOf(*frm, "mnoSave")->isEnabled());
    // Redo offers the step that was just undone, under the same name.
    QCOMPARE(actionOf(*frm, "mnoRedo")->text(), QStringLiteral("&Redo ") + step);
    // The preview has to follow undo as well as direct edits, so its font colour is compared with
    // the slot's current one.
    QCOMPARE(exampleOf(*frm)->FontColor(), slotColorOf(*frm, 2));

    // Ctrl+Y and Ctrl+Shift+Z both redo.
    QTest::keyClick(frm.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(slotColors(*frm), after);
    QVERIFY(titleModified(*frm));
    // A second undo is needed here, or Ctrl+Shift+Z would have nothing left to redo and the check
    // below would pass on the result of Ctrl+Y.
    QTest::keyClick(frm.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(frm.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(slotColors(*frm), after);
    QVERIFY(titleModified(*frm));
    QCOMPARE(exampleOf(*frm)->FontColor(), slotColorOf(*frm, 2));

    // Closing clears the history.
    host.MessageAnswers.push_back(QMessageBox::No);
    // The redo left the document modified, so closing raises the question that the queued No
    // answers.
    actionOf(*frm, "mnoClose")->trigger();
    QVERIFY(!actionOf(*frm, "mnoUndo")->isEnabled());
    QVERIFY(!actionOf(*frm, "mnoRedo")->isEnabled());
    QCOMPARE(actionOf(*frm, "mnoUndo")->text(), QStringLiteral("&Undo"));
    QVERIFY(host.Unexpected.isEmpty());
}

// Saving marks a place in the history without emptying it. The modified marker tells whether the
// document stands at that place, so it can come on by undoing as well as by editing.
void TestFrmMainEditing::undoPastSave()
{
    TScriptedModalHost host;
    TWorkspace ws;
    const QString path = ws.copy(QStringLiteral("sample-06.ini"));
    auto frm = ws.window();
    showActive(*frm);
    openThroughMenu(*frm, host, path);
    // Read before any change, as the reference for the comparison after the second save.
    const QByteArray original = readBytes(path);
    actionOf(*frm, "N1Red1")->trigger();
    QTest::keyClick(frm.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!titleModified(*frm));
    // Undoing past the save makes the document differ from its file again; saving that
    // brings the file back to its first bytes.
    QTest::keyClick(frm.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(titleModified(*frm));
    QTest::keyClick(frm.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!titleModified(*frm));
    // Equal bytes show more than equal colours: two saves in a row left no trace in the order,
    // spacing or line ends of the file.
    QCOMPARE(readBytes(path), original);
    // Opening another file starts a new history.
    actionOf(*frm, "N2Orange1")->trigger();
    host.MessageAnswers.push_back(QMessageBox::No);
    // The orange preset left unsaved work, so opening another file asks first and takes the No
    // queued above.
    openThroughMenu(*frm, host, ws.copy(QStringLiteral("sample-07.ini")));
    QVERIFY(!actionOf(*frm, "mnoUndo")->isEnabled());
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainEditing::selectedLinesAreHighlighted()
{
    TScriptedModalHost host;
    TWorkspace ws;
    auto frm = ws.window();
    showActive(*frm);
    openThroughMenu(*frm, host, ws.copy(QStringLiteral("sample-06.ini")));
    QWidget *viewport = listOf(*frm)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, lineCentreOf(*frm, 2));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, lineCentreOf(*frm, 4));
    QCOMPARE(selectedSlotsOf(*frm), QList<int>({2, 3, 4}));
    // Every selected line, not only the current one, is drawn on the selection band.
    const QImage image = grabImage(viewport);
    // The expected colour is worked out by the delegate's own function from the Active highlight
    // and the list's background. The window must therefore be active, which is why showActive()
    // comes before the grab.
    const QColor band = TSlotDelegate::SelectionBand(
        listOf(*frm)->palette().color(QPalette::Active, QPalette::Highlight), listOf(*frm)->Color());
    for (int n : {2, 3, 4})
        QCOMPARE(image.pixelColor(1, lineCentreOf(*frm, n).y()), band);
    // An unselected line must look different, or the checks above would also pass on a list
    // painted in one colour throughout.
    QVERIFY(image.pixelColor(1, lineCentreOf(*frm, 6).y()) != band);
}

void TestFrmMainEditing::multiSelection_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("preset") << "preset";
    QTest::newRow("colour dialog") << "dialog";
    QTest::newRow("game default") << "default";
}

// Builds a selection with gaps, runs one colour command on it, and checks that just those slots
// change and that they do so in one undo step. The second half repeats this with all lines
// selected and then tries the arrow keys.
void TestFrmMainEditing::multiSelection()
{
    QFETCH(QString, command);
    TScriptedModalHost host;
    TWorkspace ws;
    auto frm = ws.window();
    showActive(*frm);
    openThroughMenu(*frm, host, ws.copy(QStringLiteral("sample-06.ini")));
    QWidget *viewport = listOf(*frm)->viewport();
    const QList<TColor> before = slotColors(*frm);

    // Lines 2 to 4 by click and Shift+click, line 7 by Ctrl+click, line 8 by Shift+Down.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, lineCentreOf(*frm, 2));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, lineCentreOf(*frm, 4));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, lineCentreOf(*frm, 7));
    QCOMPARE(selectedSlotsOf(*frm), QList<int>({2, 3, 4, 7}));
    // The preview shows the focused line.
    QCOMPARE(selectedSlotOf(*frm), 7);
    QCOMPARE(exampleOf(*frm)->Caption(), slotExample(*frm, 7));
    // Ctrl+click takes a line out again; the focus moves to a selected line.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, lineCentreOf(*frm, 3));
    QCOMPARE(selectedSlotsOf(*frm), QList<int>({2, 4, 7}));
    // Which of the remaining lines takes the focus is left open; it only has to be a selected one.
    // The checks after this ask for the focused slot instead of assuming a number.
    QVERIFY(selectedSlotsOf(*frm).contains(selectedSlotOf(*frm)));
    QCOMPARE(exampleOf(*frm)->Caption(), slotExample(*frm, selectedSlotOf(*frm)));

    const QList<int> chosen = {2, 4, 7};
    // TColor keeps blue in the high byte and red in the low one: 0x808000 is blue 128, green 128,
    // red 0, the same colour as QColor(0, 128, 128) in the dialog branch.
    const TColor teal = 0x00808000;
    if (command == "preset") {
        QTest::keyClick(listOf(*frm), Qt::Key_4, Qt::ControlModifier);
    } else if (command == "dialog") {
        host.ColorAnswers.push_back(QColor(0, 128, 128));
        actionOf(*frm, "Custom1")->trigger();
        // The dialog starts from the focused slot's colour.
        QCOMPARE(host.ColorRequests.size(), 1);
        // Slot numbers start at 1 and the list of colours at 0, so a focused slot 7 is compared
        // with entry 6.
        QCOMPARE(host.ColorRequests.first(), ToQColor(before.at(selectedSlotOf(*frm) - 1)));
    } else {
        actionOf(*frm, "mnoDefaultColor")->trigger();
    }
    for (int n = 1; n <= slotCountOf(*frm); ++n) {
        TColor expected = before.at(n - 1);
        if (chosen.contains(n))
            expected = command == "preset" ? TColor(0x0000FF00)
                     : command == "dialog" ? teal
                                           : DefaultSlotColor(n);
        QCOMPARE(slotColorOf(*frm, n), expected);
    }
    QVERIFY(titleModified(*frm));
    // With several slots the step names their number instead of one slot's description.
    QCOMPARE(actionOf(*frm, "mnoUndo")->text(), QStringLiteral("&Undo Color of 3 slots"));
    // Three slots changed but the history holds one step, so the single undo below must bring all
    // three back.
    QCOMPARE(historyOf(*frm).count(), 1);
    actionOf(*frm, "mnoUndo")->trigger();
    QCOMPARE(slotColors(*frm), before);
    QVERIFY(!titleModified(*frm));

    // Ctrl+A selects every line; one command colours them all in one step.
    QTest::keyClick(listOf(*frm), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedSlotsOf(*frm).size(), slotCountOf(*frm));
    QTest::keyClick(listOf(*frm), Qt::Key_9, Qt::ControlModifier);
    for (int n = 1; n <= slotCountOf(*frm); ++n)
        QCOMPARE(slotColorOf(*frm, n), TColor(0x00FFFFFF));
    // Still 1, though this is the second command: the step undone before has given way to the new
    // one.
    QCOMPARE(historyOf(*frm).count(), 1);

    // A plain arrow key leaves one line; Shift+arrows grow the selection from it.
    QTest::keyClick(listOf(*frm), Qt::Key_Down);
    // Read from the window because it depends on where the focus was before the key. If it is 5,
    // the two Shift+Down presses below select 5, 6 and 7 and leave the focus on 7. At least two
    // lines must follow it.
    const int single = selectedSlotOf(*frm);
    QCOMPARE(selectedSlotsOf(*frm), QList<int>({single}));
    QTest::keyClick(listOf(*frm), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(listOf(*frm), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selectedSlotsOf(*frm), QList<int>({single, single + 1, single + 2}));
    QCOMPARE(selectedSlotOf(*frm), single + 2);
    QCOMPARE(exampleOf(*frm)->Caption(), slotExample(*frm, single + 2));
    host.MessageAnswers.push_back(QMessageBox::No);
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainEditing::popupKeepsSelection()
{
    TScriptedModalHost host;
    TWorkspace ws;
    auto frm = ws.window();
    showActive(*frm);
    openThroughMenu(*frm, host, ws.copy(QStringLiteral("sample-06.ini")));
    QWidget *viewport = listOf(*frm)->viewport();
    auto rightClick = [&](int n) {
        const QPoint at = lineCentreOf(*frm, n);
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    };
    QTest::mouseClick(viewport, Qt::LeftButton, {}, lineCentreOf(*frm, 1));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, lineCentreOf(*frm, 3));
    // On a selected line the selection stays and that line gets the focus.
    rightClick(2);
    QCOMPARE(selectedSlotsOf(*frm), QList<int>({1, 2, 3}));
    QCOMPARE(selectedSlotOf(*frm), 2);
    actionOf(*frm, "N1Red1")->trigger();
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(slotColorOf(*frm, n), TColor(0x000000FF));
    // On a line outside it, that line alone is selected.
    rightClick(6);
    QCOMPARE(selectedSlotsOf(*frm), QList<int>({6}));
    QCOMPARE(selectedSlotOf(*frm), 6);
    host.MessageAnswers.push_back(QMessageBox::No);
}

void TestFrmMainEditing::restoreOnLargeFile_data()
{
    // The first column holds the name of the menu action, the second the palette's name as the
    // confirmation question spells it.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("palette");
    QTest::newRow("EQ Nov 15, 2000") << "mnoRestoreEQ" << "EQ Nov 15, 2000";
    QTest::newRow("Tarv's Picks") << "mnoRestoreTarv" << "Tarv's Picks";
}

void TestFrmMainEditing::restoreOnLargeFile()
{
    QFETCH(QString, entry);
    QFETCH(QString, palette);
    TScriptedModalHost host;
    TWorkspace ws;
    const QString path = ws.copy(QStringLiteral("sample-09.ini"));
    const QByteArray original = readBytes(path);
    auto frm = ws.window();
    openThroughMenu(*frm, host, path);
    // The numbers below rest on this size: 34 slots from the palette and 94 kept make 128.
    QCOMPARE(slotCountOf(*frm), 128);
    const QList<TColor> before = slotColors(*frm);

    host.MessageAnswers.push_back(QMessageBox::Yes);
    actionOf(*frm, entry)->trigger();
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text,
             QStringLiteral("Give 34 slots the colors of %1? 94 other slots keep their "
                            "colors.").arg(palette));
    // The border lies between slots 34 and 35: slot 34 is the last to take a palette colour, and
    // slot 35 must still equal before.at(34).
    for (int n = 1; n <= 128; ++n) {
        const TColor expected = n > 34 ? before.at(n - 1)
                              : entry == "mnoRestoreEQ" ? DefaultSlotColor(n)
                                                        : PicksSlotColor(n);
        QCOMPARE(slotColorOf(*frm, n), expected);
    }

    // Saved, the file differs only in key lines of slots 1 to 34.
    actionOf(*frm, "mnoSave")->trigger();
    const QList<QByteArray> a = original.split('\n');
    const QList<QByteArray> b = readBytes(path).split('\n');
    // The same number of lines means none was added or dropped, so line i of one file can be
    // compared with line i of the other.
    QCOMPARE(b.size(), a.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i)) {
            // A changed line that is no colour key gives 0 here and fails the check below, which
            // prints the line.
            const int slot = colourKeySlot(b.at(i));
            QVERIFY2(slot >= 1 && slot <= 34, b.at(i).constData());
        }
    QVERIFY(host.Unexpected.isEmpty());
}

// Takes a set from a 90-slot file through an exported file into a 128-slot one, and checks at each
// stage both the colours in the window and the bytes on disk.
void TestFrmMainEditing::exportThenImport()
{
    TScriptedModalHost host;
    TWorkspace ws;
    const QString source = ws.copy(QStringLiteral("sample-03.ini"));
    const QString target = ws.copy(QStringLiteral("sample-10.ini"));
    const QByteArray targetBefore = readBytes(target);
    auto frm = ws.window();
    showActive(*frm);
    openThroughMenu(*frm, host, source);
    QVERIFY(actionOf(*frm, "mnoExport")->isEnabled());
    const QList<TColor> sourceColours = slotColors(*frm);
    QCOMPARE(sourceColours.size(), 90);

    const QString set = ws.dir.filePath(QStringLiteral("my colours.ini"));
    host.FileAnswers.push_back(set);
    host.MessageAnswers.push_back(QMessageBox::Ok);
    actionOf(*frm, "mnoExport")->trigger();
    QCOMPARE(host.SaveRequests.size(), 1);
    QCOMPARE(host.Messages.last().Text,
             QStringLiteral("90 colors exported to %1").arg(QDir::toNativeSeparators(set)));
    // Exporting writes a separate file and must leave the open document unmodified.
    QVERIFY(!titleModified(*frm));
    // Only [TextColors], in the game's format with CRLF line ends.
    const QByteArray exported = readBytes(set);
    QVERIFY(exported.startsWith("[TextColors]\r\nUser_1_Red="));
    // One line for the section header and three keys for each slot: 1 + 90 * 3 = 271.
    QCOMPARE(exported.count("\r\n"), 1 + 90 * 3);
    // Every CRLF contains one LF, so equal counts mean that no line ends in a bare LF.
    QCOMPARE(exported.count('\n'), exported.count("\r\n"));
    const palinor::TProfileFile setFile(set);
    QCOMPARE(setFile.ReadSections(), QStringList({QStringLiteral("TextColors")}));
    QCOMPARE(setFile.NonEmptyKeyCount(QStringLiteral("TextColors")), 90 * 3);

    // Into another player's 128-slot file: slots 1 to 90 take the set, 91 to 128 stay.
    openThroughMenu(*frm, host, target);
    const QList<TColor> targetColours = slotColors(*frm);
    QCOMPARE(targetColours.size(), 128);
    host.FileAnswers.push_back(set);
    host.MessageAnswers.push_back(QMessageBox::Ok);
    actionOf(*frm, "mnoImport")->trigger();
    // The first word of the message is the number changed, and the rest must add up to 128. With
    // 70 changed, for example, the text has to end in "58 kept". This checks the sum without
    // fixing how many colours differ between the two files.
    QVERIFY(host.Messages.last().Text.endsWith(QStringLiteral(" of 128 slots changed, %1 kept")
                                                   .arg(128 - host.Messages.last().Text.section(u' ', 0, 0).toInt())));
    // The last imported slot is 90, taken from entry 89 of the source; from slot 91 on the
    // target's own colours are expected.
    for (int n = 1; n <= 128; ++n)
        QCOMPARE(slotColorOf(*frm, n), n <= 90 ? sourceColours.at(n - 1) : targetColours.at(n - 1));
    QCOMPARE(actionOf(*frm, "mnoUndo")->text(), QStringLiteral("&Undo Import Colors"));
    QTest::keyClick(frm.get(), Qt::Key_S, Qt::ControlModifier);

    // Every other byte of the target is as it was: only colour values of slots 1 to 90 differ.
    const QList<QByteArray> a = targetBefore.split('\n');
    const QList<QByteArray> b = readBytes(target).split('\n');
    QCOMPARE(b.size(), a.size());
    int changed = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) == b.at(i))
            continue;
        ++changed;
        const int slot = colourKeySlot(b.at(i));
        QVERIFY2(slot >= 1 && slot <= 90, b.at(i).constData());
        // The part before the equals sign must match exactly, so a key may not be respelled, not
        // even in upper and lower case.
        QCOMPARE(b.at(i).left(b.at(i).indexOf('=')), a.at(i).left(a.at(i).indexOf('=')));
        // The line end must survive too: a changed line keeps its CR if it had one and gains none
        // if it had not.
        QCOMPARE(b.at(i).endsWith('\r'), a.at(i).endsWith('\r'));
    }
    // The loop above would pass if nothing had been written, so a fair number of changed lines is
    // required as well.
    QVERIFY(changed > 60);
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainEditing::importSelectedAndFailures()
{
    TScriptedModalHost host;
    TWorkspace ws;
    const QString source = ws.copy(QStringLiteral("sample-03.ini"));
    auto frm = ws.window();
    showActive(*frm);
    openThroughMenu(*frm, host, source);
    const QList<TColor> sourceColours = slotColors(*frm);
    openThroughMenu(*frm, host, ws.copy(QStringLiteral("sample-06.ini")));
    const QList<TColor> before = slotColors(*frm);

    // Two slots whose colours differ between the files.
    QList<int> differing;
    // Stops at the second difference. Both lists are read by slot number, so the source must have
    // at least as many slots as are looked at here.
    for (int n = 1; n <= slotCountOf(*frm) && differing.size() < 2; ++n)
        if (sourceColours.at(n - 1) != before.at(n - 1))
            differing << n;
    // Guards the at(1) below, which needs two entries.
    QCOMPARE(differing.size(), 2);
    QWidget *viewport = listOf(*frm)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, lineCentreOf(*frm, differing.at(0)));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier,
                      lineCentreOf(*frm, differing.at(1)));
    host.FileAnswers.push_back(source);
    host.MessageAnswers.push_back(QMessageBox::Ok);
    actionOf(*frm, "mnoImportSelected")->trigger();
    QCOMPARE(host.Messages.last().Text, QStringLiteral("2 of 2 slots changed, 0 kept"));
    // Emptied so that the next check on the number of messages counts only those of the failing
    // import.
    host.Messages.clear();
    for (int n = 1; n <= slotCountOf(*frm); ++n)
        QCOMPARE(slotColorOf(*frm, n), differing.contains(n) ? sourceColours.at(n - 1) : before.at(n - 1));

    // A source without colours is named in a message and changes nothing.
    const QString none = ws.copy(QStringLiteral("no-textcolors-01.ini"));
    const QList<TColor> now = slotColors(*frm);
    host.FileAnswers.push_back(none);
    host.MessageAnswers.push_back(QMessageBox::Ok);
    actionOf(*frm, "mnoImport")->trigger();
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text,
             QStringLiteral("%1 holds no chat colors: it has no [TextColors] section.")
                 .arg(QDir::toNativeSeparators(none)));
    QCOMPARE(slotColors(*frm), now);
    // The one step is the import of the two selected slots; the failed import must not add
    // another.
    QCOMPARE(historyOf(*frm).count(), 1);

    // Without a document the entries are off.
    host.MessageAnswers.push_back(QMessageBox::No);
    // That first import was never saved, so closing asks and takes the queued No.
    actionOf(*frm, "mnoClose")->trigger();
    QVERIFY(!actionOf(*frm, "mnoExport")->isEnabled());
    QVERIFY(!actionOf(*frm, "mnoImport")->isEnabled());
    QVERIFY(!actionOf(*frm, "mnoImportSelected")->isEnabled());
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainEditing::recentFiles()
{
    TScriptedModalHost host;
    TWorkspace ws;
    const QString a = ws.copy(QStringLiteral("sample-01.ini"));
    const QString b = ws.copy(QStringLiteral("sample-02.ini"));
    // The ampersand in this name matters: menu texts use it to mark a shortcut letter, so the name
    // has to be escaped to be shown whole.
    const QString c = ws.copy(QStringLiteral("sample-03.ini"), QStringLiteral("R&D.ini"));
    {
        // This window lives only inside the block. It is gone before the next one is made, so the
        // list checked there can come only from what was stored.
        auto frm = ws.window();
        QVERIFY(!menuOf(*frm, "mnoRecent")->isEnabled());
        openThroughMenu(*frm, host, a);
        openThroughMenu(*frm, host, b);
        QVERIFY(frm->OpenFile(c));
        // Opening the first file again moves it to the front instead of listing it twice: the
        // order a, b, c, a leaves a, c, b.
        openThroughMenu(*frm, host, a);
        actionOf(*frm, "mnoClose")->trigger();
    }
    // Kept in the options file: a new window lists them, newest first, numbered.
    auto frm = ws.window();
    QVERIFY(menuOf(*frm, "mnoRecent")->isEnabled());
    QStringList texts;
    for (QAction *item : menuOf(*frm, "mnoRecent")->actions())
        texts << item->text();
    // The menu shows the system's own form of each name.
    const auto shown = [](const QString &path) { return QDir::toNativeSeparators(path); };
    // The single ampersand before each number makes that digit the shortcut, while the one in the
    // file name is doubled: "R&D.ini" becomes "R&&D.ini".
    QCOMPARE(texts, QStringList({"&1 " + shown(a), "&2 " + shown(c).replace("&", "&&"), "&3 " + shown(b)}));

    // A file that went away is dropped when the menu is shown.
    QVERIFY(QFile::remove(b));
    // The signal is sent by hand, as no menu is really opened here. Until then the list still
    // holds the removed file.
    emit menuOf(*frm, "File1")->aboutToShow();
    QCOMPARE(menuOf(*frm, "mnoRecent")->actions().size(), 2);

    // Choosing an entry opens it as Open does.
    menuOf(*frm, "mnoRecent")->actions().at(1)->trigger();
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - R&D.ini"));
    // Choosing an entry also moves it to the front, so the order is now c, a.
    QCOMPARE(menuOf(*frm, "mnoRecent")->actions().first()->text(), "&1 " + shown(c).replace("&", "&&"));

    // One that went away between showing and choosing is reported and dropped.
    QAction *stale = menuOf(*frm, "mnoRecent")->actions().at(1);
    // Removed without announcing the menu again, so the entry is still there to be chosen.
    QVERIFY(QFile::remove(a));
    host.MessageAnswers.push_back(QMessageBox::Ok);
    stale->trigger();
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text,
             QStringLiteral("%1 no longer exists; it was removed from the recent files.").arg(shown(a)));
    // The failed choice leaves the open document as it was.
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - R&D.ini"));
    QCOMPARE(menuOf(*frm, "mnoRecent")->actions().size(), 1);
    QCOMPARE(menuOf(*frm, "mnoRecent")->actions().first()->text(), "&1 " + shown(c).replace("&", "&&"));

    // At most eight.
    for (int i = 0; i < 10; ++i)
        QVERIFY(frm->OpenFile(ws.copy(QStringLiteral("sample-04.ini"),
                                      QStringLiteral("copy%1.ini").arg(i))));
    // Ten new files on top of the one left make eleven names, and the list stops at eight with the
    // last opened in front.
    QCOMPARE(menuOf(*frm, "mnoRecent")->actions().size(), 8);
    QCOMPARE(menuOf(*frm, "mnoRecent")->actions().first()->text(), "&1 " + shown(ws.dir.filePath("copy9.ini")));
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainEditing::optionsFileIsFolder()
{
    // Must come before the folder is asked for: in test mode QStandardPaths gives separate test
    // locations, and the folder is deleted in the next steps.
    QStandardPaths::setTestModeEnabled(true);
    const QString fallbackDir = UserConfigFolder();
    QDir(fallbackDir).removeRecursively();
    const QString fallback = QDir(fallbackDir).filePath(QStringLiteral("PalinorOpts.cfg"));

    TScriptedModalHost host;
    TWorkspace ws;
    // A folder under the options file's name makes it impossible to open as a file. It has to
    // exist before the window is made, since that is when the options are read.
    QVERIFY(QDir().mkdir(ws.options()));
    // The message comes up while the window is being made, so its answer must be queued before
    // ws.window().
    host.MessageAnswers.push_back(QMessageBox::Ok);
    auto frm = ws.window();
    // Said once, at the start, naming the file that could not be used and the one used.
    QCOMPARE(host.Messages.size(), 1);
    QVERIFY2(host.Messages.first().Text.startsWith(
                 QStringLiteral("The options file %1 cannot be used (it is a folder)")
                     .arg(QDir::toNativeSeparators(ws.options()))),
             qPrintable(host.Messages.first().Text));
    QVERIFY(host.Messages.first().Text.contains(QDir::toNativeSeparators(fallback)));

    // The game file opens, changes are saved, and closing stores the texts in the other file.
    const QString path = ws.copy(QStringLiteral("sample-06.ini"));
    openThroughMenu(*frm, host, path);
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - sample-06.ini"));
    actionOf(*frm, "N1Red1")->trigger();
    actionOf(*frm, "mnoSave")->trigger();
    QVERIFY(!titleModified(*frm));
    openThroughMenu(*frm, host, ws.copy(QStringLiteral("sample-07.ini")));
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - sample-07.ini"));
    QVERIFY(frm->close());
    // Still the one message from the start: opening, saving and closing did not repeat the
    // complaint.
    QCOMPARE(host.Messages.size(), 1);
    QVERIFY(QFileInfo(ws.options()).isDir());
    // Read only after close(), because closing is what writes the texts.
    const palinor::TProfileFile options(fallback);
    QVERIFY(options.SectionExists(QStringLiteral("Descriptions")));
    QVERIFY(options.SectionExists(QStringLiteral("Config")));
    QVERIFY(host.Unexpected.isEmpty());
    // A failed check returns from the function early and skips this, which is why the folder is
    // also cleared at the start.
    QDir(fallbackDir).removeRecursively();
}

// Supplies main() with an application object and runs the slots. The .moc include below is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestFrmMainEditing)
#include "tst_frmmain_editing.moc"
