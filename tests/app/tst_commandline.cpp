// SPDX-License-Identifier: MIT
// The command line: the parser's answers, and the real program answering --help, --version and
// a wrong command line without a display and without a window.

#include "CommandLine.h"
#include "TestPaths.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using palinor::TCommandLine;
using TAction = TCommandLine::TAction;

// Tests the command line at two levels. The parse rows call ParseCommandLine directly and look at
// the action, file and error text it returns; the program rows start the built executable and
// compare its exit code and both output streams. The first level covers many combinations cheaply,
// the second shows that the answers reach the user.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void program_data();
    void program();
};

// The first argument is the program name, as in argv. The action travels as an int, which QCOMPARE
// can print on a failure. Rows expecting help, version or an error also expect an empty file name,
// even when one was given.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");

    const auto run = int(TAction::Run);
    const auto help = int(TAction::ShowHelp);
    const auto version = int(TAction::ShowVersion);
    const auto error = int(TAction::Error);
    QTest::newRow("nothing") << QStringList{"palinor"} << run << QString();
    // An empty list must be taken as a plain start, so the parser may not assume that a program
    // name is there to skip.
    QTest::newRow("no program name") << QStringList{} << run << QString();
    QTest::newRow("file") << QStringList{"palinor", "eqclient.ini"} << run << "eqclient.ini";
    QTest::newRow("file with blanks")
        << QStringList{"palinor", "/home/me/Every Quest/eqclient.ini"} << run
        << "/home/me/Every Quest/eqclient.ini";
    QTest::newRow("file after --") << QStringList{"palinor", "--", "-odd.ini"} << run << "-odd.ini";
    // The three forms of a toolkit option: -style takes the next word, -reverse takes none, and
    // --platform carries its value after the equals sign. If "fusion" were not consumed it would
    // count as a second file.
    QTest::newRow("toolkit options pass") << QStringList{"palinor", "-style", "fusion", "-reverse",
                                                         "--platform=offscreen", "a.ini"}
                                          << run << "a.ini";
    QTest::newRow("session restore") << QStringList{"palinor", "-session", "1234_5"} << run << QString();
    QTest::newRow("--help") << QStringList{"palinor", "--help"} << help << QString();
    QTest::newRow("-h with a file") << QStringList{"palinor", "a.ini", "-h"} << help << QString();
    QTest::newRow("-?") << QStringList{"palinor", "-?"} << help << QString();
    QTest::newRow("--version") << QStringList{"palinor", "--version"} << version << QString();
    QTest::newRow("-v") << QStringList{"palinor", "-v"} << version << QString();
    QTest::newRow("unknown long") << QStringList{"palinor", "--colour=red"} << error << QString();
    QTest::newRow("unknown short") << QStringList{"palinor", "-x", "a.ini"} << error << QString();
    QTest::newRow("toolkit option without value") << QStringList{"palinor", "-style"} << error << QString();
    QTest::newRow("two files") << QStringList{"palinor", "a.ini", "b.ini"} << error << QString();
    // Help was asked for first, yet the unknown option decides, so the parser cannot stop at the
    // first option it knows.
    QTest::newRow("unknown beats help") << QStringList{"palinor", "--help", "--bogus"} << error << QString();
    const auto check = int(TAction::Check);
    QTest::newRow("--check") << QStringList{"palinor", "--check", "a.ini"} << check << "a.ini";
    // The short name "deutan" is accepted, options may come in either order, and a value after the
    // equals sign may contain a blank.
    QTest::newRow("--check=, --vision") << QStringList{"palinor", "--vision", "deutan", "--check=b c.ini"} << check << "b c.ini";
    QTest::newRow("--check, --vision normal") << QStringList{"palinor", "--check", "a.ini", "--vision=normal"} << check << "a.ini";
    QTest::newRow("--check without a file") << QStringList{"palinor", "--check"} << error << QString();
    QTest::newRow("--check and a file") << QStringList{"palinor", "--check", "a.ini", "b.ini"} << error << QString();
    QTest::newRow("--check, unknown vision") << QStringList{"palinor", "--check", "a.ini", "--vision", "purple"} << error << QString();
    // A vision has a meaning only together with --check; alone it is an error even though its
    // value is valid.
    QTest::newRow("--vision alone") << QStringList{"palinor", "--vision", "deuteranopia", "a.ini"} << error << QString();
}

// The last comparison works both ways: an error must bring a text, and any other action must leave
// it empty.
void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    const TCommandLine line = palinor::ParseCommandLine(arguments);
    QCOMPARE(int(line.Action), action);
    QCOMPARE(line.File, file);
    QCOMPARE(line.ErrorText.isEmpty(), action != int(TAction::Error));
}

// The arguments leave out the program name, which QProcess supplies. Requested answers go to
// standard output with code 0; errors go to standard error with code 2, followed by the usage.
void TestCommandLine::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString usage = palinor::CommandLineUsage();
    const QString version = QStringLiteral("Palinor " PALINOR_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    // The message names the option without its dashes. The + binds tighter than <<, so the usage
    // is joined to the message before the column is filled.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << QString()
                                    << "palinor: Unknown option 'frobnicate'.\n" + usage;
    QTest::newRow("two files") << QStringList{"a.ini", "b.ini"} << 2 << QString()
                               << "palinor: Too many arguments: only one file can be opened.\n" + usage;
}

void TestCommandLine::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // No display at all: a program that made its application object here would fail to connect
    // to one instead of answering.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Overrides a platform inherited from the environment, such as offscreen, which would start
    // without a display and hide the mistake.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PALINOR_EXECUTABLE), arguments);
    QVERIFY(p.waitForStarted());
    QVERIFY(p.waitForFinished(60000));
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), err);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()), out);
    QCOMPARE(p.exitCode(), exitCode);
}

// Creates only a QCoreApplication, so the test itself also runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
