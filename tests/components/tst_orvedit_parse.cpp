// SPDX-License-Identifier: MIT
// The value rules of the validating edit: what each kind accepts, the value it stores and the
// text it shows, under month-first, day-first and year-first date formats with a fixed today.

#include "FormatSettings.h"
#include "ORVEditParser.h"
#include "ORVFormulator.h"

#include <QTest>

using palinor::TFormatSettings;
using palinor::TFormatSettingsOverride;


// Runs text through a TORVEditParser and checks three results: the code it returns, the value it
// stores and the text it shows for that value. Most slots are table-driven: a _data slot fills
// rows and its partner runs once per row. Slots that depend on date order or decimal separator
// first install a format settings override with a fixed today, so results don't follow the
// machine's locale or clock. Accepted text is also fed back in shown form, because an edit reads
// its own display again when it is left.
class TestOrvEditParse : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: parse_data() supplies the rows for parse(). Renaming one
    // without the other breaks the pair, and the QFETCH calls then find no data.
    void parse_data();
    void parse();
    void numberSettings_data();
    void numberSettings();
    void measurementAndPhoneParts_data();
    void measurementAndPhoneParts();
    void currencyWithDecimalComma();
    void formulaErrors_data();
    void formulaErrors();
    void resetValue_data();
    void resetValue();
    void editingText_data();
    void editingText();
    void noDateValue();
};

namespace {

// The rows "today" and "next day" expect 06/15/24 and 06/16/24, so moving this date means changing
// them too.
const QDate kToday(2024, 6, 15);

// "mdy", "dmy" or "ymd": the date order of the format settings.
TFormatSettings settingsFor(const QString &order)
{
    // Only today, the date order and the date separator are set here; everything else, the decimal
    // separator included, keeps its default.
    TFormatSettings s;
    s.FixedToday = kToday;
    if (order == QLatin1String("dmy")) {
        s.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
        s.DateSeparator = QLatin1Char('/');
    } else if (order == QLatin1String("ymd")) {
        s.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
        s.DateSeparator = QLatin1Char('-');
    } else {
        // Single letters in the pattern don't make the shown text shorter: 1/25/1999 is expected
        // as 01/25/99. The rows take field order and separator from the format, while padding and
        // year length follow the parser's own rules.
        s.ShortDateFormat = QStringLiteral("M/d/yyyy");
        s.DateSeparator = QLatin1Char('/');
    }
    return s;
}

// Values compare exactly, except numbers, which compare to the nearest double.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    // qFuzzyCompare is relative, so its tolerance shrinks to nothing near zero; adding 1.0 to both
    // sides keeps it at about 1e-12. That is still fine enough to tell 0.12345679 from the
    // unrounded 0.1234567895. The type check makes a whole number fail where a double is expected.
    if (expected.metaType().id() == QMetaType::Double)
        return actual.metaType().id() == QMetaType::Double
            && qFuzzyCompare(actual.toDouble() + 1.0, expected.toDouble() + 1.0);
    return actual == expected;
}

// Placed in the output variable before parsing, so a rejected text can be shown to have left the
// caller's value alone.
const QVariant kUntouched = QStringLiteral("untouched");

} // namespace

