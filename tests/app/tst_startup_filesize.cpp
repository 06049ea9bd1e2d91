// SPDX-License-Identifier: MIT
// A file-size limit on the program (a quota, `ulimit -f`): the program is started the way it
// always is, in a child process under RLIMIT_FSIZE, and saves a real file larger than the
// limit. The save must fail with the usual error box; the program must not die by SIGXFSZ.

#include "TestPaths.h"
#include "ScriptedModalHost.h"
#include "WorkspaceSupport.h"
#include "Startup.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr const char *kChildMode = "--save-under-limit";

// The child: the program's own start-up with the file on its command line; once the window
// shows the file, one colour changes and Save runs. Prints what the user was told and whether
// the document is still modified.
int saveInChild(char *program, char *file)
{
    TScriptedModalHost host;
    char *args[] = {program, file, nullptr};
    int argc = 2;
    TStartupHooks hooks;
    hooks.BeforeShow = [&host](TfrmMain &frm) {
        QTimer::singleShot(0, &frm, [&frm, &host] {
            if (!documentOf(frm).IsOpen()) {
                QCoreApplication::exit(3);
                return;
            }
            documentOf(frm).ChangeSlotColor(1, slotColorOf(frm, 1) ^ 0x00FFFFFF);
            actionOf(frm, "mnoSave")->trigger();
            for (const palinor::TMessageRequest &m : std::as_const(host.Messages))
                std::printf("message: %s\n", qPrintable(m.Text));
            std::printf("modified: %d\n", documentOf(frm).IsModified() ? 1 : 0);
            std::fflush(stdout);
            // The test ends here; the window is not closed (no save prompt, no options file).
            std::_Exit(0);
        });
    };
    return RunPalinor(argc, args, hooks);
}

} // namespace

class TestStartupFileSize : public QObject {
    Q_OBJECT
private slots:
    void saveUnderFileSizeLimit_data();
    void saveUnderFileSizeLimit();
};

void TestStartupFileSize::saveUnderFileSizeLimit_data()
{
    QTest::addColumn<qint64>("limit"); // bytes; 0: none
    QTest::addColumn<bool>("saved");
    QTest::newRow("no limit") << qint64(0) << true;
    QTest::newRow("limit below the file's size") << qint64(4096) << false;
}

void TestStartupFileSize::saveUnderFileSizeLimit()
{
    QFETCH(qint64, limit);
    QFETCH(bool, saved);

    TWorkspace ws;
    const QTemporaryDir &dir = ws.dir;
    const QString file = ws.copy(QStringLiteral("sample-11.ini"), QStringLiteral("eqclient.ini"));
    QVERIFY(!file.isEmpty());
    const QByteArray before = readBytes(file);
    QVERIFY(before.size() > 4096);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", dir.path());
    env.insert("TMPDIR", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.remove("XDG_RUNTIME_DIR");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setChildProcessModifier([limit] {
        // The program must take care of the signal itself: nothing inherited may ignore it.
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit > 0) {
            rlimit l {};
            getrlimit(RLIMIT_FSIZE, &l);
            l.rlim_cur = rlim_t(limit);
            setrlimit(RLIMIT_FSIZE, &l);
        }
    });
    child.start(QCoreApplication::applicationFilePath(), {kChildMode, file});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit); // not ended by a signal
    QCOMPARE(child.exitCode(), 0);

    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("modified: %1").arg(saved ? 0 : 1)), qPrintable(out));
    if (saved) {
        QVERIFY2(!out.contains("message:"), qPrintable(out));
        QVERIFY(readBytes(file) != before);
    } else {
        QVERIFY2(out.contains("message: Unable to write to " + file), qPrintable(out));
        QCOMPARE(readBytes(file), before);
    }
    // Nothing of ours is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QStringList{"eqclient.ini*"}, QDir::Files),
             QStringList{"eqclient.ini"});
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kChildMode) == 0)
        return saveInChild(argv[0], argv[2]);
    QApplication app(argc, argv);
    TestStartupFileSize test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup_filesize.moc"
