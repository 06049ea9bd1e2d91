// SPDX-License-Identifier: MIT
// The player's own schemes in their folder: any name the player types keeps its file inside the
// folder under a name every system can hold and gives the same name back after a restart; names
// in use are refused; rename and delete; failures (a folder without write permission, a file
// size limit standing for a full disk) say why and lose nothing.

#include "ColorSetFile.h"
#include "Exception.h"
#include "FileTestSupport.h"
#include "SchemeLibrary.h"
#include "SystemTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

QList<TColor> someColors(int count, int seed)
{
    QList<TColor> colors;
    for (int n = 1; n <= count; ++n)
        colors << RGBColor((n * 37 + seed) % 256, (n * 91 + seed * 3) % 256, (n * 53 + seed * 7) % 256);
    return colors;
}

QList<TColor> colorsOf(const QList<QPair<int, TColor>> &set)
{
    QList<TColor> colors;
    for (const auto &[n, c] : set) {
        if (colors.size() < n)
            colors.resize(n);
        colors[n - 1] = c;
    }
    return colors;
}

QStringList namesOf(const TSchemeLibrary &library)
{
    QStringList names;
    for (const TSchemeLibrary::TEntry &e : library.List())
        names << e.Name;
    return names;
}

// Every file under root, with its bytes: what a failed step must leave as it was.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readBytes(path));
    }
    return files;
}

// Whether calling f throws palinor::Exception; its message goes to message.
template <class F>
bool throws(F &&f, QString *message = nullptr)
{
    try {
        f();
    } catch (const palinor::Exception &e) {
        if (message)
            *message = e.Message();
        return true;
    }
    return false;
}

} // namespace

class TestSchemeLibrary : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void nameInUseRefused_data();
    void nameInUseRefused();
    void overwriteReplacesWhole();
    void badNamesRefused_data();
    void badNamesRefused();
    void renameAndDelete();
    void listAfterRestart();
    void handMadeFilesListed();
    void folderCannotBeMade();
    void readOnlyFolderLosesNothing();
    void fullDiskLosesNothing();
};

void TestSchemeLibrary::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("My Raid Colors");
    QTest::newRow("parent") << QStringLiteral("../x");
    QTest::newRow("dots") << QStringLiteral("..");
    QTest::newRow("hidden") << QStringLiteral(".hidden");
    QTest::newRow("device") << QStringLiteral("CON");
    QTest::newRow("device lower case with extension") << QStringLiteral("nul.txt");
    QTest::newRow("numbered device") << QStringLiteral("COM1");
    QTest::newRow("slash") << QStringLiteral("a/b");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    QTest::newRow("windows reserved characters") << QStringLiteral("x:y*z?\"<>|");
    QTest::newRow("percent") << QStringLiteral("100% %41 mine");
    QTest::newRow("trailing dot") << QStringLiteral("end.");
    QTest::newRow("unicode") << QStringLiteral("Grüne Wiese – 緑 ✓");
    QTest::newRow("emoji") << QStringLiteral("Raid 🐉");
    QTest::newRow("control character") << QStringLiteral("tab\there");
}

void TestSchemeLibrary::names()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("config/schemes"));
    const QList<TColor> colors = someColors(34, 5);
    {
        TSchemeLibrary library(folder);
        QCOMPARE(library.Save(name, colors), name);
    }
    // Exactly one file was made, directly inside the folder, and nothing beside it.
    const QMap<QString, QByteArray> files = snapshot(dir.path());
    QCOMPARE(files.size(), 1);
    const QString relative = files.firstKey();
    QVERIFY2(relative.startsWith(QLatin1String("config/schemes/")), qPrintable(relative));
    const QString fileName = relative.mid(QStringLiteral("config/schemes/").size());
    QVERIFY(!fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')));
    QVERIFY(!fileName.startsWith(QLatin1Char('.')));
    // A name every system can hold: none of Windows' reserved characters or device names, no
    // trailing dot or blank before the extension.
    for (QChar c : QStringLiteral("<>:\"|?*"))
        QVERIFY2(!fileName.contains(c), qPrintable(fileName));
    for (QChar c : fileName)
        QVERIFY(c.unicode() >= 0x20);
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0).toUpper();
    QVERIFY2(!QStringList({"CON", "PRN", "AUX", "NUL", "COM1", "LPT1"}).contains(stem), qPrintable(fileName));
    QVERIFY(fileName.endsWith(QLatin1String(".ini")));
    QVERIFY(!fileName.chopped(4).endsWith(QLatin1Char('.')) && !fileName.chopped(4).endsWith(QLatin1Char(' ')));

    // The file is a colour set: the colours read back as any colour set file is read.
    QCOMPARE(colorsOf(ReadColorSet(dir.filePath(relative))), colors);
    // A later start lists it under the name given and loads its colours.
    const TSchemeLibrary again(folder);
    QCOMPARE(namesOf(again), QStringList{name});
    QCOMPARE(colorsOf(again.Load(name)), colors);
}

