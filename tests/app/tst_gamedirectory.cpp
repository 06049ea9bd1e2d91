// SPDX-License-Identifier: MIT
// Finding the game's directory: the App Paths entry (of a Wine prefix on Linux, of the system's
// registry on Windows), the known install folders, the program's folder last. Every Linux row
// builds a fake home folder.

#include "Exception.h"
#include "FileTestSupport.h"
#include "GameDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Ends with a newline so that a row can append its value line directly. C++ escaping halves the
// backslashes: four here are two in the file, the hive's own escape for one.
const QByteArray kAppPaths =
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\Everquest.exe] 1700000000\n";

// The header decides whether the file counts as a registry at all. The "hive that is no registry
// file" row bypasses this function for that reason.
QByteArray hive(const QByteArray &sections)
{
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n" + sections;
}

} // namespace

// Qt Test runs each private slot as a test; a slot with a matching _data slot runs once per row,
// and QFETCH reads the row's columns by name.
class TestGameDirectory : public QObject {
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
    void invalidDataType_data();
    void invalidDataType();
    void otherDrives();
    void windowsRegistry_data();
    void windowsRegistry();
};

namespace {

// The lookups through a Wine prefix are Linux's: Windows reads its own registry.
#define SKIP_ON_WINDOWS()                                                                          \
    do {                                                                                           \
        if (QSysInfo::productType() == QLatin1String("windows"))                                   \
            QSKIP("Linux looks through the Wine prefix; Windows reads its own registry (windowsRegistry)"); \
    } while (false)

} // namespace

void TestGameDirectory::lookup_data()
{
    // Folders and files below the fake home ("x/" is a folder, anything else a file), the body
    // of ~/.wine/system.reg (none when empty) and the expected result below home, "<app>" for the
    // program's folder.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("registry");
    QTest::addColumn<QString>("expected");

    // Ends with a slash, so dc alone is itself a folder entry for lookup() to create.
    const QString dc = QStringLiteral(".wine/drive_c/");
    QTest::newRow("nothing at all") << QStringList() << QByteArray() << "<app>";
    QTest::newRow("App Paths entry")
        << QStringList{dc + "Games/EQ/"} << hive(kAppPaths + "\"Path\"=\"C:\\\\Games\\\\EQ\"\n")
        << dc + "Games/EQ/";
    // Key, value name and path all differ in case from what is searched for or on disk. The result
    // must carry the disk's spelling and a single trailing slash.
    QTest::newRow("entry spelled in other case, trailing backslash")
        << QStringList{dc + "Games/EverQuest/"}
        << hive("[software\\\\microsoft\\\\windows\\\\currentversion\\\\app paths\\\\EVERQUEST.EXE] 1\n"
                "\"PATH\"=\"c:\\\\GAMES\\\\everquest\\\\\"\n")
        << dc + "Games/EverQuest/";
    // str(2) marks an expandable string, which is accepted like a plain one; invalidDataType()
    // covers the types that are refused.
    QTest::newRow("expand string")
        << QStringList{dc + "EQ/"} << hive(kAppPaths + "\"Path\"=str(2):\"C:\\\\EQ\"\n") << dc + "EQ/";
    // EQ/ holds no eqclient.ini: a registered folder only has to exist, while a known folder must
    // contain that file.
    QTest::newRow("entry wins over known folders")
        << QStringList{dc + "EQ/", dc + "Program Files/Sony/EverQuest/eqclient.ini"}
        << hive(kAppPaths + "\"Path\"=\"C:\\\\EQ\"\n") << dc + "EQ/";
    QTest::newRow("stale entry, known folder")
        << QStringList{dc + "Program Files/Sony/EverQuest/eqclient.ini"}
        << hive(kAppPaths + "\"Path\"=\"C:\\\\Gone\"\n") << dc + "Program Files/Sony/EverQuest/";
    QTest::newRow("empty entry, no known folder")
        << QStringList{dc} << hive(kAppPaths + "\"Path\"=\"\"\n") << "<app>";
    // The key's default value (@) names a program in an existing folder, yet only "Path" may be
    // used.
    QTest::newRow("entry without Path value")
        << QStringList{dc + "EQ/"} << hive(kAppPaths + "@=\"C:\\\\EQ\\\\eqgame.exe\"\n") << "<app>";
    // C:\EQ exists, so this would fail if a path without a drive were resolved against the drive's
    // root.
    QTest::newRow("not a drive path") << QStringList{dc + "EQ/"}
                                      << hive(kAppPaths + "\"Path\"=\"EQ\"\n") << "<app>";
    // An unrecognised header is no error: the search goes on with the known folders.
    QTest::newRow("hive that is no registry file")
        << QStringList{dc + "Program Files/Sony/EverQuest/eqclient.ini"}
        << QByteArray("REGEDIT4\n") << dc + "Program Files/Sony/EverQuest/";
    QTest::newRow("Daybreak launcher folder")
        << QStringList{dc + "users/Public/Daybreak Game Company/Installed Games/EverQuest/eqclient.ini",
                       dc + "Program Files (x86)/Sony/EverQuest/eqclient.ini"}
        << QByteArray() << dc + "users/Public/Daybreak Game Company/Installed Games/EverQuest/";
    // Both folders qualify here, so the row pins their order of precedence.
    QTest::newRow("x86 before Program Files")
        << QStringList{dc + "Program Files (x86)/Sony/EverQuest/eqclient.ini",
                       dc + "Program Files/Sony/EverQuest/eqclient.ini"}
        << QByteArray() << dc + "Program Files (x86)/Sony/EverQuest/";
    QTest::newRow("folder without eqclient.ini is skipped")
        << QStringList{dc + "Program Files (x86)/Sony/EverQuest/",
                       ".steam/steam/steamapps/common/Everquest F2P/eqclient.ini"}
        << QByteArray() << ".steam/steam/steamapps/common/Everquest F2P/";
    QTest::newRow("Steam folder, names in other case")
        << QStringList{".local/share/Steam/steamapps/common/EverQuest F2P/EQClient.ini"} << QByteArray()
        << ".local/share/Steam/steamapps/common/EverQuest F2P/";
    // The trailing slash makes lookup() create a folder of that name, which must not pass for the
    // file.
    QTest::newRow("eqclient.ini that is a folder")
        << QStringList{dc + "Program Files/Sony/EverQuest/eqclient.ini/"} << QByteArray() << "<app>";
}

