// SPDX-License-Identifier: MIT
// Texts, character sets, telephone numbers, keys and object helpers of ORVUtils.

#include "ORVListItems.h"
#include "ORVUtils.h"
#include "ScriptedModalHost.h"

#include <QTest>

// Checks free functions that cut, filter, pad and format strings, classify key codes, look up
// properties and read list items. Qt Test runs a slot that has a _data partner once per row of
// that table, and the other slots hold their cases inline. The class has no fields, so slots share
// no state and can run alone. The list item tests construct a scripted modal host before the
// calls, so that message boxes raised by bad entries are recorded and answered without a user.
class TestOrvUtilsText : public QObject {
    Q_OBJECT
private slots:
    void cutStr_data();
    void cutStr();
    void cutField_data();
    void cutField();
    void deletedStr_data();
    void deletedStr();
    void charSets();
    void reverse();
    void padZeros_data();
    void padZeros();
    void strInList();
    void schemeEntryName();
    void formatPhone_data();
    void formatPhone();
    void phoneDigits_data();
    void phoneDigits();
    void isTextKey();
    void findPropInfo_data();
    void findPropInfo();
    void safeListItem();
    void safeListItemVariants();
};

// Copy/Delete conventions: a position below 1 copies from 1 but deletes nothing.
void TestOrvUtilsText::cutStr_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("left");
    // Positions count from 1: index 2 and count 3 take b, c and d, so "bcd" is returned and "aef"
    // stays behind.
    QTest::newRow("middle") << "abcdef" << 2 << 3 << "bcd" << "aef";
    QTest::newRow("count past end") << "abcdef" << 5 << 10 << "ef" << "abcd";
    QTest::newRow("index 0 copies, deletes nothing") << "abcdef" << 0 << 2 << "ab" << "abcdef";
    QTest::newRow("negative index") << "abcdef" << -3 << 1 << "a" << "abcdef";
    QTest::newRow("index past end") << "abc" << 4 << 1 << "" << "abc";
    QTest::newRow("count 0") << "abc" << 1 << 0 << "" << "abc";
    QTest::newRow("negative count") << "abc" << 1 << -1 << "" << "abc";
    QTest::newRow("last character") << "abc" << 3 << 1 << "c" << "ab";
    QTest::newRow("empty") << "" << 1 << 1 << "" << "";
}

void TestOrvUtilsText::cutStr()
{
    QFETCH(QString, s);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, result);
    QFETCH(QString, left);
    // CutStr changes s in place, so the call must come before the comparison with left; the two
    // checks together catch a copy and a deletion that disagree.
    QCOMPARE(CutStr(s, index, count), result);
    QCOMPARE(s, left);
}

void TestOrvUtilsText::cutField_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("left");
    // The count includes the terminator: 3 from position 1 removes "12/", yet the returned field
    // is one shorter, "12".
    QTest::newRow("month of a date") << "12/31/99" << 1 << 3 << "12" << "31/99";
    // No terminator follows the last field. Two characters are copied from position 7, and the
    // deletion of three stops at the end of the string.
    QTest::newRow("field to the end") << "12/31/99" << 7 << 3 << "99" << "12/31/";
    QTest::newRow("count 1: empty field, terminator taken") << "/x" << 1 << 1 << "" << "x";
    QTest::newRow("count 0") << "abc" << 1 << 0 << "" << "abc";
}

void TestOrvUtilsText::cutField()
{
    QFETCH(QString, s);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, result);
    QFETCH(QString, left);
    QCOMPARE(CutField(s, index, count), result);
    QCOMPARE(s, left);
}

void TestOrvUtilsText::deletedStr_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("result");
    QTest::newRow("middle") << "abcdef" << 3 << 2 << "abef";
    QTest::newRow("past end") << "abc" << 2 << 99 << "a";
    QTest::newRow("index 0") << "abc" << 0 << 2 << "abc";
    QTest::newRow("index after end") << "abc" << 4 << 1 << "abc";
}

