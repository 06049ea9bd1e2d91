// SPDX-License-Identifier: MIT
// The profile-file engine: reading, in-place writing and saving, byte for byte.

#include "TestPaths.h"
#include "FileTestSupport.h"
#include "Exception.h"
#include "ProfileFile.h"
#include "SystemTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#ifndef Q_OS_WIN
#include <QLocalServer>
#endif
#include <QMap>
#include <QTemporaryDir>
#include <QTest>


using palinor::TProfileFile;

namespace {

// Writes small profile files to temporary folders, runs TProfileFile on them and compares values,
// errors and raw bytes. The constructor reads the file into memory, reads and writes then work on
// that content, and Save brings it to disk. Most tests are tables: the slot ending in _data fills
// the rows, and the slot it is named after runs once for each row. An object whose file could not
// be read still answers, with defaults, but its Save throws unless the file was simply missing.
QString fullPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The default handed to ReadString. No row holds it as a value, so a key that is not found can be
// told from one with an empty value.
const QString kMissing = QStringLiteral("<default>");

} // namespace

// Qt Test runs the private slots, calling a _data slot before the test it belongs to. The folder
// in m_dir lives as long as the object, so its files outlast a single row.
class TestProfileFile : public QObject {
    Q_OBJECT
private slots:
    void readString_data();
    void readString();
    void readInteger_data();
    void readInteger();
    void readingOrder_data();
    void readingOrder();
    void sections_data();
    void sections();
    void write_data();
    void write();
    void writeRejected_data();
    void writeRejected();
    void saveCreatesAndSkips();
    void saveAfterChangeOnDisk();
    void realFiles_data();
    void realFiles();
    void badFiles_data();
    void badFiles();
    void symlinkWrittenThrough();
    void readStatus_data();
    void readStatus();

private:
    QTemporaryDir m_dir;
    QString fileWith(const QByteArray &bytes, const QString &name = QStringLiteral("test.ini"));
};

