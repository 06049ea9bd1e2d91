// SPDX-License-Identifier: MIT
// The Wine registry file: reading every value form, in-place changes, byte-exact round trips and
// saving.

#include "Exception.h"
#include "FileTestSupport.h"
#include "RegistryFile.h"
#include "SystemTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


using palinor::RegType::Binary;
using palinor::TRegistryFile;
using palinor::TRegValue;
using palinor::TRegValueKind;

namespace {

// The forms of value that readsValues() checks stand here next to lines that are only carried
// along: comments, #time, #link and the Odd line. Software has no section of its own and is known
// only through the keys below it. Tests further down search for exact lines of this text and
// depend on the order of its values, so a change here can break them.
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

// Checks TRegistryFile as a parser and editor first, then as a file on disk, and at the end the
// byte layout of TRegValue and the spelling of key paths. Tests that hand content to the
// constructor work in memory, so their path may be empty or lead nowhere. The saving tests pass a
// path alone and go through Status() and Save() in a temporary folder. Several tests parse an
// edited hive again, so that the check rests on its text and not on the first object's state.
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
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void stringBytes_data();
    void stringBytes();
    void stringFromBytes_data();
    void stringFromBytes();
    void normalizedKeyPath_data();
    void normalizedKeyPath();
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
    // \xe9t stops at the t, which is no hex digit, and \x20ac1 stops after four digits: the result
    // is the euro sign and a plain 1.
    QTest::newRow("escapes in name and text")
        << "Software\\Test" << "Quote\"d" << int(TRegValueKind::String)
        << QString::fromUtf8("say \"hi\"\ttab \u00e9t\u00e9 \u20ac1") << QByteArray();
    // The digits 0000002a are the number 42, but Data holds its bytes lowest first: 2a 00 00 00.
    QTest::newRow("dword") << "Software\\Test" << "Count" << int(TRegValueKind::DWord) << ""
                           << QByteArray::fromHex("2a000000");
    // The backslash at the end of a line carries the list on: 24 bytes from the first line and 4
    // from the second make 28. The key also shows that backslashes at its ends are ignored.
    QTest::newRow("hex over two lines")
        << "\\Software\\Test\\" << "Blob" << int(TRegValueKind::Binary) << ""
        << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b");
    QTest::newRow("hex(2)") << "Software\\Test" << "Expand" << int(TRegValueKind::ExpandString)
                            << "%A%" << QByteArray();
    // A null ends each item and one more ends the list. ToString() joins the items with line
    // breaks, so a, null, bc, null, null becomes a and bc on two lines.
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

    // The content is given, so the path isn't read: Status() is Ok although nothing exists there.
    const TRegistryFile hive(QStringLiteral("/nonexistent/system.reg"), kHive);
    QCOMPARE(hive.Status(), TRegistryFile::TStatus::Ok);
    const auto value = hive.ReadValue(key, name);
    QVERIFY(value.has_value());
    QCOMPARE(int(value->Kind()), kind);
    QCOMPARE(value->ToString(), text);
    if (!data.isEmpty())
        QCOMPARE(value->Data, data);
    if (kind == int(TRegValueKind::DWord))
        QCOMPARE(value->ToDWord(), 42u);
}

void TestRegistryFile::keysAndNames()
{
    const TRegistryFile hive(QString(), kHive);
    QVERIFY(hive.KeyExists(QStringLiteral("software")));
    QVERIFY(hive.KeyExists(QStringLiteral("Software\\Microsoft\\Windows")));
    // Names are matched as whole parts between backslashes, so the beginning of Microsoft is no
    // key.
    QVERIFY(!hive.KeyExists(QStringLiteral("Software\\Micro")));
    QCOMPARE(hive.SubKeyNames(QStringLiteral("SOFTWARE")),
             QStringList({QStringLiteral("Microsoft"), QStringLiteral("Test")}));
    QCOMPARE(hive.SubKeyNames(QStringLiteral("Software\\Test")), QStringList(QStringLiteral("Child[1]")));
    // Names come in the file's order and spelling. Odd is left out, as its line has no form the
    // reader understands.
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
    // Line ends must come back as they were read; a CR dropped in parsing would show here.
    QTest::newRow("CRLF") << crlf;
    QTest::newRow("no final newline") << kHive.chopped(1);
}

