// SPDX-License-Identifier: MIT
// The main window's document cycle: Open, Save, Save As, Close and the close box through the
// menus and their shortcuts, the file named on the command line, and the options file read
// when the window is created and written when it closes.

#include "TestPaths.h"
#include "WorkspaceSupport.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "ORVLabel.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "SystemTestSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The tests rely on this sample having 86 slots with slot 1 white. The other sample serves as the
// second document.
const QString kSample = QStringLiteral("sample-06.ini");
const QString kOther = QStringLiteral("sample-07.ini");

// The lines in which two versions of a file differ; both must have the same lines otherwise.
QStringList changedLines(const QByteArray &before, const QByteArray &after)
{
    // Splitting at the line feed leaves any carriage return on the line, so a changed line ending
    // counts as a difference too. It is trimmed only from the reported text.
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = after.split('\n');
    // With different line counts the lines cannot be paired, so a single marker such as "<line
    // count 90 -> 91>" is returned. It makes the caller's comparison fail with a readable reason.
    if (a.size() != b.size())
        return {QStringLiteral("<line count %1 -> %2>").arg(a.size()).arg(b.size())};
    QStringList changed;
    // Only the new form of a line is reported: User_1_Green=255 turned into User_1_Green=0 gives
    // "User_1_Green=0".
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i))
            changed << QString::fromLatin1(b.at(i).trimmed());
    return changed;
}

} // namespace

// Each test has its own modal host and temporary folder, so files, answers and recorded messages
// never carry over. Within one test the recorded messages add up, which is why later checks expect
// growing counts.
class TestFrmMainDocument : public QObject {
    Q_OBJECT
private slots:
    void openChangeSave();
    void openWhileModified_data();
    void openWhileModified();
    void openWithoutTextColors();
    void unreadableFiles_data();
    void unreadableFiles();
    void saveAsNewFile();
    void closeBox();
    void closeWhenOptionsCannotBeWritten();
    void commandLineFile_data();
    void commandLineFile();
    void optionsApplied();
    void firstStart();
    void gameDirectoryError();
};