// Puts the bytes into a file in the shared folder and returns its path. Rows reuse the same name,
// so the old file is removed first and each row starts from a new one.
QString TestProfileFile::fileWith(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    // QVERIFY leaves its function with a plain return, which does not fit one that returns a
    // string; qFatal ends the run instead.
    if (!writeBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestProfileFile::readString_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("lf") << QByteArray("[S]\na=1\nb=2\n") << "S" << "b" << "2";
    QTest::newRow("crlf") << QByteArray("[S]\r\na=1\r\nb=2\r\n") << "S" << "b" << "2";
    QTest::newRow("no final newline") << QByteArray("[S]\r\na=1\r\nb=2") << "S" << "b" << "2";
    QTest::newRow("names without case") << QByteArray("[TextColors]\nUser_1_Red=9\n") << "textcolors"
                                        << "USER_1_RED" << "9";
    // Names must match in full: neither a shorter nor a longer name than the one in the file finds
    // it.
    QTest::newRow("no prefix match of key") << QByteArray("[S]\nUser_1_Red=9\n") << "S" << "User_1" << kMissing;
    QTest::newRow("no prefix match of section") << QByteArray("[TextColors]\na=9\n") << "Text" << "a" << kMissing;
    QTest::newRow("longer key not matched") << QByteArray("[S]\na=9\n") << "S" << "ab" << kMissing;
    QTest::newRow("blanks in brackets") << QByteArray("[ \tS  ]\na=1\n") << "S" << "a" << "1";
    QTest::newRow("inner blanks of name kept") << QByteArray("[Text Colors]\na=1\n") << "Text Colors" << "a" << "1";
    QTest::newRow("header trailing text") << QByteArray("[S] ; note [T]\na=1\n") << "S" << "a" << "1";
    // The name ends at the first closing bracket, so "[S]T]" is section S and the rest of the line
    // is ignored.
    QTest::newRow("name ends at first bracket") << QByteArray("[S]T]\na=1\n") << "S" << "a" << "1";
    QTest::newRow("indented header") << QByteArray("  [S]\na=1\n") << "S" << "a" << "1";
    // With no closing bracket the name runs to the end of the line.
    QTest::newRow("header without close") << QByteArray("[S\na=1\n") << "S" << "a" << "1";
    QTest::newRow("blanks around key and value") << QByteArray("[S]\n \t a \t = \t x y \t \r\n") << "S" << "a"
                                                 << "x y";
    // Blanks are trimmed first and one pair of quotes is taken off after that, so blanks inside
    // the quotes survive.
    QTest::newRow("double quotes removed") << QByteArray("[S]\na= \" x \" \n") << "S" << "a" << " x ";
    QTest::newRow("single quotes removed") << QByteArray("[S]\na='x'\n") << "S" << "a" << "x";
    QTest::newRow("unmatched quotes kept") << QByteArray("[S]\na=\"x'\n") << "S" << "a" << "\"x'";
    // A pair needs two quote characters; a single one is the value itself.
    QTest::newRow("lone quote kept") << QByteArray("[S]\na=\"\n") << "S" << "a" << "\"";
    // Only the outer pair goes: two quotes on each side of x leave one on each side.
    QTest::newRow("only one pair removed") << QByteArray("[S]\na=\"\"x\"\"\n") << "S" << "a" << "\"x\"";
    QTest::newRow("semicolon after value is value") << QByteArray("[S]\na=1 ; red\n") << "S" << "a" << "1 ; red";
    QTest::newRow("comment line") << QByteArray("[S]\n;a=1\na=2\n") << "S" << "a" << "2";
    QTest::newRow("indented comment") << QByteArray("[S]\n  ; a=1\n") << "S" << "a" << kMissing;
    // Only a semicolon starts a comment, so a name may begin with a hash sign.
    QTest::newRow("hash is no comment") << QByteArray("[S]\n#a=1\n") << "S" << "#a" << "1";
    QTest::newRow("line without equals") << QByteArray("[S]\na\n") << "S" << "a" << kMissing;
    QTest::newRow("empty name is no key") << QByteArray("[S]\n = 1\n") << "S" << "" << kMissing;
    QTest::newRow("empty value is not default") << QByteArray("[S]\na=\n") << "S" << "a" << "";
    // The line is split at its first equals sign; later ones belong to the value.
    QTest::newRow("second equals in value") << QByteArray("[S]\na=b=c\n") << "S" << "a" << "b=c";
    // Keys above the first header belong to no section, so the empty section name does not find
    // them. The row with "[]" shows that a section with an empty name can be read.
    QTest::newRow("key before first header") << QByteArray("a=1\n[S]\nb=2\n") << "" << "a" << kMissing;
    QTest::newRow("key before header not in section") << QByteArray("a=1\n[S]\nb=2\n") << "S" << "a" << kMissing;
    QTest::newRow("empty section name") << QByteArray("a=1\n[]\na=2\n") << "" << "a" << "2";
    QTest::newRow("duplicate key first wins") << QByteArray("[S]\na=1\nA=2\n") << "S" << "a" << "1";
    // Only the first section of a name counts. The second one is not merged into it, so b is not
    // found although it stands in the file.
    QTest::newRow("duplicate section first wins") << QByteArray("[S]\na=1\n[s]\na=2\nb=3\n") << "S" << "b"
                                                  << kMissing;
    QTest::newRow("lookup stays in section") << QByteArray("[T]\na=1\n[S]\nb=2\n[U]\na=3\n") << "S" << "a"
                                             << kMissing;
    QTest::newRow("bom not in first line") << QByteArray("\xEF\xBB\xBF[S]\na=1\n") << "S" << "a" << "1";
    QTest::newRow("utf-8 value") << QByteArray("[S]\na=gr\xC3\xBC\xC3\x9F\n") << "S" << "a"
                                 << QString::fromUtf8("gr\xC3\xBC\xC3\x9F");
    // The bytes EF BB BF are a byte order mark only at the start of the file; inside a value they
    // are the character U+FEFF and stay.
    QTest::newRow("value starting with U+FEFF") << QByteArray("[S]\na=\xEF\xBB\xBFx\n") << "S" << "a"
                                               << QString(QChar(0xFEFF)) + u'x';
    // FC DF is not valid UTF-8, so the value is read as Latin-1 and gives the same text as the
    // UTF-8 row above.
    QTest::newRow("latin-1 value") << QByteArray("[S]\na=gr\xFC\xDF\n") << "S" << "a"
                                   << QString::fromUtf8("gr\xC3\xBC\xC3\x9F");
    // Case is ignored beyond ASCII too. The literal is split before "ber" because b and e are hex
    // digits and would be taken into the escape.
    QTest::newRow("non-ascii names without case")
        << QByteArray("[\xC3\x84rger]\n\xC3\x9C" "ber=1\n") << QString::fromUtf8("\xC3\xA4RGER")
        << QString::fromUtf8("\xC3\xBC" "BER") << "1";
    // A second CR before the line feed must not end up in the section name or the value.
    QTest::newRow("cr before crlf") << QByteArray("[S]\r\r\na=1\r\r\n") << "S" << "a" << "1";
    QTest::newRow("cr only") << QByteArray("[TextColors]\rUser_1_Red=10\r") << "TextColors" << "User_1_Red"
                             << "10";
    QTest::newRow("cr only two sections") << QByteArray("[Options]\rA=1\r[TextColors]\rUser_1_Red=10\r")
                                          << "TextColors" << "User_1_Red" << "10";
    // With CR as the only line ending, the second header must still be seen as a line of its own,
    // or A would be found under TextColors.
    QTest::newRow("cr only stays in section") << QByteArray("[Options]\rA=1\r[TextColors]\rB=2\r")
                                              << "TextColors" << "A" << kMissing;
    // The CR ends the line, so the value is x, and y is a line without an equals sign, which is
    // ignored.
    QTest::newRow("lone cr ends a value") << QByteArray("[S]\na=x\ry\n") << "S" << "a" << "x";
    QTest::newRow("cr only unterminated") << QByteArray("[S]\ra=1\rb=2") << "S" << "b" << "2";
    QTest::newRow("cr lf mixed") << QByteArray("[S]\ra=1\nb=2\r\nc=3\r") << "S" << "c" << "3";
    // A line of 200000 characters must not be cut or split, or the key after it would be lost.
    QTest::newRow("long line") << (QByteArray("[S]\na=") + QByteArray(200000, 'x') + "\nb=2") << "S" << "b"
                               << "2";
}

void TestProfileFile::readString()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const TProfileFile p(fileWith(file));
    QVERIFY(p.WasRead());
    QCOMPARE(p.ReadString(section, key, kMissing), expected);
    // Content gives the bytes as they were read, with byte order mark, line endings and invalid
    // UTF-8 intact; reading must not change them.
    QCOMPARE(p.Content(), file);
}

// Reads in file order take a shorter way than others; every order must give what a lookup of
// that one key in a fresh file gives.
void TestProfileFile::readingOrder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("keys");

    const QByteArray plain("[S]\na=1\nb=2\nc=3\n[T]\nd=4\n");
    QTest::newRow("in order") << plain << QStringList{"a", "b", "c", "d"};
    // Asking backwards means the next key line is never the one wanted, so the lookup has to start
    // over.
    QTest::newRow("backwards") << plain << QStringList{"c", "b", "a", "c"};
    QTest::newRow("same twice") << plain << QStringList{"a", "a", "b", "b"};
    // After a, the next key line is A=9, which matches the name A but is a repeat. The answer for
    // A must still be 1, from the first line.
    QTest::newRow("next line is a repeat") << QByteArray("[S]\na=1\nA=9\nb=2\nB=8\n")
                                           << QStringList{"a", "A", "b", "B", "a"};
    QTest::newRow("comments between") << QByteArray("[S]\na=1\n;b=7\n\n  ; x\nb=2\n") << QStringList{"a", "b"};
    // The line b=9 follows in the file but stands under a repeated header, so b is not found in S.
    QTest::newRow("next key past a repeated header")
        << QByteArray("[S]\na=1\n[s]\nb=9\n[S]\nb=8\n") << QStringList{"a", "b"};
    QTest::newRow("next key in another section") << QByteArray("[S]\na=1\n[T]\nb=9\n") << QStringList{"a", "b"};
    QTest::newRow("case of the next key") << QByteArray("[S]\nUser_1_Red=1\nuser_1_GREEN=2\n")
                                          << QStringList{"USER_1_RED", "User_1_Green"};
    // The third name is what the bytes C3 84 of the second become when read as Latin-1 and written
    // again as UTF-8. A lookup that decodes the names wrongly would take one line for the other.
    QTest::newRow("non-ascii next key") << QByteArray("[S]\na=1\n\xC3\x84=2\n\xC3\x83\xC2\x84=3\n")
                                        << QStringList{"a", QString::fromUtf8("\xC3\xA4"), "a",
                                                       QString::fromUtf8("\xC3\x83\xC2\x84")};
    QTest::newRow("blanks around the asked name") << plain << QStringList{"a", " b ", "\tc"};
}