void TestRegistryFile::unchangedContentIsByteExact()
{
    QFETCH(QByteArray, content);
    TRegistryFile hive(QString(), content);
    QCOMPARE(hive.Content(), content);
    // Writing a value with the value it already has changes nothing.
    hive.WriteValue(QStringLiteral("software\\test"), QStringLiteral("COUNT"), TRegValue::FromDWord(42));
    // 0x2a in the file is already 42, so the line isn't rewritten, and the different case of key
    // and name doesn't count as a change either.
    QVERIFY(!hive.IsModified());
    QCOMPARE(hive.Content(), content);
}

void TestRegistryFile::writeRoundTrip_data()
{
    QTest::addColumn<TRegValue>("value");
    QTest::newRow("plain") << TRegValue::FromString(QStringLiteral("C:\\EQ"));
    QTest::newRow("empty") << TRegValue::FromString(QString());
    // Hex digits right behind an escape are the trap: \x017 in the file would read back as the
    // single character 0x17 instead of 0x01 and a 7, and the A after é could be drawn in the same
    // way. The C++ literal is split before the 7 for the same reason. The last character takes two
    // UTF-16 units.
    QTest::newRow("escapes") << TRegValue::FromString(
        QString::fromUtf8("a\"b\\c[d]\n\t\x01" "7 \u00e9A \u00e9x \U0001F600"));
    QTest::newRow("expand") << TRegValue::FromExpandString(QStringLiteral("%SystemRoot%\\x"));
    QTest::newRow("multi") << TRegValue::FromMultiString({QStringLiteral("a"), QStringLiteral("b c")});
    QTest::newRow("dword") << TRegValue::FromDWord(0xDEADBEEF);
    QTest::newRow("long binary") << TRegValue::FromBinary(QByteArray(100, '\xAB'));
    QTest::newRow("empty binary") << TRegValue::FromBinary(QByteArray());
    // The bytes are one UTF-16 a with no null behind it, and none may be added on the way. The
    // length 2 is given because the array would otherwise end at the first zero byte.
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
    const TRegistryFile again(QString(), hive.Content());
    QCOMPARE(again.ReadValue(QStringLiteral("Software\\Test"), QStringLiteral("Count")), value);
    QCOMPARE(again.ReadValue(QStringLiteral("Software\\New\\Key"), QStringLiteral("N\"EW")), value);
    QCOMPARE(again.Content(), hive.Content());
    // The file stays ASCII, as Wine writes it.
    for (const char c : hive.Content())
        QVERIFY(quint8(c) < 128);
}

void TestRegistryFile::changesStayLocal()
{
    TRegistryFile hive(QString(), kHive);
    hive.WriteValue(QStringLiteral("Software\\Test"), QStringLiteral("Count"), TRegValue::FromDWord(7));
    hive.WriteValue(QStringLiteral("Software\\Test"), QStringLiteral("Added"),
                    TRegValue::FromString(QStringLiteral("v")));
    QByteArray expected = kHive;
    expected.replace("\"Count\"=dword:0000002a\n", "\"Count\"=dword:00000007\n");
    // A new value goes behind the last line of its section, here #link, and before the blank line
    // that parts it from the next key.
    expected.replace("#link\n\n", "#link\n\"Added\"=\"v\"\n\n");
    QCOMPARE(hive.Content(), expected);

    // A value of unknown form is kept and is not a value; writing that name adds a real one.
    hive.WriteValue(QStringLiteral("Software\\Test"), QStringLiteral("Odd"), TRegValue::FromDWord(1));
    QVERIFY(hive.Content().contains("\"Odd\"=something Wine never wrote\n"));
    // The section now has two lines named Odd; the lookup passes over the one it can't read and
    // finds the new dword.
    QCOMPARE(hive.ReadValue(QStringLiteral("Software\\Test"), QStringLiteral("Odd"))->ToDWord(), 1u);
}

