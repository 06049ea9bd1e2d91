// SPDX-License-Identifier: MIT
// One running copy per user: real processes of the program, isolated in folders of their own,
// another Unix user (through setpriv) that tries to stop them, and the hand-over of a file
// from a later start to the running window.

#include "TestPaths.h"
#include "ScriptedModalHost.h"
#include "WindowTestSupport.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QtEndian>

#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Serves as user id and as group id alike, both when files are given away and when a process is
// started as the other user.
constexpr uid_t kOtherUid = 65534;

// Helper mode of this executable, run as another user: connects to a local socket and waits
// until its standard input closes.
int connectAndWait(const char *path)
{
    // The result becomes the exit code: 2 when no connection came about, 0 after a normal end. The
    // test checks for 0, so a failed connection does not pass unnoticed.
    const int fd = palinor::ConnectLocalSocket(QString::fromLocal8Bit(path), 5000);
    if (fd < 0)
        return 2;
    // The read blocks while the parent keeps the pipe open, which holds the connection and this
    // process alive while the parent asks who the peer is.
    char c = 0;
    while (::read(0, &c, 1) > 0) {
    }
    ::close(fd);
    return 0;
}

// A listening Unix socket that every user may connect to.
int listenOpen(const QString &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The order matters: bind creates the socket file, with a mode cut down by the umask, so chmod
    // can only follow it. Connecting needs write permission on that file, which another user would
    // otherwise lack.
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::chmod(native.constData(), 0777) != 0 || ::listen(fd, 4) != 0)
        return -1;
    return fd;
}

// Acts on a link itself and not on what it points to. Giving a file to another user takes root, so
// callers skip without it.
bool chownTo(const QString &path, uid_t uid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, uid) == 0;
}