// Follows one document from Open through a change to Save, checking the title and the enabled
// commands after each step.
void TestFrmMainDocument::openChangeSave()
{
    TScriptedModalHost host;
    TWorkspace ws;
    const QString path = ws.copy(kSample);
    // Read before the window touches the file, as the base for the line comparison after saving.
    const QByteArray before = readBytes(path);
    auto frm = ws.window();
    showActive(*frm);

    host.FileAnswers.push_back(path);
    QTest::keyClick(frm.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(host.OpenRequests.size(), 1);
    // The dialog proposes the game's file name in the initial directory, although the answer picks
    // another file.
    QCOMPARE(host.OpenRequests.first().FileName, QStringLiteral("eqclient.ini"));
    QCOMPARE(host.OpenRequests.first().Directory, ws.dir.path());
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - sample-06.ini"));
    QCOMPARE(slotCountOf(*frm), 86);
    QCOMPARE(listOf(*frm)->count(), 86);
    QCOMPARE(selectedSlotOf(*frm), 1);
    // The list takes the focus after opening, so its keys work without a click.
    QVERIFY(listOf(*frm)->hasFocus());
    QVERIFY(actionOf(*frm, "mnoSaveAs")->isEnabled());
    QVERIFY(actionOf(*frm, "mnoClose")->isEnabled());
    QVERIFY(!actionOf(*frm, "mnoSave")->isEnabled());
    QVERIFY(actionOf(*frm, "mnoEditDescription")->isEnabled());

    // Slot 1 of the sample is white; red changes it.
    QCOMPARE(slotColorOf(*frm, 1), TColor(0x00FFFFFF));
    actionOf(*frm, "N1Red1")->trigger();
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - sample-06.ini *modified"));
    QVERIFY(actionOf(*frm, "mnoSave")->isEnabled());

    QTest::keyClick(frm.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - sample-06.ini"));
    QVERIFY(!actionOf(*frm, "mnoSave")->isEnabled());
    // White to red keeps red at 255 and clears the other two parts, so just the green and blue
    // lines may differ. The rest of the file must keep its bytes.
    QCOMPARE(changedLines(before, readBytes(path)),
             QStringList({QStringLiteral("User_1_Green=0"), QStringLiteral("User_1_Blue=0")}));
    QVERIFY(host.Messages.isEmpty());
    QVERIFY(host.Unexpected.isEmpty());
}

// Cancel keeps the changed document open, No drops the change, and Yes writes it before the second
// file is opened.
void TestFrmMainDocument::openWhileModified_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("firstSaved");
    QTest::newRow("cancel") << QMessageBox::Cancel
                            << QStringLiteral("Palinor - sample-06.ini *modified") << false;
    QTest::newRow("no") << QMessageBox::No << QStringLiteral("Palinor - sample-07.ini") << false;
    QTest::newRow("yes") << QMessageBox::Yes << QStringLiteral("Palinor - sample-07.ini") << true;
}

// Opens a second file over a changed one and follows each answer to the save question.
void TestFrmMainDocument::openWhileModified()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, caption);
    QFETCH(bool, firstSaved);
    TScriptedModalHost host;
    TWorkspace ws;
    const QString first = ws.copy(kSample);
    const QString second = ws.copy(kOther);
    const QByteArray before = readBytes(first);
    auto frm = ws.window();
    openThroughMenu(*frm, host, first);
    actionOf(*frm, "N1Red1")->trigger();

    // Queued ahead, since the question comes up inside the Open command.
    host.MessageAnswers.push_back(answer);
    openThroughMenu(*frm, host, second);
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text, QStringLiteral("Save changes to sample-06.ini?"));
    QCOMPARE(frm->windowTitle(), caption);
    // The file on disk tells Yes from No, which end with the same window title.
    QCOMPARE(readBytes(first) != before, firstSaved);
    // After Cancel the unsaved red must still be there and still be savable.
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(slotColorOf(*frm, 1), TColor(0x000000FF));
        QVERIFY(actionOf(*frm, "mnoSave")->isEnabled());
    } else {
        QVERIFY(!actionOf(*frm, "mnoSave")->isEnabled());
        // The texts of the closed document went to the options file.
        QVERIFY(palinor::TProfileFile(ws.options()).SectionExists(QStringLiteral("Descriptions")));
    }
    QVERIFY(host.Unexpected.isEmpty());
}

// Tries a file without colours twice, first over an open document and then in an empty window.
// Neither attempt may change the state the window had.
void TestFrmMainDocument::openWithoutTextColors()
{
    TScriptedModalHost host;
    TWorkspace ws;
    auto frm = ws.window();
    openThroughMenu(*frm, host, ws.copy(kSample));
    QCOMPARE(listOf(*frm)->count(), 86);

    // The file is named in the error box; the open document stays as it was.
    const QString none = ws.copy(QStringLiteral("no-textcolors-01.ini"));
    // Kept to show that a refused file is not written to, for instance by adding the section it
    // lacks.
    const QByteArray bytes = readBytes(none);
    host.MessageAnswers.push_back(QMessageBox::Ok);
    openThroughMenu(*frm, host, none);
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text,
             QStringLiteral("%1 holds no chat colors: it has no [TextColors] section.")
                 .arg(QDir::toNativeSeparators(none)));
    QCOMPARE(host.Messages.first().Icon, palinor::TMsgIcon::Error);
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - sample-06.ini"));
    QCOMPARE(listOf(*frm)->count(), 86);
    QVERIFY(actionOf(*frm, "mnoSaveAs")->isEnabled());
    QVERIFY(actionOf(*frm, "mnoDefaultColor")->isEnabled());
    QCOMPARE(readBytes(none), bytes);

    // Without a document before, the window stays empty.
    actionOf(*frm, "mnoClose")->trigger();
    host.MessageAnswers.push_back(QMessageBox::Ok);
    openThroughMenu(*frm, host, none);
    // The count includes the earlier error box. It also shows that closing the unmodified document
    // asked nothing.
    QCOMPARE(host.Messages.size(), 2);
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor"));
    QCOMPARE(listOf(*frm)->count(), 0);
    QVERIFY(!actionOf(*frm, "mnoSave")->isEnabled());
    QVERIFY(!actionOf(*frm, "mnoSaveAs")->isEnabled());
    QVERIFY(!actionOf(*frm, "mnoClose")->isEnabled());
    QVERIFY(!actionOf(*frm, "mnoDefaultColor")->isEnabled());
    QVERIFY(exampleOf(*frm)->Caption().isEmpty());
    QVERIFY(host.Unexpected.isEmpty());
}

