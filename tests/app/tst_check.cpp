// SPDX-License-Identifier: MIT
// "palinor --check": the real program judging a file without a window and without a display (no
// DISPLAY, no platform named): its exit status, every hard-to-read slot named with its
// contrast, every look-alike pair of the vision asked for named, and a clear reason on standard
// error for a file it cannot read or a vision it does not know.

#include "ColorSetFile.h"
#include "ColorVision.h"
#include "Contrast.h"
#include "GameColor.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString realFile(const QString &name)
{
    // The fixture macro has to expand to a plain string literal, because it is joined to
    // "/eqclient" by literal concatenation.
    return QDir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient")).filePath(name);
}

// Code stays -1 when the program did not start, ran past the time limit or crashed. No test
// expects -1, so such a run fails the exit code comparison instead of passing by chance.
struct TRun {
    int Code = -1;
    QString Out, Err;
};

TRun run(const QStringList &arguments)
{
    // The child starts from this process's own environment, so paths and library settings still
    // reach it, and then loses the three variables through which Qt would find a display or a
    // platform.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PALINOR_EXECUTABLE), arguments);
    TRun result;
    // The exit code means something only after a normal exit, so a crash, a failed start or a run
    // of more than 60 seconds returns the untouched result with empty texts.
    if (!p.waitForStarted() || !p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return result;
    result.Code = p.exitCode();
    result.Out = QString::fromLocal8Bit(p.readAllStandardOutput());
    result.Err = QString::fromLocal8Bit(p.readAllStandardError());
    return result;
}

// Entry i for slot i + 1.
QList<TColor> colorsOf(const QString &fileName)
{
    QList<TColor> colors;
    for (const auto &[n, c] : ReadColorSet(fileName)) {
        // The list grows to the highest slot number met, in whatever order the entries come. A
        // file with slots 2 and 5 alone gives five entries, of which indices 0, 2 and 3 keep the
        // default colour.
        if (colors.size() < n)
            colors.resize(n);
        colors[n - 1] = c;
    }
    return colors;
}

// The output's lines that name slot n ("slot 12 (...").
QStringList linesNaming(const QString &out, int n)
{
    QStringList found;
    // The blank and bracket after the number keep slot 1 from matching "slot 12 (", and the word
    // before it keeps slot 2 from matching there.
    for (const QString &line : out.split(u'\n'))
        if (line.contains(QStringLiteral("slot %1 (").arg(n)))
            found << line;
    return found;
}

} // namespace

// The tests share one temporary folder, filled once by initTestCase. They start the program as a
// separate process and compare its exit code and text with what the shared colour functions
// compute here.
class TestCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exitStatus_data();
    void exitStatus();
    void hardToReadNamed();
    void lookAlikesNamed_data();
    void lookAlikesNamed();

private:
    QTemporaryDir Dir;
    // Returns the full path, or an empty string when the file could not be opened or was written
    // only in part, so callers test for empty.
    QString write(const QString &name, const QByteArray &bytes);
};