void TestGameDirectory::lookup()
{
    // QSKIP returns from the function it is expanded in, which is why this is a macro and not a
    // helper function.
    SKIP_ON_WINDOWS();
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, registry);
    QFETCH(QString, expected);

    // A new home for each row, deleted at the end of it, so no row sees another's files.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (const QString &e : entries) {
        if (e.endsWith(u'/'))
            QVERIFY(QDir(home.path()).mkpath(e));
        else
            QVERIFY(writeBytesCreatingFolders(home.filePath(e), "[Defaults]\n"));
    }
    if (!registry.isEmpty())
        QVERIFY(writeBytesCreatingFolders(home.filePath(QStringLiteral(".wine/system.reg")), registry));

    const QString app = QStringLiteral("/opt/palinor/");
    const QString result = GameDirectory(TGameDirectoryPlaces::ForHome(home.path(), app));
    // Both sides end in a slash: filePath() keeps the one in the expected value, so a result
    // without it fails.
    QCOMPARE(result, expected == QLatin1String("<app>") ? app : home.filePath(expected));
}

void TestGameDirectory::invalidDataType_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("dword") << QByteArray("dword:00000001");
    QTest::newRow("binary") << QByteArray("hex:43,00,3a,00");
    // A multi string holds text too, but unlike str(2) it is refused.
    QTest::newRow("multi string") << QByteArray("str(7):\"C:\\\\EQ\\0\"");
}

void TestGameDirectory::invalidDataType()
{
    SKIP_ON_WINDOWS();
    QFETCH(QByteArray, value);
    QTemporaryDir home;
    // The folder exists, so the error can only come from the value's type and not from a missing
    // folder.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".wine/drive_c/EQ")));
    QVERIFY(writeBytesCreatingFolders(home.filePath(QStringLiteral(".wine/system.reg")),
                      hive(kAppPaths + "\"Path\"=" + value + "\n")));
    try {
        GameDirectory(TGameDirectoryPlaces::ForHome(home.path(), QStringLiteral("/opt/")));
        // Reached only if the lookup returns normally; QFAIL records the failure and returns
        // without throwing, so the catch below doesn't hide it.
        QFAIL("no error");
    } catch (const palinor::Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("Invalid data type for 'Path'"));
    }
}