// Values are streamed into a row in the order of the columns, and QFETCH reads them by column
// name, so a new column must be added to every helper and every spelled-out row at the same
// position. The helpers fix AllowEmpty to false; rows that need it true are written in full.
void TestOrvEditParse::parse_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("allowEmpty");
    QTest::addColumn<TOrvDateYears>("years");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("display");

    const auto row = [](const char *name, TOrvEditType type, const char *text, int code,
                        const QVariant &value, const char *display) {
        QTest::newRow(name) << type << QStringLiteral("mdy") << false << dyAuto
                            << QString::fromUtf8(text) << code << value
                            << QString::fromUtf8(display);
    };
    // The untouched marker and the empty display only fill their columns, since parse() returns
    // before comparing them when the code isn't 0.
    const auto bad = [](const char *name, TOrvEditType type, const char *text, int code) {
        QTest::newRow(name) << type << QStringLiteral("mdy") << false << dyAuto
                            << QString::fromUtf8(text) << code << kUntouched << QString();
    };
    // An invalid QDate() means the text must be rejected with code 5; a valid one means code 0 and
    // that date stored. An empty date text gives code 1 instead, so it goes through bad().
    const auto date = [](const char *name, const char *order, const char *text, QDate d,
                         const char *display, TOrvDateYears years = dyAuto) {
        QTest::newRow(name) << etDate << QString::fromLatin1(order) << false << years
                            << QString::fromUtf8(text) << (d.isValid() ? 0 : 5)
                            << (d.isValid() ? QVariant(d) : kUntouched)
                            << QString::fromUtf8(display);
    };

    row("text any", etText, " a,b ", 0, QStringLiteral(" a,b "), " a,b ");
    // Text and custom edits accept an empty text even with AllowEmpty off, unlike the number, date
    // and phone rows, which give code 1.
    row("text empty without AllowEmpty", etText, "", 0, QString(), "");
    row("custom empty without AllowEmpty", etCustom, "", 0, QString(), "");

    row("integer thousands", etInteger, "1,234", 0, 1234, "1234");
    row("integer leading zeros", etInteger, "007", 0, 7, "7");
    row("integer nine digits", etInteger, "999999999", 0, 999999999, "999999999");
    row("integer negative", etInteger, "-12", 0, -12, "-12");
    bad("integer double minus", etInteger, "--5", 7);
    bad("integer trailing minus", etInteger, "5-", 7);
    // The default length limit is nine characters and the minus takes one: 999999999 passes, while
    // -123456789 has ten and fails.
    bad("integer minus counts as digit", etInteger, "-123456789", 7);
    bad("integer ten digits", etInteger, "1000000000", 7);
    // With no usable character left, the text gets code 1, the same as an empty one, not the 7 of
    // a malformed number.
    bad("integer only letters", etInteger, "abc", 1);
    bad("integer empty", etInteger, "", 1);
    // An allowed empty text stores 0 but shows nothing, unlike the empty formula further down,
    // which shows "0".
    QTest::newRow("integer empty allowed") << etInteger << QStringLiteral("mdy") << true << dyAuto
                                           << QString() << 0 << QVariant(0) << QString();

    row("numeric exponent", etNumeric, "1e3", 0, 1000.0, "1000");
    row("numeric keeps decimals", etNumeric, "1234.56789", 0, 1234.56789, "1234.56789");
    row("numeric rounds to nine decimals", etNumeric, "0.1234567895", 0, 0.12345679,
        "0.12345679");
    row("numeric negative", etNumeric, "-0.5", 0, -0.5, "-0.5");
    bad("numeric beyond size", etNumeric, "12345678901", 9);
    bad("numeric two points", etNumeric, "1.2.3", 9);
    bad("numeric exponent without digits", etNumeric, "1e", 9);
    bad("numeric empty", etNumeric, "", 1);
    QTest::newRow("numeric empty allowed") << etNumeric << QStringLiteral("mdy") << true << dyAuto
                                           << QString() << 0 << QVariant(0.0) << QString();

    // Without a decimal point the digits are cents, so 1234 becomes 12.34. A point anywhere makes
    // it a plain amount, even a trailing one: "5." is 5.00, not 0.05.
    row("currency cents", etCurrency, "1234", 0, 12.34, "12.34");
    row("currency one decimal", etCurrency, "1234.5", 0, 1234.5, "1234.50");
    row("currency trailing point", etCurrency, "5.", 0, 5.0, "5.00");
    // Rounding happens in the display only: 0.125 is stored as it is and shown as 0.13. Halves go
    // away from zero, so -0.125 shows as -0.13.
    row("currency half rounds up", etCurrency, "0.125", 0, 0.125, "0.13");
    row("currency negative half", etCurrency, "-0.125", 0, -0.125, "-0.13");
    bad("currency letters", etCurrency, "12a", 9);

    date("mdy slashes", "mdy", "12/25/99", QDate(1999, 12, 25), "12/25/99");
    date("mdy dashes", "mdy", "12-25-99", QDate(1999, 12, 25), "12/25/99");
    date("mdy six digits", "mdy", "122599", QDate(1999, 12, 25), "12/25/99");
    date("mdy month name", "mdy", "Dec 25 99", QDate(1999, 12, 25), "12/25/99");
    date("mdy dots four-digit year", "mdy", "12.25.1999", QDate(1999, 12, 25), "12/25/99");
    // A run of separators counts as one, so " / " splits once, while 12/25/19/99 below has three
    // real splits and is rejected.
    date("mdy repeated separators", "mdy", "12 / 25 / 1999", QDate(1999, 12, 25), "12/25/99");
    // Odd lengths are read with a one-digit month: 1251999 is 1, 25, 1999 and 12599 is 1, 25, 99.
    // The day-first row with 12599 fails, since 25 would then be the month.
    date("mdy seven digits", "mdy", "1251999", QDate(1999, 1, 25), "01/25/99");
    date("mdy five digits", "mdy", "12599", QDate(1999, 1, 25), "01/25/99");
    date("mdy eight digits year first", "mdy", "19991225", QDate(1999, 12, 25), "12/25/99");
    date("mdy eight digits month first", "mdy", "12251999", QDate(1999, 12, 25), "12/25/99");
    // Two-digit years fall in the hundred years from 1934 to 2033: 33 gives 2033 and 34 gives
    // 1934.
    date("mdy two-digit year ahead", "mdy", "1/2/33", QDate(2033, 1, 2), "01/02/33");
    date("mdy two-digit year window start", "mdy", "1/2/34", QDate(1934, 1, 2), "01/02/34");
    // In automatic mode a year outside that window is shown in full, because "50" would read back
    // as 1950 rather than 1850.
    date("mdy outside window shows four digits", "mdy", "1/1/1850", QDate(1850, 1, 1),
         "01/01/1850");
    date("mdy four digits asked", "mdy", "12/25/99", QDate(1999, 12, 25), "12/25/1999",
         dyFourDigits);
    // Forcing two digits loses the century: 01/01/50 reads back as 1950. The row still passes
    // because the second pass in parse() compares shown texts, not dates.
    date("mdy two digits asked", "mdy", "1/1/1850", QDate(1850, 1, 1), "01/01/50", dyTwoDigits);
    date("mdy today", "mdy", "today", kToday, "06/15/24");
    date("mdy next day", "mdy", " Next Day ", kToday.addDays(1), "06/16/24");
    date("mdy leap day", "mdy", "2/29/2000", QDate(2000, 2, 29), "02/29/00");
    date("mdy no such day", "mdy", "2/30/2000", QDate(), "");
    date("mdy one separator", "mdy", "12/25", QDate(), "");
    date("mdy three separators", "mdy", "12/25/19/99", QDate(), "");
    date("mdy month thirteen", "mdy", "13/1/99", QDate(), "");
    date("mdy four characters", "mdy", "1225", QDate(), "");
    date("mdy letters as day", "mdy", "Dec xx 99", QDate(), "");
    date("mdy year zero", "mdy", "1/1/0000", QDate(), "");
    // Leading zeros never change a value, however many there are; the ranges judge the value.
    date("mdy zeros before the day", "mdy", "1/000000002/2003", QDate(2003, 1, 2), "01/02/03");
    date("mdy ten-digit day of zeros", "mdy", "1/0000000002/2003", QDate(2003, 1, 2),
         "01/02/03");
    date("mdy ten-digit year of zeros", "mdy", "1/2/0000002003", QDate(2003, 1, 2), "01/02/03");
    date("mdy zeros before a month", "mdy", "00000000001/2/2003", QDate(2003, 1, 2), "01/02/03");
    date("mdy zeros before a day out of range", "mdy", "1/0000000032/2003", QDate(), "");
    // 4000 has four significant digits but lies above the highest year accepted, so the row shows
    // that the value is judged and not the length.
    date("mdy zeros before a year out of range", "mdy", "1/2/000000004000", QDate(), "");
    date("mdy ten significant digits", "mdy", "1/2/1000000000", QDate(), "");
    date("dmy slashes", "dmy", "25/12/99", QDate(1999, 12, 25), "25/12/99");
    date("dmy five digits", "dmy", "12599", QDate(), "");
    date("dmy eight digits", "dmy", "12121999", QDate(1999, 12, 12), "12/12/99");
    // Taken year first, 25121999 is 2512, 19, 99, and there is no month 19. The row above,
    // 12121999, is read day first and passes.
    date("dmy eight digits read year first", "dmy", "25121999", QDate(), "");
    date("dmy month name", "dmy", "25 Dec 1999", QDate(1999, 12, 25), "25/12/99");
    date("ymd dashes", "ymd", "99-12-25", QDate(1999, 12, 25), "99-12-25");
    date("ymd slashes", "ymd", "1999/12/25", QDate(1999, 12, 25), "99-12-25");
    date("ymd eight digits", "ymd", "19991225", QDate(1999, 12, 25), "99-12-25");
    date("ymd seven digits", "ymd", "1999125", QDate(), "");
    bad("date empty", etDate, "", 1);
    // An allowed empty date stores NoDate(), a real date used as a marker, and shows nothing.
    QTest::newRow("date empty allowed") << etDate << QStringLiteral("mdy") << true << dyAuto
                                        << QString() << 0 << QVariant(NoDate()) << QString();

    row("phone seven digits", etPhone, "5551234", 0, QStringLiteral("555-1234"), "555-1234");
    row("phone ten digits spaced", etPhone, "555 123 4567", 0, QStringLiteral("(555) 123-4567"),
        "(555) 123-4567");
    // The formatted text is itself the stored value for phone, SSN, IP, NDC, weight and height,
    // which is why value and display are the same in these rows.
    row("phone eleven digits", etPhone, "15551234567", 0, QStringLiteral("1 (555) 123-4567"),
        "1 (555) 123-4567");
    // Letters are dropped and missing digits become zeros, so text without digits is accepted as
    // long as it isn't empty.
    row("phone without digits", etPhone, "abc", 0, QStringLiteral("000-0000"), "000-0000");
    bad("phone empty", etPhone, "", 1);

    row("ssn nine digits", etSSN, "123456789", 0, QStringLiteral("123-45-6789"), "123-45-6789");
    // Missing digits are filled with zeros on the right: 12345 becomes 123450000.
    row("ssn five digits", etSSN, "12345", 0, QStringLiteral("123-45-0000"), "123-45-0000");
    row("ssn formatted", etSSN, "123-45-6789", 0, QStringLiteral("123-45-6789"), "123-45-6789");

    row("ip twelve digits", etIPAddress, "192168001001", 0, QStringLiteral("192.168.001.001"),
        "192.168.001.001");
    row("ip dots do not separate", etIPAddress, "192.168.1.1", 0,
        QStringLiteral("192.168.110.000"), "192.168.110.000");
    bad("ip first group above 233", etIPAddress, "255.255.255.255", 8);
    bad("ip first group zero", etIPAddress, "0.0.0.0", 8);
    bad("ip later group above 255", etIPAddress, "100256000000", 8);

    row("weight pounds", etWeight, "12", 0, QStringLiteral("12lbs 0oz"), "12lbs 0oz");
    row("weight ounces", etWeight, "12 oz", 0, QStringLiteral("0lbs 12oz"), "0lbs 12oz");
    // Sixteen ounces carry into a pound: 20 ounces is 1lbs 4oz, and 150 lbs 20 is 151lbs 4oz.
    row("weight ounces carried", etWeight, "20 ounces", 0, QStringLiteral("1lbs 4oz"), "1lbs 4oz");
    row("weight both", etWeight, "150 lbs 20", 0, QStringLiteral("151lbs 4oz"), "151lbs 4oz");
    row("weight leading text", etWeight, "about 3", 0, QStringLiteral("3lbs 0oz"), "3lbs 0oz");
    bad("weight no number", etWeight, "heavy", 6);
    bad("weight too long a number", etWeight, "99999999999 lbs", 6);
    // Each number fits in 32 bits by itself, but the ounces carry 134217727 pounds onto
    // 2147483647, and that sum doesn't fit.
    bad("weight carry beyond 32 bits", etWeight, "2147483647 lbs 2147483647", 6);
    bad("weight empty", etWeight, "", 1);

    // A bare number is inches, where a bare weight is pounds: 70 is 5 times 12 plus 10. "ft" and
    // the apostrophe mark feet; the word "feet" doesn't, so "5 feet" gives the same result as "5".
    row("height inches", etHeight, "70", 0, QStringLiteral("5ft 10in"), "5ft 10in");
    row("height feet", etHeight, "5 ft", 0, QStringLiteral("5ft 0in"), "5ft 0in");
    row("height feet and inches", etHeight, "5 ft 10", 0, QStringLiteral("5ft 10in"), "5ft 10in");
    row("height apostrophe", etHeight, "5'", 0, QStringLiteral("5ft 0in"), "5ft 0in");
    row("height bare number", etHeight, "5", 0, QStringLiteral("0ft 5in"), "0ft 5in");
    row("height feet word", etHeight, "5 feet", 0, QStringLiteral("0ft 5in"), "0ft 5in");

    row("ndc eleven digits", etNDC, "12345678901", 0, QStringLiteral("12345-6789-01"),
        "12345-6789-01");
    row("ndc ten digits", etNDC, "1234567890", 0, QStringLiteral("01234-5678-90"),
        "01234-5678-90");
    // Zeros are added per group, not in front of the whole number. 12345678 splits into 123, 456
    // and 78, giving 00123-0456-78; padding the whole would give 00012-3456-78.
    row("ndc eight digits", etNDC, "12345678", 0, QStringLiteral("00123-0456-78"),
        "00123-0456-78");

    row("formula", etFormula, "2*(3+4)", 0, 14.0, "14");
    row("formula empty", etFormula, "", 0, 0.0, "0");
    row("formula fraction", etFormula, "1/4", 0, 0.25, "0.25");
    bad("formula beyond size", etFormula, "12345678901", 9);
}