void TestProfileFile::readingOrder()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, keys);
    const QString path = fileWith(file);
    // This object is kept for all the reads of the row, so whatever it remembers from one read can
    // affect the next.
    const TProfileFile p(path);
    for (const QString &key : keys) {
        // Each key is asked for in both sections by turns, so the reads also jump between S and T.
        for (const QString &section : {QStringLiteral("S"), QStringLiteral("T")}) {
            // A new object has no earlier reads to lean on, so its answer is the plain lookup to
            // compare with.
            const TProfileFile fresh(path);
            QCOMPARE(p.ReadString(section, key, kMissing), fresh.ReadString(section, key, kMissing));
        }
    }
}

// The whole value must be a number: an optional sign, then decimal digits, or hex digits after 0x,
// 0X or a dollar sign. Anything else, and a number out of range, gives the default.
void TestProfileFile::readInteger_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    // Must be the same number that readInteger passes as the default; no valid row gives it.
    const int def = -77;
    QTest::newRow("decimal") << QByteArray("128") << 128;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    // Leading zeros do not count towards the size of the number, so a limit on the number of
    // digits must skip them first.
    QTest::newRow("forty leading zeros") << QByteArray(40, '0') + "1" << 1;
    QTest::newRow("forty leading zeros hex") << "0x" + QByteArray(40, '0') + "fF" << 255;
    QTest::newRow("leading zeros then too big") << QByteArray(40, '0') + "2147483648" << def;
    QTest::newRow("plus") << QByteArray("+5") << 5;
    QTest::newRow("minus") << QByteArray("-5") << -5;
    QTest::newRow("0x") << QByteArray("0x80") << 128;
    QTest::newRow("0X") << QByteArray("0XfF") << 255;
    QTest::newRow("dollar") << QByteArray("$80") << 128;
    // The sign stands before the prefix: hex 10 is 16, so the result is -16.
    QTest::newRow("signed hex") << QByteArray("-$10") << -16;
    // Hex may fill all 32 bits and is taken as a bit pattern, so eight F digits give -1. The next
    // row needs a 33rd bit and gives the default.
    QTest::newRow("hex all ones") << QByteArray("0xFFFFFFFF") << -1;
    QTest::newRow("hex too big") << QByteArray("0x100000000") << def;
    QTest::newRow("max") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("above max") << QByteArray("2147483648") << def;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign would only be applied to it afterwards.
    QTest::newRow("min") << QByteArray("-2147483648") << int(-2147483647 - 1);
    QTest::newRow("below min") << QByteArray("-2147483649") << def;
    QTest::newRow("huge") << QByteArray("99999999999999999999999") << def;
    QTest::newRow("blanks around") << QByteArray("  12  ") << 12;
    // The quotes come off as in ReadString, before the digits are looked at.
    QTest::newRow("quoted") << QByteArray("\"128\"") << 128;
    QTest::newRow("empty") << QByteArray("") << def;
    QTest::newRow("letters") << QByteArray("abc") << def;
    QTest::newRow("trailing letters") << QByteArray("12a") << def;
    QTest::newRow("inner blank") << QByteArray("1 2") << def;
    QTest::newRow("sign only") << QByteArray("-") << def;
    QTest::newRow("0x only") << QByteArray("0x") << def;
    QTest::newRow("dollar only") << QByteArray("$") << def;
    QTest::newRow("hex digits without prefix") << QByteArray("ff") << def;
    QTest::newRow("double sign") << QByteArray("--1") << def;
    // The default comes back rather than the 1 before the point; a number is not read in part.
    QTest::newRow("fraction") << QByteArray("1.5") << def;
}

void TestProfileFile::readInteger()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    const TProfileFile p(fileWith("[S]\r\nk=" + value + "\r\n"));
    QCOMPARE(p.ReadInteger("S", "k", -77), expected);
    QCOMPARE(p.ReadInteger("S", "missing", -77), -77);
}

void TestProfileFile::sections_data()
{
    QTest::addColumn<QByteArray>("file");
    // A section exists only if its first occurrence has at least one key line; a bare header is
    // not enough.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("nonEmpty");

    QTest::newRow("no header") << QByteArray("[Other]\na=1\n") << false << QStringList() << 0;
    // Blank lines, comments and lines without an equals sign are no keys, so this section counts
    // as absent.
    QTest::newRow("header without keys")
        << QByteArray("[TextColors]\n\n; User_1_Red=1\njunk\n[Other]\na=1\n") << false << QStringList() << 0;
    QTest::newRow("header at end") << QByteArray("[Other]\na=1\n[TextColors]") << false << QStringList() << 0;
    // Keys with empty values are listed and make the section exist, but do not add to the count. A
    // value of just two quotes is empty as well.
    QTest::newRow("empty values") << QByteArray("[TextColors]\na=\nb=  \nc=\"\"\n") << true
                                  << QStringList{"a", "b", "c"} << 0;
    // Of Z, y, z and X, the third repeats the first, which leaves three names in the spelling of
    // their first line. X is empty, so the count is 2.
    QTest::newRow("file order, first spelling")
        << QByteArray("[textcolors]\nZ=1\ny=2\nz=3\nX=\n") << true << QStringList{"Z", "y", "X"} << 2;
    // The first a is empty, and its repeat with a value does not change that; only b is counted.
    QTest::newRow("first occurrence decides count")
        << QByteArray("[TextColors]\na=\nA=1\nb=2\n") << true << QStringList{"a", "b"} << 1;
    QTest::newRow("repeated section ignored")
        << QByteArray("[TextColors]\na=1\n[Other]\nb=1\n[TEXTCOLORS]\nc=1\n") << true << QStringList{"a"} << 1;
    // The empty first occurrence hides the later one, even though that one has a key.
    QTest::newRow("empty first occurrence")
        << QByteArray("[TextColors]\n[TextColors]\nc=1\n") << false << QStringList() << 0;
    QTest::newRow("keys before first header")
        << QByteArray("a=1\n[TextColors]\nb=1\n") << true << QStringList{"b"} << 1;
}

