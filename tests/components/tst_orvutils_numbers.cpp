// SPDX-License-Identifier: MIT
// Number texts, rounding and the full floating-point text form of ORVUtils.

#include "CNumber.h"
#include "FormatSettings.h"
#include "ORVUtils.h"

#include <QRandomGenerator64>
#include <QTest>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using palinor::TFormatSettings;
using palinor::TFormatSettingsOverride;

// Checks the number text tests, digit counting, rounding and the conversion of long double values
// to and from text. The fixed tables carry extreme values as text, which parse turns into long
// double, and the decimal separator is pinned through a TFormatSettingsOverride wherever output
// depends on it. Two tests use random values instead: one holds DecimalDigits against
// std::to_chars, the other holds TextToExtended against the C library's reader. Their generators
// have fixed seeds, so a failure comes back on the next run.
class TestOrvUtilsNumbers : public QObject {
    Q_OBJECT
private slots:
    void isFloatText_data();
    void isFloatText();
    void isInt64AndIntegerText_data();
    void isInt64AndIntegerText();
    void isAllDigits_data();
    void isAllDigits();
    void intDigitCount_data();
    void intDigitCount();
    void signOf();
    void roundDecimals_data();
    void roundDecimals();
    void floatToFullStr_data();
    void floatToFullStr();
    void floatToFullStrBounds_data();
    void floatToFullStrBounds();
    void decimalDigitsAtEveryPrecision_data();
    void decimalDigitsAtEveryPrecision();
    void shortFormsReadAsTheCLibraryReads_data();
    void shortFormsReadAsTheCLibraryReads();
};

namespace {

// Table values travel as text because a double column could hold neither 18 significant digits nor
// a magnitude like 1E4932. The text must use a dot, whatever separator the settings hold.
long double parse(const QString &text)
{
    // The bytes need a named owner, since both readers work on pointers into them. QByteArray ends
    // its data with a zero byte, which the C-style fallback relies on to find the end.
    const QByteArray bytes = text.toLatin1();
    long double value = 0;
    const auto result = palinor::FromCharsLongDouble(bytes.constData(), bytes.constData() + bytes.size(), value);
    // libstdc++ 12 gives no value for denormals; the C library reads them.
    if (result.ec != std::errc())
        value = palinor::StrToLongDoubleC(bytes.constData());
    return value;
}

// The settings differ from the defaults in the separator alone, so a test using them depends on
// nothing else.
TFormatSettings withSeparator(QChar separator)
{
    TFormatSettings s;
    s.DecimalSeparator = separator;
    return s;
}

} // namespace

// Blanks and control characters are allowed at the ends but not inside. A sign may lead, one dot
// or comma may appear, and an exponent may follow once a digit or separator has been seen. The
// rule concerns shape, so incomplete texts such as "1e" pass, as if still being typed.
void TestOrvUtilsNumbers::isFloatText_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<bool>("expected");
    QTest::newRow("blanks around") << " 12.5 " << true;
    QTest::newRow("control characters around") << "\t7\n" << true;
    QTest::newRow("comma") << "1,5" << true;
    // A lone separator counts as a body, which is also why "1.e" passes, whereas a sign alone
    // doesn't.
    QTest::newRow("separator alone") << "." << true;
    QTest::newRow("negative fraction") << "-.5" << true;
    QTest::newRow("plus sign") << "+1" << true;
    QTest::newRow("lower-case exponent") << "1e5" << true;
    QTest::newRow("negative exponent") << "12E-3" << true;
    QTest::newRow("E with nothing after") << "1e" << true;
    QTest::newRow("separator then E") << "1.e" << true;
    QTest::newRow("sign at end of exponent") << "1e5-" << true;
    QTest::newRow("E first") << "E5" << false;
    QTest::newRow("e first") << "e5" << false;
    QTest::newRow("sign then E") << "-E5" << false;
    QTest::newRow("two separators") << "1.2.3" << false;
    // Dot and comma share one allowance: either may appear, but not one of each, so thousands
    // grouping is refused.
    QTest::newRow("dot and comma") << "1.2,3" << false;
    QTest::newRow("inner space") << "1 000" << false;
    QTest::newRow("plus alone") << "+" << false;
    QTest::newRow("minus alone") << "-" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("double sign") << "--1" << false;
    QTest::newRow("two exponent signs") << "1e+-5" << false;
    QTest::newRow("second E") << "1E5E" << false;
    QTest::newRow("separator in exponent") << "1e5.0" << false;
    QTest::newRow("letters") << "abc" << false;
    // MonthFromText accepts the dollar form; this check doesn't.
    QTest::newRow("hexadecimal") << "$1F" << false;
}