void TestOrvEditParse::parse()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QString, order);
    QFETCH(bool, allowEmpty);
    QFETCH(TOrvDateYears, years);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QVariant, value);
    QFETCH(QString, display);

    // A named local, so that it lives through both parsing and display; an unnamed temporary would
    // be destroyed at the end of its own statement.
    TFormatSettingsOverride settings(settingsFor(order));
    TORVEditParser parser;
    parser.EditType = type;
    parser.AllowEmpty = allowEmpty;
    parser.DateYears = years;
    QVariant stored = kUntouched;
    QCOMPARE(int(parser.ParseText(text, stored)), code);
    if (code != 0) {
        QCOMPARE(stored, kUntouched);
        return;
    }
    QVERIFY2(sameValue(stored, value), qPrintable(stored.toString()));
    QCOMPARE(parser.DisplayText(stored), display);
    // The shown text reads back as the same value.
    QVariant again;
    // Shown texts are compared rather than values, because display can lose detail: 0.125 shows as
    // 0.13 and reads back as 0.13, a different value with the same display.
    QCOMPARE(int(parser.ParseText(parser.DisplayText(stored), again)), 0);
    QCOMPARE(parser.DisplayText(again), display);
}

// The range column stands for the fixed bounds 0 to 10 that numberSettings() sets. Rejected rows
// give 7 for whole numbers and 9 for decimals, and their display is not compared.
void TestOrvEditParse::numberSettings_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("display");

    QTest::newRow("range above high") << etNumeric << 9 << 19 << true << "11" << 9 << "";
    QTest::newRow("range at high") << etNumeric << 9 << 19 << true << "10" << 0 << "10";
    QTest::newRow("range below low") << etNumeric << 9 << 19 << true << "-0.5" << 9 << "";
    QTest::newRow("integer range always applies") << etInteger << 9 << 19 << true << "11" << 7
                                                  << "";
    QTest::newRow("two digits round") << etNumeric << 2 << 19 << false << "2.346" << 0 << "2.35";
    QTest::newRow("size 0 lets large numbers in") << etNumeric << 9 << 0 << false << "1e20" << 0
                                                  << "1E20";
    // Size less Digits is the room before the point: 12 less 2 leaves ten digits, so 9999999999.99
    // fits and 1e10, with eleven, doesn't.
    QTest::newRow("size 12 digits 2") << etNumeric << 2 << 12 << false << "9999999999.99" << 0
                                      << "9999999999.99";
    QTest::newRow("size 12 digits 2 too large") << etNumeric << 2 << 12 << false << "1e10" << 9
                                                << "";
    // Negative Digits switch rounding off; they don't round to tens, which would turn 15.25 into
    // 20.
    QTest::newRow("negative digits do not round") << etNumeric << -1 << 19 << false << "15.25"
                                                  << 0 << "15.25";
    // Eleven characters, which the default limit of nine would reject; the value still fits in 32
    // bits.
    QTest::newRow("Digits 0 sets no integer length") << etInteger << 0 << 19 << false
                                                     << "-1234567890" << 0 << "-1234567890";
    QTest::newRow("small numbers in scientific form") << etNumeric << 9 << 19 << false << "0.000001"
                                                      << 0 << "1E-6";
}