// Two ways times eight kinds give sixteen rows. The first column joins both parts, as in
// "dialog/missing", and the %1 in each message waits for the path, which is known only when the
// test runs.
void TestFrmMainDocument::unreadableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QStringList ways = {QStringLiteral("dialog"), QStringLiteral("command line")};
    const QList<QPair<QString, QString>> kinds = {
        {"missing", "%1 does not exist"},
        {"folder", "%1 is a folder, not a text settings file"},
        {"fifo", "%1 is not a file (it is a device, a pipe or a socket)"},
        {"device", "%1 is not a file (it is a device, a pipe or a socket)"},
        {"large", "%1 is too large for a text settings file (more than 16 MB)"},
        {"utf16", "%1 uses UTF-16 text; save it as ANSI or UTF-8 text and open it again"},
        {"binary", "%1 is not a text settings file"},
        {"nocolors", "%1 holds no chat colors: it has no [TextColors] section"},
    };
    for (const QString &way : ways)
        for (const auto &[kind, message] : kinds)
            QTest::addRow("%s, %s", qPrintable(way), qPrintable(kind))
                << way + QLatin1Char('/') + kind << message;
}

// Refuses each kind of bad file while a changed document is open. The file is checked before the
// save question, so the error is the one message expected.
void TestFrmMainDocument::unreadableFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Takes "dialog/missing" apart again: the part before the slash is the way, the rest is the
    // kind.
    const QString way = kind.section(QLatin1Char('/'), 0, 0);
    kind = kind.section(QLatin1Char('/'), 1);
    TScriptedModalHost host;
    TWorkspace ws;
    auto frm = ws.window();
    const QString good = ws.copy(kSample);
    openThroughMenu(*frm, host, good);
    actionOf(*frm, "N1Red1")->trigger();

    // Nothing is created at this path yet, so the "missing" kind needs no branch below.
    QString bad = ws.dir.filePath(QStringLiteral("bad.ini"));
    auto write = [&](const QByteArray &bytes) {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    };
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(bad));
    } else if (kind == "fifo") {
        SKIP_ON_WINDOWS(NO_FIFOS_ON_WINDOWS);
        QVERIFY(makeFifo(bad));
    } else if (kind == "device") {
#ifdef Q_OS_WIN
        bad = QStringLiteral("\\\\.\\NUL");
#else
        bad = QStringLiteral("/dev/null");
#endif
    } else if (kind == "large") {
        // The text itself is valid, so the size is the reason for refusing it.
        write("[TextColors]\r\nUser_1_Red=1\r\n");
        // One byte more than 16 MB, 16777217 bytes. The added part is zeros, so expecting the size
        // message also shows that the size is checked before the content.
        QVERIFY(QFile(bad).resize(16 * 1024 * 1024 + 1));
    } else if (kind == "utf16") {
        // The length is given because the text holds zero bytes; without it the array would end at
        // the first one. FF FE is the byte order mark of little-endian UTF-16.
        write(QByteArray("\xFF\xFE[\0T\0]\0", 8));
    } else if (kind == "binary") {
        // The section is present, so the refusal comes from the control bytes in the value. The 29
        // bytes are 14 for the first line, 11 for the key with its equals sign, 2 for the value
        // and 2 for the line end.
        write(QByteArray("[TextColors]\r\nUser_1_Red=\x01\0\r\n", 29));
    } else if (kind == "nocolors") {
        bad = ws.copy(QStringLiteral("no-textcolors-01.ini"));
    }
    const QFileInfo before(bad);
    // Only regular files are read, as opening a pipe with no writer would block the test. The
    // large file is left out too, and an empty array skips the byte comparison below.
    const QByteArray bytes = before.isFile() && kind != "large" ? readBytes(bad) : QByteArray();

    host.MessageAnswers.push_back(QMessageBox::Ok);
    // The command line way calls OpenFile directly, which must also report the failure through its
    // result.
    if (way == "dialog")
        openThroughMenu(*frm, host, bad);
    else
        QVERIFY(!frm->OpenFile(bad));
    QCOMPARE(host.Messages.size(), 1);
    // The row holds the message without its final full stop; ErrorBoxText turns it into the text
    // as the box shows it.
    QCOMPARE(host.Messages.first().Text, palinor::ErrorBoxText(message.arg(QDir::toNativeSeparators(bad))));
    QCOMPARE(host.Messages.first().Title, QStringLiteral("Palinor"));
    // The modified document stays, unasked; the file is not touched.
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - sample-06.ini *modified"));
    QCOMPARE(slotColorOf(*frm, 1), TColor(0x000000FF));
    // These two checks also cover the kinds whose bytes were not compared. New QFileInfo objects
    // are used because an existing one keeps what it has read.
    QCOMPARE(QFileInfo(bad).exists(), before.exists());
    QCOMPARE(QFileInfo(bad).lastModified(), before.lastModified());
    if (!bytes.isEmpty())
        QCOMPARE(readBytes(bad), bytes);
    QVERIFY(host.Unexpected.isEmpty());
    // The document is still modified here, and the window, declared after the host, is destroyed
    // before it. The answer is therefore left in the queue past the last check.
    host.MessageAnswers.push_back(QMessageBox::No);
}

