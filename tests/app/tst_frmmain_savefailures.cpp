// SPDX-License-Identifier: MIT
// Saves that cannot be made, driven through the window: the error box shows, the game file keeps
// every byte, the document stays modified and the program goes on.

#include "TestPaths.h"
#include "OtherUserSupport.h"
#include "SystemTestSupport.h"
#include "ScriptedModalHost.h"
#include "WorkspaceSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace {

#ifndef Q_OS_WIN
// A full disk, as far as this process sees it: no file may grow beyond a few bytes while it
// lives. Writing past the limit fails with EFBIG (the signal it would raise is ignored).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FHandler);
    }

private:
    rlimit FSaved{};
    void (*FHandler)(int) = nullptr;
};
#endif

// Marks a file unchangeable (chattr +i) or clears the mark; false where that cannot be done
// (not root, or a file system without such marks).
bool setImmutable(const QString &path, bool on)
{
#ifdef FS_IOC_SETFLAGS
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(path);
    Q_UNUSED(on);
    return false;
#endif
}

// Clears the mark when the test ends, also when it fails, so that the folder can go.
struct TImmutableMark {
    QString path;
    ~TImmutableMark()
    {
        if (!path.isEmpty())
            setImmutable(path, false);
    }
};

} // namespace

class TestFrmMainSaveFailures : public QObject {
    Q_OBJECT
private slots:
    void saveFails_data();
    void saveFails();
    void saveAsFailsKeepsFile();
    void fileReplacedWhileOpen_data();
    void fileReplacedWhileOpen();
};

void TestFrmMainSaveFailures::saveFails_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason"); // what the error box says stops the save
    QTest::newRow("full disk") << "fullDisk" << "the file would pass the size limit";
    QTest::newRow("read-only file") << "readOnly" << "the file is read-only";
    QTest::newRow("folder without write permission") << "lockedFolder"
                                                     << "you have no permission to make files in its folder";
    QTest::newRow("file marked unchangeable") << "immutable" << "the file is marked unchangeable (immutable)";
#ifdef Q_OS_WIN
    // Windows alone keeps a file that another program holds open from being replaced.
    QTest::newRow("held open by the game") << "inUse" << "another program has it open";
#endif
}

void TestFrmMainSaveFailures::saveFails()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    // A read-only file is refused whoever saves it; a locked folder stops only other users.
    if (failure == "lockedFolder" && runsAsRoot())
        QSKIP("permission bits do not stop root");
    if (failure == "immutable" && !runsAsRoot())
        QSKIP("only root can mark a file unchangeable");
#ifdef Q_OS_WIN
    if (failure == "fullDisk")
        QSKIP("a full disk is made with the process's file size limit, which Windows lacks");
    if (failure == "lockedFolder")
        QSKIP(NO_PERMISSION_BITS_ON_WINDOWS);