void TestSchemeLibrary::nameInUseRefused_data()
{
    QTest::addColumn<QString>("second");
    QTest::newRow("same") << QStringLiteral("Raid");
    QTest::newRow("other letter case") << QStringLiteral("rAID");
    QTest::newRow("surrounding blanks") << QStringLiteral("  Raid ");
}

void TestSchemeLibrary::nameInUseRefused()
{
    QFETCH(QString, second);
    QTemporaryDir dir;
    TSchemeLibrary library(dir.path());
    library.Save(QStringLiteral("Raid"), someColors(34, 1));
    const auto before = snapshot(dir.path());
    QString message;
    QVERIFY(throws([&] { library.Save(second, someColors(34, 2)); }, &message));
    QVERIFY2(message.contains(QLatin1String("\"Raid\"")) && message.contains(QLatin1String("exists")),
             qPrintable(message));
    QCOMPARE(snapshot(dir.path()), before);
    QVERIFY(!library.NameProblem(second).isEmpty());
}

void TestSchemeLibrary::overwriteReplacesWhole()
{
    QTemporaryDir dir;
    TSchemeLibrary library(dir.path());
    library.Save(QStringLiteral("Raid"), someColors(90, 1));
    // Asked to, a save replaces the scheme, which then holds the new colours only (not the
    // slots of the old one above them).
    QCOMPARE(library.Save(QStringLiteral("raid"), someColors(34, 2), true), QStringLiteral("Raid"));
    QCOMPARE(colorsOf(library.Load(QStringLiteral("Raid"))), someColors(34, 2));
    QCOMPARE(namesOf(library), QStringList{QStringLiteral("Raid")});
    QCOMPARE(snapshot(dir.path()).size(), 1);
}

void TestSchemeLibrary::badNamesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("too long") << QString(TSchemeLibrary::MaxNameLength + 1, QLatin1Char('x'));
    // Every "%" takes three characters of the file name.
    QTest::newRow("too long for a file name") << QString(TSchemeLibrary::MaxNameLength, QLatin1Char('%'));
}

void TestSchemeLibrary::badNamesRefused()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    TSchemeLibrary library(dir.filePath(QStringLiteral("schemes")));
    QVERIFY(!library.NameProblem(name).isEmpty());
    QVERIFY(throws([&] { library.Save(name, someColors(34, 1)); }));
    QVERIFY(snapshot(dir.path()).isEmpty());
}

void TestSchemeLibrary::renameAndDelete()
{
    QTemporaryDir dir;
    TSchemeLibrary library(dir.path());
    library.Save(QStringLiteral("Alpha"), someColors(34, 1));
    library.Save(QStringLiteral("Beta"), someColors(34, 2));

    // Onto another scheme's name (any letter case): refused, both kept as they were.
    const auto before = snapshot(dir.path());
    QString message;
    QVERIFY(throws([&] { library.Rename(QStringLiteral("Alpha"), QStringLiteral("beta")); }, &message));
    QVERIFY2(message.contains(QLatin1String("exists")), qPrintable(message));
    QCOMPARE(snapshot(dir.path()), before);

    QCOMPARE(library.Rename(QStringLiteral("Alpha"), QStringLiteral("Gamma/1")), QStringLiteral("Gamma/1"));
    QCOMPARE(namesOf(library), (QStringList{QStringLiteral("Beta"), QStringLiteral("Gamma/1")}));
    QCOMPARE(colorsOf(library.Load(QStringLiteral("Gamma/1"))), someColors(34, 1));
    // Its own name in another letter case is not another scheme's.
    QCOMPARE(library.Rename(QStringLiteral("Gamma/1"), QStringLiteral("gamma/1")), QStringLiteral("gamma/1"));
    QCOMPARE(namesOf(library), (QStringList{QStringLiteral("Beta"), QStringLiteral("gamma/1")}));

    library.Delete(QStringLiteral("Beta"));
    QCOMPARE(namesOf(library), QStringList{QStringLiteral("gamma/1")});
    QVERIFY(throws([&] { library.Delete(QStringLiteral("Beta")); }));
    QVERIFY(throws([&] { library.Load(QStringLiteral("Beta")); }));
    QVERIFY(throws([&] { library.Rename(QStringLiteral("Beta"), QStringLiteral("Delta")); }));
    QCOMPARE(snapshot(dir.path()).size(), 1);
}

void TestSchemeLibrary::listAfterRestart()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("schemes"));
    QVERIFY(TSchemeLibrary(folder).List().isEmpty());
    {
        TSchemeLibrary library(folder);
        library.Save(QStringLiteral("zeta"), someColors(34, 1));
        library.Save(QStringLiteral("Alpha"), someColors(40, 2));
        library.Save(QStringLiteral("mid"), someColors(12, 3));
    }
    const TSchemeLibrary later(folder);
    QCOMPARE(namesOf(later), (QStringList{QStringLiteral("Alpha"), QStringLiteral("mid"), QStringLiteral("zeta")}));
    QCOMPARE(colorsOf(later.Load(QStringLiteral("Alpha"))), someColors(40, 2));
    QVERIFY(later.Contains(QStringLiteral("ALPHA")));
}

