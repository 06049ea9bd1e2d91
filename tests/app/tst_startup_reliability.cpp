// SPDX-License-Identifier: MIT
// The program under pressure from outside: an options file with sizes far beyond the screen, a
// start without a private folder for the single-instance lock, and a flood of connections to the
// single-instance server of a program limited to 1024 descriptors (as `prlimit --nofile=1024`),
// after which the window must still save and the server still take a later copy's file.

#include "TestPaths.h"
#include "AtomicWrite.h"
#include "FileTestSupport.h"
#include "MessageBoxes.h"
#include "ProfileFile.h"
#include "ScriptedModalHost.h"
#include "WindowTestSupport.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char *kFloodChild = "--flooded";
constexpr const char *kStartChild = "--start";
constexpr int kDescriptorLimit = 1024;
constexpr int kConnections = 1100;

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The child of the flood: the program's own start-up with the file, then commands read from
// standard input, one per line, each answered with one line:
//   state   "peers <n> paused <0|1> fds <n>" (waits up to 5 s for a pause when "state paused")
//   save    changes slot 1 and runs "&Save": "saved" or "message: <text>"
//   hoard   opens descriptors until none is left: "hoarded <n>"
//   release closes them again: "released"
int floodedChild(char *program, char *file)
{
    TScriptedModalHost host;
    char *args[] = {program, file, nullptr};
    int argc = 2;
    palinor::TSingleInstance *server = nullptr;
    std::vector<int> hoard;
    TStartupHooks hooks;
    hooks.Announced = [&server](palinor::TSingleInstance &instance) { server = &instance; };
    hooks.BeforeShow = [&](TfrmMain &frm) {
        QTimer::singleShot(0, &frm, [&] {
            if (!documentOf(frm).IsOpen() || !server) {
                QCoreApplication::exit(3);
                return;
            }
            auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &frm);
            auto *buffer = new QByteArray;
            QObject::connect(input, &QSocketNotifier::activated, &frm, [&, input, buffer] {
                char chunk[256];
                const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
                if (n <= 0) {
                    input->setEnabled(false);
                    std::_Exit(0);
                }
                buffer->append(chunk, n);
                qsizetype end;
                while ((end = buffer->indexOf('\n')) >= 0) {
                    const QByteArray command = buffer->left(end);
                    buffer->remove(0, end + 1);
                    if (command.startsWith("state")) {
                        for (int i = 0; i < 100 && command.endsWith("paused") && !server->AcceptPaused(); ++i)
                            QTest::qWait(50);
                        say("peers " + QByteArray::number(server->PeerCount()) + " paused "
                            + QByteArray::number(server->AcceptPaused() ? 1 : 0) + " fds "
                            + QByteArray::number(hoard.empty() ? openDescriptors() : -1));
                    } else if (command == "save") {
                        host.Messages.clear();
                        host.MessageAnswers.push_back(QMessageBox::Ok);
                        documentOf(frm).ChangeSlotColor(1, slotColorOf(frm, 1) ^ 0x00FFFFFF);
                        actionOf(frm, "mnoSave")->trigger();
                        if (host.Messages.isEmpty()) {
                            say(documentOf(frm).IsModified() ? "unsaved" : "saved");
                        } else {
                            // What the message had to show itself with: descriptors given back.
                            int free = 0;
                            for (int fd; free < 64 && (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0; ++free)
                                hoard.push_back(fd);
                            say("free " + QByteArray::number(free) + " message: "
                                + host.Messages.first().Text.toUtf8());
                        }
                    } else if (command == "hoard") {
                        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
                            hoard.push_back(fd);
                        say("hoarded " + QByteArray::number(qsizetype(hoard.size())));
                    } else if (command == "release") {
                        for (int fd : hoard)
                            ::close(fd);
                        hoard.clear();
                        say("released");
                    }
                }
            });
            say("ready");
        });
    };
    return RunPalinor(argc, args, hooks);
}