void TestOrvUtilsNumbers::isFloatText()
{
    QFETCH(QString, s);
    QFETCH(bool, expected);
    QCOMPARE(IsFloatText(s), expected);
    // The locale's separator plays no part.
    TFormatSettingsOverride comma(withSeparator(QLatin1Char(',')));
    QCOMPARE(IsFloatText(s), expected);
}

// Both checks take an optional minus and digits, nothing else: no plus, no blanks. The limits
// apply to the digits without the sign, so the lowest value of each type is refused although the
// type could hold it.
void TestOrvUtilsNumbers::isInt64AndIntegerText_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<bool>("int64");
    QTest::addColumn<bool>("integer");
    QTest::newRow("2^63-1") << "9223372036854775807" << true << false;
    QTest::newRow("2^63") << "9223372036854775808" << false << false;
    QTest::newRow("-(2^63-1)") << "-9223372036854775807" << true << false;
    QTest::newRow("-2^63: bound is on the magnitude") << "-9223372036854775808" << false << false;
    // Leading zeros must not count towards the length: of these 22 digits the first three are
    // zeros, and the remaining 19 are exactly the limit.
    QTest::newRow("leading zeros") << "0009223372036854775807" << true << false;
    // This exceeds even an unsigned 64-bit integer, so a check that accumulated digits without
    // watching for overflow could wrap round and accept it.
    QTest::newRow("twenty digits") << "99999999999999999999" << false << false;
    QTest::newRow("2147483647") << "2147483647" << true << true;
    QTest::newRow("2147483648") << "2147483648" << true << false;
    QTest::newRow("-2147483647") << "-2147483647" << true << true;
    QTest::newRow("-2147483648 is out") << "-2147483648" << true << false;
    QTest::newRow("zero") << "0" << true << true;
    QTest::newRow("minus zero") << "-0" << true << true;
    QTest::newRow("plus sign") << "+5" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("minus alone") << "-" << false << false;
    QTest::newRow("blank") << " 5" << false << false;
    QTest::newRow("fraction") << "1.0" << false << false;
    QTest::newRow("two minus") << "--5" << false << false;
}

void TestOrvUtilsNumbers::isInt64AndIntegerText()
{
    QFETCH(QString, s);
    QFETCH(bool, int64);
    QFETCH(bool, integer);
    QCOMPARE(IsInt64Text(s), int64);
    QCOMPARE(IsIntegerText(s), integer);
}

void TestOrvUtilsNumbers::isAllDigits_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<bool>("expected");
    QTest::newRow("digits") << "0123456789" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("space") << "1 2" << false;
    QTest::newRow("sign") << "-1" << false;
    // U+0661 is the Arabic-Indic digit one. QChar::isDigit would accept it, so the check has to
    // compare with the range '0' to '9'.
    QTest::newRow("other script digit") << QStringLiteral("1\u0661") << false;
}

void TestOrvUtilsNumbers::isAllDigits()
{
    QFETCH(QString, s);
    QFETCH(bool, expected);
    QCOMPARE(IsAllDigits(s), expected);
}

