// SPDX-License-Identifier: MIT
// Saving in one step: what a save does on disk, what an interrupted save leaves and how the next
// save cleans it, and saves killed at random moments in a child process.
//
// The kill harness runs PALINOR_KILL_TRIALS trials (300 unless set), each killing the child at a
// random moment up to PALINOR_KILL_MAX_DELAY_US microseconds (4000 unless set) after its first
// save began; then PALINOR_WINDOW_KILL_TRIALS trials (20 unless set) of a child that edits and
// saves through the main window.

#include "TestPaths.h"
#include "FileTestSupport.h"
#include "OtherUserSupport.h"
#include "ScriptedModalHost.h"
#include "WindowTestSupport.h"
#include "AtomicWrite.h"
#include "Exception.h"
#include "ProfileFile.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#endif

using palinor::TAtomicWriteStep;
using palinor::TProfileFile;

namespace {

const QString kTextColors = QStringLiteral("TextColors");
const char *const kChildSwitch = "--save-loop";
const char *const kWindowChildSwitch = "--window-save-loop";
const char *const kSaveOnceSwitch = "--save-once";

// Everything in the folder, hidden entries included.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// Version v of the harness's file: every colour key and the version counter take values of v.
void applyVersion(TProfileFile &p, int version)
{
    const QStringList keys = p.ReadSection(kTextColors);
    for (qsizetype i = 0; i < keys.size(); ++i)
        p.WriteInteger(kTextColors, keys[i], int((version * 7 + i * 3) % 256));
    p.WriteInteger(QStringLiteral("Harness"), QStringLiteral("Version"), version);
}

int version(const TProfileFile &p)
{
    return p.ReadInteger(QStringLiteral("Harness"), QStringLiteral("Version"), 0);
}

// The child: saves the next version of the file over and over, saying which before each save,
// until it is killed.
int saveLoop(const QString &path)
{
    for (;;) {
        TProfileFile p(path);
        const int next = version(p) + 1;
        applyVersion(p, next);
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%d\n", next);
        if (::write(STDOUT_FILENO, line, size_t(n)) != n)
            return 1;
        try {
            p.Save();
        } catch (const palinor::Exception &) {
            return 2;
        }
    }
}

// The child that edits through the main window: opens the file in the window, then changes slot 1
// by the colour commands of its menu, alternating two colours, and saves with "&Save", over and
// over. Before each save it says the version and the colour being saved.
int windowSaveLoop(int argc, char **argv)
{
    QApplication app(argc, argv);
    TScriptedModalHost host;
    const QString path = QFile::decodeName(argv[2]);
    const QString folder = QFileInfo(path).absolutePath();
    TfrmMain frm(QDir(folder).filePath(QStringLiteral("PalinorOpts.cfg")), [folder] { return folder + '/'; });
    frm.show();
    if (!frm.OpenFile(path))
        return 3;
    QAction *const colours[] = {actionOf(frm, "N1Red1"), actionOf(frm, "N2Orange1")};
    for (int v = 2;; ++v) {
        colours[v % 2]->trigger();
        const TColor c = slotColorOf(frm, 1);
        char line[64];
        const int n = std::snprintf(line, sizeof line, "%d %d %d %d\n", v, int(c & 0xFF), int((c >> 8) & 0xFF),
                                    int((c >> 16) & 0xFF));
        if (::write(STDOUT_FILENO, line, size_t(n)) != n)
            return 1;
        actionOf(frm, "mnoSave")->trigger();
        if (!host.Messages.isEmpty() || documentOf(frm).IsModified())
            return 2;
    }
}

// The child that saves once as the user it runs as: sets User_1_Red of the file to 200 and
// prints the error message, or "saved".
int saveOnce(const QString &path)
{
    TProfileFile p(path);
    p.WriteInteger(kTextColors, QStringLiteral("User_1_Red"), 200);
    try {
        p.Save();
        std::printf("saved\n");
    } catch (const palinor::Exception &e) {
        std::printf("%s\n", qPrintable(e.Message()));
    }
    return 0;
}

struct Step {
    TAtomicWriteStep step;
    QString path;
};
QList<Step> g_steps;

void recordStep(TAtomicWriteStep step, const QString &path)
{
    g_steps.append({step, path});
}

#ifdef FS_IOC_SETFLAGS
constexpr int kImmutableMark = FS_IMMUTABLE_FL;
constexpr int kAppendOnlyMark = FS_APPEND_FL;
#else
constexpr int kImmutableMark = 0;
constexpr int kAppendOnlyMark = 0;
#endif

// Sets or clears the system's marks (FS_IMMUTABLE_FL, FS_APPEND_FL) of a file or folder; false
// where the process may not or the file system keeps no such marks.
bool setMarks(const QString &path, int marks)
{
#ifdef FS_IOC_SETFLAGS
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = (flags & ~(kImmutableMark | kAppendOnlyMark)) | marks;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(path);
    Q_UNUSED(marks);
    return false;
#endif
}

// Undoes what a test did to the system when it ends, also when it fails: marks cleared, a
// volume unmounted.
struct TSystemChanges {
    QStringList marked;
    QString mounted;
    ~TSystemChanges()
    {
        for (const QString &path : std::as_const(marked))
            setMarks(path, 0);
#ifdef __linux__
        if (!mounted.isEmpty())
            ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
#endif
    }
};

int envCount(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

class TestAtomicSave : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void steps_data();
    void steps();
    void staleTemporaries_data();
    void staleTemporaries();
    void failedWriteLeavesNothing();
    void identityChecked_data();
    void identityChecked();
    void ownerAndModeKept_data();
    void ownerAndModeKept();
    void refusalsNamed_data();
    void refusalsNamed();
    void killedSaves();
    void killedWindowSaves();
};

void TestAtomicSave::cleanup()
{
    palinor::SetAtomicWriteObserver(nullptr);
    g_steps.clear();
}

void TestAtomicSave::steps_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("existing file") << "existing";
    QTest::newRow("new file") << "new";
    QTest::newRow("link into another folder") << "link";
}