void TestGameDirectory::otherDrives()
{
    SKIP_ON_WINDOWS();
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    const QString prefix = home.filePath(QStringLiteral(".wine"));
    QVERIFY(QDir(prefix).mkpath(QStringLiteral("dosdevices")));
    QVERIFY(QDir(prefix).mkpath(QStringLiteral("drive_c/EQ")));
    QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("Games/EQ")));
    // Only D: gets a link. C: has none, so the checks below show it resolving to drive_c, and E:
    // stays unknown.
    QVERIFY(QFile::link(elsewhere.path(), prefix + QStringLiteral("/dosdevices/d:")));

    // The expected path runs through the link (prefix/dosdevices/d:/Games/EQ), not its target,
    // with the case corrected beyond the link.
    QCOMPARE(WinePathToLocal(prefix, QStringLiteral("D:\\games\\eq")),
             elsewhere.filePath(QStringLiteral("Games/EQ")).replace(elsewhere.path(),
                                                                     prefix + "/dosdevices/d:"));
    QCOMPARE(WinePathToLocal(prefix, QStringLiteral("c:/eq")), prefix + QStringLiteral("/drive_c/EQ"));
    QCOMPARE(WinePathToLocal(prefix, QStringLiteral("C:")), prefix + QStringLiteral("/drive_c"));
    // An unknown drive, a network share and a drive-relative path each give an empty string; C:EQ
    // does so although drive_c/EQ exists.
    QVERIFY(WinePathToLocal(prefix, QStringLiteral("E:\\EQ")).isEmpty());
    QVERIFY(WinePathToLocal(prefix, QStringLiteral("\\\\server\\share")).isEmpty());
    QVERIFY(WinePathToLocal(prefix, QStringLiteral("C:EQ")).isEmpty());
}

void TestGameDirectory::windowsRegistry_data()
{
    QTest::addColumn<QString>("registered"); // "<folder>" stands for an existing folder
    QTest::addColumn<bool>("found");
    QTest::newRow("entry names a folder") << "<folder>" << true;
    QTest::newRow("entry with a trailing backslash") << "<folder>\\" << true;
    QTest::newRow("entry names no folder") << "<folder>\\missing" << false;
}

void TestGameDirectory::windowsRegistry()
{
#ifdef Q_OS_WIN
    QFETCH(QString, registered);
    QFETCH(bool, found);
    QTemporaryDir game;
    const QString folder = QDir::toNativeSeparators(game.path());
    // The folder's name is known only at run time, so the rows carry a placeholder.
    registered.replace(QStringLiteral("<folder>"), folder);
    const wchar_t *key = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Everquest.exe";
    HKEY handle = nullptr;
    if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE | KEY_WOW64_64KEY, nullptr,
                          &handle, nullptr)
        != ERROR_SUCCESS)
        QSKIP("writing HKEY_LOCAL_MACHINE needs administrator rights");
    // The size is in bytes and includes the terminating null: a value of 5 characters takes (5 +
    // 1) * 2 = 12 bytes.
    const std::wstring value = registered.toStdWString();
    ::RegSetValueExW(handle, L"Path", 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                     DWORD((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(handle);
    // The result is kept and the key deleted before the comparison, because a failing QCOMPARE
    // returns at once and would leave the key in the registry.
    const QString result = GameDirectory(TGameDirectoryPlaces::ForHome(game.path(), QStringLiteral("C:\\App\\")));
    ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_64KEY, 0);
    // The result ends in exactly one backslash, whether or not the registered value had one.
    QCOMPARE(result, found ? folder + u'\\' : QStringLiteral("C:\\App\\"));
#else
    QSKIP("Windows reads the App Paths entry from its own registry");
#endif
}

QTEST_MAIN(TestGameDirectory)
#include "tst_gamedirectory.moc"