// Sign and fraction are ignored: -123.9 has 3 digits. A finite value below 1 still counts one
// digit, its leading zero, while 0 is kept for NaN and infinity.
void TestOrvUtilsNumbers::intDigitCount_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("0.7") << 0.7 << 1;
    QTest::newRow("-123.9") << -123.9 << 3;
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("10") << 10.0 << 2;
    QTest::newRow("1e18") << 1e18 << 19;
    // 1e19 passes the largest signed 64-bit integer, about 9.22e18, so counting by way of a
    // conversion to qint64 would fail here.
    QTest::newRow("beyond 64 bits") << 1e19 << 20;
    QTest::newRow("1e30") << 1e30 << 31;
    QTest::newRow("fraction of 1") << 0.01 << 1;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0;
}

void TestOrvUtilsNumbers::intDigitCount()
{
    QFETCH(double, x);
    QFETCH(int, expected);
    QCOMPARE(IntDigitCount(x), expected);
}

// The result is -1 or 1, and zero counts as positive, negative zero too; code that multiplies by
// the sign never loses its value to a 0.
void TestOrvUtilsNumbers::signOf()
{
    QCOMPARE(SignOf(0), 1);
    QCOMPARE(SignOf(-0.0L), 1);
    QCOMPARE(SignOf(3.5L), 1);
    QCOMPARE(SignOf(-1e-300L), -1);
}

// Results are compared as FloatToFullStr texts (18 significant digits), so any noise left
// beyond the wanted decimals shows.
void TestOrvUtilsNumbers::roundDecimals_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("expected");
    // Halves go away from zero on both sides: 0.25 becomes 0.3 and -2.5 becomes -3, where rounding
    // halves to even would give 0.2 and -2.
    QTest::newRow("0.25 to 1") << 1 << "0.25" << "0.3";
    QTest::newRow("-0.25 to 1") << 1 << "-0.25" << "-0.3";
    QTest::newRow("-2.5 to 0") << 0 << "-2.5" << "-3";
    QTest::newRow("2.5 to 0") << 0 << "2.5" << "3";
    QTest::newRow("2.49 to 0") << 0 << "2.49" << "2";
    // The digit after the cut is 4, so the value goes down; the nines behind it must not carry
    // into it first, which would give 2.5 and then 3.
    QTest::newRow("2.4999 to 0: first digit decides") << 0 << "2.4999" << "2";
    // The text has no minus sign. FloatToFullStr writes negative zero as "0" as well, so this row
    // accepts either zero.
    QTest::newRow("-0.4 to 0") << 0 << "-0.4" << "0";
    QTest::newRow("0.125 to 2") << 2 << "0.125" << "0.13";
    QTest::newRow("1.23456 to 3") << 3 << "1.23456" << "1.235";
    QTest::newRow("third to 9") << 9 << "0.333333333333333333" << "0.333333333";
    QTest::newRow("money") << 2 << "1234567.891" << "1234567.89";
    QTest::newRow("already round") << 2 << "12.5" << "12.5";
    // Negative digits round to the left of the point: -1 means tens, so 25 is 2.5 tens and goes up
    // to 30.
    QTest::newRow("25 to tens") << -1 << "25" << "30";
    QTest::newRow("-25 to tens") << -1 << "-25" << "-30";
    QTest::newRow("1249 to hundreds") << -2 << "1249" << "1200";
    QTest::newRow("1250 to hundreds") << -2 << "1250" << "1300";
    QTest::newRow("30 digits") << 30 << "1.5" << "1.5";
    // 10^5000 lies beyond the long double range, so scaling by it would give infinity; the value
    // has to come back unchanged.
    QTest::newRow("scale out of range") << 5000 << "1.5" << "1.5";
    QTest::newRow("large value") << 2 << "123456789012345678" << "123456789012345678";
    QTest::newRow("zero") << 3 << "0" << "0";
    // The 18-digit text of the largest value used to round up beyond the range and read as 0.
    QTest::newRow("largest value to 0") << 0 << "1.18973149535723176502e4932" << "1.18973149535723176E4932";
    // Rounded to 10^4932 the value would pass the largest one: it stays as it was.
    QTest::newRow("rounding up past the range") << -4931 << "1.15E4932" << "1.15E4932";
    // The step is 10^4931: 11.4 steps round to 11, giving 1.1E4932. The row above has 11.5 steps,
    // and 12 of them would be 1.2E4932, above the largest value of about 1.19E4932.
    QTest::newRow("rounding down near the range") << -4931 << "-1.14E4932" << "-1.1E4932";
}