void TestProfileFile::sections()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, exists);
    QFETCH(QStringList, keys);
    QFETCH(int, nonEmpty);
    const TProfileFile p(fileWith(file));
    QCOMPARE(p.SectionExists("TextColors"), exists);
    QCOMPARE(p.ReadSection("TextColors"), keys);
    QCOMPARE(p.NonEmptyKeyCount("TextColors"), nonEmpty);
}

void TestProfileFile::write_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("writes");  // section, key, value, ...
    QTest::addColumn<QByteArray>("expected");

    // Only the value is replaced. The blanks on both sides of it stay, while "; x" goes, since
    // text after a value is part of it.
    QTest::newRow("replace value only")
        << QByteArray("[S]\r\n  a \t=  1 ; x  \r\nb=2\r\n") << QStringList{"S", "a", "5"}
        << QByteArray("[S]\r\n  a \t=  5  \r\nb=2\r\n");
    // The quotes around the old value are replaced along with it, and 5 needs none of its own.
    QTest::newRow("replace quoted value") << QByteArray("[S]\na=\"x\"\n") << QStringList{"S", "a", "5"}
                                          << QByteArray("[S]\na=5\n");
    QTest::newRow("fill empty value") << QByteArray("[S]\na= \nb=\n") << QStringList{"S", "a", "1", "S", "b", "2"}
                                      << QByteArray("[S]\na= 1\nb=2\n");
    // The new value is compared with the value as read, so an equal one leaves the line alone, and
    // the spelling of the names given does not matter.
    QTest::newRow("same value changes nothing") << QByteArray("[S]\na = 1 \n") << QStringList{"s", "A", "1"}
                                                << QByteArray("[S]\na = 1 \n");
    QTest::newRow("name spelling kept") << QByteArray("[TextColors]\nUser_1_Red=1\n")
                                        << QStringList{"textcolors", "user_1_red", "2"}
                                        << QByteArray("[TextColors]\nUser_1_Red=2\n");
    QTest::newRow("unterminated last line stays so")
        << QByteArray("[S]\r\na=1\r\n[T]\r\nb=1") << QStringList{"T", "b", "22"}
        << QByteArray("[S]\r\na=1\r\n[T]\r\nb=22");
    // A new key goes right after the last key line of its section, so the blank line and the
    // comment stay below it. By the second write b is the last key line, so c follows it.
    QTest::newRow("new key after last key line")
        << QByteArray("[S]\na=1\n\n; end of S\n[T]\nc=1\n") << QStringList{"S", "b", "2", "S", "c", "3"}
        << QByteArray("[S]\na=1\nb=2\nc=3\n\n; end of S\n[T]\nc=1\n");
    // The line without an equals sign is no key line; the last one is b=1, and n goes between it
    // and the comment.
    QTest::newRow("new key before trailing comment")
        << QByteArray("[S]\na=1\njunk\nb=1\n;c\n") << QStringList{"S", "n", "2"}
        << QByteArray("[S]\na=1\njunk\nb=1\nn=2\n;c\n");
    // With no key line in the section, the new key goes straight below the header.
    QTest::newRow("new key in header-only section")
        << QByteArray("[S] trailing\r\n\r\n[T]\r\nx=1\r\n") << QStringList{"S", "a", "1"}
        << QByteArray("[S] trailing\r\na=1\r\n\r\n[T]\r\nx=1\r\n");
    // The last line has no ending, so it must get one first, or the new key would run on from the
    // value 1. The new line is ended too.
    QTest::newRow("new key after unterminated last line")
        << QByteArray("[S]\r\na=1") << QStringList{"S", "b", "2"} << QByteArray("[S]\r\na=1\r\nb=2\r\n");
    // The line ending is copied from the line above: b follows a line ended by LF, c follows a
    // header ended by CRLF.
    QTest::newRow("new key takes ending of line before")
        << QByteArray("[S]\r\na=1\n[T]\r\n") << QStringList{"S", "b", "2", "T", "c", "3"}
        << QByteArray("[S]\r\na=1\nb=2\n[T]\r\nc=3\r\n");
    // A new section goes at the end of the file as it stands, without a blank line of its own.
    QTest::newRow("new section at end lf") << QByteArray("[S]\na=1\n\n") << QStringList{"T", "b", "2"}
                                           << QByteArray("[S]\na=1\n\n[T]\nb=2\n");
    QTest::newRow("new section at end crlf") << QByteArray("[S]\r\na=1\r\n") << QStringList{"T", "b", "2"}
                                             << QByteArray("[S]\r\na=1\r\n[T]\r\nb=2\r\n");
    QTest::newRow("new section after unterminated lf")
        << QByteArray("[S]\na=1") << QStringList{"T", "b", "2"} << QByteArray("[S]\na=1\n[T]\nb=2\n");
    // With no line to copy an ending from, CRLF is used. The second write must find the section
    // that the first one made.
    QTest::newRow("new section in empty file") << QByteArray() << QStringList{"T", "b", "2", "T", "c", "3"}
                                               << QByteArray("[T]\r\nb=2\r\nc=3\r\n");
    QTest::newRow("new section with bom only")
        << QByteArray("\xEF\xBB\xBF") << QStringList{"T", "b", "2"} << QByteArray("\xEF\xBB\xBF[T]\r\nb=2\r\n");
    QTest::newRow("bom kept") << QByteArray("\xEF\xBB\xBF[S]\na=1\n") << QStringList{"S", "a", "2"}
                              << QByteArray("\xEF\xBB\xBF[S]\na=2\n");
    QTest::newRow("duplicate key: first written")
        << QByteArray("[S]\na=1\nA=1\n") << QStringList{"S", "a", "2"} << QByteArray("[S]\na=2\nA=1\n");
    // The b in the repeated section is not seen, so the first S gets a key b of its own and the
    // other line stays as it is.
    QTest::newRow("duplicate section: first written")
        << QByteArray("[S]\na=1\n[T]\n[s]\nb=1\n") << QStringList{"S", "b", "2"}
        << QByteArray("[S]\na=1\nb=2\n[T]\n[s]\nb=1\n");
    QTest::newRow("keys before first header untouched")
        << QByteArray("a=1\n[S]\n") << QStringList{"S", "a", "2"} << QByteArray("a=1\n[S]\na=2\n");
    QTest::newRow("names given with blanks")
        << QByteArray("[S]\na=1\n") << QStringList{" S ", "\tb ", "2"} << QByteArray("[S]\na=1\nb=2\n");
    // These values would change when read back, since blanks are trimmed and a pair of quotes is
    // taken off. An extra pair of double quotes protects them, even around a value that has double
    // quotes already.
    QTest::newRow("value needing quotes")
        << QByteArray("[S]\na=1\n") << QStringList{"S", "a", " x ", "S", "b", "'y'", "S", "c", "\"z\""}
        << QByteArray("[S]\na=\" x \"\nb=\"'y'\"\nc=\"\"z\"\"\n");
    // The new value is written as UTF-8, although the old one was a Latin-1 byte.
    QTest::newRow("utf-8 written") << QByteArray("[S]\na=gr\xFC\n") << QStringList{"S", "a", QString::fromUtf8("\xC3\xBC")}
                                   << QByteArray("[S]\na=\xC3\xBC\n");
    QTest::newRow("cr only value")
        << QByteArray("[TextColors]\rUser_1_Red=10\r") << QStringList{"TextColors", "User_1_Red", "20"}
        << QByteArray("[TextColors]\rUser_1_Red=20\r");
    QTest::newRow("cr only two sections")
        << QByteArray("[Options]\rA=1\r[TextColors]\rUser_1_Red=10\r")
        << QStringList{"TextColors", "User_1_Red", "20"}
        << QByteArray("[Options]\rA=1\r[TextColors]\rUser_1_Red=20\r");
    // CR endings are copied like the others: they end the last line, which had none, and both
    // lines of the new section.
    QTest::newRow("cr only new key and section")
        << QByteArray("[Options]\rA=1\r[TextColors]\rUser_1_Red=10")
        << QStringList{"Options", "B", "2", "TextColors", "User_1_Green", "3", "New", "c", "4"}
        << QByteArray("[Options]\rA=1\rB=2\r[TextColors]\rUser_1_Red=10\rUser_1_Green=3\r[New]\rc=4\r");
    QTest::newRow("each line keeps its ending")
        << QByteArray("[S]\ra=1\r\nb=2\nc=3\r") << QStringList{"S", "a", "5", "S", "b", "6", "S", "c", "7"}
        << QByteArray("[S]\ra=5\r\nb=6\nc=7\r");
    QTest::newRow("new key after cr-ended line")
        << QByteArray("[S]\r\na=1\r[T]\r\n") << QStringList{"S", "b", "2"}
        << QByteArray("[S]\r\na=1\rb=2\r[T]\r\n");
    QTest::newRow("long lines kept")
        << (QByteArray("[S]\n;") + QByteArray(100000, 'c') + "\na=1\n") << QStringList{"S", "a", "2"}
        << (QByteArray("[S]\n;") + QByteArray(100000, 'c') + "\na=2\n");
}