// Save As must write the change to the new file, go on with that file and leave the first one as
// it was.
void TestFrmMainDocument::saveAsNewFile()
{
    TScriptedModalHost host;
    TWorkspace ws;
    const QString path = ws.copy(kSample);
    const QByteArray before = readBytes(path);
    auto frm = ws.window();
    openThroughMenu(*frm, host, path);
    actionOf(*frm, "N4Green1")->trigger();

    const QString target = ws.dir.filePath(QStringLiteral("mine.ini"));
    host.FileAnswers.push_back(target);
    actionOf(*frm, "mnoSaveAs")->trigger();
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor - mine.ini"));
    QVERIFY(!actionOf(*frm, "mnoSave")->isEnabled());
    // The green change was made while this file was open, yet it must reach only the new one.
    QCOMPARE(readBytes(path), before);
    const palinor::TProfileFile saved(target);
    // The default of -1 tells a missing key from a stored 0. Green is 255 and red fell from
    // white's 255 to 0.
    QCOMPARE(saved.ReadInteger(QStringLiteral("TextColors"), QStringLiteral("User_1_Green"), -1), 255);
    QCOMPARE(saved.ReadInteger(QStringLiteral("TextColors"), QStringLiteral("User_1_Red"), -1), 0);

    actionOf(*frm, "mnoClose")->trigger();
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor"));
    QVERIFY(!actionOf(*frm, "mnoClose")->isEnabled());
    QCOMPARE(listOf(*frm)->count(), 0);
}

// Checks that Cancel keeps the window open, that No closes it, and that closing writes the options
// even when the document's change is dropped.
void TestFrmMainDocument::closeBox()
{
    TScriptedModalHost host;
    TWorkspace ws;
    auto frm = ws.window();
    showActive(*frm);
    openThroughMenu(*frm, host, ws.copy(kSample));
    actionOf(*frm, "N1Red1")->trigger();

    host.MessageAnswers.push_back(QMessageBox::Cancel);
    QVERIFY(!frm->close());
    QVERIFY(frm->isVisible());
    QVERIFY(documentOf(*frm).IsModified());

    // E&xit takes the same road.
    host.MessageAnswers.push_back(QMessageBox::No);
    actionOf(*frm, "mnoExit")->trigger();
    QVERIFY(!frm->isVisible());
    QCOMPARE(host.Messages.size(), 2);
    const palinor::TProfileFile options(ws.options());
    const QString config = QStringLiteral("Config");
    // The stored size and place are those of the outer frame, so frameGeometry() is the right
    // thing to compare, not size().
    const QRect outer = frm->frameGeometry();
    QCOMPARE(options.ReadInteger(config, QStringLiteral("FormWidth"), -1), outer.width());
    QCOMPARE(options.ReadInteger(config, QStringLiteral("FormHeight"), -1), outer.height());
    QCOMPARE(options.ReadInteger(config, QStringLiteral("FormLeft"), -1), outer.left());
    QCOMPARE(options.ReadInteger(config, QStringLiteral("Splitter"), -1), listWidthOf(*frm));
    QCOMPARE(options.ReadString(config, QStringLiteral("DefaultDir"), QString()), ws.dir.path());
    // Slot 86 is the last one of the sample, so its text being there shows that the list was
    // stored to its end. The question mark stands for a missing key.
    QVERIFY(options.ReadString(QStringLiteral("Descriptions"), QStringLiteral("86"), QStringLiteral("?"))
            != QStringLiteral("?"));
}

