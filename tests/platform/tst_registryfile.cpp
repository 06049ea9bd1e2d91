// SPDX-License-Identifier: MIT
// The Wine registry file: reading every value form, in-place changes, byte-exact round trips and
// saving.

#include "Exception.h"
#include "RegistryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using palinor::RegType::Binary;
using palinor::TRegistryFile;
using palinor::TRegValue;
using palinor::TRegValueKind;

namespace {

const QByteArray kHive = QByteArrayLiteral(
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\wordpad.exe] 1700000000\n"
    "#time=1da1b2c3d4e5f60\n"
    "@=\"C:\\\\Program Files\\\\Windows NT\\\\Accessories\\\\wordpad.exe\"\n"
    "\"Path\"=str(2):\"%ProgramFiles%\\\\Windows NT\\\\Accessories\"\n"
    "\n"
    "[Software\\\\Test] 1700000001\n"
    "#time=1da1b2c3d4e5f61\n"
    "; a comment that stays\n"
    "\"Quote\\\"d\"=\"say \\\"hi\\\"\\ttab \\xe9t\\xe9 \\x20ac1\"\n"
    "\"Count\"=dword:0000002a\n"
    "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,17,\\\n"
    "  18,19,1a,1b\n"
    "\"Expand\"=hex(2):25,00,41,00,25,00,00,00\n"
    "\"Multi\"=hex(7):61,00,00,00,62,00,63,00,00,00,00,00\n"
    "\"MultiStr\"=str(7):\"one\\0two\\0\"\n"
    "\"Q\"=hex(b):01,00,00,00,00,00,00,00\n"
    "\"Odd\"=something Wine never wrote\n"
    "#link\n"
    "\n"
    "[Software\\\\Test\\\\Child\\[1\\]] 1700000002\n"
    "\"x\"=\"\"\n");

} // namespace

class TestRegistryFile : public QObject {
    Q_OBJECT
private slots:
    void readsValues_data();
    void readsValues();
    void keysAndNames();
    void unchangedContentIsByteExact_data();
    void unchangedContentIsByteExact();
    void writeRoundTrip_data();
    void writeRoundTrip();
    void changesStayLocal();
    void newKeyAndDeletion();
    void saveCreatesAndReplaces();
    void badFilesAreNeverOverwritten_data();
    void badFilesAreNeverOverwritten();
};

void TestRegistryFile::readsValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("data");

    const QString app = QStringLiteral("SOFTWARE\\microsoft\\Windows\\CurrentVersion\\App Paths\\WORDPAD.EXE");
    QTest::newRow("default value, case-insensitive key")
        << app << "" << int(TRegValueKind::String)
        << "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe" << QByteArray();
    QTest::newRow("str(2) expand string, name without case")
        << app << "path" << int(TRegValueKind::ExpandString)
        << "%ProgramFiles%\\Windows NT\\Accessories" << QByteArray();
    QTest::newRow("escapes in name and text")
        << "Software\\Test" << "Quote\"d" << int(TRegValueKind::String)
        << QString::fromUtf8("say \"hi\"\ttab \u00e9t\u00e9 \u20ac1") << QByteArray();
    QTest::newRow("dword") << "Software\\Test" << "Count" << int(TRegValueKind::DWord) << ""
                           << QByteArray::fromHex("2a000000");
    QTest::newRow("hex over two lines")
        << "\\Software\\Test\\" << "Blob" << int(TRegValueKind::Binary) << ""
        << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b");
    QTest::newRow("hex(2)") << "Software\\Test" << "Expand" << int(TRegValueKind::ExpandString)
                            << "%A%" << QByteArray();
    QTest::newRow("hex(7)") << "Software\\Test" << "Multi" << int(TRegValueKind::MultiString)
                            << "a\nbc" << QByteArray();
    QTest::newRow("str(7)") << "Software\\Test" << "MultiStr" << int(TRegValueKind::MultiString)
                            << "one\ntwo" << QByteArray();
    QTest::newRow("hex(b) other") << "Software\\Test" << "Q" << int(TRegValueKind::Other) << ""
                                  << QByteArray::fromHex("0100000000000000");
    QTest::newRow("escaped brackets in key")
        << "Software\\Test\\child[1]" << "X" << int(TRegValueKind::String) << "" << QByteArray();
}

void TestRegistryFile::readsValues()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QByteArray, data);

    const TRegistryFile hive(QStringLiteral("/nonexistent/system.reg"), kHive);
    QCOMPARE(hive.status(), TRegistryFile::Status::Ok);
    const auto value = hive.ReadValue(key, name);
    QVERIFY(value.has_value());
    QCOMPARE(int(value->kind()), kind);
    QCOMPARE(value->toString(), text);
    if (!data.isEmpty())
        QCOMPARE(value->data, data);
    if (kind == int(TRegValueKind::DWord))
        QCOMPARE(value->toDWord(), 42u);
}