void TestProfileFile::write()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, writes);
    QFETCH(QByteArray, expected);
    const QString path = fileWith(file);
    TProfileFile p(path);
    // Holds the value that must be read back for each name. A later write to the same name
    // replaces the earlier one.
    QMap<QString, QString> last;
    for (qsizetype i = 0; i + 2 < writes.size(); i += 3) {
        p.WriteString(writes[i], writes[i + 1], writes[i + 2]);
        // Names are trimmed and put in lower case because the engine matches them that way. A line
        // feed can join them, as no name may contain one, and it splits them again below.
        last[writes[i].trimmed().toLower() + QLatin1Char('\n') + writes[i + 1].trimmed().toLower()] = writes[i + 2];
    }
    QCOMPARE(p.Content(), expected);
    // Modified means that the content differs from what was read, so the row that writes an equal
    // value must leave it false.
    QCOMPARE(p.IsModified(), expected != file);
    p.Save();
    QCOMPARE(readBytes(path), expected);
    QVERIFY(!p.IsModified());

    // A new object reads the saved file, which shows that the quotes added for writing come off
    // again.
    const TProfileFile again(path);
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        const QStringList sk = it.key().split(QLatin1Char('\n'));
        QCOMPARE(again.ReadString(sk[0], sk[1], kMissing), it.value());
    }
}

// Each row would make a file that does not read back as written: a value broken over two lines, a
// name cut short at its equals sign or bracket, or a key taken for a header or comment.
void TestProfileFile::writeRejected_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("line break in value") << "S" << "a" << "x\ny";
    QTest::newRow("cr in value") << "S" << "a" << "x\ry";
    QTest::newRow("nul in value") << "S" << "a" << QString(QChar(0));
    QTest::newRow("equals in key") << "S" << "a=b" << "1";
    // The key is trimmed first, so two blanks are an empty name.
    QTest::newRow("empty key") << "S" << "  " << "1";
    QTest::newRow("key like header") << "S" << "[a" << "1";
    QTest::newRow("key like comment") << "S" << ";a" << "1";
    QTest::newRow("bracket in section") << "S]x" << "a" << "1";
    QTest::newRow("line break in section") << "S\nT" << "a" << "1";
}

void TestProfileFile::writeRejected()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray file("[S]\na=1\n");
    const QString path = fileWith(file);
    TProfileFile p(path);
    try {
        p.WriteString(section, key, value);
        // Reached only if the call above did not throw; QFAIL records the failure and returns.
        QFAIL("no error");
    } catch (const palinor::Exception &e) {
        // A refused write names the file but gives no reason after it, unlike the errors from Save
        // in badFiles.
        QCOMPARE(e.Message(), "Unable to write to " + fullPath(path));
    }
    // The check must come before any change: after a refused write the content and the modified
    // state are as before.
    QCOMPARE(p.Content(), file);
    QVERIFY(!p.IsModified());
}