// A player must be able to leave the program even if its options cannot be stored, though not
// without being told.
void TestFrmMainDocument::closeWhenOptionsCannotBeWritten()
{
    TScriptedModalHost host;
    TWorkspace ws;
    // A folder that cannot be made: a file of that name is in the way.
    QFile blocker(ws.dir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString game = ws.dir.path() + QLatin1Char('/');
    // The options path leads through "blocked", which is a file, so neither the folder nor the
    // options file can be created.
    TfrmMain frm(ws.dir.filePath(QStringLiteral("blocked/PalinorOpts.cfg")), [game] { return game; });
    showActive(frm);
    // Open closes the (empty) document first, which stores the slot texts: that fails, the
    // error is shown and nothing is opened.
    openThroughMenu(frm, host, ws.copy(kSample));
    QCOMPARE(host.Messages.size(), 1);
    QVERIFY(!documentOf(frm).IsOpen());

    // The window's first close is refused with the error; the next one shows it again, drops
    // the texts, reports that the options cannot be written and closes all the same.
    QVERIFY(!frm.close());
    QCOMPARE(host.Messages.size(), 2);
    QVERIFY(frm.close());
    QVERIFY(!frm.isVisible());
    // One box came from Open, one from the refused close and two from the last close: the slot
    // texts, then the options.
    QCOMPARE(host.Messages.size(), 4);
    for (const palinor::TMessageRequest &box : std::as_const(host.Messages))
        QCOMPARE(box.Title, QStringLiteral("Palinor"));
}

// The last column is the number of error boxes. The folder row has an empty name, which the test
// turns into the workspace folder itself.
void TestFrmMainDocument::commandLineFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("messages");
    QTest::newRow("game file") << kSample << true << QStringLiteral("Palinor - sample-06.ini") << 0;
    QTest::newRow("no colours") << QStringLiteral("no-textcolors-02.ini") << false
                                << QStringLiteral("Palinor") << 1;
    QTest::newRow("missing") << QStringLiteral("missing.ini") << false << QStringLiteral("Palinor")
                             << 1;
    QTest::newRow("folder") << QString() << false << QStringLiteral("Palinor") << 1;
}

// Passes the file straight to OpenFile, without the file dialog, and checks its result against the
// state of the window.
void TestFrmMainDocument::commandLineFile()
{
    QFETCH(QString, name);
    QFETCH(bool, opened);
    QFETCH(QString, caption);
    QFETCH(int, messages);
    TScriptedModalHost host;
    TWorkspace ws;
    QString path = ws.dir.filePath(name);
    // Names with these beginnings are samples and are copied first. "missing.ini" matches neither,
    // so its path stays without a file.
    if (name.startsWith(QLatin1String("sample")) || name.startsWith(QLatin1String("no-")))
        path = ws.copy(name);
    else if (name.isEmpty())
        path = ws.dir.path();
    auto frm = ws.window();

    QCOMPARE(frm->OpenFile(path), opened);
    QCOMPARE(frm->windowTitle(), caption);
    QCOMPARE(documentOf(*frm).IsOpen(), opened);
    QCOMPARE(host.Messages.size(), messages);
    // The error must begin with the full path in the platform's own separators, followed by a
    // space.
    if (messages)
        QVERIFY2(host.Messages.first().Text.startsWith(QDir::toNativeSeparators(path) + QLatin1Char(' ')),
                 qPrintable(host.Messages.first().Text));
    QVERIFY(host.OpenRequests.isEmpty());

    // The Open command afterwards still asks for its file.
    host.FileAnswers.push_back(QString());
    actionOf(*frm, "mnpOpen")->trigger();
    // No dialog was requested before this command, so the one request is its own.
    QCOMPARE(host.OpenRequests.size(), 1);
}

