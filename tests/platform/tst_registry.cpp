// SPDX-License-Identifier: MIT
// The current user's registry: keys opened with full access, string values, its hive file.

#include "Exception.h"
#include "FileTestSupport.h"
#include "Registry.h"
#include "RegistryFile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using palinor::TRegistry;
using palinor::TRegistryFile;

// Runs TRegistry against a hive file in a temporary folder. The path of that file is static state
// of TRegistry, so init() sets it before each test and each data row, and cleanup() clears it
// afterwards. A test puts the hive's bytes in place or starts with no file, opens a key through
// TRegistry, and then checks the answers, the bytes on disk, or the same file parsed by
// TRegistryFile.
class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultHiveLocation();
    void openWithoutCreateLeavesNoFile();
    void openCreatesKeyPath();
    void readStrings_data();
    void readStrings();
    void otherTypesFail_data();
    void otherTypesFail();
    void writeStringKeepsTheRest();
    void unwritableHiveOpensNothing();
    void foreignFileIsKept();

private:
    void writeHive(const QByteArray &body);
    QString hivePath() const { return m_dir.filePath(QStringLiteral("user.reg")); }

    QTemporaryDir m_dir;
};

namespace {

const QByteArray kHeader = "WINE REGISTRY Version 2\n"
                           ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                           "#arch=win64\n\n";

} // namespace

void TestRegistry::init()
{
    QVERIFY(m_dir.isValid());
    // The folder is shared by all tests, so a hive left by the last one has to go. With no hive
    // there remove() returns false, which is no failure here.
    QFile::remove(hivePath());
    TRegistry::SetCurrentUserHivePath(hivePath());
}

void TestRegistry::cleanup()
{
    TRegistry::SetCurrentUserHivePath(QString());
}

void TestRegistry::writeHive(const QByteArray &body)
{
    QVERIFY(writeBytes(hivePath(), kHeader + body));
}

void TestRegistry::defaultHiveLocation()
{
    TRegistry::SetCurrentUserHivePath(QString());
    // Test mode moves the standard locations away from the user's own folders for the whole
    // process, so it has to be on while both sides of the comparison are worked out.
    QStandardPaths::setTestModeEnabled(true);
#ifdef Q_OS_WIN
    // Windows has its own HKEY_CURRENT_USER, and no file stands for it.
    QCOMPARE(TRegistry::CurrentUserHivePath(), QString());
#else
    QCOMPARE(TRegistry::CurrentUserHivePath(),
             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                 + QStringLiteral("/palinor/user.reg"));
#endif
    QStandardPaths::setTestModeEnabled(false);
}

void TestRegistry::openWithoutCreateLeavesNoFile()
{
    TRegistry reg;
    QVERIFY(!reg.OpenKey(QStringLiteral("Software\\MyApp"), false));
    QVERIFY(reg.CurrentPath().isEmpty());
    QVERIFY(!reg.ValueExists(QStringLiteral("x")));
    // Without an open key a read gives an empty string and throws nothing, while WriteString()
    // throws in that state.
    QCOMPARE(reg.ReadString(QStringLiteral("x")), QString());
    QVERIFY(!QFile::exists(hivePath()));
}

void TestRegistry::openCreatesKeyPath()
{
    TRegistry reg;
    QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\MyApp\\System\\Colors\\"), true));
    QCOMPARE(reg.CurrentPath(), QStringLiteral("Software\\MyApp\\System\\Colors"));
    QVERIFY(reg.GetValueNames().isEmpty());

    // The file is parsed while reg still has the key open, so OpenKey() itself must have saved the
    // new key.
    const TRegistryFile hive(hivePath());
    QCOMPARE(hive.Status(), TRegistryFile::TStatus::Ok);
    QVERIFY(hive.KeyExists(QStringLiteral("Software\\MyApp\\System\\Colors")));
    QVERIFY(hive.KeyExists(QStringLiteral("Software\\MyApp")));
    QVERIFY(hive.ValueNames(QStringLiteral("Software\\MyApp\\System\\Colors")).isEmpty());

    // Opening an existing key writes nothing.
    const QByteArray content = hive.Content();
    // The path is taken from the root of the hive, not from the key that is open: below
    // Software\MyApp\System\Colors there is no software\MYAPP\system.
    QVERIFY(reg.OpenKey(QStringLiteral("software\\MYAPP\\system"), false));
    QVERIFY(reg.KeyExists(QStringLiteral("Software\\MyApp\\System\\Colors")));
    QVERIFY(!reg.KeyExists(QStringLiteral("Software\\Other")));
    QCOMPARE(readBytes(hivePath()), content);
}