void TestProfileFile::saveCreatesAndSkips()
{
    // A missing file is created with CRLF lines, and only when something was written.
    const QString path = m_dir.filePath("created.ini");
    QFile::remove(path);
    {
        TProfileFile p(path);
        QVERIFY(!p.WasRead());
        QVERIFY(!p.SectionExists("TextColors"));
        // Nothing was written yet, so this Save must not leave an empty file behind.
        p.Save();
        QVERIFY(!QFileInfo::exists(path));
        p.WriteInteger("TextColors", "User_1_Red", 255);
        p.WriteInteger("TextColors", "User_1_Green", 0);
        p.Save();
    }
    QCOMPARE(readBytes(path), QByteArray("[TextColors]\r\nUser_1_Red=255\r\nUser_1_Green=0\r\n"));

    // Writing what is there already does not touch the file.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // A time three days back makes a rewrite visible, since any write would set the time to
        // now.
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    TProfileFile p(path);
    // 0xFF is 255, the value already in the file, and the names differ only in case, so nothing
    // changes.
    p.WriteInteger("TEXTCOLORS", "user_1_red", 0xFF);
    // A change to 1 and back to 255 also counts as unmodified. The state goes by the content, not
    // by whether some write took place.
    p.WriteInteger("TextColors", "User_1_Red", 1);
    p.WriteInteger("TextColors", "User_1_Red", 255);
    QVERIFY(!p.IsModified());
    p.Save();
    // Whole seconds are compared, as a file system may keep the time less exactly than it was set.
    QCOMPARE(QFileInfo(path).lastModified().toUTC().toSecsSinceEpoch(), old.toSecsSinceEpoch());
}

void TestProfileFile::saveAfterChangeOnDisk()
{
    // The object never re-reads: Save writes what was read plus the writes (last writer wins).
    const QString path = fileWith("[S]\na=1\nb=1\n");
    TProfileFile p(path);
    // The file changes after the object has read it. Both b=9 and the new key c are lost on Save,
    // which puts back b=1 from memory.
    QVERIFY(writeBytes(path, "[S]\na=1\nb=9\nc=9\n"));
    p.WriteInteger("S", "a", 2);
    p.Save();
    QCOMPARE(readBytes(path), QByteArray("[S]\na=2\nb=1\n"));
}

void TestProfileFile::realFiles_data()
{
    QTest::addColumn<QString>("source");
    const QDir dir(QStringLiteral(PALINOR_REAL_FIXTURES "/eqclient"));
    const QStringList names = dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    // Without fixtures there is one row with an empty path, which realFiles fails with a message
    // of its own.
    if (names.isEmpty())
        QTest::newRow("no fixtures") << QString();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestProfileFile::realFiles()
{
    QFETCH(QString, source);
    QVERIFY2(!source.isEmpty(), "no real eqclient.ini files found");
    const QByteArray original = readBytes(source);
    const QString path = m_dir.filePath(QFileInfo(source).fileName());
    QFile::remove(path);
    // The test works on a copy, so the fixtures themselves are not written.
    QVERIFY(writeBytes(path, original));
    // A single CRLF in the file makes this the ending expected for lines that are added.
    const QByteArray eol = original.contains("\r\n") ? "\r\n" : "\n";
    const QString tc = QStringLiteral("TextColors");

    TProfileFile p(path);
    QCOMPARE(p.Content(), original);
    const QStringList keys = p.ReadSection(tc);
    // A fixture without the section is known by the start of its file name. There the section must
    // be added at the very end of the file.
    if (QFileInfo(source).fileName().startsWith(QLatin1String("no-textcolors"))) {
        QVERIFY(!p.SectionExists(tc));
        QVERIFY(keys.isEmpty());
        p.WriteInteger(tc, "User_1_Red", 0);
        p.Save();
        QCOMPARE(readBytes(path), original + "[TextColors]" + eol + "User_1_Red=0" + eol);
        return;
    }

    QVERIFY(p.SectionExists(tc));
    QCOMPARE(p.NonEmptyKeyCount(tc), keys.size());
    // A slot has three keys, one for each channel, and at least 34 slots are expected, which makes
    // 102 keys or more.
    QVERIFY(keys.size() >= 3 * 34 && keys.size() % 3 == 0);
    const int slotCount = int(keys.size() / 3);
    QList<int> values;
    static const char *const channels[] = {"Red", "Green", "Blue"};
    for (int n = 1; n <= slotCount; ++n) {
        for (const char *channel : channels) {
            const QString key = QStringLiteral("User_%1_%2").arg(n).arg(QLatin1String(channel));
            // One value is added for each key, so the size of the list is the index of the next
            // key: for User_2_Green it is 4. This also checks that ReadSection keeps the file's
            // order.
            QCOMPARE(keys[values.size()], key);
            const int v = p.ReadInteger(tc, key, -1);
            QVERIFY2(v >= 0 && v <= 255, qPrintable(key));
            values.append(v);
        }
    }

    // Rewriting every key with its own value leaves the file as it was, also through a change.
    for (int i = 0; i < values.size(); ++i)
        p.WriteInteger(tc, keys[i], values[i] ^ 1);
    // Flipping the lowest bit changes each value and keeps it within 0 to 255: 254 becomes 255,
    // and 255 becomes 254.
    QVERIFY(p.IsModified());
    for (int i = 0; i < values.size(); ++i)
        p.WriteInteger(tc, keys[i], values[i]);
    // The numbers may change their length on the way, as from 9 to 8 or 99 to 98, but writing the
    // old values must give back the same bytes.
    QCOMPARE(p.Content(), original);
    p.Save();
    QCOMPARE(readBytes(path), original);

    // A change rewrites one line; a new slot key lands after the section's last key line.
    TProfileFile q(path);
    // Differs from the old value and stays in range: 255 becomes 0.
    const int red = (values[0] + 1) % 256;
    q.WriteInteger(tc, "User_1_Red", red);
    q.WriteInteger(tc, QStringLiteral("User_%1_Red").arg(slotCount + 1), 7);
    q.Save();
    QByteArray expected = original;
    // The line feed in front keeps a longer name with the same ending from matching, and the line
    // ending keeps the value 1 from matching 10.
    const QByteArray oldLine = "\nUser_1_Red=" + QByteArray::number(values[0]) + eol;
    const qsizetype at = expected.indexOf(oldLine);
    QVERIFY(at > 0);
    expected.replace(at, oldLine.size(), "\nUser_1_Red=" + QByteArray::number(red) + eol);
    const QByteArray lastLine = "\n" + keys.last().toLatin1() + "=" + QByteArray::number(values.last()) + eol;
    const qsizetype end = expected.indexOf(lastLine) + lastLine.size();
    // If the line is not found, indexOf gives -1 and end is one less than the line's length, so
    // this check fails.
    QVERIFY(end > lastLine.size());
    expected.insert(end, "User_" + QByteArray::number(slotCount + 1) + "_Red=7" + eol);
    QCOMPARE(readBytes(path), expected);
    const TProfileFile r(path);
    QCOMPARE(r.ReadInteger(tc, "User_1_Red", -1), red);
    // The changed key was there already; only the key of the new slot adds to the count.
    QCOMPARE(r.NonEmptyKeyCount(tc), keys.size() + 1);
}

void TestProfileFile::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // after "Unable to write to <path>: ", before the next step
    const QString notRead = QStringLiteral("the file could not be read as a settings file, so it is not written over");
    QTest::newRow("read-only file") << "readonly" << "the file is read-only";
    QTest::newRow("folder without write permission") << "lockedfolder"
                                                     << "you have no permission to make files in its folder";
    QTest::newRow("directory") << "directory" << "the name belongs to a folder or to something else that is not a file";
    QTest::newRow("binary") << "binary" << notRead;
    QTest::newRow("huge") << "huge" << "the file is larger than 16 MB";
    QTest::newRow("unreadable") << "unreadable" << notRead;
}