void TestOrvEditParse::numberSettings()
{
    QFETCH(TOrvEditType, type);
    QFETCH(int, digits);
    QFETCH(int, size);
    QFETCH(bool, range);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, display);

    TFormatSettingsOverride settings(settingsFor(QStringLiteral("mdy")));
    TORVEditParser parser;
    parser.EditType = type;
    parser.Numeric()->SetDigits(digits);
    parser.Numeric()->SetSize(size);
    // The bounds 0..10; the range is switched on for the decimal kinds only, since whole
    // numbers keep to the bounds in any case.
    if (range) {
        parser.Numeric()->Range()->SetEnabled(type != etInteger);
        parser.Numeric()->Range()->SetLow(0);
        parser.Numeric()->Range()->SetHigh(10);
    }
    QVariant value;
    QCOMPARE(int(parser.ParseText(text, value)), code);
    if (code == 0)
        QCOMPARE(parser.DisplayText(value), display);
}

void TestOrvEditParse::measurementAndPhoneParts_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("phone seven digits") << etPhone << "5551234"
                                        << QStringList{"000", "555", "1234"};
    // The leading 1 of an eleven-digit number belongs to none of the three parts.
    QTest::newRow("phone eleven digits") << etPhone << "15551234567"
                                         << QStringList{"555", "123", "4567"};
    QTest::newRow("weight") << etWeight << "150 lbs 20" << QStringList{"151", "4"};
    QTest::newRow("height") << etHeight << "70" << QStringList{"5", "10"};
    QTest::newRow("height rejected clears") << etHeight << "tall" << QStringList{"0", "0"};
}