void TestRegistryFile::newKeyAndDeletion()
{
    // The last line has no line end here, so CreateKey() has to finish it before it adds a blank
    // line and the new header.
    TRegistryFile hive(QString(), kHive.chopped(1));
    hive.CreateKey(QStringLiteral("Software\\Palinor\\System\\Colors"));
    QVERIFY(hive.KeyExists(QStringLiteral("software\\palinor")));
    QVERIFY(hive.Content().contains("\"x\"=\"\"\n\n[Software\\\\Palinor\\\\System\\\\Colors] "));
    QVERIFY(hive.ValueNames(QStringLiteral("Software\\Palinor\\System\\Colors")).isEmpty());

    QVERIFY(hive.DeleteValue(QStringLiteral("Software\\Test"), QStringLiteral("BLOB")));
    QVERIFY(!hive.DeleteValue(QStringLiteral("Software\\Test"), QStringLiteral("Blob")));
    // The value takes two lines in the file; the second has to go with the first, or loose digits
    // would stay behind.
    QVERIFY(!hive.Content().contains("18,19,1a,1b"));

    QVERIFY(hive.DeleteKey(QStringLiteral("software\\TEST")));
    // Deleting a key takes the keys below it along, although this one has a section of its own.
    QVERIFY(!hive.KeyExists(QStringLiteral("Software\\Test\\Child[1]")));
    QVERIFY(!hive.DeleteKey(QStringLiteral("Software\\Test")));
    QVERIFY(hive.KeyExists(QStringLiteral("Software\\Microsoft")));

    const TRegistryFile again(QString(), hive.Content());
    // An empty path stands for the root. Parsing the text again shows that the deletion reached
    // the content.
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
        // A missing file is a usable state: the hive starts empty and can be edited, and Save()
        // makes the file.
        QCOMPARE(hive.Status(), TRegistryFile::TStatus::Missing);
        hive.WriteValue(QStringLiteral("Software\\Palinor"), QStringLiteral("A"), TRegValue::FromDWord(1));
        hive.Save();
        QVERIFY(!hive.IsModified());
    }
    TRegistryFile hive(path);
    QCOMPARE(hive.Status(), TRegistryFile::TStatus::Ok);
    // A hive made from nothing gets the signature line, a blank line and then its first key, with
    // no #arch line or comment between.
    QVERIFY(hive.Content().startsWith("WINE REGISTRY Version 2\n\n[Software\\\\Palinor] "));
    QCOMPARE(hive.ReadValue(QStringLiteral("software\\palinor"), QStringLiteral("a"))->ToDWord(), 1u);
    hive.WriteValue(QStringLiteral("Software\\Palinor"), QStringLiteral("A"), TRegValue::FromBinary("\x01"));
    hive.Save();
    QCOMPARE(readBytes(path), hive.Content());
    QCOMPARE(TRegistryFile(path).ReadValue(QStringLiteral("Software\\Palinor"), QStringLiteral("A"))->Type,
             Binary);
}

void TestRegistryFile::badFilesAreNeverOverwritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("status");
    QTest::newRow("not a registry file") << QByteArray("[Config]\nA=1\n") << false
                                         << int(TRegistryFile::TStatus::NotRegistry);
    QTest::newRow("regedit export") << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\x]\n") << false
                                    << int(TRegistryFile::TStatus::NotRegistry);
    // Something that exists but can't be read must not count as Missing, since Save() creates the
    // file in that case.
    QTest::newRow("a folder") << QByteArray() << true << int(TRegistryFile::TStatus::Unreadable);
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
        QVERIFY(writeBytes(path, content));
    }
    TRegistryFile hive(path);
    QCOMPARE(int(hive.Status()), status);
    QVERIFY(hive.SubKeyNames(QString()).isEmpty());
    // Editing is still allowed in memory; the refusal comes from Save().
    hive.WriteValue(QStringLiteral("Software\\X"), QStringLiteral("A"), TRegValue::FromDWord(1));
    try {
        hive.Save();
        QFAIL("saved over a file it could not read");
    } catch (const palinor::Exception &e) {
        QCOMPARE(e.Message(), QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path));
    }
    if (!folder)
        QCOMPARE(readBytes(path), content);
}

void TestRegistryFile::onlyRegularFilesAreRead_data()
{
    // What stands at the hive's name; the hive is read through the same reader as game files.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    // Opening a pipe for reading waits for a writer, and this test has none, so the kind of file
    // has to be found out before any open.
    QTest::newRow("a pipe: never opened, nothing waits") << "fifo" << int(TRegistryFile::TStatus::Unreadable);
    QTest::newRow("larger than the limit") << "huge" << int(TRegistryFile::TStatus::Unreadable);
    QTest::newRow("a link to a hive") << "link" << int(TRegistryFile::TStatus::Ok);
    QTest::newRow("a link that leads nowhere") << "dangling" << int(TRegistryFile::TStatus::Missing);
}

void TestRegistryFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("system.reg"));
    const QString real = dir.filePath(QStringLiteral("real.reg"));
    const QByteArray hiveText = "WINE REGISTRY Version 2\n\n[Software\\\\X] 1\n\"A\"=\"b\"\n";
    if (kind == QLatin1String("fifo")) {
        SKIP_ON_WINDOWS(NO_FIFOS_ON_WINDOWS);
        QVERIFY(makeFifo(path));
    } else if (kind == QLatin1String("huge")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(hiveText);
        // The file begins as a valid hive and is one byte over the limit, so its size alone can be
        // the reason for the refusal.
        QVERIFY(f.resize(TRegistryFile::MaxFileSize + 1)); // sparse: no disk space taken
    } else {
        SKIP_ON_WINDOWS(NO_LINKS_ON_WINDOWS);
        QVERIFY(writeBytes(real, hiveText));
        if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::remove(real));
        QVERIFY(QFile::link(real, path));
    }
    const TRegistryFile hive(path);
    QCOMPARE(int(hive.Status()), status);
    QCOMPARE(hive.KeyExists(QStringLiteral("Software\\X")), status == int(TRegistryFile::TStatus::Ok));
}