void TestOrvUtilsText::deletedStr()
{
    QFETCH(QString, s);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, result);
    // The copy proves that DeletedStr leaves the caller's string alone, unlike CutStr, which
    // shortens it.
    const QString before = s;
    QCOMPARE(DeletedStr(s, index, count), result);
    QCOMPARE(s, before);
}

void TestOrvUtilsText::charSets()
{
    const TCharSet digits = CharRange(u'0', u'9');
    QCOMPARE(KeepChars(QStringLiteral("(555) 123-4567 x"), digits), QStringLiteral("5551234567"));
    QCOMPARE(KeepChars(QString(), digits), QString());

    // Members come out once each, ascending by code; codes above 255 are never members.
    const TCharSet set = StrToCharSet(QStringLiteral("cabba\u00e9\u20ac"));
    // Seven characters go in; the repeated a and b collapse and the euro sign drops out, leaving
    // a, b, c and é. Cutting its code 0x20AC down to 0xAC would give a fifth member.
    QCOMPARE(int(set.count()), 4);
    QCOMPARE(CharSetToStr(set), QStringLiteral("abc\u00e9"));
    QCOMPARE(KeepChars(QStringLiteral("\u20acab"), StrToCharSet(QStringLiteral("\u20acb"))),
             QStringLiteral("b"));
    QVERIFY(StrToCharSet(QString()).none());
    QCOMPARE(CharSetToStr(TCharSet()), QString());

    // The range is clipped to the 256 codes a set can hold, so an upper bound of 0xFFFF gives a
    // full set.
    const TCharSet all = CharRange(0, 0xFFFF);
    QCOMPARE(int(all.count()), 256);
    const QString allText = CharSetToStr(all);
    QCOMPARE(allText.size(), 256);
    QCOMPARE(allText.front().unicode(), u'\0');
    QCOMPARE(allText.back().unicode(), char16_t(255));
}

void TestOrvUtilsText::reverse()
{
    QString s = QStringLiteral("abc");
    ReverseStr(s);
    QCOMPARE(s, QStringLiteral("cba"));
    const QString t = QStringLiteral("12 3");
    QCOMPARE(ReversedStr(t), QStringLiteral("3 21"));
    QCOMPARE(t, QStringLiteral("12 3"));
    QCOMPARE(ReversedStr(QString()), QString());
}

void TestOrvUtilsText::padZeros_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("short") << "12" << 5 << "00012" << "12000";
    // Spaces and control characters at both ends are stripped before padding: the tab, the blanks
    // and \x01 go, leaving "12", which two zeros bring to length 4.
    QTest::newRow("trimmed first") << "\t 12\x01 " << 4 << "0012" << "1200";
    QTest::newRow("long enough") << "123456" << 3 << "123456" << "123456";
    QTest::newRow("empty") << "" << 3 << "000" << "000";
    QTest::newRow("len 0") << " 7 " << 0 << "7" << "7";
}

void TestOrvUtilsText::padZeros()
{
    QFETCH(QString, s);
    QFETCH(int, len);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QCOMPARE(PadZerosLeft(s, len), left);
    // Both calls get the same s. Had the first padded it in place, "12" with len 5 would give
    // "00012" here rather than "12000".
    QCOMPARE(PadZerosRight(s, len), right);
}

void TestOrvUtilsText::strInList()
{
    const QStringList list = {QStringLiteral("Mr."), QStringLiteral("Dr."), QString()};
    QVERIFY(StrInList(QStringLiteral("Dr."), list));
    // Whole entries are compared, case included, so neither "dr." nor the prefix "Dr" matches
    // "Dr.".
    QVERIFY(!StrInList(QStringLiteral("dr."), list));
    QVERIFY(!StrInList(QStringLiteral("Dr"), list));
    QVERIFY(StrInList(QString(), list));
    QVERIFY(!StrInList(QStringLiteral("x"), QStringList()));
}