void TestOrvEditParse::measurementAndPhoneParts()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QString, text);
    QFETCH(QStringList, parts);

    TORVEditParser parser;
    parser.EditType = type;
    // Seeded with values no row expects, so the zeros wanted after the rejected "tall" must come
    // from ParseText clearing the parts.
    parser.Measurement()->SetWhole(99);
    parser.Measurement()->SetFraction(99);
    QVariant value;
    // The code is not checked, because accepted and rejected rows share this path and only the
    // parts matter here.
    parser.ParseText(text, value);
    if (type == etPhone) {
        QCOMPARE(QStringList({parser.Phone()->AreaCode(), parser.Phone()->Exchange(),
                              parser.Phone()->Extension()}),
                 parts);
    } else {
        QCOMPARE(QStringList({QString::number(parser.Measurement()->Whole()),
                              QString::number(parser.Measurement()->Fraction())}),
                 parts);
    }
}

// With a decimal comma the amount is shown as '12,34'; leaving the edit again reads that text
// and must not divide it by 100 once more.
void TestOrvEditParse::currencyWithDecimalComma()
{
    TFormatSettings s = settingsFor(QStringLiteral("dmy"));
    s.DecimalSeparator = QLatin1Char(',');
    TFormatSettingsOverride settings(s);
    TORVEditParser parser;
    parser.EditType = etCurrency;
    QVariant value;
    QCOMPARE(int(parser.ParseText(QStringLiteral("1234"), value)), 0);
    QCOMPARE(parser.DisplayText(value), QStringLiteral("12,34"));
    QCOMPARE(int(parser.ParseText(parser.DisplayText(value), value)), 0);
    QCOMPARE(parser.DisplayText(value), QStringLiteral("12,34"));
    // A typed comma counts as the decimal point, so "7,5" is an amount of 7.50 and not a number of
    // cents.
    QCOMPARE(int(parser.ParseText(QStringLiteral("7,5"), value)), 0);
    QCOMPARE(parser.DisplayText(value), QStringLiteral("7,50"));
}