void TestRegistryFile::keysAndNames()
{
    const TRegistryFile hive(QString(), kHive);
    QVERIFY(hive.KeyExists(QStringLiteral("software")));
    QVERIFY(hive.KeyExists(QStringLiteral("Software\\Microsoft\\Windows")));
    QVERIFY(!hive.KeyExists(QStringLiteral("Software\\Micro")));
    QCOMPARE(hive.SubKeyNames(QStringLiteral("SOFTWARE")),
             QStringList({QStringLiteral("Microsoft"), QStringLiteral("Test")}));
    QCOMPARE(hive.SubKeyNames(QStringLiteral("Software\\Test")), QStringList(QStringLiteral("Child[1]")));
    QCOMPARE(hive.ValueNames(QStringLiteral("Software\\Test")),
             QStringList({"Quote\"d", "Count", "Blob", "Expand", "Multi", "MultiStr", "Q"}));
    QVERIFY(!hive.ValueExists(QStringLiteral("Software\\Test"), QStringLiteral("Odd")));
    QVERIFY(!hive.ReadValue(QStringLiteral("Software\\Nope"), QStringLiteral("Path")));
}

void TestRegistryFile::unchangedContentIsByteExact_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("wine hive") << kHive;
    QByteArray crlf = kHive;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF") << crlf;
    QTest::newRow("no final newline") << kHive.chopped(1);
}

void TestRegistryFile::unchangedContentIsByteExact()
{
    QFETCH(QByteArray, content);
    TRegistryFile hive(QString(), content);
    QCOMPARE(hive.content(), content);
    // Writing a value with the value it already has changes nothing.
    hive.WriteValue(QStringLiteral("software\\test"), QStringLiteral("COUNT"), TRegValue::fromDWord(42));
    QVERIFY(!hive.IsModified());
    QCOMPARE(hive.content(), content);
}

void TestRegistryFile::writeRoundTrip_data()
{
    QTest::addColumn<TRegValue>("value");
    QTest::newRow("plain") << TRegValue::fromString(QStringLiteral("C:\\EQ"));
    QTest::newRow("empty") << TRegValue::fromString(QString());
    QTest::newRow("escapes") << TRegValue::fromString(
        QString::fromUtf8("a\"b\\c[d]\n\t\x01" "7 \u00e9A \u00e9x \U0001F600"));
    QTest::newRow("expand") << TRegValue::fromExpandString(QStringLiteral("%SystemRoot%\\x"));
    QTest::newRow("multi") << TRegValue::fromMultiString({QStringLiteral("a"), QStringLiteral("b c")});
    QTest::newRow("dword") << TRegValue::fromDWord(0xDEADBEEF);
    QTest::newRow("long binary") << TRegValue::fromBinary(QByteArray(100, '\xAB'));
    QTest::newRow("empty binary") << TRegValue::fromBinary(QByteArray());
    QTest::newRow("unterminated string") << TRegValue{palinor::RegType::String, QByteArray("a\0", 2)};
    QTest::newRow("qword") << TRegValue{palinor::RegType::QWord, QByteArray(8, '\x01')};
}

void TestRegistryFile::writeRoundTrip()
{
    QFETCH(TRegValue, value);
    TRegistryFile hive(QString(), kHive);
    hive.WriteValue(QStringLiteral("Software\\Test"), QStringLiteral("Count"), value);
    hive.WriteValue(QStringLiteral("Software\\New\\Key"), QStringLiteral("n\"ew"), value);
    QVERIFY(hive.IsModified());
    const TRegistryFile again(QString(), hive.content());
    QCOMPARE(again.ReadValue(QStringLiteral("Software\\Test"), QStringLiteral("Count")), value);
    QCOMPARE(again.ReadValue(QStringLiteral("Software\\New\\Key"), QStringLiteral("N\"EW")), value);
    QCOMPARE(again.content(), hive.content());
    // The file stays ASCII, as Wine writes it.
    for (const char c : hive.content())
        QVERIFY(quint8(c) < 128);
}