#endif

    TScriptedModalHost host;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString gameDir = dir.filePath("game");
    QVERIFY(QDir().mkpath(gameDir));
    const QString path = gameDir + "/eqclient.ini";
    QVERIFY(QFile::copy(PALINOR_REAL_FIXTURES "/eqclient/sample-12.ini", path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = readBytes(path);

    TfrmMain frm(dir.filePath("PalinorOpts.cfg"), [gameDir] { return gameDir + '/'; });
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    host.FileAnswers.push_back(path);
    actionOf(frm, "mnpOpen")->trigger();
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini"));
    actionOf(frm, "N1Red1")->trigger();
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini *modified"));

#ifdef Q_OS_WIN
    // The game opens its file without delete sharing while it runs.
    HANDLE held = INVALID_HANDLE_VALUE;
    if (failure == "inUse")
        held = ::CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
#else
    std::unique_ptr<TFileSizeLimit> limit;
    if (failure == "fullDisk")
        limit = std::make_unique<TFileSizeLimit>(1024);
#endif
    if (failure == "readOnly") {
        QFile::setPermissions(path, QFile::ReadOwner);
    } else if (failure == "lockedFolder") {
        QFile::setPermissions(gameDir, QFile::ReadOwner | QFile::ExeOwner);
    }
    TImmutableMark mark;
    if (failure == "immutable") {
        if (!setImmutable(path, true))
            QSKIP("the file system keeps no unchangeable marks");
        mark.path = path;
    }

    actionOf(frm, "mnoSave")->trigger();
#ifdef Q_OS_WIN
    if (failure == "inUse") {
        QVERIFY2(!host.Messages.isEmpty() && host.Messages.first().Text.contains("another program has it open"),
                 qPrintable(host.Messages.value(0).Text));
        ::CloseHandle(held);
    }
#else
    limit.reset();
#endif

    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Title, QStringLiteral("Palinor"));
    QCOMPARE(host.Messages.first().Icon, palinor::TMsgIcon::Error);
    // What stops the save, and after it what the player can do.
    const QString said = "Unable to write to " + QDir::toNativeSeparators(path) + ": " + reason;
    QVERIFY2(host.Messages.first().Text.startsWith(said), qPrintable(host.Messages.first().Text));
    QVERIFY2(host.Messages.first().Text.indexOf(". ", said.size()) > 0, qPrintable(host.Messages.first().Text));
    if (failure == "immutable")
        QVERIFY(setImmutable(path, false));
    mark.path.clear();
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini *modified"));
    QVERIFY(actionOf(frm, "mnoSave")->isEnabled());

    QFile::setPermissions(gameDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(readBytes(path), before);
    QCOMPARE(QDir(gameDir).entryList(QDir::Files), QStringList{"eqclient.ini"}); // no leftovers

    // Once the cause is gone, Save works and the document becomes clean.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    actionOf(frm, "mnoSave")->trigger();
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini"));
    QVERIFY(readBytes(path) != before);
    host.MessageAnswers.push_back(QMessageBox::No);
}

void TestFrmMainSaveFailures::saveAsFailsKeepsFile()
{
    TScriptedModalHost host;
    TWorkspace ws;
    const QTemporaryDir &dir = ws.dir;
    const QString path = ws.copy(QStringLiteral("sample-12.ini"), QStringLiteral("eqclient.ini"));
    QVERIFY(!path.isEmpty());
    const QByteArray before = readBytes(path);
    TfrmMain frm(dir.filePath("PalinorOpts.cfg"), [&dir] { return dir.path() + '/'; });
    host.FileAnswers.push_back(path);
    actionOf(frm, "mnpOpen")->trigger();
    actionOf(frm, "N1Red1")->trigger();

    // A folder is in the way of the new file: the error shows and the window still edits the
    // file it names.
    const QString taken = dir.filePath("taken.ini");
    QVERIFY(QDir().mkdir(taken));
    host.FileAnswers.push_back(taken);
    host.MessageAnswers.push_back(QMessageBox::Ok);
    actionOf(frm, "mnoSaveAs")->trigger();
    QCOMPARE(host.Messages.size(), 1);
    const QString said = QStringLiteral("Unable to write to %1: the name belongs to a folder").arg(QDir::toNativeSeparators(taken));
    QVERIFY2(host.Messages.first().Text.startsWith(said), qPrintable(host.Messages.first().Text));
    QVERIFY2(host.Messages.first().Text.contains("Save As"), qPrintable(host.Messages.first().Text));
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini *modified"));
    QVERIFY(QFileInfo(taken).isDir());

    // Save goes to that file, and the next Save As starts from it.
    actionOf(frm, "mnoSave")->trigger();
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini"));
    QVERIFY(readBytes(path) != before);
    host.FileAnswers.push_back(QString());
    actionOf(frm, "mnoSaveAs")->trigger();
    QCOMPARE(host.SaveRequests.last().FileName, path);
    QVERIFY(host.Unexpected.isEmpty());
}

void TestFrmMainSaveFailures::fileReplacedWhileOpen_data()
{
    QTest::addColumn<QString>("what");    // what stands behind the name when Ctrl+S is pressed
    QTest::addColumn<bool>("yes");        // the answer to the question
    QTest::newRow("a planted link, saved elsewhere") << "link" << true;
    QTest::newRow("a planted link, declined") << "link" << false;
    QTest::newRow("a folder, declined") << "folder" << false;
    QTest::newRow("deleted, created again") << "deleted" << true;
    QTest::newRow("deleted, declined") << "deleted" << false;
}

void TestFrmMainSaveFailures::fileReplacedWhileOpen()
{
    // The game folder is shared: while the window has the file open, someone else replaces it
    // (by a link to the player's notes, by a folder) or deletes it. Ctrl+S writes nothing behind
    // the name; the window asks, and does what the answer says.
    QFETCH(QString, what);
    QFETCH(bool, yes);
    TScriptedModalHost host;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(setMode(dir.path(), 0755));
    const QString gameDir = dir.filePath("game");
    QVERIFY(QDir().mkpath(gameDir) && QDir().mkpath(dir.filePath("home")));
    QVERIFY(setMode(gameDir, 0777));
    const QString path = gameDir + "/eqclient.ini";
    const QString notes = dir.filePath("home/notes.txt");
    QVERIFY(QFile::copy(PALINOR_REAL_FIXTURES "/eqclient/sample-12.ini", path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile notesFile(notes);
    QVERIFY(notesFile.open(QIODevice::WriteOnly) && notesFile.write("notes\n") == 6);
    notesFile.close();

    TfrmMain frm(dir.filePath("PalinorOpts.cfg"), [gameDir] { return gameDir + '/'; });
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    host.FileAnswers.push_back(path);
    actionOf(frm, "mnpOpen")->trigger();
    actionOf(frm, "N1Red1")->trigger();
    QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini *modified"));

    if (what == "link") {
        SKIP_ON_WINDOWS(NO_LINKS_ON_WINDOWS);
        if (canActAsOtherUser())
            QCOMPARE(runAsOtherUser("/bin/ln", {"-sfn", notes, path}), 0);
        else
            QVERIFY(QFile::remove(path) && QFile::link(notes, path));
    } else if (what == "folder") {
        QVERIFY(QFile::remove(path) && QDir().mkdir(path));
    } else {
        QVERIFY(QFile::remove(path));
    }
    const QString copy = dir.filePath("copy.ini");
    // A vanished file's question has three answers (whole, colors only, cancel): Cancel declines.
    host.MessageAnswers.push_back(yes ? QMessageBox::Yes : what == "deleted" ? QMessageBox::Cancel : QMessageBox::No);
    if (yes && what != "deleted")
        host.FileAnswers.push_back(copy);
    frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
    QTest::keyClick(&frm, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages.first().Title, QStringLiteral("Confirm"));
    QCOMPARE(host.Messages.first().Icon, palinor::TMsgIcon::Question);
    const QString text = host.Messages.first().Text;
    if (what == "deleted") {
        QVERIFY2(text.startsWith(QDir::toNativeSeparators(path) + " no longer exists.\n\nCreate it again whole"),
                 qPrintable(text));
    } else {
        QVERIFY2(text.startsWith(QDir::toNativeSeparators(path) + " is no longer the file that was opened: "),
                 qPrintable(text));
        QVERIFY2(text.endsWith("Save the colors to another file?"), qPrintable(text));
    }
    QCOMPARE(readBytes(notes), QByteArray("notes\n"));
    if (!yes) {
        QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini *modified"));
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), what != "deleted");
        host.MessageAnswers.push_back(QMessageBox::No); // the save prompt when the window goes
    } else if (what == "deleted") {
        // Created again whole: what the file held when it was read, with the player's colours.
        QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - eqclient.ini"));
        QVERIFY(readBytes(path).contains("[TextColors]"));
    } else {
        QCOMPARE(frm.windowTitle(), QStringLiteral("Palinor - copy.ini"));
        QVERIFY(readBytes(copy).startsWith("[TextColors]"));
    }
    QCOMPARE(QDir(gameDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).filter(".palinor-"),
             QStringList());
    frm.close();
    QVERIFY(host.Unexpected.isEmpty());
}

QTEST_MAIN(TestFrmMainSaveFailures)
#include "tst_frmmain_savefailures.moc"