// Malformed formulas are reported by an exception carrying a message, whereas a formula whose
// result is too large returns code 9 like a number.
void TestOrvEditParse::formulaErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("division by zero") << "1/0" << "Division by zero undefined";
    QTest::newRow("missing operand") << "2+" << "Missing operand";
    QTest::newRow("parentheses") << "(2" << "Too many left parentheses";
}

void TestOrvEditParse::formulaErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    TORVEditParser parser;
    parser.EditType = etFormula;
    QVariant value = kUntouched;
    try {
        parser.ParseText(text, value);
        // Reached only if nothing was thrown; without it a parser that accepted the formula would
        // get past the missing message check.
        QFAIL("no EORVExpression");
    } catch (const EORVExpression &e) {
        QCOMPARE(e.Message(), message);
    }
    QCOMPARE(value, kUntouched);
}

// Reset values can differ in type from parsed ones: a formula resets to a whole 0 but parses to a
// double, and a date resets to the day number NoDateValue but parses to a QDate.
void TestOrvEditParse::resetValue_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << etText << QVariant(QString());
    QTest::newRow("phone") << etPhone << QVariant(QString());
    QTest::newRow("integer") << etInteger << QVariant(qint32(0));
    QTest::newRow("formula") << etFormula << QVariant(qint32(0));
    QTest::newRow("currency") << etCurrency << QVariant(0.0);
    QTest::newRow("date") << etDate << QVariant(qint32(NoDateValue));
}