void TestSchemeLibrary::handMadeFilesListed()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("Friend's colors.ini")),
                       "[TextColors]\r\nUser_1_Red=255\r\nUser_1_Green=0\r\nUser_1_Blue=0\r\n"));
    // What an interrupted save leaves, and other files, are not schemes.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral(".palinor-scheme-1234.tmp")), "[TextColors]\r\n"));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("notes.txt")), "hello"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    const TSchemeLibrary library(dir.path());
    QCOMPARE(namesOf(library), QStringList{QStringLiteral("Friend's colors")});
    QCOMPARE(library.Load(QStringLiteral("Friend's colors")), (QList<QPair<int, TColor>>{{1, RGBColor(255, 0, 0)}}));
}

void TestSchemeLibrary::folderCannotBeMade()
{
    // The folder's place is taken by a file: it cannot be made, whoever runs the test.
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("config")), "a file"));
    TSchemeLibrary library(dir.filePath(QStringLiteral("config/schemes")));
    QString message;
    QVERIFY(throws([&] { library.Save(QStringLiteral("Raid"), someColors(34, 1)); }, &message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(library.Folder())), qPrintable(message));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("config"))), QByteArray("a file"));
}

void TestSchemeLibrary::readOnlyFolderLosesNothing()
{
#ifdef Q_OS_WIN
    QSKIP(NO_PERMISSION_BITS_ON_WINDOWS);
#else
    if (runsAsRoot())
        QSKIP("root writes into any folder; scripts/ci-unprivileged.sh runs this row as another user");
    QTemporaryDir dir;
    TSchemeLibrary library(dir.path());
    library.Save(QStringLiteral("Kept"), someColors(34, 1));
    library.Save(QStringLiteral("Other"), someColors(34, 2));
    const auto before = snapshot(dir.path());
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    QString saveMessage, overwriteMessage;
    const bool saveFailed = throws([&] { library.Save(QStringLiteral("New"), someColors(34, 3)); }, &saveMessage);
    const bool overwriteFailed =
        throws([&] { library.Save(QStringLiteral("Kept"), someColors(20, 3), true); }, &overwriteMessage);
    const bool renameFailed = throws([&] { library.Rename(QStringLiteral("Kept"), QStringLiteral("Renamed")); });
    const bool deleteFailed = throws([&] { library.Delete(QStringLiteral("Other")); });
    const auto after = snapshot(dir.path());
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(saveFailed && overwriteFailed && renameFailed && deleteFailed);
    QVERIFY2(saveMessage.contains(QLatin1String("\"New\"")) && saveMessage.contains(QLatin1String("permission")),
             qPrintable(saveMessage));
    QVERIFY2(overwriteMessage.contains(QLatin1String("\"Kept\"")), qPrintable(overwriteMessage));
    QCOMPARE(after, before);
    QCOMPARE(colorsOf(library.Load(QStringLiteral("Kept"))), someColors(34, 1));
#endif
}

void TestSchemeLibrary::fullDiskLosesNothing()
{
#ifdef Q_OS_WIN
    QSKIP("a file size limit of the process stands for a full disk on POSIX systems only");
#else
    QTemporaryDir dir;
    TSchemeLibrary library(dir.path());
    library.Save(QStringLiteral("Kept"), someColors(34, 1));
    const auto before = snapshot(dir.path());
    // No file may grow past a few bytes, as on a full disk; the signal it would raise is ignored.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 64;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString saveMessage, overwriteMessage;
    const bool saveFailed = throws([&] { library.Save(QStringLiteral("New"), someColors(34, 3)); }, &saveMessage);
    const bool overwriteFailed =
        throws([&] { library.Save(QStringLiteral("Kept"), someColors(34, 3), true); }, &overwriteMessage);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    QVERIFY(saveFailed && overwriteFailed);
    QVERIFY2(saveMessage.contains(QLatin1String("\"New\"")), qPrintable(saveMessage));
    QVERIFY2(overwriteMessage.contains(QLatin1String("\"Kept\"")), qPrintable(overwriteMessage));
    // The message names the scheme's own file, not a temporary one.
    QVERIFY2(!overwriteMessage.contains(QLatin1String(".tmp")), qPrintable(overwriteMessage));
    QCOMPARE(snapshot(dir.path()), before);
    QCOMPARE(colorsOf(library.Load(QStringLiteral("Kept"))), someColors(34, 1));
#endif
}

QTEST_GUILESS_MAIN(TestSchemeLibrary)
#include "tst_schemelibrary.moc"