// Sets the exact mode after a folder has been made, since the mode given by mkpath depends on the
// umask.
bool chmodTo(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Empty when the tool is not installed, and the tests that need a second user then skip.
QString setprivPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

// Arguments for setpriv: its own switches first, then the program and its arguments. Clearing the
// supplementary groups keeps the child from reaching files through a group that root belongs to.
QStringList asOtherUser(const QString &program, const QStringList &args)
{
    return QStringList{QStringLiteral("--reuid=%1").arg(kOtherUid),
                       QStringLiteral("--regid=%1").arg(kOtherUid), QStringLiteral("--clear-groups"),
                       program}
        + args;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init and cleanup around each test function and around each of its data rows, so
    // no row sees the folders, variables or processes of the one before.
    void init();
    void cleanup();

    void privateFolder_data();
    void privateFolder();
    void decodeHandOver_data();
    void decodeHandOver();
    void peerOfAnotherUserIsNotTrusted_data();
    void peerOfAnotherUserIsNotTrusted();

    void secondCopyEndsAtOnce();
    void twoCopiesAtOnceKeepOneWindow();
    void startsAgainAfterTheFirstEnded();
    void lockOfAKilledCopyDoesNotBlock();
    void lockHeldTooLongEndsTheNewCopy();
    void anotherUsersFilesDoNotStopMine();
    void unwritableTemporaryFolderStillKeepsOneCopy();

    void handOver_data();
    void handOver();
    void malformedMessageIsDropped_data();
    void malformedMessageIsDropped();

private:
    // Usable only between init and cleanup, because the folder is gone outside them.
    QString path(const QString &name) const { return QDir(FTmp->path()).filePath(name); }
    void setEnv(const char *name, const QString &value);
    QProcess *start(const QString &program, const QStringList &args = {});
    bool isListening();
    // A window as the running copy has it: its own options file, announced on the server.
    std::unique_ptr<TfrmMain> runningWindow(palinor::TSingleInstance &instance);

    std::unique_ptr<QTemporaryDir> FTmp;
    // The value each variable had before the test first changed it. No value means it was not set,
    // which is different from being set to an empty string.
    std::map<QByteArray, std::optional<QByteArray>> FSavedEnv;
    // Held by pointer so that the raw QProcess pointers the tests keep stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<QProcess>> FProcesses;
};

void TestSingleInstance::setEnv(const char *name, const QString &value)
{
    // Only the first change saves the old value. XDG_RUNTIME_DIR, for one, is unset in init and
    // may be set again in privateFolder, and the second call must not save the test's own state as
    // the original.
    if (!FSavedEnv.count(name))
        FSavedEnv[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    // A null string removes the variable, which is how init takes the runtime and cache folders
    // away.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, QFile::encodeName(value));
}

void TestSingleInstance::init()
{
    FTmp = std::make_unique<QTemporaryDir>();
    QVERIFY(FTmp->isValid());
    // Another user must reach the shared temporary folder, as /tmp is reachable by all.
    QVERIFY(chmodTo(FTmp->path(), 0755));
    // Mode 01777 is that of a usual shared temporary folder: all may create entries, but the
    // sticky bit stops users from removing those of others.
    QVERIFY(QDir().mkpath(path("tmp")));
    QVERIFY(chmodTo(path("tmp"), 01777));
    QVERIFY(QDir().mkpath(path("home")));
    // Every process of a test (this one included) sees the same folders, and only these.
    setEnv("TMPDIR", path("tmp"));
    setEnv("HOME", path("home"));
    // With no runtime folder, the private folder is looked for in TMPDIR first. With
    // XDG_CACHE_HOME gone too, the cache folder is the one below HOME, so it also lies inside the
    // test's folder.
    setEnv("XDG_RUNTIME_DIR", QString());
    setEnv("XDG_CACHE_HOME", QString());
    setEnv("XDG_CONFIG_HOME", path("config"));
}

void TestSingleInstance::cleanup()
{
    // Processes end first, then the variables are restored and the folder is removed last, so that
    // no child is still using the folder while it is deleted.
    for (const auto &p : FProcesses) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    FProcesses.clear();
    for (const auto &[name, value] : FSavedEnv) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
    FSavedEnv.clear();
    FTmp.reset();
}

// The process belongs to FProcesses and is killed by cleanup if it still runs; callers must not
// delete the pointer.
QProcess *TestSingleInstance::start(const QString &program, const QStringList &args)
{
    FProcesses.push_back(std::make_unique<QProcess>());
    QProcess *p = FProcesses.back().get();
    // Read afresh on each call, so the child gets the variables that init and the test have set by
    // now.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    // Error output of the child shows up in the test's own output, where it helps to explain a
    // failure.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(program, args);
    p->waitForStarted();
    return p;
}

bool TestSingleInstance::isListening()
{
    // The name is worked out anew from the current environment, so this looks for a copy of the
    // same user in the same folders. An empty name means there is no private folder and thus
    // nobody to ask.
    const QString name = palinor::TSingleInstance().ServerName();
    const int fd = name.isEmpty() ? -1 : palinor::ConnectLocalSocket(name, 500);
    // The probe hangs up without sending anything; being able to connect is the whole answer.
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

std::unique_ptr<TfrmMain> TestSingleInstance::runningWindow(palinor::TSingleInstance &instance)
{
    // Null when another copy already runs or the server cannot be announced. The check comes
    // first, so a second server is never announced beside a running one.
    if (instance.OtherInstanceRunning() || !instance.Announce())
        return nullptr;
    // Once announced, the lock has to go: lockHeldTooLongEndsTheNewCopy shows that a later start
    // ends with nothing handed over if it stays held.
    instance.ReleaseLock();
    const QString game = path("game");
    QDir().mkpath(game);
    // The folder name is captured by value because the window keeps living after this function has
    // returned.
    auto frmMain = std::make_unique<TfrmMain>(path("PalinorOpts.cfg"), [game] { return game; });
    ConnectHandOver(instance, *frmMain);
    frmMain->show();
    return frmMain;
}

// --- The private folder ---

void TestSingleInstance::privateFolder_data()
{
    QTest::addColumn<QString>("runtime");   // how XDG_RUNTIME_DIR is set up
    QTest::addColumn<QString>("temporary"); // what stands at <TMPDIR>/palinor-<uid> beforehand
    QTest::addColumn<QString>("expected");  // runtime, temporary, cache or none

    QTest::newRow("runtime folder of ours, 0700") << "private" << "" << "runtime";
    // The rows up to the relative folder spoil the runtime folder in one way each. With nothing in
    // the way at the next place, the temporary folder must then be chosen.
    QTest::newRow("runtime folder open to others") << "open" << "" << "temporary";
    QTest::newRow("runtime folder is a link") << "link" << "" << "temporary";
    QTest::newRow("runtime folder of another user") << "other" << "" << "temporary";
    QTest::newRow("relative runtime folder") << "relative" << "" << "temporary";
    QTest::newRow("no runtime folder") << "" << "" << "temporary";
    // Here there is no runtime folder and the place in the temporary folder is spoilt as well, so
    // the choice moves on to the cache folder.
    QTest::newRow("folder in the temporary folder taken by another user") << "" << "other" << "cache";
    QTest::newRow("folder in the temporary folder is a link") << "" << "link" << "cache";
    QTest::newRow("folder in the temporary folder open to others") << "" << "open" << "cache";
    QTest::newRow("no usable folder at all") << "" << "file" << "none";
}

void TestSingleInstance::privateFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, temporary);
    QFETCH(QString, expected);

    // Decided before anything is created, as giving a folder away would fail without root.
    if ((runtime == "other" || temporary == "other") && ::geteuid() != 0)
        QSKIP("only root can make a folder that belongs to another user");

    // The target of the links is itself a private folder of this user with mode 0700. If a link
    // row is turned down, it can only be because of the link.
    const QString target = path("target");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(chmodTo(target, 0700));
    const QString run = path("run");
    if (runtime == "private" || runtime == "open" || runtime == "other") {
        QVERIFY(QDir().mkpath(run));
        // Being readable by others, 0755, is already too open; the folder need not be writable by
        // them.
        QVERIFY(chmodTo(run, runtime == "open" ? 0755 : 0700));
        if (runtime == "other")
            QVERIFY(chownTo(run, kOtherUid));
        setEnv("XDG_RUNTIME_DIR", run);
    } else if (runtime == "link") {
        QVERIFY(QFile::link(target, run));
        setEnv("XDG_RUNTIME_DIR", run);
    } else if (runtime == "relative") {
        setEnv("XDG_RUNTIME_DIR", "run");
    }

    // The name carries the effective user id, so user 1000 gets palinor-1000 and users do not
    // share one.
    const QString inTemp = path("tmp") + QStringLiteral("/palinor-%1").arg(::geteuid());
    if (temporary == "other" || temporary == "open") {
        QVERIFY(QDir().mkpath(inTemp));
        QVERIFY(chmodTo(inTemp, temporary == "open" ? 0777 : 0700));
        if (temporary == "other")
            QVERIFY(chownTo(inTemp, kOtherUid));
    } else if (temporary == "link") {
        QVERIFY(QFile::link(target, inTemp));
    } else if (temporary == "file") {
        // Neither the temporary folder nor the cache folder can hold a folder.
        QFile blocker(path("blocker"));
        // A plain file blocks both places, for no folder can be made below a file. Taking away
        // permissions would not do, since root passes over them.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setEnv("TMPDIR", path("blocker"));
        setEnv("XDG_CACHE_HOME", path("blocker/cache"));
    }

    // Must come after all the set-up above, because the environment and the folders decide the
    // answer.
    const QString folder = palinor::TSingleInstance::PrivateFolder();
    const QString inCache = path("home/.cache") + QStringLiteral("/palinor-%1").arg(::geteuid());
    // The expected word of the data row picks the path; "none" stands for the null string, the
    // answer when no place is usable.
    const QMap<QString, QString> places{{"runtime", run}, {"temporary", inTemp},
                                        {"cache", inCache}, {"none", QString()}};
    QCOMPARE(folder, places.value(expected));
    if (!folder.isEmpty()) {
        // lstat looks at the entry itself, so a link would show its own mode and fail. The mask
        // 07777 includes the sticky and set-id bits, which must be clear too.
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QCOMPARE(st.st_uid, ::geteuid());
    } else {
        // Without a private place this copy finds no other and announces nothing; it still starts.
        palinor::TSingleInstance instance;
        QVERIFY(!instance.OtherInstanceRunning());
        QVERIFY(!instance.Announce());
    }
}

void TestSingleInstance::decodeHandOver_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("fileName");

    // An empty payload is valid and means a start without a file. It must be told apart from a
    // refused one, hence the separate result and name.
    QTest::newRow("empty: raise only") << QByteArray() << true << QString();
    QTest::newRow("absolute path") << QByteArray("/home/p/eqclient.ini") << true
                                   << "/home/p/eqclient.ini";
    QTest::newRow("UTF-8 path") << QByteArray("/home/p/\xc3\xa9t\xc3\xa9.ini") << true
                                << QString::fromUtf8("/home/p/\xc3\xa9t\xc3\xa9.ini");
    // One slash and 4095 letters make 4096 bytes, the longest path accepted; the next row has 4097
    // and is refused.
    QTest::newRow("longest path") << QByteArray("/") + QByteArray(4095, 'a') << true
                                  << QString("/") + QString(4095, 'a');
    QTest::newRow("one byte too long") << QByteArray("/") + QByteArray(4096, 'a') << false << QString();
    QTest::newRow("relative path") << QByteArray("eqclient.ini") << false << QString();
    // The length of 14 is given because a plain literal would end at the NUL and pass as the valid
    // path before it.
    QTest::newRow("NUL inside") << QByteArray("/home/p\0/x.ini", 14) << false << QString();
    QTest::newRow("invalid UTF-8") << QByteArray("/home/\xff\xfe.ini") << false << QString();
    // These two bytes would spell a slash in a longer form than UTF-8 allows. A lenient decoder
    // would take them for a path separator.
    QTest::newRow("overlong UTF-8") << QByteArray("/home/\xc0\xaf.ini") << false << QString();
}