void TestOrvEditParse::resetValue()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QVariant, value);
    TORVEditParser parser;
    parser.EditType = type;
    QCOMPARE(parser.ResetValue(), value);
    QVERIFY(parser.FEmpty);
    // An integer edit that was reset and then showed its value shows nothing.
    if (type == etInteger || type == etCurrency || type == etDate)
        QCOMPARE(parser.DisplayText(value), QString());
}

// The text column holds what the edit shows and the editing column what it becomes for typing:
// phone, SSN and NDC keep just their digits, a date stays as it is.
void TestOrvEditParse::editingText_data()
{
    QTest::addColumn<TOrvEditType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("editing");
    QTest::newRow("phone ten") << etPhone << "(555) 123-4567" << "5551234567";
    QTest::newRow("phone seven") << etPhone << "555-1234" << "5551234";
    QTest::newRow("phone eleven") << etPhone << "1 (555) 123-4567" << "15551234567";
    QTest::newRow("phone twelve") << etPhone << "44 (555) 123-4567" << "445551234567";
    // Not in the formatted shape: every digit stays.
    QTest::newRow("phone eleven dashed") << etPhone << "1-555-123-4567" << "15551234567";
    QTest::newRow("phone none") << etPhone << "000-0000" << "0000000";
    QTest::newRow("ssn") << etSSN << "123-45-6789" << "123456789";
    QTest::newRow("ndc") << etNDC << "00123-0456-78" << "00123045678";
    QTest::newRow("date unchanged") << etDate << "12/25/99" << "12/25/99";
    QTest::newRow("empty phone") << etPhone << "" << "";
}

void TestOrvEditParse::editingText()
{
    QFETCH(TOrvEditType, type);
    QFETCH(QString, text);
    QFETCH(QString, editing);
    QCOMPARE(EditingText(type, text), editing);
    // What is shown for editing parses back to the same display.
    if (!text.isEmpty() && type != etDate) {
        // Empty text is left out because a phone edit rejects it and stores nothing to compare,
        // and dates because their text doesn't change.
        TORVEditParser parser;
        parser.EditType = type;
        QVariant a, b;
        parser.ParseText(text, a);
        parser.ParseText(editing, b);
        QCOMPARE(parser.DisplayText(b), parser.DisplayText(a));
    }
}

void TestOrvEditParse::noDateValue()
{
    // NoDate() is the day before 1 January of year 1. It is a valid QDate, since adding a day to
    // an invalid one would stay invalid, so isValid() can't be used to detect it.
    QCOMPARE(NoDate().addDays(1), QDate(1, 1, 1));
    QCOMPARE(DayCountOfDate(QDate(1899, 12, 30)), 0);
    // Ties the two forms together: the day number that a reset stores must turn into the same
    // marker date that an allowed empty text stores.
    QCOMPARE(DateOfValue(QVariant(qint32(NoDateValue))), NoDate());
    QCOMPARE(FormatDateValue(dyAuto, NoDate()), QString());
}

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included here, after the
// class definition; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestOrvEditParse)
#include "tst_orvedit_parse.moc"