void TestOrvUtilsText::schemeEntryName()
{
    QCOMPARE(SchemeEntryName(0), QStringLiteral("Focused"));
    QCOMPARE(SchemeEntryName(1), QStringLiteral("Selected"));
    QCOMPARE(SchemeEntryName(2), QStringLiteral("FlyOver"));
    QCOMPARE(SchemeEntryName(3), QStringLiteral("MsgBox"));
    QCOMPARE(SchemeEntryName(4), QString());
    QCOMPARE(SchemeEntryName(-1), QString());
}

void TestOrvUtilsText::formatPhone_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "000-0000";
    QTest::newRow("no digits") << "call me" << "000-0000";
    QTest::newRow("seven digits") << "5551234" << "555-1234";
    QTest::newRow("short, zero-padded") << "1234" << "000-1234";
    QTest::newRow("ten digits") << "555-123-4567" << "(555) 123-4567";
    // Leading zeros carry no weight: 0005551234 becomes 5551234, which takes the seven-digit form
    // despite its ten digits.
    QTest::newRow("leading zeros dropped") << "0005551234" << "555-1234";
    // Above seven digits the number is padded to ten: 12345678 becomes 0012345678, hence the 001
    // in brackets.
    QTest::newRow("eight digits") << "12345678" << "(001) 234-5678";
    QTest::newRow("ten million: no longer seven") << "10000000" << "(001) 000-0000";
    // The form is chosen by value, not by length: these are eight digits, but 9999999 is one below
    // the limit of 10000000.
    QTest::newRow("just below ten million") << "09999999" << "999-9999";
    QTest::newRow("eleven digits") << "15551234567" << "1 (555) 123-4567";
    // The last ten digits fill the pattern and the rest goes in front: 4420794609581 splits into
    // 442 and 0794609581.
    QTest::newRow("thirteen digits") << "+44 20 7946 0958 1" << "442 (079) 460-9581";
    QTest::newRow("punctuation ignored") << "(555) 123 4567" << "(555) 123-4567";
}

void TestOrvUtilsText::formatPhone()
{
    QFETCH(QString, s);
    QFETCH(QString, expected);
    QCOMPARE(FormatPhone(s), expected);
}

void TestOrvUtilsText::phoneDigits_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("expected");
    // FormatPhone keeps extra leading digits, but PhoneDigits drops them: 15551234567 loses its
    // first 1.
    QTest::newRow("eleven digits: last ten") << "1-555-123-4567" << "5551234567";
    QTest::newRow("short: padded") << "123" << "0000000123";
    QTest::newRow("none") << "" << "0000000000";
    QTest::newRow("formatted") << "(555) 123-4567" << "5551234567";
}

void TestOrvUtilsText::phoneDigits()
{
    QFETCH(QString, s);
    QFETCH(QString, expected);
    QCOMPARE(PhoneDigits(s), expected);
}

void TestOrvUtilsText::isTextKey()
{
    // Collects the 64 accepted codes. The loop at the end tries all 16-bit values, so a wrongly
    // accepted key fails just like a missing one.
    QList<int> expected;
    for (int k = 0x30; k <= 0x39; ++k)
        expected << k;
    for (int k = 0x41; k <= 0x5A; ++k)
        expected << k;
    for (int k = 0x60; k <= 0x6F; ++k)
        if (k != 0x6C)
            expected << k;
    for (int k = 0xBA; k <= 0xC0; ++k)
        expected << k;
    for (int k = 0xDB; k <= 0xDE; ++k)
        expected << k;
    expected << 0x20 << 0x09;
    // The counter is an int because a quint16 would wrap from 0xFFFF to 0 and the loop would never
    // end. The failure text gives the key in hexadecimal.
    for (int key = 0; key <= 0xFFFF; ++key)
        QVERIFY2(IsTextKey(quint16(key)) == expected.contains(key),
                 qPrintable(QString::number(key, 16)));
}