void TestSingleInstance::decodeHandOver()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, valid);
    QFETCH(QString, fileName);
    // Filled beforehand so that the row with an empty name shows that the decoder really wrote the
    // result. For refused payloads the string is not looked at.
    QString decoded = "unchanged";
    QCOMPARE(palinor::TSingleInstance::DecodeHandOver(payload, decoded), valid);
    if (valid)
        QCOMPARE(decoded, fileName);
}

void TestSingleInstance::peerOfAnotherUserIsNotTrusted_data()
{
    QTest::addColumn<bool>("otherUser");
    QTest::newRow("same user") << false;
    QTest::newRow("another user") << true;
}

void TestSingleInstance::peerOfAnotherUserIsNotTrusted()
{
    QFETCH(bool, otherUser);
    // The row with the same user needs neither the tool nor root and so runs everywhere.
    if (otherUser && setprivPath().isEmpty())
        QSKIP("setpriv is missing: no second user to connect from");
    if (otherUser && ::geteuid() != 0)
        QSKIP("only root can run a process as another user here");

    // A socket that everybody can reach, in a folder that everybody can enter.
    const QString socketPath = path("tmp/open.socket");
    // Open to all on purpose: file permissions must not be what keeps the other user out, so that
    // the check of the peer alone decides.
    const int server = listenOpen(socketPath);
    QVERIFY(server >= 0);

    const QString self = QCoreApplication::applicationFilePath();
    // The client is this test program in its helper mode, started directly or through setpriv.
    QProcess *client = otherUser ? start(setprivPath(), asOtherUser(self, {"--connect", socketPath}))
                                 : start(self, {"--connect", socketPath});
    // Waiting with a limit makes a client that never connects fail the test after ten seconds,
    // where accept alone would block.
    pollfd p {server, POLLIN, 0};
    QCOMPARE(::poll(&p, 1, 10000), 1);
    const int peer = ::accept(server, nullptr, nullptr);
    QVERIFY(peer >= 0);
    QCOMPARE(palinor::PeerIsSameUser(peer), !otherUser);
    ::close(peer);
    ::close(server);
    // Closing its input lets the client leave its read loop. This comes after the check above, so
    // the peer was still alive when its user was asked for.
    client->closeWriteChannel();
    QVERIFY(client->waitForFinished(10000));
    QCOMPARE(client->exitCode(), 0);
}