void TestProfileFile::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Root passes over permission bits, so the rows that depend on them are skipped for it.
    const bool root = runsAsRoot();
    const QByteArray text("[TextColors]\r\nUser_1_Red=1\r\n");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath("eqclient.ini");
    // Tells whether loading must work. The read-only file and the locked folder can be read, and
    // only Save fails for them.
    bool readable = false;
    if (kind == "readonly") {
        // Nobody may write it: not even root replaces it.
        QVERIFY(writeBytes(path, text));
        // Taking away the write bit alone must make Save refuse, even where the folder would let
        // the file be replaced.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        readable = true;
    } else if (kind == "lockedfolder") {
        SKIP_ON_WINDOWS(NO_PERMISSION_BITS_ON_WINDOWS);
        if (root)
            QSKIP("permission bits do not stop root");
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        path = dir.filePath("locked/eqclient.ini");
        QVERIFY(writeBytes(path, text));
        // Read and execute let the file in the folder be opened, but without the write bit no new
        // file can be made there.
        QVERIFY(QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        readable = true;
    } else if (kind == "directory") {
        QVERIFY(QDir(dir.path()).mkdir("eqclient.ini"));
    } else if (kind == "binary") {
        // The length is given because the literal starts with a NUL and would otherwise count as
        // empty.
        QVERIFY(writeBytes(path, text + QByteArray("\0\x01\x02", 3) + text));
    } else if (kind == "huge") {
        QByteArray big = text;
        const QByteArray filler = "; padding padding padding padding padding padding padding\r\n";
        // Room for one more filler line, since the last round may go past the 50 MB.
        big.reserve(50 * 1024 * 1024 + filler.size());
        while (big.size() < 50 * 1024 * 1024)
            big += filler;
        QVERIFY(writeBytes(path, big));
    } else if (kind == "unreadable") {
        SKIP_ON_WINDOWS(NO_PERMISSION_BITS_ON_WINDOWS);
        if (root)
            QSKIP("permission bits do not stop root");
        QVERIFY(writeBytes(path, text));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    // A folder has no bytes to read and the unreadable file does not give them up, so both are
    // checked in their own way below.
    const QByteArray before = QFileInfo(path).isFile() && kind != "unreadable" ? readBytes(path) : QByteArray();

    TProfileFile p(path);
    QCOMPARE(p.SectionExists("TextColors"), readable);
    QCOMPARE(p.ReadInteger("TextColors", "User_1_Red", -1), readable ? 1 : -1);
    // The write is accepted in memory even when nothing was read; the refusal comes from Save.
    p.WriteInteger("TextColors", "User_1_Red", 200);
    try {
        p.Save();
        QFAIL("no error");
    } catch (const palinor::Exception &e) {
        // The reason, then what the user can do about it.
        const QString said = "Unable to write to " + fullPath(path) + ": " + reason + ". ";
        // The message must go on after the reason, so the size is checked as well as the start.
        QVERIFY2(e.Message().startsWith(said) && e.Message().size() > said.size(), qPrintable(e.Message()));
    }
    if (kind == "directory") {
        QVERIFY(QFileInfo(path).isDir());
    } else if (kind == "unreadable") {
        // The right to read is given back first, so that the bytes can be compared.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readBytes(path), text);
    } else {
        QCOMPARE(readBytes(path), before);
    }
    // The file or folder itself must be the only entry: a failed Save leaves no temporary file
    // behind, not even a hidden one.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
    // The folder must be writable again, or QTemporaryDir could not remove the file in the locked
    // one.
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestProfileFile::symlinkWrittenThrough()
{
    SKIP_ON_WINDOWS(NO_LINKS_ON_WINDOWS);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("real.ini");
    const QString link = dir.filePath("eqclient.ini");
    QVERIFY(writeBytes(target, "[TextColors]\nUser_1_Red=1\n"));
    // Reading by the group is set so that a file newly made with other permissions would be
    // noticed.
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(target, perms));
    QVERIFY(QFile::link(target, link));

    TProfileFile p(link);
    QCOMPARE(p.ReadInteger("TextColors", "User_1_Red", -1), 1);
    p.WriteInteger("TextColors", "User_1_Red", 2);
    p.Save();
    // Save must change the target and leave the link in place; replacing the link with a file
    // would leave real.ini with the old value.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(readBytes(target), QByteArray("[TextColors]\nUser_1_Red=2\n"));
    // Qt also reports what the current user may do. Those two flags are not part of what was set,
    // so they are masked out.
    QCOMPARE(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), perms);
}