namespace {

// Gives the lookup a target with known properties. Q_OBJECT in a source file needs the moc output
// included at its end, otherwise the meta-object is not defined.
class TPropHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString AppName READ AppName CONSTANT)
    Q_PROPERTY(int Count READ Count CONSTANT)
public:
    QString AppName() const { return QStringLiteral("Holder"); }
    int Count() const { return 3; }
};

} // namespace

void TestOrvUtilsText::findPropInfo_data()
{
    QTest::addColumn<QString>("name");
    // An empty value means that no property is expected; otherwise this is the name as declared,
    // which may differ in case from the one asked for.
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << "AppName" << "AppName";
    QTest::newRow("other case") << "APPNAME" << "AppName";
    QTest::newRow("lower case") << "count" << "Count";
    QTest::newRow("inherited") << "OBJECTNAME" << "objectName";
    QTest::newRow("absent") << "Missing" << "";
    QTest::newRow("prefix is not a match") << "App" << "";
    QTest::newRow("empty") << "" << "";
}

void TestOrvUtilsText::findPropInfo()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    TPropHolder holder;
    const QMetaProperty p = FindPropInfo(&holder, name);
    QCOMPARE(p.isValid(), !found.isEmpty());
    if (p.isValid())
        QCOMPARE(QString::fromLatin1(p.name()), found);
    QVERIFY(!FindPropInfo(nullptr, QStringLiteral("AppName")).isValid());
}

void TestOrvUtilsText::safeListItem()
{
    TScriptedModalHost host;
    host.MessageAnswers = {QMessageBox::Ok, QMessageBox::Ok};
    const QList<TColor> colors = {clRed, clBlue, clLime};
    QCOMPARE(SafeListItem(colors, 1), clBlue);
    QVERIFY(host.Messages.isEmpty());

    // Valid indexes are 0 to 2. Index 5 shows the error and still returns a value, one with all 32
    // bits set.
    QCOMPARE(SafeListItem(colors, 5), TColor(0xFFFFFFFF));
    QCOMPARE(host.Messages.size(), 1);
    QCOMPARE(host.Messages[0].Text, QStringLiteral("5 is an invalid index on the list of objects."));
    QCOMPARE(host.Messages[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // For a pointer list the fallback has all bits set as well. It is not null, so a null test
    // will not catch it and it must not be dereferenced.
    int a = 1;
    const QList<int *> pointers = {&a};
    QCOMPARE(quintptr(SafeListItem(pointers, -1)), ~quintptr(0));
    QCOMPARE(host.Messages.size(), 2);
    QCOMPARE(host.Messages[1].Text,
             QStringLiteral("-1 is an invalid index on the list of objects."));
    QVERIFY(host.Unexpected.isEmpty());
}

void TestOrvUtilsText::safeListItemVariants()
{
    TScriptedModalHost host;
    host.MessageAnswers = {QMessageBox::Ok, QMessageBox::Ok};
    const QVariantList list = {QVariant(7), QVariant(QStringLiteral("x")), QVariant(clNone)};
    QCOMPARE(SafeListItem(list, 0), quintptr(7));
    QCOMPARE(SafeListItem(list, 2), quintptr(clNone));
    // Position 1 exists but its text is not a number, and position 3 is past the end. Both return
    // the same value, so only the message tells them apart.
    QCOMPARE(SafeListItem(list, 1), ~quintptr(0));
    QCOMPARE(SafeListItem(list, 3), ~quintptr(0));
    QCOMPARE(host.Messages.size(), 2);
    QCOMPARE(host.Messages[0].Text,
             QStringLiteral("The object at position 1 cannot be converted to an integer."));
    QCOMPARE(host.Messages[1].Text, QStringLiteral("3 is an invalid index on the list of objects."));
}

QTEST_MAIN(TestOrvUtilsText)
#include "tst_orvutils_text.moc"