void TestRegistry::readStrings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("expected");
    QTest::newRow("string") << "Focused" << true << "clHighlight";
    QTest::newRow("name without case") << "FOCUSEDTEXT" << true << "$00FFFFFF";
    QTest::newRow("escaped") << "Path" << true << "C:\\EQ \"x\"";
    QTest::newRow("expandable string") << "Env" << true << "%SystemRoot%\\x";
    // Empty and Missing both read as an empty string; only ValueExists() tells them apart.
    QTest::newRow("empty string") << "Empty" << true << "";
    QTest::newRow("missing") << "Missing" << false << "";
}

void TestRegistry::readStrings()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QString, expected);
    writeHive("[Software\\\\MyApp\\\\System\\\\Colors] 1700000000\n"
              "#time=1da1b2c3d4e5f60\n"
              "\"Focused\"=\"clHighlight\"\n"
              "\"FocusedText\"=\"$00FFFFFF\"\n"
              "\"Path\"=\"C:\\\\EQ \\\"x\\\"\"\n"
              "\"Env\"=str(2):\"%SystemRoot%\\\\x\"\n"
              "\"Empty\"=\"\"\n");
    TRegistry reg;
    QVERIFY(reg.OpenKey(QStringLiteral("Software\\MyApp\\System\\Colors"), false));
    QCOMPARE(reg.ValueExists(name), exists);
    QCOMPARE(reg.ReadString(name), expected);
}

void TestRegistry::otherTypesFail_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("dword") << QByteArray("\"Focused\"=dword:0000002a");
    QTest::newRow("binary") << QByteArray("\"Focused\"=hex:01,02");
    QTest::newRow("multi-string") << QByteArray("\"Focused\"=hex(7):41,00,00,00,00,00");
}

void TestRegistry::otherTypesFail()
{
    QFETCH(QByteArray, line);
    writeHive("[Software\\\\MyApp] 1700000000\n" + line + "\n");
    TRegistry reg;
    QVERIFY(reg.OpenKey(QStringLiteral("Software\\MyApp"), true));
    // ValueExists() goes by the name and not by the type, so it is true for a value that
    // ReadString() refuses.
    QVERIFY(reg.ValueExists(QStringLiteral("Focused")));
    try {
        reg.ReadString(QStringLiteral("focused"));
        QFAIL("a value of another type was read as a string");
    } catch (const palinor::Exception &e) {
        // The message repeats the name as the caller spelled it, focused, not Focused as in the
        // file.
        QCOMPARE(e.Message(), QStringLiteral("Invalid data type for 'focused'"));
    }
}

void TestRegistry::writeStringKeepsTheRest()
{
    const QByteArray other = "[Software\\\\Other] 1700000000\n"
                             ";; a comment of the user\n"
                             "\"Keep\"=dword:00000001\n";
    writeHive(other);
    TRegistry reg;
    QVERIFY(reg.OpenKey(QStringLiteral("Software\\MyApp"), true));
    reg.WriteString(QStringLiteral("Name"), QStringLiteral("Ünïcode \"quoted\""));
    QCOMPARE(reg.ReadString(QStringLiteral("Name")), QStringLiteral("Ünïcode \"quoted\""));

    // A second object finds the value while the first still has its key open, so no CloseKey() is
    // needed to make a write visible.
    TRegistry again;
    QVERIFY(again.OpenKey(QStringLiteral("Software\\MyApp"), false));
    QCOMPARE(again.ReadString(QStringLiteral("name")), QStringLiteral("Ünïcode \"quoted\""));
    QVERIFY(readBytes(hivePath()).contains(other));

    reg.CloseKey();
    QVERIFY_THROWS_EXCEPTION(palinor::Exception,
                             reg.WriteString(QStringLiteral("Name"), QStringLiteral("x")));
}

void TestRegistry::unwritableHiveOpensNothing()
{
    // The hive's folder would have to be made inside a plain file.
    QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("blocker")), QByteArray()));
    TRegistry::SetCurrentUserHivePath(m_dir.filePath(QStringLiteral("blocker/palinor/user.reg")));
    TRegistry reg;
    // A key that can't be saved isn't opened in memory either: the call returns false, throws
    // nothing, and the lookup after it finds no value.
    QVERIFY(!reg.OpenKey(QStringLiteral("Software\\MyApp"), true));
    QVERIFY(!reg.ValueExists(QStringLiteral("Focused")));
}

void TestRegistry::foreignFileIsKept()
{
    QVERIFY(writeBytes(hivePath(), "not a registry\n"));
    TRegistry reg;
    // The file lacks the first line of a Wine hive. Even with create set the open fails, as saving
    // would replace content that isn't a registry.
    QVERIFY(!reg.OpenKey(QStringLiteral("Software\\MyApp"), true));
    QCOMPARE(readBytes(hivePath()), QByteArray("not a registry\n"));
}

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