// A string value's bytes are the text's UTF-16 code units, little endian, and a null: nothing
// added (no byte order mark), nothing checked (a lone surrogate is kept).
void TestRegistryFile::stringBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray::fromHex("0000");
    QTest::newRow("ascii") << QStringLiteral("C:") << QByteArray::fromHex("43003a000000");
    QTest::newRow("latin and euro") << QString::fromUtf8("\u00e9\u20ac")
                                    << QByteArray::fromHex("e900ac200000");
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00, each stored lowest byte first.
    QTest::newRow("surrogate pair") << QString::fromUtf8("\U0001F600")
                                    << QByteArray::fromHex("3dd800de0000");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800))
                                         << QByteArray::fromHex("00d80000");
    // U+FEFF is an ordinary character here: it is stored as ff fe and read back, not taken as a
    // sign of byte order.
    QTest::newRow("leading byte order mark") << QString(QChar(0xFEFF)) + u'a'
                                             << QByteArray::fromHex("fffe61000000");
}

void TestRegistryFile::stringBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const TRegValue value = TRegValue::FromString(text);
    QCOMPARE(value.Data, bytes);
    QCOMPARE(value.ToString(), text);
    // Each item keeps its own null and one more null ends the list: z is 7a 00, then 00 00 twice.
    // An empty first item still takes up its null.
    QCOMPARE(TRegValue::FromMultiString({text, QStringLiteral("z")}).Data,
             bytes + QByteArray::fromHex("7a0000000000"));
}

// Bytes as another program may have stored them: read as they are, an odd last byte left out.
void TestRegistryFile::stringFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("no terminating null") << QByteArray::fromHex("41004200") << QStringLiteral("AB");
    // Three bytes hold one whole unit, 41 00; the 42 that is left has no second half.
    QTest::newRow("odd last byte") << QByteArray::fromHex("410042") << QStringLiteral("A");
    QTest::newRow("one byte") << QByteArray::fromHex("41") << QString();
    // Reading stops at the first null, so the 42 00 behind it isn't seen.
    QTest::newRow("text after the null") << QByteArray::fromHex("410000004200")
                                         << QStringLiteral("A");
    QTest::newRow("byte order mark kept") << QByteArray::fromHex("fffe41000000")
                                          << QString(QChar(0xFEFF)) + u'A';
    // fe ff read lowest byte first is U+FFFE, and the bytes aren't swapped on its account.
    QTest::newRow("big-endian mark kept") << QByteArray::fromHex("feff0000")
                                          << QString(QChar(0xFFFE));
    QTest::newRow("lone low surrogate") << QByteArray::fromHex("00dc41000000")
                                        << QString(QChar(0xDC00)) + u'A';
}

void TestRegistryFile::stringFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The value is put together from type and bytes, since FromString() would add a null of its
    // own.
    const TRegValue value{palinor::RegType::String, bytes};
    QCOMPARE(value.ToString(), text);
}

void TestRegistryFile::normalizedKeyPath_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << "Software\\Wine" << "Software\\Wine";
    QTest::newRow("leading and trailing") << "\\\\Software\\Wine\\" << "Software\\Wine";
    QTest::newRow("doubled separator") << "Software\\\\Wine" << "Software\\Wine";
    QTest::newRow("root") << "\\" << "";
    QTest::newRow("empty") << "" << "";
}

void TestRegistryFile::normalizedKeyPath()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    QCOMPARE(palinor::NormalizedKeyPath(key), path);
    // Every spelling of a key names the same key.
    TRegistryFile hive{QString(), QByteArray()};
    // Both spellings of the root end here, as the root itself is no key to create.
    if (path.isEmpty())
        return;
    hive.CreateKey(key);
    // CreateKey() got the spelling as given; if it kept the leading backslashes, the first name
    // wouldn't be Software.
    QCOMPARE(hive.SubKeyNames(QString()), QStringList{path.section(u'\\', 0, 0)});
    QVERIFY(hive.KeyExists(path));
}

QTEST_MAIN(TestRegistryFile)
#include "tst_registryfile.moc"