// --- Real processes ---

void TestSingleInstance::secondCopyEndsAtOnce()
{
    // The second copy is started only when the first one answers, so it meets a running copy and
    // not one that is still starting; the next test covers that case.
    auto first = start(PALINOR_EXECUTABLE);
    QTRY_VERIFY_WITH_TIMEOUT(isListening(), 15000);

    // Taken once the first copy answers, so that entries it has made by then are in both lists.
    const QStringList before = QDir(path("home")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    auto second = start(PALINOR_EXECUTABLE);
    QVERIFY(second->waitForFinished(15000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    // No file written by the second copy.
    QCOMPARE(QDir(path("home")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::twoCopiesAtOnceKeepOneWindow()
{
    // No waiting for the first to answer: both go through the start-up at about the same time, and
    // the lock has to settle which one stays.
    auto a = start(PALINOR_EXECUTABLE);
    auto b = start(PALINOR_EXECUTABLE);
    QVERIFY(a->waitForStarted() && b->waitForStarted());

    // Exactly one of them ends, with code 0; the other keeps running and answers.
    QTRY_VERIFY_WITH_TIMEOUT(a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning,
                             20000);
    // If a still runs, b is the one that ended. Should both have ended, a counts as ended and b as
    // kept, and the checks for a running copy below fail.
    QProcess *ended = a->state() == QProcess::Running ? b : a;
    QProcess *kept = ended == a ? b : a;
    QCOMPARE(ended->exitStatus(), QProcess::NormalExit);
    QCOMPARE(ended->exitCode(), 0);
    // The copy that stays may still be starting when the other ends, so it gets time to answer
    // before its state is judged.
    QTRY_VERIFY_WITH_TIMEOUT(isListening(), 15000);
    QCOMPARE(kept->state(), QProcess::Running);
}

void TestSingleInstance::startsAgainAfterTheFirstEnded()
{
    auto first = start(PALINOR_EXECUTABLE);
    QTRY_VERIFY_WITH_TIMEOUT(isListening(), 15000);
    first->terminate();
    // The first copy has to be gone before the next starts. Otherwise the next could find it and
    // end, or the answer below could come from the old one.
    QVERIFY(first->waitForFinished(15000));

    auto next = start(PALINOR_EXECUTABLE);
    QTRY_VERIFY_WITH_TIMEOUT(isListening(), 15000);
    QCOMPARE(next->state(), QProcess::Running);
}

void TestSingleInstance::lockOfAKilledCopyDoesNotBlock()
{
    // A lock file whose owner no longer exists, as a copy killed while starting leaves it: the
    // pid of a child of this process that has ended and been reaped.
    const pid_t dead = ::fork();
    QVERIFY(dead >= 0);
    // The child leaves through _exit so that it does not run the clean-up of the test program it
    // is a copy of.
    if (dead == 0)
        ::_exit(0);
    int status = 0;
    // Until it is reaped, an ended child still holds its pid and a signal 0 to it would succeed,
    // making the owner of the lock look alive.
    QCOMPARE(::waitpid(dead, &status, 0), dead);
    QVERIFY(::kill(dead, 0) != 0);

    QFile lock(palinor::TSingleInstance().LockFilePath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Three lines: pid, program name and host name. The host belongs to it, as a pid says
    // something only on the machine it comes from.
    lock.write(QByteArray::number(dead) + "\npalinor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    auto p = start(PALINOR_EXECUTABLE);
    QTRY_VERIFY_WITH_TIMEOUT(isListening(), 15000);
    QCOMPARE(p->state(), QProcess::Running);
}

void TestSingleInstance::lockHeldTooLongEndsTheNewCopy()
{
    // This process holds the start-up lock as a copy that hangs while starting would.
    const int held = ::open(QFile::encodeName(palinor::TSingleInstance().LockFilePath()).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(held >= 0);
    // Without LOCK_NB a lock held elsewhere would hang the test here instead of failing it.
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    // Closing the descriptor gives the lock back, also when a check below returns early.
    const auto release = qScopeGuard([held] { ::close(held); });
    auto p = start(PALINOR_EXECUTABLE);
    // This limit has to stay longer than the time the program itself waits for the lock.
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    // The new copy gave up without announcing itself, and the holder of the lock has no server, so
    // nobody may answer.
    QVERIFY(!isListening());
}

void TestSingleInstance::anotherUsersFilesDoNotStopMine()
{
    if (setprivPath().isEmpty())
        QSKIP("setpriv is missing: no second user to attack from");
    // As that user there would be no second user, and the files meant to be foreign would be this
    // user's own.
    if (::geteuid() == kOtherUid)
        QSKIP("this test runs as the user it would attack from");
    if (::geteuid() != 0)
        QSKIP("only root can run a process as another user here");

    // The other user takes the folder that this user's copy would make in the shared temporary
    // folder, runs its own copy there (a live socket) and leaves a lock with its own live pid.
    const QString squat = path("tmp") + QStringLiteral("/palinor-%1").arg(::geteuid());
    // Mode 0700 and the other user as owner make this a valid private folder for the intruder and
    // an unacceptable one for this user.
    QVERIFY(QDir().mkpath(squat));
    QVERIFY(chmodTo(squat, 0700));
    QVERIFY(chownTo(squat, kOtherUid));
    const QString otherHome = path("otherhome");
    QVERIFY(QDir().mkpath(otherHome));
    QVERIFY(chownTo(otherHome, kOtherUid));

    // Not done through start(), because the intruder needs a home, a configuration and a runtime
    // folder of its own.
    FProcesses.push_back(std::make_unique<QProcess>());
    QProcess *intruder = FProcesses.back().get();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", otherHome);
    env.insert("XDG_CONFIG_HOME", otherHome + "/config");
    // Points the intruder's runtime folder at the squatted one, so its socket appears there, which
    // is what the wait below looks for.
    env.insert("XDG_RUNTIME_DIR", squat);
    intruder->setProcessEnvironment(env);
    intruder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    intruder->start(setprivPath(), asOtherUser(PALINOR_EXECUTABLE, {}));
    QVERIFY(intruder->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(squat + "/palinor.socket"), 15000);

    const QString lockPath = squat + "/DUZ_Palinor-Palinor.lock";
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // setpriv replaces itself with the program, so this pid is that of the live intruder, and a
    // check for a dead owner would not clear the lock.
    lock.write(QByteArray::number(intruder->processId()) + "\npalinor\n"
               + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QVERIFY(chownTo(lockPath, kOtherUid));

    // Mine starts, in a folder of its own, and keeps running.
    QVERIFY(palinor::TSingleInstance::PrivateFolder() != squat);
    auto mine = start(PALINOR_EXECUTABLE);
    // Looks up the server name as this user, so it is the new copy that answers and not the
    // intruder in the squatted folder.
    QTRY_VERIFY_WITH_TIMEOUT(isListening(), 15000);
    QCOMPARE(mine->state(), QProcess::Running);
    QCOMPARE(intruder->state(), QProcess::Running);
}

void TestSingleInstance::unwritableTemporaryFolderStillKeepsOneCopy()
{
    if (setprivPath().isEmpty())
        QSKIP("setpriv is missing: no unprivileged user to run as");
    if (::geteuid() != 0)
        QSKIP("only root can run a process as another user here");

    // An unprivileged user whose temporary folder it cannot write: the copy falls back to its
    // cache folder, and a second copy still finds the first.
    QVERIFY(chmodTo(path("tmp"), 0555));
    // The mode set above does not hold root back, so both copies must run as the other user, with
    // a home that this user owns.
    const QString home = path("userhome");
    QVERIFY(QDir().mkpath(home));
    QVERIFY(chownTo(home, kOtherUid));
    // TMPDIR comes along from init and the runtime and cache variables are unset there, so the
    // folder below HOME is what remains.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    // Both copies share one environment; with different folders the second could not find the
    // first.
    auto run = [&] {
        FProcesses.push_back(std::make_unique<QProcess>());
        QProcess *p = FProcesses.back().get();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(setprivPath(), asOtherUser(PALINOR_EXECUTABLE, {}));
        p->waitForStarted();
        return p;
    };

    QProcess *first = run();
    // The folder is named after the user the copies run as, not the one running the test. For the
    // same reason the test waits for the file: isListening would look in the folder of its own
    // user.
    const QString socketPath = home + QStringLiteral("/.cache/palinor-%1/palinor.socket").arg(kOtherUid);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), 15000);
    QProcess *second = run();
    QVERIFY(second->waitForFinished(15000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

// --- Hand-over to the running copy ---

void TestSingleInstance::handOver_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // to the save prompt, when asked
    QTest::addColumn<bool>("opens");

    // NoButton as the answer means that no question may come at all, which is checked by the
    // number of messages.
    QTest::newRow("file, nothing modified") << true << false << int(QMessageBox::NoButton) << true;
    QTest::newRow("file, modified, changes dropped") << true << true << int(QMessageBox::No) << true;
    QTest::newRow("file, modified, cancelled") << true << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("no file: the window comes forward") << false << false << int(QMessageBox::NoButton)
                                                      << false;
}

void TestSingleInstance::handOver()
{
    QFETCH(bool, withFile);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, opens);

    // Declared before the server and the window, so that it is destroyed after them and is there
    // for any question they ask.
    TScriptedModalHost host;
    palinor::TSingleInstance instance;
    auto frmMain = runningWindow(instance);
    QVERIFY(frmMain);

    const QString first = path("first.ini");
    const QString second = path("second.ini");
    // Work is done on copies, so the fixtures stay as they are.
    QVERIFY(QFile::copy(PALINOR_REAL_FIXTURES "/eqclient/sample-01.ini", first));
    QVERIFY(QFile::copy(PALINOR_REAL_FIXTURES "/eqclient/sample-11.ini", second));
    QVERIFY(frmMain->OpenFile(first));
    // Flipping all 24 colour bits gives a colour that differs from whatever the slot holds:
    // 0x00112233 becomes 0x00EEDDCC. The document is thus modified for certain.
    if (modified)
        QVERIFY(documentOf(*frmMain).ChangeSlotColor(1, slotColorOf(*frmMain, 1) ^ 0x00FFFFFF));
    if (answer != QMessageBox::NoButton)
        host.MessageAnswers.push_back(QMessageBox::StandardButton(answer));
    // Minimized first, so that coming forward is something the test can see.
    frmMain->setWindowState(Qt::WindowMinimized);

    // The later start names the file relative to its own working folder.
    FProcesses.push_back(std::make_unique<QProcess>());
    QProcess *later = FProcesses.back().get();
    // Only a path made absolute by the later start can arrive, since a relative one is refused by
    // DecodeHandOver. The folder set here is what "second.ini" must be resolved against.
    later->setWorkingDirectory(FTmp->path());
    later->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    later->start(PALINOR_EXECUTABLE, withFile ? QStringList{"second.ini"} : QStringList{});
    QVERIFY(later->waitForStarted());
    // The wait has to keep the event loop going. The running copy lives in this process, and a
    // blocking waitForFinished would keep it from answering the later start.
    QTRY_VERIFY_WITH_TIMEOUT(later->state() == QProcess::NotRunning, 15000);
    QCOMPARE(later->exitStatus(), QProcess::NormalExit);
    QCOMPARE(later->exitCode(), 0);

    QTRY_VERIFY(!frmMain->isMinimized());
    if (withFile)
        QTRY_COMPARE(host.Messages.size(), answer != QMessageBox::NoButton ? 1 : 0);
    // A cancelled question leaves the first file open, and so does a start without a file.
    QCOMPARE(documentOf(*frmMain).FileName(), opens ? second : first);
    QCOMPARE(frmMain->windowTitle(), documentOf(*frmMain).Caption());
    if (opens)
        QCOMPARE(slotCountOf(*frmMain), listOf(*frmMain)->count());
    // Dropped changes leave the new file unmodified, while after Cancel the old changes are still
    // there.
    QCOMPARE(documentOf(*frmMain).IsModified(), modified && !opens);
    QVERIFY(host.Unexpected.isEmpty());
}

void TestSingleInstance::malformedMessageIsDropped_data()
{
    QTest::addColumn<QByteArray>("message");
    // A message is the length of the payload in four bytes, highest first, and then the payload.
    // For "second.ini" the length bytes are 0, 0, 0 and 10.
    auto framed = [](const QByteArray &payload) {
        QByteArray m(4, '\0');
        qToBigEndian(quint32(payload.size()), m.data());
        return m + payload;
    };
    // Announces 65537 bytes and sends none of them, so the message must be dropped on its length
    // alone, without waiting for the rest. The size is given because the literal starts with a
    // NUL.
    QTest::newRow("length over the limit") << QByteArray("\x00\x01\x00\x01", 4);
    QTest::newRow("relative path") << framed("second.ini");
    QTest::newRow("invalid UTF-8") << framed("/x/\xff.ini");
}

void TestSingleInstance::malformedMessageIsDropped()
{
    QFETCH(QByteArray, message);
    palinor::TSingleInstance instance;
    auto frmMain = runningWindow(instance);
    QVERIFY(frmMain);
    int handed = 0;
    // Set after runningWindow has connected the window, so this counter is what a message that got
    // through would reach.
    instance.OnHandOver = [&](const QString &) { ++handed; };

    const int fd = palinor::ConnectLocalSocket(instance.ServerName(), 5000);
    QVERIFY(fd >= 0);
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    // MSG_NOSIGNAL turns a peer that has already hung up into an error here; a SIGPIPE would end
    // the test program.
    QCOMPARE(::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL), ssize_t(message.size()));
    // The running copy hangs up without an answer and does nothing.
    ssize_t got = -1;
    char answer = 0;
    // Does not block, because the server runs in this process and needs the event loop between
    // tries. The result is -1 while nothing has happened, 0 after a hang-up and 1 if an answer
    // byte came.
    QTRY_VERIFY_WITH_TIMEOUT((got = ::recv(fd, &answer, 1, MSG_DONTWAIT)) >= 0, 10000);
    QCOMPARE(got, ssize_t(0));
    QCOMPARE(handed, 0);
}

int main(int argc, char *argv[])
{
    // The helper mode is recognised before QApplication is made, so the client started as another
    // user needs no display. This is also why the file has a main of its own instead of
    // QTEST_MAIN.
    if (argc == 3 && qstrcmp(argv[1], "--connect") == 0) {
        QCoreApplication app(argc, argv);
        return connectAndWait(argv[2]);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Palinor"));
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