void TestAtomicSave::steps()
{
    // The bytes are synced before the rename and the folder after it; the temporary file is ours
    // by its name and gone afterwards.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("game"));
    const QString folder = QFileInfo(dir.filePath("game")).canonicalFilePath();
    const QString target = folder + "/eqclient.ini";
    QString path = target;
    if (kind == "existing") {
        QVERIFY(writeBytes(target, "[TextColors]\r\nUser_1_Red=1\r\n"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else if (kind == "link") {
        QVERIFY(writeBytes(target, "[TextColors]\r\nUser_1_Red=1\r\n"));
        path = dir.filePath("eqclient.ini");
        QVERIFY(QFile::link(target, path));
    }

    TProfileFile p(path);
    p.WriteInteger(kTextColors, "User_1_Red", 2);
    palinor::SetAtomicWriteObserver(recordStep);
    p.Save();
    palinor::SetAtomicWriteObserver(nullptr);

    QCOMPARE(g_steps.size(), 4);
    QCOMPARE(g_steps[0].step, TAtomicWriteStep::TemporaryCreated);
    QCOMPARE(g_steps[1].step, TAtomicWriteStep::DataSynced);
    QCOMPARE(g_steps[2].step, TAtomicWriteStep::Replaced);
    QCOMPARE(g_steps[3].step, TAtomicWriteStep::FolderSynced);
    const QFileInfo temporary(g_steps[0].path);
    QCOMPARE(temporary.absolutePath(), folder);
    QVERIFY2(QRegularExpression("^\\.eqclient\\.ini\\.palinor-[A-Za-z0-9]{6}$").match(temporary.fileName()).hasMatch(),
             qPrintable(temporary.fileName()));
    QCOMPARE(palinor::AtomicWriteTemporaryPrefix(path), QStringLiteral(".eqclient.ini.palinor-"));
    QCOMPARE(g_steps[1].path, g_steps[0].path);
    QCOMPARE(g_steps[2].path, target);
    QCOMPARE(g_steps[3].path, folder);

    QCOMPARE(entries(folder), QStringList{"eqclient.ini"});
    QCOMPARE(TProfileFile(path).ReadInteger(kTextColors, "User_1_Red", -1), 2);
    if (kind == "existing") {
        QCOMPARE(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else if (kind == "new") {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0666 & ~mask);
    } else {
        QVERIFY(QFileInfo(path).isSymLink());
    }
}

void TestAtomicSave::staleTemporaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");  // file, folder, link, other-user
    QTest::addColumn<bool>("removed");
    QTest::newRow("ours") << ".eqclient.ini.palinor-Ab3xY9" << "file" << true;
    QTest::newRow("ours, all digits") << ".eqclient.ini.palinor-000000" << "file" << true;
    QTest::newRow("short suffix") << ".eqclient.ini.palinor-Ab3xY" << "file" << false;
    QTest::newRow("long suffix") << ".eqclient.ini.palinor-Ab3xY90" << "file" << false;
    QTest::newRow("other character") << ".eqclient.ini.palinor-Ab3x-9" << "file" << false;
    QTest::newRow("other file's") << ".options.ini.palinor-Ab3xY9" << "file" << false;
    QTest::newRow("not hidden") << "eqclient.ini.palinor-Ab3xY9" << "file" << false;
    QTest::newRow("other program's") << "eqclient.ini.Ab3xY9" << "file" << false;
    QTest::newRow("other case") << ".EQCLIENT.ini.palinor-Ab3xY9" << "file" << false;
    QTest::newRow("folder") << ".eqclient.ini.palinor-Ab3xY9" << "folder" << false;
    QTest::newRow("symbolic link") << ".eqclient.ini.palinor-Ab3xY9" << "link" << false;
    QTest::newRow("another user's") << ".eqclient.ini.palinor-Ab3xY9" << "other-user" << false;
}

void TestAtomicSave::staleTemporaries()
{
    // The next save of a file removes what an interrupted save of that file left, and only that.
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("eqclient.ini");
    const QString stale = dir.filePath(name);
    const QString linked = dir.filePath("linked.txt");
    QVERIFY(writeBytes(path, "[TextColors]\r\nUser_1_Red=1\r\n"));
    if (kind == "file" || kind == "other-user") {
        QVERIFY(writeBytes(stale, "[TextColors]\r\nUser_1_Red=9\r\n"));
        if (kind == "other-user") {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(QFile::encodeName(stale).constData(), 65534, 65534), 0);
        }
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (kind == "link") {
        QVERIFY(writeBytes(linked, "not ours"));
        QVERIFY(QFile::link(linked, stale));
    }

    TProfileFile p(path);
    p.WriteInteger(kTextColors, "User_1_Red", 2);
    palinor::SetAtomicWriteObserver(recordStep);
    p.Save();
    palinor::SetAtomicWriteObserver(nullptr);

    QCOMPARE(QFileInfo(stale).exists() || QFileInfo(stale).isSymLink(), !removed);
    const bool reported = !g_steps.isEmpty() && g_steps[0].step == TAtomicWriteStep::StaleRemoved;
    QCOMPARE(reported, removed);
    if (reported)
        QCOMPARE(g_steps[0].path, QFileInfo(stale).absoluteFilePath());
    if (kind == "link")
        QCOMPARE(readBytes(linked), QByteArray("not ours"));
    QCOMPARE(readBytes(path), QByteArray("[TextColors]\r\nUser_1_Red=2\r\n"));
}

void TestAtomicSave::failedWriteLeavesNothing()
{
    // A write cut short by a file-size limit fails the save: the file is as it was and no
    // temporary file is left.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("eqclient.ini");
    const QByteArray before = "[TextColors]\r\nUser_1_Red=1\r\n";
    QVERIFY(writeBytes(path, before));
    TProfileFile p(path);
    for (int i = 0; i < 800; ++i)
        p.WriteInteger(kTextColors, QStringLiteral("User_%1_Red").arg(i + 2), i);
    QVERIFY(p.Content().size() > 8192);

    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool failed = false;
    try {
        p.Save();
    } catch (const palinor::Exception &) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(failed);
    QVERIFY(p.IsModified());
    QCOMPARE(readBytes(path), before);
    QCOMPARE(entries(dir.path()), QStringList{"eqclient.ini"});
    p.Save();
    QCOMPARE(readBytes(path), p.Content());
}

void TestAtomicSave::identityChecked_data()
{
    // How the name changes between open and save, whether it was a link when opened, and what
    // the save then does.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("linkAtOpen");
    QTest::addColumn<palinor::TWriteError>("error");
    using E = palinor::TWriteError;
    QTest::newRow("nothing changed") << "none" << false << E::None;
    QTest::newRow("nothing changed, link kept") << "none" << true << E::None;
    QTest::newRow("a link to the user's notes planted") << "plant" << false << E::Replaced;
    QTest::newRow("the link turned to the user's notes") << "retarget" << true << E::Replaced;
    QTest::newRow("the link replaced by a plain file") << "unlink" << true << E::Replaced;
    QTest::newRow("another file renamed over it") << "rename" << false << E::Replaced;
    QTest::newRow("the file deleted") << "delete" << false << E::Vanished;
    QTest::newRow("the link's file deleted") << "delete" << true << E::Vanished;
    QTest::newRow("new file: still missing") << "none-new" << false << E::None;
    QTest::newRow("new file: a link planted in its place") << "plant-new" << false << E::Replaced;
}

void TestAtomicSave::identityChecked()
{
    // A save writes only into the file that was opened: whatever stands behind the name when it
    // is another file (above all a link planted by whoever can write the folder) is left as it
    // is, and so is the user's file that such a link leads to.
    QFETCH(QString, change);
    QFETCH(bool, linkAtOpen);
    QFETCH(palinor::TWriteError, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(setMode(dir.path(), 0755));
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    // A shared game folder that another user may write, and the player's own folder.
    QVERIFY(QDir(root).mkdir("game") && QDir(root).mkdir("real") && QDir(root).mkdir("home"));
    QVERIFY(setMode(root + "/game", 0777));
    const QString path = root + "/game/eqclient.ini";
    const QString real = root + "/real/eqclient.ini";
    const QString notes = root + "/home/notes.txt";
    const QByteArray text = "[TextColors]\r\nUser_1_Red=1\r\n";
    const QByteArray notesText = "shopping list\n";
    QVERIFY(writeBytes(notes, notesText));
    const bool fresh = change.endsWith("-new");
    if (linkAtOpen) {
        QVERIFY(writeBytes(real, text));
        QVERIFY(QFile::link(real, path));
    } else if (!fresh) {
        QVERIFY(writeBytes(path, text));
    }

    TProfileFile p(path);
    const palinor::TFileIdentity opened = p.Identity();
    QCOMPARE(opened.Exists, !fresh);
    QCOMPARE(opened.WasLink, linkAtOpen);

    // The other user does the planting where root can act as one.
    auto plantLink = [&](const QString &target) {
        if (canActAsOtherUser())
            return runAsOtherUser("/bin/ln", {"-sfn", target, path}) == 0;
        QFile::remove(path);
        return QFile::link(target, path);
    };
    if (change == "plant" || change == "plant-new" || change == "retarget") {
        QVERIFY(plantLink(notes));
    } else if (change == "unlink") {
        QVERIFY(QFile::remove(path));
        QVERIFY(writeBytes(path, text));
    } else if (change == "rename") {
        QVERIFY(writeBytes(root + "/game/other.ini", text));
        QCOMPARE(::rename(QFile::encodeName(root + "/game/other.ini").constData(), QFile::encodeName(path).constData()),
                 0);
    } else if (change == "delete") {
        QVERIFY(QFile::remove(linkAtOpen ? real : path));
    }
    const QByteArray before = readBytes(linkAtOpen && change == "none" ? real : path);

    p.WriteInteger(kTextColors, "User_1_Red", 2);
    palinor::TWriteError got = palinor::TWriteError::None;
    QString message;
    try {
        p.Save(&opened);
    } catch (const palinor::ESaveFailed &e) {
        got = e.Result().Error;
        message = e.Message();
    }
    QCOMPARE(int(got), int(error));
    QCOMPARE(readBytes(notes), notesText);
    if (error == palinor::TWriteError::None) {
        QCOMPARE(TProfileFile(path).ReadInteger(kTextColors, "User_1_Red", -1), 2);
        QCOMPARE(QFileInfo(path).isSymLink(), linkAtOpen);
        QVERIFY(p.Identity().SameFile(palinor::FileIdentityOf(path)));
        // The next save finds the file it wrote.
        p.WriteInteger(kTextColors, "User_1_Red", 3);
        const palinor::TFileIdentity written = p.Identity();
        p.Save(&written);
        QCOMPARE(TProfileFile(path).ReadInteger(kTextColors, "User_1_Red", -1), 3);
    } else {
        if (QFileInfo::exists(path))
            QCOMPARE(readBytes(path), before);
        QCOMPARE(entries(root + "/game").filter(".palinor-"), QStringList());
        if (error == palinor::TWriteError::Replaced) {
            // The message names the file opened and the one behind the name now.
            QVERIFY2(message.contains(path), qPrintable(message));
            if (change == "plant" || change == "retarget")
                QVERIFY2(message.contains(notes), qPrintable(message));
        }
    }
}

void TestAtomicSave::ownerAndModeKept_data()
{
    QTest::addColumn<QString>("owner");  // self, other: who owns the file
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("saver");  // self, other: who saves it
    QTest::addColumn<QString>("result"); // saved, or the reason in the message
    QTest::newRow("own file, 0640") << "self" << 0640 << "self" << "saved";
    QTest::newRow("own file, 0604") << "self" << 0604 << "self" << "saved";
    QTest::newRow("own file, 0600") << "self" << 0600 << "self" << "saved";
    QTest::newRow("own file made read-only, 0444") << "self" << 0444 << "self" << "the file is read-only";
    QTest::newRow("own file made read-only, 0400") << "self" << 0400 << "self" << "the file is read-only";
    QTest::newRow("another user's file saved by root") << "other" << 0644 << "self" << "saved";
    QTest::newRow("another user's read-only file, root") << "other" << 0444 << "self" << "the file is read-only";
    QTest::newRow("root's file writable to all, saved by another user") << "self" << 0666 << "other"
                                                                          << "saving it would give it to another owner";
}

void TestAtomicSave::ownerAndModeKept()
{
    // The new file gets the owner, group and permissions of the one it replaces before any byte
    // is written; a save that cannot keep the owner is refused, and so is a file that nobody may
    // write, root included.
    QFETCH(QString, owner);
    QFETCH(int, mode);
    QFETCH(QString, saver);
    QFETCH(QString, result);
    if (owner == "other" && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    if (saver == "other" && !canActAsOtherUser())
        QSKIP("only root can run the save as another user (through setpriv)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(setMode(dir.path(), 0777));
    const QString path = dir.filePath("eqclient.ini");
    const QByteArray before = "[TextColors]\r\nUser_1_Red=1\r\n";
    QVERIFY(writeBytes(path, before));
    if (owner == "other")
        QVERIFY(giveToOtherUser(path));
    QVERIFY(setMode(path, mode_t(mode)));
    const TOwnerAndMode was = ownerAndMode(path);

    QString said;
    if (saver == "other") {
        QByteArray out;
        QCOMPARE(runAsOtherUser(QCoreApplication::applicationFilePath(), {kSaveOnceSwitch, path}, &out), 0);
        said = QString::fromUtf8(out).trimmed();
    } else {
        TProfileFile p(path);
        p.WriteInteger(kTextColors, "User_1_Red", 200);
        try {
            p.Save();
            said = "saved";
        } catch (const palinor::Exception &e) {
            said = e.Message();
        }
    }
    QCOMPARE(ownerAndMode(path), was);
    if (result == "saved") {
        QCOMPARE(said, QStringLiteral("saved"));
        QCOMPARE(TProfileFile(path).ReadInteger(kTextColors, "User_1_Red", -1), 200);
    } else {
        QVERIFY2(said.startsWith("Unable to write to " + path) && said.contains(result), qPrintable(said));
        QCOMPARE(readBytes(path), before);
    }
    QCOMPARE(entries(dir.path()), QStringList{"eqclient.ini"});
}

void TestAtomicSave::refusalsNamed_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<palinor::TWriteError>("error");
    QTest::addColumn<QString>("reason"); // what the message says after "Unable to write to <path>: "
    QTest::addColumn<QString>("step");   // and what it tells the user to do then
    using E = palinor::TWriteError;
    const QString saveAs = QStringLiteral("with File \u203a Save As\u2026");
    QTest::newRow("immutable file") << "immutable" << E::Immutable
                                    << "the file is marked unchangeable (immutable)" << saveAs;
    QTest::newRow("immutable read-only file") << "immutable 0444" << E::Immutable
                                              << "the file is marked unchangeable (immutable)" << saveAs;
    QTest::newRow("append-only file") << "append-only" << E::Immutable
                                      << "the file is marked unchangeable (append-only)" << saveAs;
    QTest::newRow("immutable folder") << "immutable folder" << E::FolderLocked
                                      << "its folder is marked unchangeable (immutable)" << "to another folder";
    QTest::newRow("folder without write permission") << "locked folder" << E::FolderLocked
                                                     << "you have no permission to make files in its folder"
                                                     << "Ask the folder's owner for write permission";
    QTest::newRow("file that only its group may write") << "group only" << E::NoPermission
                                                        << "you have no permission to change the file"
                                                        << "Ask its owner for write permission";
    QTest::newRow("read-only file") << "0444" << E::ReadOnly << "the file is read-only" << "Make it writable";
    QTest::newRow("read-only volume") << "read-only volume" << E::ReadOnlyMedia
                                      << "the disk it is on is read-only" << "remount it";
    QTest::newRow("new file on a read-only volume") << "read-only volume, new" << E::ReadOnlyMedia
                                                    << "the disk it is on is read-only" << "remount it";
    QTest::newRow("a folder by the name") << "folder" << E::NotAFile << "the name belongs to a folder"
                                          << "under another name";
}

void TestAtomicSave::refusalsNamed()
{
    // Every refusal of the system is told apart as far as it can be, and the message says what
    // stops the save and what the user can do about it. The file keeps its bytes; nothing is
    // left beside it.
    QFETCH(QString, setup);
    QFETCH(palinor::TWriteError, error);
    QFETCH(QString, reason);
    QFETCH(QString, step);
    const bool root = ::geteuid() == 0;
    const bool marks = setup.startsWith("immutable") || setup.startsWith("append-only");
    const bool volume = setup.startsWith("read-only volume");
    if ((marks || volume) && !root)
        QSKIP("only root can mark files unchangeable or mount a read-only volume");
    if ((setup == "locked folder" || setup == "group only") && root)
        QSKIP("permission bits do not stop root");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("game");
    QVERIFY(QDir().mkdir(folder));
    TSystemChanges changes;
    if (volume) {
#ifdef __linux__
        if (::mount("palinor-test", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") != 0)
            QSKIP("no tmpfs volume can be mounted here");
        changes.mounted = folder;
#else
        QSKIP("read-only volumes are mounted on Linux only");
#endif
    }
    const QString path = folder + "/eqclient.ini";
    const QByteArray before = "[TextColors]\r\nUser_1_Red=1\r\n";
    if (setup == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (!setup.endsWith(", new"))
        QVERIFY(writeBytes(path, before));
    TProfileFile p(path);
    p.WriteInteger(kTextColors, "User_1_Red", 200);

    if (setup.endsWith("0444"))
        QVERIFY(setMode(path, 0444));
    if (setup == "group only")
        QVERIFY(setMode(path, 0460));
    if (setup == "locked folder")
        QVERIFY(setMode(folder, 0500));
    const QString marked = setup.endsWith("folder") ? folder : path;
    if (marks) {
        if (!setMarks(marked, setup.startsWith("append-only") ? kAppendOnlyMark : kImmutableMark))
            QSKIP("the file system keeps no unchangeable marks");
        changes.marked << marked;
    }
#ifdef __linux__
    if (volume)
        QVERIFY(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0);
#endif

    palinor::TWriteError got = palinor::TWriteError::None;
    QString message;
    try {
        p.Save();
    } catch (const palinor::ESaveFailed &e) {
        got = e.Result().Error;
        message = e.Message();
    }
    QCOMPARE(int(got), int(error));
    const QString said = "Unable to write to " + path + ": ";
    QVERIFY2(message.startsWith(said), qPrintable(message));
    // The reason comes first, the next step after it.
    const qsizetype at = message.indexOf(reason, said.size());
    QVERIFY2(at == said.size(), qPrintable(message));
    QVERIFY2(message.indexOf(step, at + reason.size()) > 0, qPrintable(message));
    if (setup != "folder" && !setup.endsWith(", new"))
        QCOMPARE(readBytes(path), before);
    setMode(folder, 0700);
    QCOMPARE(entries(folder).filter(".palinor-"), QStringList());
}

void TestAtomicSave::killedSaves()
{
    // A child process saves new versions of a real game file in a loop and is killed with SIGKILL
    // at a random moment. The file is then exactly the version being saved or the one before,
    // nothing but our temporary file is beside it, and the next save removes that.
    const int trials = envCount("PALINOR_KILL_TRIALS", 300);
    const int maxDelayUs = envCount("PALINOR_KILL_MAX_DELAY_US", 4000);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("base"));
    QVERIFY(QDir(dir.path()).mkdir("game"));
    const QString base = dir.filePath("base/eqclient.ini");
    const QString path = dir.filePath("game/eqclient.ini");
    QVERIFY(QFile::copy(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/sample-11.ini"), base));
    QVERIFY(TProfileFile(base).SectionExists(kTextColors));

    auto expected = [&base](int v) {
        TProfileFile p(base);
        applyVersion(p, v);
        return p.Content();
    };
    {
        TProfileFile p(base);
        applyVersion(p, 1);
        QVERIFY(writeBytes(path, p.Content()));
    }
    const QString ours = palinor::AtomicWriteTemporaryPrefix(path);

    int oldCount = 0;
    int newCount = 0;
    int leftovers = 0;
    for (int trial = 0; trial < trials; ++trial) {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kChildSwitch), path});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(30000), "the child never began to save");
        const int delay = int(QRandomGenerator::global()->bounded(maxDelayUs + 1));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split('\n');
        const int saving = said.last().toInt();
        QVERIFY(saving >= 2);

        const QByteArray bytes = readBytes(path);
        if (bytes == expected(saving)) {
            ++newCount;
        } else if (bytes == expected(saving - 1)) {
            ++oldCount;
        } else {
            QFAIL(qPrintable(QStringLiteral("trial %1: the file is neither version %2 nor %3")
                                 .arg(trial)
                                 .arg(saving - 1)
                                 .arg(saving)));
        }
        for (const QString &name : entries(dir.filePath("game"))) {
            if (name == QLatin1String("eqclient.ini"))
                continue;
            QVERIFY2(name.startsWith(ours) && name.size() == ours.size() + 6, qPrintable(name));
            ++leftovers;
        }

        // The next save (here, not in a child) removes what the killed one left.
        TProfileFile p(path);
        const int next = version(p) + 1;
        applyVersion(p, next);
        p.Save();
        QCOMPARE(entries(dir.filePath("game")), QStringList{"eqclient.ini"});
        QCOMPARE(readBytes(path), expected(next));
    }
    qInfo("%d kills: %d left the old version, %d the new one; %d temporary files left, all removed by the "
          "next save",
          trials, oldCount, newCount, leftovers);
    QCOMPARE(oldCount + newCount, trials);
}

void TestAtomicSave::killedWindowSaves()
{
    // The same, with a child that edits slot 1 through the main window's colour commands and
    // saves with "&Save": the file is then the game file with slot 1 in the colour being saved or
    // in the one before, every other byte as it was.
    const int trials = envCount("PALINOR_WINDOW_KILL_TRIALS", 20);
    const int maxDelayUs = envCount("PALINOR_KILL_MAX_DELAY_US", 4000);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("game"));
    const QString path = dir.filePath("game/eqclient.ini");
    const QString base = QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient/sample-11.ini");
    auto withSlot1 = [&base](int r, int g, int b) {
        TProfileFile p(base);
        p.WriteInteger(kTextColors, "User_1_Red", r);
        p.WriteInteger(kTextColors, "User_1_Green", g);
        p.WriteInteger(kTextColors, "User_1_Blue", b);
        return p.Content();
    };
    QList<int> colour{1, 2, 3};
    QVERIFY(writeBytes(path, withSlot1(colour[0], colour[1], colour[2])));

    int oldCount = 0;
    int newCount = 0;
    for (int trial = 0; trial < trials; ++trial) {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kWindowChildSwitch), path});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(30000), "the child never began to save");
        const int delay = int(QRandomGenerator::global()->bounded(maxDelayUs + 1));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split('\n');
        const QList<QByteArray> last = said.last().split(' ');
        QCOMPARE(last.size(), 4);
        const QList<int> saving{last[1].toInt(), last[2].toInt(), last[3].toInt()};
        QList<int> previous = colour;
        if (said.size() > 1) {
            const QList<QByteArray> before = said[said.size() - 2].split(' ');
            previous = {before[1].toInt(), before[2].toInt(), before[3].toInt()};
        }
        const QByteArray bytes = readBytes(path);
        if (bytes == withSlot1(saving[0], saving[1], saving[2])) {
            ++newCount;
            colour = saving;
        } else if (bytes == withSlot1(previous[0], previous[1], previous[2])) {
            ++oldCount;
            colour = previous;
        } else {
            QFAIL(qPrintable(QStringLiteral("trial %1: the file holds neither the colour saved nor the one before")
                                 .arg(trial)));
        }
        for (const QString &name : entries(dir.filePath("game"))) {
            if (name != QLatin1String("eqclient.ini") && name != QLatin1String("PalinorOpts.cfg"))
                QVERIFY2(name.startsWith(palinor::AtomicWriteTemporaryPrefix(path)), qPrintable(name));
        }
    }
    qInfo("%d kills of saves through the window: %d left the old colour, %d the new one", trials, oldCount,
          newCount);
    QCOMPARE(oldCount + newCount, trials);
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], kChildSwitch) == 0)
        return saveLoop(QFile::decodeName(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], kWindowChildSwitch) == 0)
        return windowSaveLoop(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kSaveOnceSwitch) == 0)
        return saveOnce(QFile::decodeName(argv[2]));
    QCoreApplication app(argc, argv);
    TestAtomicSave test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atomicsave.moc"