void TestOrvUtilsNumbers::roundDecimals()
{
    QFETCH(int, digits);
    QFETCH(QString, x);
    QFETCH(QString, expected);
    const long double value = parse(x);
    // A dot is needed both to match the expected texts and to let parse read the rounded text back
    // further down.
    TFormatSettingsOverride dot(withSeparator(QLatin1Char('.')));
    const QString rounded = FloatToFullStr(RoundDecimals(digits, value));
    if (rounded == expected)
        return;
    // Near the end of the range the powers of ten are not exact, and each system's long double
    // arithmetic ends on its own last digit (MinGW: -1.09999999999999978E4932): the same value
    // to 15 digits is the same result.
    const long double got = parse(rounded);
    const long double want = parse(expected);
    // The tolerance scales with the expected value. For an expected 0 it is itself 0, so nothing
    // but a zero passes.
    QVERIFY2(std::fabs(got - want) <= std::fabs(want) * 1e-15L,
             qPrintable(QStringLiteral("%1, expected %2").arg(rounded, expected)));
}

// Each value has its text with a dot and with a comma; they differ in the separator alone. Without
// further arguments the plain form covers decimal exponents -4 to 17, and other finite nonzero
// values get an E form. Trailing zeros of the fraction are dropped.
void TestOrvUtilsNumbers::floatToFullStr_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("comma");
    QTest::newRow("zero") << "0" << "0" << "0";
    QTest::newRow("minus zero") << "-0" << "0" << "0";
    QTest::newRow("one") << "1" << "1" << "1";
    QTest::newRow("hundred") << "100" << "100" << "100";
    QTest::newRow("-1.5") << "-1.5" << "-1.5" << "-1,5";
    QTest::newRow("1234.5") << "1234.5" << "1234.5" << "1234,5";
    QTest::newRow("0.1") << "0.1" << "0.1" << "0,1";
    QTest::newRow("0.0001 plain") << "0.0001" << "0.0001" << "0,0001";
    QTest::newRow("0.00001 scientific") << "0.00001" << "1E-5" << "1E-5";
    QTest::newRow("2.5E-7") << "2.5e-7" << "2.5E-7" << "2,5E-7";
    QTest::newRow("-1.25E-10") << "-1.25e-10" << "-1.25E-10" << "-1,25E-10";
    QTest::newRow("18 digits plain") << "999999999999999999" << "999999999999999999"
                                     << "999999999999999999";
    QTest::newRow("1E18 scientific") << "1e18" << "1E18" << "1E18";
    // Rounding to 18 digits turns the nines into 10^18, which moves the exponent from 17 to 18.
    // The choice between plain and E form must therefore follow the rounding, not the original
    // value.
    QTest::newRow("rounds up to 1E18") << "999999999999999999.9" << "1E18" << "1E18";
    QTest::newRow("1E20") << "1e20" << "1E20" << "1E20";
    QTest::newRow("1.5E300") << "1.5e300" << "1.5E300" << "1,5E300";
    QTest::newRow("third: 18 digits") << "0.333333333333333333333" << "0.333333333333333333"
                                      << "0,333333333333333333";
    QTest::newRow("two thirds rounded") << "0.666666666666666666666" << "0.666666666666666667"
                                        << "0,666666666666666667";
    QTest::newRow("NaN") << "nan" << "NAN" << "NAN";
    QTest::newRow("infinity") << "inf" << "INF" << "INF";
    QTest::newRow("minus infinity") << "-inf" << "-INF" << "-INF";
    // Rounded to 18 digits the largest value would end in ...177, beyond the range: the digits
    // are cut so that the text reads back, as the evaluator writes it.
    QTest::newRow("largest value") << "1.18973149535723176502e4932" << "1.18973149535723176E4932"
                                   << "1,18973149535723176E4932";
    QTest::newRow("largest value, negative") << "-1.18973149535723176502e4932"
                                             << "-1.18973149535723176E4932" << "-1,18973149535723176E4932";
    // The text has 17 digits because the 18th is a zero and gets dropped.
    QTest::newRow("smallest denormal") << "3.64519953188247460253e-4951" << "3.6451995318824746E-4951"
                                       << "3,6451995318824746E-4951";
}