QString TestCheck::write(const QString &name, const QByteArray &bytes)
{
    QFile f(Dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return f.fileName();
}

void TestCheck::initTestCase()
{
    QVERIFY(Dir.isValid());
    // White, the game's default and a light grey: readable, and nothing alike to any vision.
    QVERIFY(!write(QStringLiteral("clean.ini"), "[TextColors]\r\nUser_1_Red=255\r\nUser_1_Green=255\r\nUser_1_Blue=255\r\n"
                                                "User_2_Red=0\r\nUser_2_Green=0\r\nUser_2_Blue=0\r\n"
                                                "User_3_Red=160\r\nUser_3_Green=160\r\nUser_3_Blue=160\r\n")
                 .isEmpty());
    // The zero byte is appended on its own, because a constructor or append taking a C string
    // stops at the first zero.
    QByteArray binary("[TextColors]\r\nUser_1_Red=1\r\n");
    binary.append('\0').append("\x01\x02\xff");
    QVERIFY(!write(QStringLiteral("binary.ini"), binary).isEmpty());
    QVERIFY(QDir(Dir.path()).mkpath(QStringLiteral("folder.ini")));
}

// Exit code 0 stands for nothing found, 1 for something found and 2 for a file or command line
// that was not judged. An empty "out" matches whatever is printed, since a string contains the
// empty one.
void TestCheck::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" + name: a file of the test's folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // what standard output holds
    QTest::addColumn<QString>("err"); // what standard error holds; empty: nothing at all

    const QString sample = realFile(QStringLiteral("sample-01.ini"));
    QTest::newRow("clean file") << QStringList{"--check", "@clean.ini"} << 0 << "No problems found.\n" << QString();
    QTest::newRow("clean file, one vision")
        << QStringList{"--check", "@clean.ini", "--vision", "tritanopia"} << 0 << "No problems found.\n" << QString();
    QTest::newRow("real file, every vision") << QStringList{"--check", sample} << 1 << "Look-alikes with achromatopsia: "
                                             << QString();
    // The option stands before --check here and the vision has a capital letter, while the output
    // is expected in lower case.
    QTest::newRow("real file, deuteranopia")
        << QStringList{"--vision", "Deuteranopia", "--check", sample} << 1 << "Look-alikes with deuteranopia: " << QString();
    QTest::newRow("unknown vision") << QStringList{"--check", sample, "--vision", "purple"} << 2 << QString()
                                    << "palinor: Unknown color vision 'purple'";
    QTest::newRow("vision without --check") << QStringList{"--vision", "deuteranopia"} << 2 << QString()
                                            << "palinor: --vision goes with --check";
    QTest::newRow("two files") << QStringList{"--check", sample, sample} << 2 << QString() << "palinor: Too many arguments";
    QTest::newRow("no file") << QStringList{"--check"} << 2 << QString() << "palinor: Missing value after '--check'.";
    QTest::newRow("missing file") << QStringList{"--check", "@missing.ini"} << 2 << QString() << "missing.ini does not exist\n";
    QTest::newRow("binary file") << QStringList{"--check", "@binary.ini"} << 2 << QString()
                                 << "binary.ini is not a text settings file\n";
    QTest::newRow("folder") << QStringList{"--check", "@folder.ini"} << 2 << QString() << "folder.ini is a folder";
    QTest::newRow("no [TextColors]") << QStringList{"--check", realFile(QStringLiteral("no-textcolors-01.ini"))} << 2
                                     << QString() << "it has no [TextColors] section\n";
}

void TestCheck::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The loop changes the fetched copy of the arguments, so "@clean.ini" becomes the path of
    // clean.ini in the temporary folder and the other arguments pass as they are.
    for (QString &a : arguments)
        if (a.startsWith(u'@'))
            a = QDir::toNativeSeparators(Dir.filePath(a.mid(1)));
    const TRun r = run(arguments);
    QVERIFY2(r.Code == code, qPrintable(QStringLiteral("exit %1\n%2%3").arg(r.Code).arg(r.Out, r.Err)));
    QVERIFY2(r.Out.contains(out), qPrintable(r.Out));
    if (err.isEmpty())
        QVERIFY2(r.Err.isEmpty(), qPrintable(r.Err));
    else
        QVERIFY2(r.Err.contains(err), qPrintable(r.Err));
    // A file that was not judged prints no verdict; a usage error shows the usage.
    if (code == 2)
        QVERIFY(r.Out.isEmpty());
    // Two rows have "vision" in their expected error, the unknown name and --vision without
    // --check.
    if (code == 2 && err.contains(QStringLiteral("vision")))
        QVERIFY(r.Err.contains(QStringLiteral("--check <file>")));
}