// The child of a plain start: the program's start-up without a file; prints every message the
// user was shown once the event loop runs, then ends.
int startChild(char *program)
{
    TScriptedModalHost host;
    char *args[] = {program, nullptr};
    int argc = 1;
    TStartupHooks hooks;
    hooks.BeforeShow = [&host](TfrmMain &frm) {
        QTimer::singleShot(0, &frm, [&host] {
            for (const palinor::TMessageRequest &m : std::as_const(host.Messages))
                say("message: " + m.Text.toUtf8());
            say("started");
            std::_Exit(0);
        });
    };
    return RunPalinor(argc, args, hooks);
}

// Sends one line to the child and reads its answer line.
QByteArray ask(QProcess &child, const QByteArray &command)
{
    child.write(command + '\n');
    child.waitForBytesWritten(5000);
    for (int i = 0; i < 300 && !child.canReadLine(); ++i)
        child.waitForReadyRead(100);
    return child.readLine().trimmed();
}

QProcessEnvironment childEnvironment(const QTemporaryDir &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", dir.path());
    env.insert("TMPDIR", dir.filePath("tmp"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
    env.remove("XDG_RUNTIME_DIR");
    return env;
}

} // namespace

class TestStartupReliability : public QObject {
    Q_OBJECT
private slots:
    void hugeOptionSizesGiveAWindowOnScreen();
    void startWithoutPrivateFolder_data();
    void startWithoutPrivateFolder();
    void floodedServerKeepsTheWindowWorking();
};

void TestStartupReliability::hugeOptionSizesGiveAWindowOnScreen()
{
    // An options file that asks for a window of 100000 x 100000 pixels: the window opens inside
    // the screen without a word, and closes as usual, storing sizes that fit.
    TScriptedModalHost host;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString options = dir.filePath("PalinorOpts.cfg");
    QVERIFY(writeBytes(options, "[Config]\r\nFormWidth=100000\r\nFormHeight=100000\r\nFormLeft=-70000\r\n"
                                "LblWidth=100000\r\nLblHeight=100000\r\nSplitter=100000\r\n"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        TfrmMain frm(options, [&dir] { return dir.path() + '/'; });
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QVERIFY2(screen.contains(frm.geometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4").arg(frm.width()).arg(frm.height()).arg(frm.x()).arg(frm.y())));
        // The options file is the program's own: fitting it to the screen needs no word.
        QCOMPARE(host.Messages.size(), 0);
        // The window answers its commands: Exit closes it.
        actionOf(frm, "mnoExit")->trigger();
        QTRY_VERIFY(!frm.isVisible());
    }
    const palinor::TProfileFile stored(options);
    QVERIFY(stored.ReadInteger("Config", "FormWidth", -1) <= screen.width());
    QVERIFY(stored.ReadInteger("Config", "FormHeight", -1) <= screen.height());

    // Told once: the next start has nothing left to report.
    host.Messages.clear();
    {
        TfrmMain frm(options, [&dir] { return dir.path() + '/'; });
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QCOMPARE(host.Messages.size(), 0);
        actionOf(frm, "mnoExit")->trigger();
    }
    QVERIFY(host.Unexpected.isEmpty());
}

void TestStartupReliability::startWithoutPrivateFolder_data()
{
    QTest::addColumn<bool>("privateFolder");
    QTest::newRow("with a private folder") << true;
    QTest::newRow("without one") << false;
}

void TestStartupReliability::startWithoutPrivateFolder()
{
    // Neither the runtime, the temporary nor the cache folder can hold a private folder: the
    // program still starts, and says that it cannot find another copy.
    QFETCH(bool, privateFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment env = childEnvironment(dir);
    if (privateFolder) {
        QVERIFY(QDir(dir.path()).mkdir("tmp"));
    } else {
        QVERIFY(writeBytes(dir.filePath("blocker"), ""));
        env.insert("TMPDIR", dir.filePath("blocker"));
        env.insert("XDG_CACHE_HOME", dir.filePath("blocker/cache"));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {kStartChild});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(out.contains("started"), qPrintable(out));
    const QString told = "message: " + palinor::ErrorBoxText(NoPrivateFolderMessage());
    QCOMPARE(out.contains(told), !privateFolder);
    QCOMPARE(out.count("message: "), privateFolder ? 0 : 1);
    QVERIFY(NoPrivateFolderMessage().contains("can't be found"));
}

void TestStartupReliability::floodedServerKeepsTheWindowWorking()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("tmp"));
    QVERIFY(QDir(dir.path()).mkdir("run"));
    QVERIFY(QFile::setPermissions(dir.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ExeOwner));
    const QString file = dir.filePath("eqclient.ini");
    QVERIFY(QFile::copy(PALINOR_REAL_FIXTURES "/eqclient/sample-11.ini", file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QProcessEnvironment env = childEnvironment(dir);
    env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setChildProcessModifier([] {
        rlimit l{};
        ::getrlimit(RLIMIT_NOFILE, &l);
        l.rlim_cur = kDescriptorLimit;
        ::setrlimit(RLIMIT_NOFILE, &l);
    });
    child.start(QCoreApplication::applicationFilePath(), {kFloodChild, file});
    QVERIFY(child.waitForStarted());
    for (int i = 0; i < 600 && !child.canReadLine(); ++i)
        child.waitForReadyRead(100);
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    const QString socket = dir.filePath("run/palinor.socket");

    // 1,100 connections that never say anything, all held open on this side.
    std::vector<int> clients;
    int refused = 0;
    for (int i = 0; i < kConnections; ++i) {
        const int fd = palinor::ConnectLocalSocket(socket, 2000);
        if (fd < 0)
            ++refused;
        else
            clients.push_back(fd);
    }
    QVERIFY2(clients.size() >= size_t(kDescriptorLimit), qPrintable(QString::number(refused)));
    QByteArray state = ask(child, "state");
    QList<QByteArray> fields = state.split(' ');
    QCOMPARE(fields.size(), 6);
    QVERIFY2(fields[1].toInt() <= palinor::TSingleInstance::kMaxPeers, state.constData());
    QVERIFY2(fields[5].toInt() < 200, state.constData()); // the flood holds no descriptors there
    const QByteArray before = readBytes(file);
    QCOMPARE(ask(child, "save"), QByteArray("saved"));
    QVERIFY(readBytes(file) != before);

    // Now every descriptor of the program is taken: the server pauses instead of spinning on the
    // connections it cannot take, the failed save's message is shown, and once descriptors are
    // free again the window saves and the server answers a later copy.
    QVERIFY(ask(child, "hoard").startsWith("hoarded "));
    for (int i = 0; i < 3; ++i) {
        const int fd = palinor::ConnectLocalSocket(socket, 2000);
        if (fd >= 0)
            clients.push_back(fd);
    }
    state = ask(child, "state paused");
    QVERIFY2(state.contains(" paused 1 "), state.constData());
    const QByteArray failed = ask(child, "save");
    QVERIFY2(failed.contains(" message: Unable to write to " + QFile::encodeName(file)), failed.constData());
    QVERIFY2(failed.split(' ').value(1).toInt() >= palinor::kDescriptorReserve, failed.constData());
    QCOMPARE(ask(child, "release"), QByteArray("released"));
    for (int fd : clients)
        ::close(fd);
    clients.clear();
    QCOMPARE(ask(child, "save"), QByteArray("saved"));

    // A later copy's hand-over is taken again (raise only: a message of length 0).
    bool accepted = false;
    for (int attempt = 0; attempt < 100 && !accepted; ++attempt) {
        const int fd = palinor::ConnectLocalSocket(socket, 2000);
        if (fd >= 0) {
            const char message[4] = {0, 0, 0, 0};
            pollfd p{fd, POLLIN, 0};
            char answer = 0;
            accepted = ::send(fd, message, sizeof message, MSG_NOSIGNAL) == 4 && ::poll(&p, 1, 2000) > 0
                && ::recv(fd, &answer, 1, 0) == 1 && answer == 'A';
            ::close(fd);
        }
        if (!accepted)
            QTest::qWait(100);
    }
    QVERIFY(accepted);
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kFloodChild) == 0)
        return floodedChild(argv[0], argv[2]);
    if (argc == 2 && qstrcmp(argv[1], kStartChild) == 0)
        return startChild(argv[0]);
    QApplication app(argc, argv);
    TestStartupReliability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup_reliability.moc"