void TestOrvUtilsNumbers::floatToFullStr()
{
    QFETCH(QString, x);
    QFETCH(QString, dot);
    QFETCH(QString, comma);
    const long double value = parse(x);
    {
        // The enclosing block ends this override before the one for the comma starts, so the two
        // never overlap.
        TFormatSettingsOverride settings(withSeparator(QLatin1Char('.')));
        QCOMPARE(FloatToFullStr(value), dot);
    }
    TFormatSettingsOverride settings(withSeparator(QLatin1Char(',')));
    QCOMPARE(FloatToFullStr(value), comma);
}

// The precision and the lowest plain exponent move both ends of the plain range; the edit writes
// with (15, -5).
void TestOrvUtilsNumbers::floatToFullStrBounds_data()
{
    // Plain form needs a decimal exponent of at least lowestPlain and below precision. With (15,
    // -5), 0.00001 has exponent -5 and stays plain, while 0.000001 has -6 and becomes 1E-6.
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("lowestPlain");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.00001, plain from -5") << "0.00001" << 15 << -5 << "0.00001";
    QTest::newRow("0.00001, plain from -4") << "0.00001" << 18 << -4 << "1E-5";
    QTest::newRow("0.000001, plain from -5") << "0.000001" << 15 << -5 << "1E-6";
    QTest::newRow("15 integer digits, precision 15") << "123456789012345" << 15 << -5
                                                    << "123456789012345";
    // Sixteen integer digits mean exponent 15, which is no longer below the precision. The digits
    // are also rounded to 15, so ...3456 ends as ...346.
    QTest::newRow("16 integer digits, precision 15") << "1234567890123456" << 15 << -5
                                                    << "1.23456789012346E15";
    QTest::newRow("third, precision 15") << "0.333333333333333333333" << 15 << -5
                                        << "0.333333333333333";
    QTest::newRow("1E15, precision 15") << "1e15" << 15 << -5 << "1E15";
    QTest::newRow("1E15, precision 18") << "1e15" << 18 << -4 << "1000000000000000";
    // The digits after the 17th begin with 6, so rounding would end in 318 and pass the largest
    // value; the cut keeps 317.
    QTest::newRow("largest value, precision 17: cut, not rounded up")
        << "1.18973149535723176502e4932" << 17 << -4 << "1.1897314953572317E4932";
    // Here the first digit dropped is 1, so ordinary rounding already goes down and no cut is
    // needed.
    QTest::newRow("largest value, precision 15: rounded down") << "1.18973149535723176502e4932" << 15 << -5
                                                              << "1.18973149535723E4932";
    // 18 digits are the ceiling: a request for 19 gives the same text as one for 18.
    QTest::newRow("precision above 18 writes 18 digits") << "0.333333333333333333333" << 19 << -4
                                                        << "0.333333333333333333";
    QTest::newRow("plain far below 0.0001") << "1.5e-9" << 18 << -12 << "0.0000000015";
}

void TestOrvUtilsNumbers::floatToFullStrBounds()
{
    QFETCH(QString, x);
    QFETCH(int, precision);
    QFETCH(int, lowestPlain);
    QFETCH(QString, expected);
    TFormatSettingsOverride settings(withSeparator(QLatin1Char('.')));
    QCOMPARE(FloatToFullStr(parse(x), precision, lowestPlain), expected);
}