void TestProfileFile::readStatus_data()
{
    using S = TProfileFile::TReadStatus;
    QTest::addColumn<QString>("kind");
    // What the bytes mean depends on the kind: for "file" and "unreadable" they are the contents,
    // for "sparse" the size of the file in decimal.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<S>("status");
    const QByteArray text("[TextColors]\r\nUser_1_Red=1\r\n");
    QTest::newRow("text") << "file" << text << S::Read;
    QTest::newRow("empty") << "file" << QByteArray() << S::Read;
    QTest::newRow("utf-8 bom") << "file" << "\xEF\xBB\xBF" + text << S::Read;
    QTest::newRow("cr only") << "file" << QByteArray("[TextColors]\rUser_1_Red=1\r") << S::Read;
    QTest::newRow("missing") << "missing" << QByteArray() << S::Missing;
    // A link to a name that does not exist counts as a missing file, not as something that is not
    // a file.
    QTest::newRow("dangling link") << "dangling" << QByteArray() << S::Missing;
    QTest::newRow("folder") << "folder" << QByteArray() << S::NotAFile;
    QTest::newRow("fifo") << "fifo" << QByteArray() << S::NotAFile;
    QTest::newRow("link to fifo") << "fifolink" << QByteArray() << S::NotAFile;
    QTest::newRow("socket") << "socket" << QByteArray() << S::NotAFile;
    QTest::newRow("device") << "device" << QByteArray() << S::NotAFile;
    QTest::newRow("unreadable") << "unreadable" << text << S::NoAccess;
    QTest::newRow("over the limit") << "sparse" << QByteArray::number(TProfileFile::MaxFileSize + 1) << S::TooLarge;
    // A file of exactly the limit is still read; it fails only for its contents, which are all
    // zeros.
    QTest::newRow("at the limit, zeros") << "sparse" << QByteArray::number(TProfileFile::MaxFileSize) << S::Binary;
    // The lengths are given because these literals contain NULs, at which a plain conversion would
    // stop.
    QTest::newRow("utf-16le bom") << "file" << QByteArray("\xFF\xFE[\0S\0]\0", 8) << S::Utf16;
    QTest::newRow("utf-16be bom") << "file" << QByteArray("\xFE\xFF\0[\0S\0]", 8) << S::Utf16;
    // The byte order mark is enough by itself: A2 30 has no NUL that could give the encoding away.
    QTest::newRow("utf-16le bom without nul") << "file" << QByteArray("\xFF\xFE\xA2\x30") << S::Utf16;
    // Without a mark, a NUL in every second byte shows the encoding, and whether it comes after or
    // before the letter does not change the status.
    QTest::newRow("utf-16le without bom") << "file" << QByteArray("[\0S\0]\0", 6) << S::Utf16;
    QTest::newRow("utf-16be without bom") << "file" << QByteArray("\0[\0S\0]", 6) << S::Utf16;
    // One NUL between two stretches of plain text is binary, not UTF-16.
    QTest::newRow("nul inside text") << "file" << text + QByteArray("\0", 1) + text << S::Binary;
    // FF FE is a byte order mark only at the start of the file; here the two bytes are Latin-1
    // letters in a value.
    QTest::newRow("latin-1 text") << "file" << QByteArray("[S]\na=\xFF\xFE\n") << S::Read;
}

void TestProfileFile::readStatus()
{
    // Why a file was not read, without opening what is not a regular file (a pipe would wait for a
    // writer); such a file is never written over.
    using S = TProfileFile::TReadStatus;
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(S, status);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath("eqclient.ini");
#ifndef Q_OS_WIN
    // Declared out here because the server removes its socket when it is destroyed, and the socket
    // must still exist when the profile file is opened.
    QLocalServer server;
#endif
    if (kind == "file" || kind == "unreadable") {
        QVERIFY(writeBytes(path, bytes));
        if (kind == "unreadable") {
            SKIP_ON_WINDOWS(NO_PERMISSION_BITS_ON_WINDOWS);
            if (runsAsRoot())
                QSKIP("permission bits do not stop root");
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
    } else if (kind == "dangling") {
        SKIP_ON_WINDOWS(NO_LINKS_ON_WINDOWS);
        // The target gone.ini is never made, so the link leads nowhere.
        QVERIFY(QFile::link(dir.filePath("gone.ini"), path));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("eqclient.ini"));
    } else if (kind == "fifo" || kind == "fifolink") {
        SKIP_ON_WINDOWS(NO_FIFOS_ON_WINDOWS);
        const QString fifo = dir.filePath("fifo");
        QVERIFY(makeFifo(fifo));
        // For "fifolink" the path is a link to the pipe, so the check must look at what the link
        // leads to.
        if (kind == "fifo")
            path = fifo;
        else
            QVERIFY(QFile::link(fifo, path));
    } else if (kind == "socket") {
#ifdef Q_OS_WIN
        QSKIP("Windows has no local sockets among the files of a folder");
#else
        QVERIFY(server.listen(path));
#endif
    } else if (kind == "device") {
#ifdef Q_OS_WIN
        path = QStringLiteral("\\\\.\\NUL");
#else
        path = QStringLiteral("/dev/null");
#endif
    } else if (kind == "sparse") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Growing the file by resize fills it with zeros, without the test having to write them.
        QVERIFY(f.resize(bytes.toLongLong()));
    }

    TProfileFile p(path);
    QCOMPARE(p.ReadStatus(), status);
    // WasRead is true for the status Read alone, even when the file is empty.
    QCOMPARE(p.WasRead(), status == S::Read);
    if (status == S::Read) {
        QCOMPARE(p.Content(), bytes);
        return;
    }
    // Nothing of a rejected file is kept, so later reads see an empty file and give defaults.
    QVERIFY(p.Content().isEmpty());
    QVERIFY(!p.SectionExists("TextColors"));
    // Save would rightly create a missing file, and the test does not try to write to a system
    // device, so neither goes on to the check below.
    if (status == S::Missing || kind == "device")
        return;
    p.WriteInteger("TextColors", "User_1_Red", 2);
    // For all other kinds Save must throw and not replace what is there.
    QVERIFY_THROWS_EXCEPTION(palinor::Exception, p.Save());
    // Only ordinary files whose bytes the test wrote and can still read are compared.
    if (kind == "file")
        QCOMPARE(readBytes(path), bytes);
}

QTEST_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