// Writes an options file by hand and checks that each value reaches its part of the window.
void TestFrmMainDocument::optionsApplied()
{
    TScriptedModalHost host;
    TWorkspace ws;
    {
        // The file has to be complete before the window is created, because the constructor reads
        // it.
        palinor::TProfileFile options(ws.options());
        const QString config = QStringLiteral("Config");
        options.WriteInteger(config, QStringLiteral("Background"), 1);
        // Stored with a slash at the end; the document's initial directory is expected without it.
        options.WriteString(config, QStringLiteral("DefaultDir"), ws.dir.path() + QLatin1Char('/'));
        options.WriteInteger(config, QStringLiteral("Splitter"), 200);
        options.WriteInteger(config, QStringLiteral("FormWidth"), 700);
        options.WriteInteger(config, QStringLiteral("FormHeight"), 500);
        options.WriteInteger(config, QStringLiteral("FormLeft"), 30);
        options.WriteInteger(config, QStringLiteral("FormTop"), 40);
        options.WriteInteger(config, QStringLiteral("LblLeft"), 20);
        options.WriteInteger(config, QStringLiteral("LblTop"), 25);
        options.WriteInteger(config, QStringLiteral("LblWidth"), 200);
        options.WriteInteger(config, QStringLiteral("LblHeight"), 60);
        options.Save();
    }
    // The game directory given here differs from the stored one, so the checks below show that the
    // stored one is used.
    auto frm = ws.window([] { return QStringLiteral("/nonexistent-game/"); });
    showActive(*frm);
    QCOMPARE(backgroundOf(*frm), TBackground::Dark);
    QCOMPARE(listWidthOf(*frm), 200);
    // Left 30, top 40, width 700 and height 500 describe the outer frame, matching what is stored
    // on closing.
    QCOMPARE(frm->frameGeometry(), QRect(30, 40, 700, 500));
    QCOMPARE(exampleOf(*frm)->geometry(), QRect(20, 25, 200, 60));
    QCOMPARE(documentOf(*frm).InitialDir(), ws.dir.path());
    QVERIFY(host.Messages.isEmpty());
    // The picture dialog starts there too.
    host.FileAnswers.push_back(QString());
    actionOf(*frm, "mnoLoadImg")->trigger();
    QCOMPARE(host.OpenRequests.size(), 1);
    QCOMPARE(host.OpenRequests.first().Directory, ws.dir.path());
}

// Without an options file the window starts with the image background, its built-in size and the
// game directory.
void TestFrmMainDocument::firstStart()
{
    TScriptedModalHost host;
    TWorkspace ws;
    auto frm = ws.window();
    QCOMPARE(backgroundOf(*frm), TBackground::Image);
    QCOMPARE(frm->size(), QSize(800, 530));
    QCOMPARE(documentOf(*frm).InitialDir(), ws.dir.path());
    QCOMPARE(frm->windowTitle(), QStringLiteral("Palinor"));
    // Creating the window must not write the file; that is left to closing it.
    QVERIFY(!QFile::exists(ws.options()));
}

// An exception from the directory lookup must end in an error box and a usable window, not leave
// the constructor.
void TestFrmMainDocument::gameDirectoryError()
{
    TScriptedModalHost host;
    TWorkspace ws;
    // The return type is written out because a body that only throws would otherwise be taken as
    // returning void.
    auto frm = ws.window([]() -> QString {
        throw palinor::Exception(QStringLiteral("Invalid data type for 'Path'"));
    });
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Text, QStringLiteral("Invalid data type for 'Path'"));
    QCOMPARE(host.Messages.first().Title, QStringLiteral("Palinor"));
    // No options file: the image background was chosen before the directory was asked for;
    // the rest of the creation is skipped.
    QCOMPARE(backgroundOf(*frm), TBackground::Image);
    QCOMPARE(frm->size(), QSize(800, 530));
    QCOMPARE(listWidthOf(*frm), 145);
    // The lookup failed before it gave a directory, so there is none to start from.
    QVERIFY(documentOf(*frm).InitialDir().isEmpty());
}

QTEST_MAIN(TestFrmMainDocument)
#include "tst_frmmain_document.moc"