namespace {

// Builds a long double from its raw fields in the x87 80-bit layout: eight mantissa bytes, low
// byte first, then two bytes holding the exponent with a bias of 16383 and the sign in the top
// bit. Mantissa 1 << 63 with exponent 16383 gives 1.0. The exponent must stay below 32768, or it
// would set the sign bit.
long double fromParts(std::uint64_t mantissa, int biasedExponent)
{
    long double x = 0;
    // The type usually takes 12 or 16 bytes, of which ten carry the value; the rest stay zero.
    unsigned char bytes[sizeof x] = {};
    const auto exponent = std::uint16_t(biasedExponent);
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &exponent, 2);
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

} // namespace

// DecimalDigits (the number grammar's digits, behind FloatToFullStr and FloatToFixedText) gives
// the standard library's correctly rounded digits at every precision, for values of every
// family, except that digits rounding beyond the largest value are cut.
void TestOrvUtilsNumbers::decimalDigitsAtEveryPrecision_data()
{
    // The number selects the branch that builds the values in the test, with 4 as its final else,
    // so a new row needs a branch of its own.
    QTest::addColumn<int>("family");
    QTest::newRow("near 1 (-80..140 binary exponents)") << 0;
    QTest::newRow("the whole range") << 1;
    QTest::newRow("short decimals and their quotients") << 2;
    QTest::newRow("powers of ten and neighbours") << 3;
    QTest::newRow("halves: ties at every precision") << 4;
}

// For each of up to 4000 values, the digits and exponent are compared at the precisions 1 to 18.
// The seed depends on the family, so each row has its own repeatable sequence.
void TestOrvUtilsNumbers::decimalDigitsAtEveryPrecision()
{
    QFETCH(int, family);
    QRandomGenerator64 random(4931u + unsigned(family));
    for (int n = 0; n < 4000; ++n) {
        long double x = 0;
        // This format stores the leading one of the mantissa explicitly. Without the top bit, a
        // nonzero exponent would make an encoding the processor treats as invalid.
        const std::uint64_t bits = random.generate() | (std::uint64_t(1) << 63);
        if (family == 0) {
            x = fromParts(bits, 16383 + int(random.bounded(-80, 141)));
        } else if (family == 1) {
            // The upper bound is exclusive, so the exponent runs from 1 to 32766: 0 belongs to
            // zero and denormals, 32767 to infinity and NaN.
            const int e = int(random.bounded(1, 32767));
            x = fromParts(bits, e);
        } else if (family == 2) {
            const long double a = static_cast<long double>(random.bounded(1, 1000000)) / std::pow(10.0L, random.bounded(0, 6));
            const long double b = static_cast<long double>(random.bounded(1, 100000)) / std::pow(10.0L, random.bounded(0, 5));
            // Odd rounds divide, which mostly gives endless fractions; even rounds multiply, which
            // keeps the decimals short.
            x = (n & 1) ? a / b : a * b;
        } else if (family == 3) {
            x = std::pow(10.0L, random.bounded(-40, 41));
            // Moves 0 to 2 representable values away, towards zero in odd rounds and upwards in
            // even ones. Just beside a power of ten, one wrong last digit can change the exponent
            // too.
            for (int steps = int(random.bounded(0, 3)); steps > 0; --steps)
                x = std::nextafter(x, (n & 1) ? 0.0L : std::numeric_limits<long double>::max());
        } else {
            // k + 1/2 with up to 18 digits: a tie at the precision of its integer digits.
            x = std::ldexp(static_cast<long double>(random.bounded(quint64(1), quint64(1) << 60)) * 2 + 1, -1);
        }
        // Infinity would be written without an exponent, which the parsing below depends on, and
        // zero has no leading digit to compare.
        if (!std::isfinite(x) || x == 0)
            continue;
        for (int precision = 1; precision <= 18; ++precision) {
            std::string digits;
            int exponent = 0;
            // The digits come back at full length, trailing zeros included: 0.5 at precision 3 has
            // to be "500" with exponent -1. Dropping zeros is left to FloatToFullStr.
            DecimalDigits(x, precision, digits, exponent);
            char buf[64];
            // Scientific form counts the digits after the point, hence one less than the
            // precision. The longest text here, 18 digits with a point and an exponent such as
            // e+4932, is far below 64 characters.
            const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, precision - 1);
            const std::string text(buf, end.ptr);
            std::string expected(1, text[0]);
            const std::size_t e = text.find('e');
            // Gathers the digits and leaves out the point, which is absent at precision 1:
            // "1.25e+01" becomes "125", and the exponent read below is 1.
            for (std::size_t i = 1; i < e; ++i)
                if (text[i] != '.')
                    expected += text[i];
            const int expectedExponent = std::stoi(text.substr(e + 1));
            const std::string largest = std::string("118973149535723176502").substr(0, std::size_t(precision));
            // Both strings have the same length, so comparing them as text orders them as numbers.
            // At precision 2 the library may round up to "12" with exponent 4932, which is out of
            // range, so "11" is expected instead.
            if (expectedExponent == 4932 && expected > largest)
                expected = largest;
            if (digits != expected || exponent != expectedExponent)
                QFAIL(qPrintable(QStringLiteral("%1 at precision %2 gave %3E%4")
                                     .arg(QString::fromStdString(text)).arg(precision)
                                     .arg(QString::fromStdString(digits)).arg(exponent)));
        }
    }
}