void TestRegistryFile::changesStayLocal()
{
    TRegistryFile hive(QString(), kHive);
    hive.WriteValue(QStringLiteral("Software\\Test"), QStringLiteral("Count"), TRegValue::fromDWord(7));
    hive.WriteValue(QStringLiteral("Software\\Test"), QStringLiteral("Added"),
                    TRegValue::fromString(QStringLiteral("v")));
    QByteArray expected = kHive;
    expected.replace("\"Count\"=dword:0000002a\n", "\"Count\"=dword:00000007\n");
    expected.replace("#link\n\n", "#link\n\"Added\"=\"v\"\n\n");
    QCOMPARE(hive.content(), expected);

    // A value of unknown form is kept and is not a value; writing that name adds a real one.
    hive.WriteValue(QStringLiteral("Software\\Test"), QStringLiteral("Odd"), TRegValue::fromDWord(1));
    QVERIFY(hive.content().contains("\"Odd\"=something Wine never wrote\n"));
    QCOMPARE(hive.ReadValue(QStringLiteral("Software\\Test"), QStringLiteral("Odd"))->toDWord(), 1u);
}

void TestRegistryFile::newKeyAndDeletion()
{
    TRegistryFile hive(QString(), kHive.chopped(1));
    hive.CreateKey(QStringLiteral("Software\\Palinor\\System\\Colors"));
    QVERIFY(hive.KeyExists(QStringLiteral("software\\palinor")));
    QVERIFY(hive.content().contains("\"x\"=\"\"\n\n[Software\\\\Palinor\\\\System\\\\Colors] "));
    QVERIFY(hive.ValueNames(QStringLiteral("Software\\Palinor\\System\\Colors")).isEmpty());

    QVERIFY(hive.DeleteValue(QStringLiteral("Software\\Test"), QStringLiteral("BLOB")));
    QVERIFY(!hive.DeleteValue(QStringLiteral("Software\\Test"), QStringLiteral("Blob")));
    QVERIFY(!hive.content().contains("18,19,1a,1b"));

    QVERIFY(hive.DeleteKey(QStringLiteral("software\\TEST")));
    QVERIFY(!hive.KeyExists(QStringLiteral("Software\\Test\\Child[1]")));
    QVERIFY(!hive.DeleteKey(QStringLiteral("Software\\Test")));
    QVERIFY(hive.KeyExists(QStringLiteral("Software\\Microsoft")));

    const TRegistryFile again(QString(), hive.content());
    QCOMPARE(again.SubKeyNames(QString()), QStringList(QStringLiteral("Software")));
    QCOMPARE(again.SubKeyNames(QStringLiteral("Software")),
             QStringList({QStringLiteral("Microsoft"), QStringLiteral("Palinor")}));
}

void TestRegistryFile::saveCreatesAndReplaces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("user.reg"));
    {
        TRegistryFile hive(path);
        QCOMPARE(hive.status(), TRegistryFile::Status::Missing);
        hive.WriteValue(QStringLiteral("Software\\Palinor"), QStringLiteral("A"), TRegValue::fromDWord(1));
        hive.Save();
        QVERIFY(!hive.IsModified());
    }
    TRegistryFile hive(path);
    QCOMPARE(hive.status(), TRegistryFile::Status::Ok);
    QVERIFY(hive.content().startsWith("WINE REGISTRY Version 2\n\n[Software\\\\Palinor] "));
    QCOMPARE(hive.ReadValue(QStringLiteral("software\\palinor"), QStringLiteral("a"))->toDWord(), 1u);
    hive.WriteValue(QStringLiteral("Software\\Palinor"), QStringLiteral("A"), TRegValue::fromBinary("\x01"));
    hive.Save();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), hive.content());
    QCOMPARE(TRegistryFile(path).ReadValue(QStringLiteral("Software\\Palinor"), QStringLiteral("A"))->type,
             Binary);
}

void TestRegistryFile::badFilesAreNeverOverwritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("status");
    QTest::newRow("not a registry file") << QByteArray("[Config]\nA=1\n") << false
                                         << int(TRegistryFile::Status::NotRegistry);
    QTest::newRow("regedit export") << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\x]\n") << false
                                    << int(TRegistryFile::Status::NotRegistry);
    QTest::newRow("a folder") << QByteArray() << true << int(TRegistryFile::Status::Unreadable);
}

void TestRegistryFile::badFilesAreNeverOverwritten()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.reg"));
    if (folder) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("user.reg")));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    TRegistryFile hive(path);
    QCOMPARE(int(hive.status()), status);
    QVERIFY(hive.SubKeyNames(QString()).isEmpty());
    hive.WriteValue(QStringLiteral("Software\\X"), QStringLiteral("A"), TRegValue::fromDWord(1));
    try {
        hive.Save();
        QFAIL("saved over a file it could not read");
    } catch (const palinor::Exception &e) {
        QCOMPARE(e.message(), QStringLiteral("Unable to write to ") + path);
    }
    if (!folder) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }
}

QTEST_MAIN(TestRegistryFile)
#include "tst_registryfile.moc"