void TestCheck::hardToReadNamed()
{
    // sample-02 holds dark slots: each is named with its contrast, and no readable slot is.
    const QString file = realFile(QStringLiteral("sample-02.ini"));
    // The expectations come from the same reader and contrast function the test links, so this
    // checks that the report agrees with them slot by slot.
    const QList<TColor> colors = colorsOf(file);
    const TColor reference = TChatWindowBack().Reference();
    // Normal vision keeps look-alike lines out of the output. Such lines name slots too and would
    // upset the count of one line per hard slot.
    const TRun r = run({QStringLiteral("--check"), file, QStringLiteral("--vision"), QStringLiteral("normal")});
    QCOMPARE(r.Code, 1);
    QVERIFY(!r.Out.contains(QStringLiteral("Look-alikes")));
    int hard = 0;
    for (int n = 1; n <= colors.size(); ++n) {
        const double ratio = Contrast::InChatWindow(colors[n - 1], reference);
        const QStringList lines = linesNaming(r.Out, n);
        // The limit itself counts as readable: only a ratio strictly below MarkBelow has to be
        // named.
        if (ratio < Contrast::MarkBelow) {
            ++hard;
            QVERIFY2(lines.size() == 1 && lines.first().contains(Contrast::RatioText(ratio)),
                     qPrintable(QStringLiteral("slot %1 at %2:\n%3").arg(n).arg(ratio).arg(r.Out)));
        } else {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
        }
    }
    // Without a single hard slot the loop would pass having tested only the silent half.
    QVERIFY(hard > 0);
}

void TestCheck::lookAlikesNamed_data()
{
    QTest::addColumn<QString>("vision");
    QTest::addColumn<int>("index"); // ColorVision::Index
    for (TColorVision v : {TColorVision::Protanopia, TColorVision::Deuteranopia, TColorVision::Tritanopia,
                           TColorVision::Achromatopsia})
        QTest::newRow(qPrintable(ColorVision::Name(v))) << ColorVision::Name(v) << ColorVision::Index(v);
}

void TestCheck::lookAlikesNamed()
{
    // Every pair the vision mistakes is named on a line of its own, and no other pair is.
    QFETCH(QString, vision);
    QFETCH(int, index);
    const TColorVision v = ColorVision::FromIndex(index);
    const QString file = realFile(QStringLiteral("sample-01.ini"));
    const QList<TColor> colors = colorsOf(file);
    const TRun r = run({QStringLiteral("--check"), file, QStringLiteral("--vision"), vision});
    QStringList pairLines;
    for (const QString &line : r.Out.split(u'\n'))
        if (line.startsWith(QStringLiteral("Look-alikes with ")))
            pairLines << line;
    int pairs = 0;
    // Starting b at a + 1 takes each pair once and never a slot with itself; 4 slots give 6 pairs.
    for (int a = 1; a <= colors.size(); ++a)
        for (int b = a + 1; b <= colors.size(); ++b)
            if (ColorVision::LookAlike(colors[a - 1], colors[b - 1], v)) {
                ++pairs;
                // The lower slot has to come first. For slots 3 and 12 the line must hold "with
                // deuteranopia: slot 3 (" and also " and slot 12 (".
                const QString both = QStringLiteral("with %1: slot %2 (").arg(vision).arg(a);
                bool named = false;
                for (const QString &line : pairLines)
                    named = named || (line.contains(both) && line.contains(QStringLiteral(" and slot %1 (").arg(b)));
                QVERIFY2(named, qPrintable(QStringLiteral("slots %1 and %2 not named:\n%3").arg(a).arg(b).arg(r.Out)));
            }
    // Each expected pair was found above, so equal counts leave no room for a line about another
    // pair.
    QCOMPARE(pairLines.size(), pairs);
    // The condition takes in both sides of the "or": look-alikes or hard-to-read slots alone are
    // enough for exit code 1.
    QCOMPARE(r.Code, pairs > 0 || r.Out.contains(QStringLiteral("Hard to read")) ? 1 : 0);
    if (v == TColorVision::Deuteranopia)
        QVERIFY(pairs > 0);
}

// This main creates no GUI application, so the test process needs no display either.
QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