// Short number texts, which the grammar reads with integer arithmetic, read as the C library's
// strtold reads them, bit for bit, with either separator; longer mantissas and exponents too.
void TestOrvUtilsNumbers::shortFormsReadAsTheCLibraryReads_data()
{
    // A mantissa of up to 19 digits fits an unsigned 64-bit integer, since 10^19 is below 2^64.
    // The last row goes to 25 digits, which may not fit, and to far larger exponents.
    QTest::addColumn<int>("maxDigits");
    QTest::addColumn<int>("maxExponent");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("up to 19 digits, small exponents, dot") << 19 << 27 << QChar(u'.');
    QTest::newRow("up to 19 digits, small exponents, comma") << 19 << 27 << QChar(u',');
    QTest::newRow("up to 25 digits, large exponents") << 25 << 400 << QChar(u'.');
}

void TestOrvUtilsNumbers::shortFormsReadAsTheCLibraryReads()
{
    QFETCH(int, maxDigits);
    QFETCH(int, maxExponent);
    QFETCH(QChar, separator);
    // The seed takes in the digit limit and the separator, so the three rows run through different
    // texts.
    QRandomGenerator random(20u + unsigned(maxDigits) + separator.unicode());
    for (int n = 0; n < 20000; ++n) {
        const int count = int(random.bounded(1, maxDigits + 1));
        std::string mantissa;
        for (int k = 0; k < count; ++k)
            mantissa += char('0' + random.bounded(10));
        // The point may fall before the first digit or after the last, so forms like ".5" and "5."
        // are covered too.
        const int point = int(random.bounded(0, count + 1));
        // Bit 0 of n chooses the sign and bit 1 the exponent, so four rounds in a row cover the
        // four combinations.
        std::string c = (n & 1) ? "-" : "";
        c += mantissa.substr(0, std::size_t(point)) + "." + mantissa.substr(std::size_t(point));
        if (n & 2)
            c += "E" + std::to_string(int(random.bounded(-maxExponent, maxExponent + 1)));
        QString text = QString::fromStdString(c);
        // The row's separator goes into the copy for TextToExtended; c keeps its dot for the C
        // library's reader.
        text.replace(u'.', separator);
        long double value = 0;
        QVERIFY2(TextToExtended(text, separator, value), qPrintable(text));
        // The shape check and the reader must agree: a text that TextToExtended reads here also
        // has to pass IsFloatText.
        QVERIFY(IsFloatText(text));
        const long double expected = palinor::StrToLongDoubleC(c.c_str());
        // Ten bytes hold the value, and the padding after them may differ between equal numbers,
        // so sizeof would be wrong here. Comparing bits also tells -0 from 0, which == would treat
        // as equal.
        if (std::memcmp(&value, &expected, 10) != 0)
            QFAIL(qPrintable(text + QStringLiteral(" reads as another value")));
    }
}

QTEST_MAIN(TestOrvUtilsNumbers)
#include "tst_orvutils_numbers.moc"
