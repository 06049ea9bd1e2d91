// SPDX-License-Identifier: MIT
// The expression evaluator: results, errors, the variable handler and the locale's separator.

#include "FormatSettings.h"
#include "ORVExtendedText.h"
#include "ORVFormulator.h"
#include "ORVUtils.h"

#include <QLocale>
#include <QRandomGenerator64>
#include <QStringList>
#include <QTest>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The evaluator as a plain text rewriter, the way its rules read: every value goes back into the
// text, and every operator reads both of its operands from text. The result writer goes through
// the standard library's correctly rounded conversion. The evaluator must give the same texts
// and errors, except where a "-" follows a parenthesised group (there it stays an operator).
namespace reference {

// Takes the 18 significant digits of x, strips trailing zeros and places the separator by the
// decimal exponent. 2.5E-3 has digits "25" and exponent -3 and becomes "0.0025"; 1E18 has exponent
// 18 and stays in scientific form.
QString writeText(long double x, QChar separator)
{
    // Catches negative zero too, so "-0*1" gives "0" and no sign is written.
    if (x == 0)
        return QStringLiteral("0");
    const bool negative = x < 0;
    char buf[64];
    // Precision 17 counts the digits after the point, so with the one before it there are 18. The
    // sign is left out here and put back when the text is assembled.
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                   std::chars_format::scientific, 17);
    QByteArray digits(1, buf[0]);
    // buf[1] is the point, so the fraction starts at buf + 2 and runs up to the 'e'.
    const char *p = buf + 2;
    while (*p != 'e')
        digits += *p++;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus: "e+20" is entered at "20", "e-05" at "-05".
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end.ptr, exponent);
    // The largest long double rounds up to these 18 digits, which lie above the range and could
    // not be read back as an operand. Lowering the last digit gives 1.18973149535723176E4932,
    // which is still in range.
    if (exponent == 4932 && digits == "118973149535723177")
        digits.back() = '6';
    // The size test keeps one digit in place, as the branches below read digits[0].
    while (digits.size() > 1 && digits.back() == '0')
        digits.chop(1);
    QString out = negative ? QStringLiteral("-") : QString();
    // Plain notation covers exponents -4 to 17: 0.0001 and 999999999999999999 are plain, 1E-5 and
    // 1E18 are not.
    if (exponent >= -4 && exponent < 18) {
        if (exponent >= 0) {
            // Pads with zeros when the stripped digits end before the point: digits "1" with
            // exponent 2 become "100".
            out += QString::fromLatin1(digits.left(exponent + 1))
                       .leftJustified(exponent + 1, u'0');
            if (digits.size() > exponent + 1)
                out += separator + QString::fromLatin1(digits.mid(exponent + 1));
        } else {
            // An exponent of -3 needs two zeros between the separator and the first digit, hence
            // -exponent - 1.
            out += QStringLiteral("0") + separator + QString(-exponent - 1, u'0')
                + QString::fromLatin1(digits);
        }
    } else {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += separator + QString::fromLatin1(digits.mid(1));
        // No plus sign is written for a positive exponent: operandEnd() takes every "+" after the
        // first character as an operator and would cut "1E+20" into "1E" and "20".
        out += QStringLiteral("E") + QString::number(exponent);
    }
    return out;
}

// Turns an operand into its value. flat() has already passed the text through IsFloatText(), yet
// some such texts still do not convert, for example "1,5" where the separator is a point; those
// end in EConvertError, not EORVExpression.
long double readText(const QString &text, QChar separator)
{
    long double value = 0;
    if (!TextToExtended(text, separator, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

// Infinity and NaN both end in the same message. A result that underflows to 0 is finite and
// passes, so 1E-4000*1E-4000 gives 0.
long double finiteValue(long double x)
{
    if (!std::isfinite(x))
        throw EORVExpression(QStringLiteral("Result was too large"));
    return x;
}

// Powers with a whole exponent are multiplied out, all others go through std::pow. The order of
// the tests decides the special cases: b == 0 comes first, so 0^0 is 1, and a == 0 is settled
// before any reciprocal is taken.
long double power(long double a, long double b)
{
    if (b == 0)
        return 1;
    // An exponent counts as whole only up to 2147483647 in size. 3000000000 takes the path for
    // fractions, which is why (-1)^3000000000 is an error and not 1.
    const bool whole = b == std::trunc(b) && std::fabs(b) <= 2147483647.0L;
    if (a == 0) {
        if (b > 0)
            return 0;
        throw EORVExpression(whole ? QStringLiteral("Division by zero undefined")
                                   : QStringLiteral("Result was too large"));
    }
    if (whole) {
        long double p = 1;
        long double base = a;
        // Square and multiply over the bits of |b|. For 2^10 the base runs 2, 4, 16, 256; bits 1
        // and 3 are set, so p is 4 * 256 = 1024.
        for (auto n = static_cast<std::uint32_t>(std::fabs(b)); n != 0; n >>= 1) {
            if (n & 1u)
                p *= base;
            // After the last bit no further square is needed, so none is computed.
            if (n > 1)
                base *= base;
        }
        if (b > 0)
            return finiteValue(p);
        // |a^b| can overflow while its reciprocal is still representable: 2^16440 is infinite, but
        // 2^-16440 is a denormal. 1 / p would give 0 here, so std::pow works with the negative
        // exponent directly.
        if (std::isinf(p))
            return std::pow(a, b);
        // The power itself vanished, as 0.1^5000 does, so its reciprocal lies beyond the range.
        if (p == 0)
            throw EORVExpression(QStringLiteral("Result was too large"));
        return finiteValue(1 / p);
    }
    // Reached only with an exponent that is not whole in the sense above, where a negative base
    // has no real result.
    if (a < 0)
        throw EORVExpression(QStringLiteral("Operation invalid on real numbers"));
    return finiteValue(std::pow(a, b));
}

// Applies one operator to two operand texts and writes the result as text again, so every step is
// rounded to 18 digits: 1/3 becomes 0.333333333333333333, and times 3 that is
// 0.999999999999999999, not 1.
QString apply(const QString &left, const QString &right, QChar op, QChar separator)
{
    const long double a = readText(left, separator);
    const long double b = readText(right, separator);
    long double r = a;
    if (op == u'+') {
        r = finiteValue(a + b);
    } else if (op == u'-') {
        r = finiteValue(a - b);
    } else if (op == u'*') {
        r = finiteValue(a * b);
    } else if (op == u'/' || op == u'%') {
        // The remainder shares the zero test and the overflow check of the quotient, so
        // 1E4000%1E-4000 fails although a remainder would be small.
        if (b == 0)
            throw EORVExpression(a == 0 ? QStringLiteral("Operation invalid on real numbers")
                                        : QStringLiteral("Division by zero undefined"));
        const long double q = finiteValue(a / b);
        // The remainder is the fraction of the quotient times b, and so takes the sign of the left
        // operand: -7%2 has q = -3.5 and gives -0.5 * 2 = -1, while 7%-2 gives -0.5 * -2 = 1.
        r = op == u'/' ? q : (q - std::trunc(q)) * b;
    } else if (op == u'^') {
        r = power(a, b);
    }
    return writeText(r, separator);
}

// Binding strength, higher binds first. "%" stands beside "*" and "/", so 2+7%4*2 is 2+((7%4)*2) =
// 8.
int level(QChar c)
{
    return c == u'^' ? 3 : QStringView(u"%*/").contains(c) ? 2 : 1;
}

// Returns the 1-based position just after the operand at the front of s, so the operand is
// s.left(result - 1). It also changes s: leading "--" pairs are removed first, which turns "---3"
// into "-3".
qsizetype operandEnd(QString &s)
{
    while (s.startsWith(QStringLiteral("--")))
        s.remove(0, 2);
    // Starting at 1 leaves the first character in the operand whatever it is. That makes "-2" a
    // signed number, so -2^2 is 4, and makes "*2" an invalid operand instead of an operator.
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (!QStringView(u"%*+-/^").contains(s[i]))
            continue;
        // A minus stays in the operand when the text up to the character after it still passes as
        // a number, as in "1E-5". In "2-3" it does not, so the minus ends the operand.
        if (s[i] == u'-' && IsFloatText(s.left(i + 2)))
            continue;
        return i + 1;
    }
    // With no operator left the whole rest is the operand. An empty s gives 1, which the caller
    // sees as an empty operand.
    return s.size() + 1;
}

// Evaluates text without parentheses: first it splits all of it into operands and operators, then
// it reduces the two lists. Since every operand is checked before any operator is applied, "1/0+x"
// reports the invalid operand and not the division.
QString flat(QString s, QChar separator)
{
    QStringList operands;
    QString operators;
    // The first pass runs even for an empty s, so "()" reports a missing operand. Later passes
    // begin with an operator, because operandEnd() stops only at one or at the end of the text.
    for (bool first = true; first || !s.isEmpty(); first = false) {
        if (!first) {
            operators += s[0];
            s.remove(0, 1);
        }
        const qsizetype p = operandEnd(s);
        const QString operand = s.left(p - 1);
        s.remove(0, p - 1);
        if (operand.isEmpty())
            throw EORVExpression(QStringLiteral("Missing operand"));
        if (!IsFloatText(operand))
            throw EORVExpression(QStringLiteral("Invalid operand"));
        operands << operand;
    }
    // There is always one operand more than operators; each round takes one of both, until a
    // single operand is left.
    while (!operators.isEmpty()) {
        qsizetype i = 0;
        // Moves right while the next operator binds tighter, and stops at equal level, so equal
        // operators go from the left. 2+3*4^2 does 4^2 = 16, then 3*16 = 48, then 50; 2^3^2 does
        // 2^3 first and gives 64.
        while (i < operators.size() - 1 && level(operators[i + 1]) > level(operators[i]))
            ++i;
        operands[i] = apply(operands[i], operands[i + 1], operators[i], separator);
        operands.removeAt(i + 1);
        operators.remove(i, 1);
    }
    // A lone operand never passes through apply(), so "007" comes back as typed.
    return operands.front();
}

// Replaces the innermost group by its value until no ")" is left, then evaluates the flat rest.
// "((2+3)*(4-1))^2" becomes "(5*(4-1))^2", "(5*3)^2", "15^2" and 225.
QString evaluate(QString text, QChar separator)
{
    // Only the space character goes; a tab stays and makes its operand invalid.
    text.remove(u' ');
    if (text.isEmpty())
        return QStringLiteral("0");
    for (qsizetype c = text.indexOf(u')'); c >= 0; c = text.indexOf(u')')) {
        // The first ")" and the last "(" before it enclose a group with no further parentheses. A
        // ")" at position 0 needs its own case, since a start of -1 makes lastIndexOf() search
        // from the end, and ")(" would find the "(" behind it.
        const qsizetype o = c > 0 ? text.lastIndexOf(u'(', c - 1) : -1;
        if (o < 0)
            throw EORVExpression(QStringLiteral("Too many right parentheses"));
        QString before = text.left(o);
        QString after = text.mid(c + 1);
        // A group right after something other than an operator or "(" is a product: "2(3)" becomes
        // "2*3". A name is treated the same way, so "sqrt(x)" is sqrt times x.
        if (!before.isEmpty() && !QStringView(u"%(*+-/^").contains(before.back()))
            before += u'*';
        const QString value = flat(text.mid(o + 1, c - o - 1), separator);
        if (!after.isEmpty() && !QStringView(u"%)*+-/^").contains(after.front()))
            after.prepend(u'*');
        // The value goes back with its sign, which may meet a minus before it: "3-(-2)" becomes
        // "3--2", read as 3 minus -2.
        text = before + value + after;
    }
    // Tested only after the closed groups have been evaluated, so an error inside one of them is
    // reported before an unclosed "(".
    if (text.contains(u'('))
        throw EORVExpression(QStringLiteral("Too many left parentheses"));
    return flat(text, separator);
}

} // namespace reference

// A result or an error, as text, for comparing two evaluations.
template <typename F>
QString outcome(F evaluate)
{
    // The prefixes keep the two kinds of error apart, so equal messages of different kinds do not
    // compare as equal. Other exceptions pass through to the test.
    try {
        return evaluate();
    } catch (const EORVExpression &e) {
        return QStringLiteral("error: ") + e.Message();
    } catch (const EConvertError &e) {
        return QStringLiteral("conversion: ") + e.Message();
    }
}

// How many random values the writer test compares; PALINOR_WRITER_SAMPLES asks for more.
int writerSamples()
{
    // An unset, unreadable, zero or negative value falls back to the default. The total is shared
    // out over the five rows of the writer test.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PALINOR_WRITER_SAMPLES", &ok);
    return ok && n > 0 ? n : 300000;
}

// Builds a positive x87 extended value from its 64-bit mantissa, whose top bit is the explicit
// integer bit, and its exponent with bias 16383. With the top bit set, exponent 16383 + k gives a
// value from 2^k up to below 2^(k+1).
long double fromParts(std::uint64_t mantissa, int biasedExponent)
{
    unsigned char bytes[sizeof(long double)] = {};
    // The top bit of these two bytes is the sign, so exponents up to 32767 leave the value
    // positive.
    const auto e = static_cast<std::uint16_t>(biasedExponent);
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &e, 2);
    long double x = 0;
    // Only 10 bytes carry the value; the rest of a long double is padding.
    std::memcpy(&x, bytes, 10);
    return x;
}

// Restores the default locale when a test that changed it ends, also on failure.
class TLocaleGuard {
public:
    explicit TLocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~TLocaleGuard() { QLocale::setDefault(FSaved); }

private:
    // Default construction copies the current default locale. As a member it is initialised before
    // the constructor body runs, so it holds the old locale and not the one being set.
    QLocale FSaved;
};

} // namespace

// Qt Test runs initTestCase() first and calls each other slot once for every row of the "_data"
// slot of the same name, where there is one.
class TestOrvFormulator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void results_data();
    void results();
    void errors_data();
    void errors();
    void conversionErrors_data();
    void conversionErrors();
    void resultsReadBack();
    void longExpressions();
    void variableReplacesOperands_data();
    void variableReplacesOperands();
    void variableSeesEveryOperandInOrder();
    void variableErrors_data();
    void variableErrors();
    void commaLocale();
    void separatorFollowsTheLocale();
    void otherCharactersAreNoOperators_data();
    void otherCharactersAreNoOperators();
    void writerMatchesCorrectRounding_data();
    void writerMatchesCorrectRounding();
    void readerMatchesTheGeneralConversion();
    void sameAsTextRewriting();
};

void TestOrvFormulator::initTestCase()
{
    // The expected texts use a point, so the result must not depend on the locale of the machine.
    QLocale::setDefault(QLocale::c());
}

void TestOrvFormulator::results_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    auto row = [](const char *name, const char *expression, const char *result) {
        QTest::newRow(name) << QString::fromLatin1(expression) << QString::fromLatin1(result);
    };
    row("empty", "", "0");
    row("only spaces", "   ", "0");
    row("spaces removed", "  12 ", "12");
    row("spaces inside", " 1 2 + 3 ", "15");
    row("lone operand as typed", "007", "007");
    row("parenthesised lone operand as typed", "((007))", "007");
    row("lone operand with sign", "+5", "+5");

    row("power before product before sum", "2+3*4^2", "50");
    row("product before sum", "2*3+4", "10");
    row("division from the left", "8/4/2", "1");
    row("power from the left", "2^3^2", "64");
    row("minus belongs to the number", "-2^2", "4");
    row("subtraction from the left", "2-3-4", "-5");
    row("remainder on product level", "2+7%4*2", "8");
    row("negative exponent operand", "2^-1", "0.5");
    row("product after power chain", "2^2*3^2", "36");

    row("implicit product left", "2(3)", "6");
    row("implicit product right", "(2)3", "6");
    row("implicit product between groups", "(2)(3)", "6");
    row("groups multiplied", "(1+2)(3+4)", "21");
    row("number before group", "3(1+1)", "6");
    row("nested groups", "((2+3)*(4-1))^2", "225");
    row("negated group", "-(2+3)", "-5");
    row("negative group after minus", "3-(-2)", "5");
    row("negative group after product", "2(-3)", "-6");
    row("double negation in groups", "3-(-(-2))", "1");

    // The first minus is the operator and the second the sign of the operand: 2 - (-3) = 5. With
    // three, the operand "--3" loses its pair and 2 - 3 gives -1.
    row("minus pair", "2--3", "5");
    row("minus pair and one", "2---3", "-1");
    row("two minus pairs", "2----3", "5");
    row("leading minus pair", "--5+1", "6");
    row("minus pair after product", "2*--3", "6");

    row("exponent sign kept", "1E-5*2", "2E-5");
    row("lower-case exponent", "1e3+1", "1001");
    row("small plain", "2.5E-3*1", "0.0025");
    row("smallest plain", "0.0001*1", "0.0001");
    row("below plain", "0.00001*1", "1E-5");
    // This row and the next sit on both sides of the change of notation: exponent 17 is still
    // plain, and adding 1 gives exponent 18.
    row("largest plain", "999999999999999999+0", "999999999999999999");
    row("first scientific", "999999999999999999+1", "1E18");
    row("large scientific", "1E20*1", "1E20");
    row("negative scientific", "-25E-8*1", "-2.5E-7");
    row("trailing zeros dropped", "1.500*1", "1.5");
    row("negative zero", "-0*1", "0");
    row("underflow is zero", "1E-4000*1E-4000", "0");

    row("third", "1/3", "0.333333333333333333");
    row("two thirds rounded", "2/3", "0.666666666666666667");
    row("negative third", "-1/3", "-0.333333333333333333");
    row("steps travel as text", "1/3*3", "0.999999999999999999");
    row("18 digits before the point", "10/3", "3.33333333333333333");
    row("18 digits in scientific form", "1E30/3", "3.33333333333333333E29");

    row("remainder", "7%2", "1");
    row("remainder keeps sign of left", "-7%2", "-1");
    row("remainder of negative right", "7%-2", "1");
    row("fractional remainder", "7.5%2", "1.5");
    row("remainder of zero", "0%5", "0");

    row("zero to the zero", "0^0", "1");
    row("zero to a positive", "0^2.5", "0");
    row("whole power", "2^10", "1024");
    row("negative whole power", "2^-2", "0.25");
    row("negative base whole power", "(-2)^3", "-8");
    row("fractional power", "4^0.5", "2");
    row("square root of two", "2^0.5", "1.41421356237309505");
    row("exact power of ten", "10^17", "100000000000000000");
    row("power of ten scientific", "10^18", "1E18");
    // 2^20000 overflows, so this row needs the negative power itself to underflow to 0 without an
    // error.
    row("tiny power is zero", "2^-20000", "0");
    row("power near the bottom of the range", "10^-4930", "1E-4930");

    // A "-" right after a value the evaluator wrote is an operator, not an exponent's sign.
    row("minus after a scientific result", "(10^20)-5", "1E20");
    // 1E20 - 500000 is 99999999999999500000, which shows that the minus was applied. In the row
    // before, subtracting 5 is lost in the rounding to 18 digits.
    row("minus after a scientific result changes it", "(10^20)-5E5", "9.99999999999995E19");
    row("minus after a scientific quotient", "1/(10^20)-5", "-5");
    row("minus after a product with a scientific result", "2*(10^20)-5E5",
        "1.999999999999995E20");
    row("minus after a doubly negated result", "-(-(10^20))-5E5", "9.99999999999995E19");
    row("minus after a small result", "(1E-5*2)-1", "-0.99998");
    row("minus after a parenthesised scientific number", "(1E5)-3", "99997");
    row("minus pair after a scientific result", "(10^20)--5E5", "1.000000000000005E20");
}

void TestOrvFormulator::results()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    TORVFormulator f;
    QCOMPARE(f.Evaluate(expression), result);
}

void TestOrvFormulator::errors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    const QString right = QStringLiteral("Too many right parentheses");
    const QString left = QStringLiteral("Too many left parentheses");
    const QString missing = QStringLiteral("Missing operand");
    const QString invalid = QStringLiteral("Invalid operand");
    const QString large = QStringLiteral("Result was too large");
    const QString zero = QStringLiteral("Division by zero undefined");
    const QString real = QStringLiteral("Operation invalid on real numbers");
    QTest::newRow("trailing operator") << "1+" << missing;
    QTest::newRow("empty group") << "()" << missing;
    QTest::newRow("only minus pairs") << "2*--" << missing;
    QTest::newRow("leading operator is part of operand") << "*2" << invalid;
    QTest::newRow("operators in a row") << "2*/3" << invalid;
    // The operand after "+" starts with "-" and ends at the next "+", so it is a bare "-".
    QTest::newRow("plus and minus in a row") << "2+-+3" << invalid;
    QTest::newRow("name without handler") << "x+1" << invalid;
    QTest::newRow("blank other than space") << "1+\t" << invalid;
    QTest::newRow("closing without opening") << "2)" << right;
    QTest::newRow("closing before opening") << ")(" << right;
    QTest::newRow("unclosed") << "(2" << left;
    QTest::newRow("unclosed after group") << "2*(3" << left;
    QTest::newRow("division by zero") << "1/0" << zero;
    QTest::newRow("remainder by zero") << "5%0" << zero;
    QTest::newRow("zero to a negative whole power") << "0^-1" << zero;
    // Only a whole power of 0 divides by 0; any other is e^(b * ln 0), beyond the range.
    QTest::newRow("zero to a negative fractional power") << "0^-0.3" << large;
    QTest::newRow("zero to a negative half") << "0^-0.5" << large;
    QTest::newRow("zero to a negative whole power beyond the whole range")
        << "0^-3000000000" << large;
    QTest::newRow("minus after a scientific result, then nothing") << "(9^87.7)-" << missing;
    QTest::newRow("zero by zero") << "0/0" << real;
    QTest::newRow("zero remainder zero") << "0%0" << real;
    QTest::newRow("negative base fractional power") << "(-8)^(1/3)" << real;
    // The exponent is beyond 2147483647 and so is not treated as whole, though it has no fraction.
    QTest::newRow("huge whole exponent takes the logarithm") << "(-1)^3000000000" << real;
    QTest::newRow("power overflow") << "10^5000" << large;
    QTest::newRow("power overflow beyond whole range") << "2^3000000000" << large;
    QTest::newRow("reciprocal of vanishing power") << "0.1^-5000" << large;
    QTest::newRow("product overflow") << "1E4000*1E4000" << large;
    // Each operand is in range, but 2.2E4932 exceeds the largest value of about 1.19E4932.
    QTest::newRow("sum overflow") << "1.1E4932+1.1E4932" << large;
    QTest::newRow("quotient overflow") << "1E4000/1E-4000" << large;
    QTest::newRow("remainder quotient overflow") << "1E4000%1E-4000" << large;
}

void TestOrvFormulator::errors()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    TORVFormulator f;
    try {
        const QString result = f.Evaluate(expression);
        // QFAIL returns from the test, so an expression that gives a result does not pass. A
        // conversion error is not caught here and cannot be taken for the expected one.
        QFAIL(qPrintable(QStringLiteral("no error, result ") + result));
    } catch (const EORVExpression &e) {
        QCOMPARE(e.Message(), message);
    }
}

// These operands have the look of numbers but do not convert. "1E+5" is cut at the plus, and its
// left operand "1E" has no exponent digits; "1E5-3" stays one operand.
void TestOrvFormulator::conversionErrors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::newRow("plus after E is an operator") << "1E+5";
    QTest::newRow("comma where the separator is a point") << "1,5+1";
    QTest::newRow("separator without digits") << ".+1";
    QTest::newRow("exponent sign without digits") << "1E-+1";
    QTest::newRow("minus after exponent digits stays in the operand") << "1E5-3+1";
    QTest::newRow("beyond the extended range") << "1E5000+1";
}

void TestOrvFormulator::conversionErrors()
{
    QFETCH(QString, expression);
    TORVFormulator f;
    try {
        f.Evaluate(expression);
        QFAIL("no error");
    } catch (const EORVExpression &e) {
        // Pins the kind of error as well as its text: these operands must get past the operand
        // check and fail only in the conversion.
        QFAIL(qPrintable(QStringLiteral("evaluator error instead: ") + e.Message()));
    } catch (const EConvertError &e) {
        QVERIFY(e.Message().endsWith(QStringLiteral("is not a valid floating point value")));
    }
}

// Every result must be readable as an operand again, the largest value included.
void TestOrvFormulator::resultsReadBack()
{
    TORVFormulator f;
    // Rounding this value correctly to 18 digits would give a text ending in 177, above the range;
    // the next check would then fail to read it.
    const QString largest = f.Evaluate(QStringLiteral("1.189731495357231765E4932*1"));
    QCOMPARE(largest, QStringLiteral("1.18973149535723176E4932"));
    QCOMPARE(f.Evaluate(largest + QStringLiteral("*1")), largest);
    // 2^-16440 is a denormal, far below the smallest normal value 2^-16382. It is scaled back in
    // two factors because 2^16440 does not fit the range.
    const QString tiny = f.Evaluate(QStringLiteral("2^-16440"));
    QVERIFY(tiny != QStringLiteral("0"));
    QCOMPARE(f.Evaluate(tiny + QStringLiteral("*2^8000*2^8440")), QStringLiteral("1"));
}

void TestOrvFormulator::longExpressions()
{
    TORVFormulator f;
    // The sum takes 1999 steps through text, and the nested group below is 1000 levels deep.
    QStringList ones(2000, QStringLiteral("1"));
    QCOMPARE(f.Evaluate(ones.join(u'+')), QStringLiteral("2000"));
    const QString nested = QString(1000, u'(') + QStringLiteral("2") + QString(1000, u')');
    QCOMPARE(f.Evaluate(nested), QStringLiteral("2"));
    QVERIFY_THROWS_EXCEPTION(EORVExpression, f.Evaluate(QString(1000, u'(') + QString(1000, u')')));
}

void TestOrvFormulator::variableReplacesOperands_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    QTest::newRow("variable in a sum") << "x+1" << "5";
    QTest::newRow("lone variable gives its text") << "x" << "4";
    QTest::newRow("variable in a group") << "2(x-1)" << "6";
    // Names are no functions: sqrt becomes 3, x becomes 4, and the implicit product gives 12.
    QTest::newRow("name before a group is a product") << "sqrt(x)" << "12";
    QTest::newRow("numbers pass unchanged") << "2.50*2" << "5";
}

void TestOrvFormulator::variableReplacesOperands()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    TORVFormulator f;
    // Operands that the handler does not recognise, numbers among them, are left as they are.
    f.OnVariable = [](QString &operand) {
        if (operand == u"x")
            operand = QStringLiteral("4");
        else if (operand == u"sqrt")
            operand = QStringLiteral("3");
    };
    QCOMPARE(f.Evaluate(expression), result);
}

// The handler sees every operand, numbers and intermediate results included, before any
// operator of the same flat text is applied.
void TestOrvFormulator::variableSeesEveryOperandInOrder()
{
    TORVFormulator f;
    QStringList seen;
    f.OnVariable = [&seen](QString &operand) {
        seen << operand;
        if (operand == u"x")
            operand = QStringLiteral("4");
    };
    QCOMPARE(f.Evaluate(QStringLiteral("2*(x+1)-3")), QStringLiteral("7"));
    // The group comes first with x and 1. Its value 5 then stands in the flat text "2*5-3", whose
    // operands 2, 5 and 3 follow.
    QCOMPARE(seen, QStringList({"x", "1", "2", "5", "3"}));

    seen.clear();
    QVERIFY_THROWS_EXCEPTION(EORVExpression, f.Evaluate(QStringLiteral("1+")));
    QCOMPARE(seen, QStringList({"1"})); // an empty operand is never handed over
}

void TestOrvFormulator::variableErrors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");
    QTest::newRow("handler error")
        << "y+1" << "Error processing variable y\r\rUnknown name";
    // The message names the operand as it stands when the exception leaves the handler, so z
    // appears as zed.
    QTest::newRow("operand as the handler left it")
        << "2*z" << "Error processing variable zed\r\rBad zed";
    QTest::newRow("evaluator error of a nested formula")
        << "f+1" << "Error processing variable f\r\rDivision by zero undefined";
    QTest::newRow("name the handler does not know") << "w+1" << "Invalid operand";
    // The check for a missing operand comes before the handler, so a text emptied by the handler
    // counts as invalid and not as missing.
    QTest::newRow("handler empties the operand") << "e+1" << "Invalid operand";
}

void TestOrvFormulator::variableErrors()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    TORVFormulator f;
    TORVFormulator inner;
    f.OnVariable = [&inner](QString &operand) {
        if (operand == u"y")
            throw palinor::Exception(QStringLiteral("Unknown name"));
        if (operand == u"z") {
            operand = QStringLiteral("zed");
            throw palinor::Exception(QStringLiteral("Bad zed"));
        }
        // An evaluator error from a second formulator is wrapped like any other exception of the
        // handler, its message kept after the two line breaks.
        if (operand == u"f")
            operand = inner.Evaluate(QStringLiteral("1/0"));
        if (operand == u"e")
            operand.clear();
    };
    try {
        const QString result = f.Evaluate(expression);
        QFAIL(qPrintable(QStringLiteral("no error, result ") + result));
    } catch (const EORVExpression &e) {
        QCOMPARE(e.Message(), message);
    }
}

void TestOrvFormulator::commaLocale()
{
    const TLocaleGuard guard(QLocale(QLocale::German, QLocale::Germany));
    TORVFormulator f;
    QCOMPARE(f.Evaluate(QStringLiteral("1,5+1")), QStringLiteral("2,5"));
    QCOMPARE(f.Evaluate(QStringLiteral("(1/4)+1E-5*3")), QStringLiteral("0,25003"));
    // A lone operand is never converted, so the wrong separator goes unnoticed; with an operator
    // the same text is an error.
    QCOMPARE(f.Evaluate(QStringLiteral("1.5")), QStringLiteral("1.5"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, f.Evaluate(QStringLiteral("1.5+1")));
}

// Only the six operator characters have a level and an operation: any other character stays in
// its operand, which then is no number. Applying an operator writes the left value anew.
void TestOrvFormulator::otherCharactersAreNoOperators_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letter before an operator") << "a+2" << "error: Invalid operand";
    QTest::newRow("letter after an operator") << "2+a" << "error: Invalid operand";
    QTest::newRow("unknown operator character") << "2.50?1" << "error: Invalid operand";
    // The "?" is no operator, so a "*" goes in before the group, and "2?" becomes the invalid left
    // operand.
    QTest::newRow("unknown character before a group") << "2?(1)" << "error: Invalid operand";
    QTest::newRow("neutral product, written anew") << "2.50*1" << "2.5";
    QTest::newRow("neutral power, written anew") << "2.50^1" << "2.5";
}

void TestOrvFormulator::otherCharactersAreNoOperators()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    TORVFormulator f;
    QCOMPARE(outcome([&] { return f.Evaluate(expression); }), expected);
}

// The separator is taken from the default locale on every evaluation, also after it changed.
void TestOrvFormulator::separatorFollowsTheLocale()
{
    const TLocaleGuard guard(QLocale::c());
    // One evaluator serves all the checks, so a separator kept from an earlier evaluation would
    // show up here.
    TORVFormulator f;
    QCOMPARE(f.Evaluate(QStringLiteral("1/4")), QStringLiteral("0.25"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(f.Evaluate(QStringLiteral("1/4")), QStringLiteral("0,25"));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(f.Evaluate(QStringLiteral("1/4")), QStringLiteral("0.25"));
    palinor::TFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    {
        // The default locale stays at the point here; the comma comes from the override alone and
        // must be gone once the block ends.
        const palinor::TFormatSettingsOverride fixed(comma);
        QCOMPARE(f.Evaluate(QStringLiteral("1/4")), QStringLiteral("0,25"));
    }
    QCOMPARE(f.Evaluate(QStringLiteral("1/4")), QStringLiteral("0.25"));
}

// Random values of every kind the arithmetic can give, written by the evaluator's writer and by
// the standard library's correctly rounded conversion; a text the writer calls exact must read
// back as the very value.
void TestOrvFormulator::writerMatchesCorrectRounding_data()
{
    QTest::addColumn<int>("family");
    QTest::newRow("near 1 (-80 to 140 binary digits)") << 0;
    QTest::newRow("the whole range, denormals included") << 1;
    QTest::newRow("halfway cases: whole numbers over small powers of 2") << 2;
    QTest::newRow("quotients and products of short decimals") << 3;
    QTest::newRow("neighbours of powers of ten") << 4;
}

void TestOrvFormulator::writerMatchesCorrectRounding()
{
    QFETCH(int, family);
    // A fixed seed for each family makes a failing value come up again on the next run.
    QRandomGenerator64 random(20261215u + unsigned(family));
    const int samples = writerSamples() / 5;
    const QChar separator(u'.');
    int checked = 0;
    for (int n = 0; n < samples; ++n) {
        long double x = 0;
        // The set top bit is the integer bit of a normal value; it also keeps the mantissa from
        // being 0.
        const std::uint64_t bits = random.generate() | (std::uint64_t(1) << 63);
        switch (family) {
        case 0:
            x = fromParts(bits, 16383 + int(random.bounded(-80, 141)));
            break;
        case 1: {
            // The upper bound is exclusive, which leaves out 32767, the exponent of infinities and
            // NaN. With exponent 0 the shift clears the integer bit and gives a denormal that is
            // never 0.
            const int e = int(random.bounded(0, 32767));
            x = fromParts(e == 0 ? bits >> random.bounded(1, 64) : bits, e);
            break;
        }
        case 2:
            // Up to 15 binary places behind a large whole number can put an exact 5 after the 18th
            // digit, where the rounding of ties shows.
            x = std::ldexp(static_cast<long double>(bits >> random.bounded(0, 12)),
                           -int(random.bounded(0, 16)));
            break;
        case 3: {
            const long double a = static_cast<long double>(random.bounded(1, 1000000))
                / static_cast<long double>(std::pow(10.0L, random.bounded(0, 6)));
            const long double b = static_cast<long double>(random.bounded(1, 100000))
                / static_cast<long double>(std::pow(10.0L, random.bounded(0, 5)));
            x = (n & 1) ? a / b : a * b * std::pow(10.0L, random.bounded(-30, 31));
            break;
        }
        default: {
            x = std::pow(10.0L, random.bounded(-40, 41));
            // Up to three steps below or above a power of ten: just below it, rounding to 18
            // digits can carry through all the nines and raise the exponent.
            for (int steps = int(random.bounded(0, 4)); steps > 0; --steps)
                x = std::nextafter(x, (n & 1) ? 0.0L : std::numeric_limits<long double>::max());
            break;
        }
        }
        if (!std::isfinite(x))
            continue;
        // Uses another bit of n than the families do, so both signs meet both variants.
        if (n & 2)
            x = -x;
        long double readBack = 0;
        char16_t out[kExtendedTextCapacity];
        const QString written(reinterpret_cast<const QChar *>(out),
                              WriteExtendedText(x, separator, out, &readBack));
        const QString expected = reference::writeText(x, separator);
        if (written != expected)
            QFAIL(qPrintable(QStringLiteral("%1 written as %2").arg(expected, written)));
        long double back = 0;
        long double fast = 0;
        QVERIFY(TextToExtended(written, separator, back));
        QVERIFY(ReadExtendedText(written, separator, fast));
        const long double direct = ExtendedReadBack(x, separator);
        // Four ways to get the value of the text must agree to the bit. memcmp() also tells the
        // two zeros apart, and the length 10 leaves out the padding.
        if (std::memcmp(&back, &readBack, 10) != 0 || std::memcmp(&back, &fast, 10) != 0
            || std::memcmp(&back, &direct, 10) != 0)
            QFAIL(qPrintable(written + QStringLiteral(" reads back as another value")));
        ++checked;
    }
    // Keeps the test from passing on nothing, should the skip above drop most of the values.
    QVERIFY(checked > samples / 2);
}

// The short-form reader gives what the general conversion gives, bit for bit, or fails where it
// fails, and the one-pass number test answers as the general one: a table of edge forms, then
// random texts of number characters.
void TestOrvFormulator::readerMatchesTheGeneralConversion()
{
    // Several entries sit at limits: 19 and 20 digits, and 1E27 beside 1E28, as 10^27 is the
    // largest power of ten that a 64-bit mantissa holds exactly.
    QStringList texts = {"1", "-0", "+0", "007", ".5", "1.", ".", "1,5", "1.5.", "1E5", "1e-5",
                         "1E", "1E+", "-", "", " 5", "5 ", "1E5 ", "--1", "1E--5", "12345678901234567890",
                         "1234567890123456789", "9999999999999999999", "0.000000000000000000000000001",
                         "1E27", "1E28", "1E-27", "1E-28", "9999999999999999999E27", "1E4933",
                         "1E-5000", "0E99999999", "1E999999999999", "0.1", "0.3", "2.5E-7"};
    // 40 of the 49 characters are digits, so many of the random texts are numbers or close to one.
    const QString alphabet = QStringLiteral("0123456789012345678901234567890123456789.,Ee-+ x\t");
    QRandomGenerator random(27);
    for (int n = 0; n < 100000; ++n) {
        QString text;
        for (int k = int(random.bounded(1, 24)); k > 0; --k)
            text += alphabet[random.bounded(alphabet.size())];
        texts << text;
    }
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        for (const QString &text : std::as_const(texts)) {
            long double general = 0;
            long double fast = 0;
            const bool ok = TextToExtended(text, separator, general);
            // When both fail, the values are not compared; only the answer has to match.
            QCOMPARE(ReadExtendedText(text, separator, fast), ok);
            QCOMPARE(IsNumberText(text), IsFloatText(text));
            long double shortForm = 0;
            // The short reader may decline a text. If it accepts one, the text must pass as a
            // number and the value must equal that of the general conversion.
            if (ReadShortNumber(text, separator, shortForm)) {
                QVERIFY(IsFloatText(text));
                QVERIFY(std::memcmp(&general, &shortForm, 10) == 0);
            }
            if (ok && std::memcmp(&general, &fast, 10) != 0)
                QFAIL(qPrintable(text + QStringLiteral(" reads as another value")));
        }
    }
}

// The benchmark's expressions and a few thousand random ones give the same text or the same
// error as the plain text rewriter (random ones with ")-" are left out: there the rewriter
// joins a written value with the sign after it).
void TestOrvFormulator::sameAsTextRewriting()
{
    QStringList expressions = {
        "2+3*4^2", "2*3+4", "8/4/2", "1/3", "-2.5*4+10", "(1.5+2.25)*(3-0.75)/2", "1E-5*2",
        "3-(-2)", "((2+3)*(4-1))^2", "7%2", "7.5%2+1", "2^10-1", "2^0.5", "100*1.075^12",
        "19.99*3+4.5", "1234.5678/12.5", "(((1+2)*3+4)*5+6)*7", "2*(3+4*(5-6/(7+8)))",
        "0.1+0.2-0.3", "1+2+3+4+5+6+7+8+9+10", "12.5*(1-0.15)+3.2*4", "12.5*8-"};
    // The last entries are meant to fail in most expressions: "1,5" and "1E" do not convert, and
    // "x" is no operand without a handler.
    const QStringList numbers = {"0", "1", "2", "7", "10", "0.1", "2.5", "1234.5678", "007",
                                 ".5", "1E5", "2.5E-7", "1e3", "1E20", "9", "3", "0.3",
                                 "123456789012345678901", "1E-5", "1,5", "1E", "x"};
    const QString operators = QStringLiteral("+-*/%^");
    QRandomGenerator random(1215);
    while (expressions.size() < 5000) {
        QString e;
        int open = 0;
        const int operands = int(random.bounded(1, 8));
        for (int k = 0; k < operands; ++k) {
            if (k > 0)
                e += operators[random.bounded(operators.size())];
            while (random.bounded(5) == 0) {
                e += QStringLiteral("(");
                ++open;
            }
            if (random.bounded(6) == 0)
                e += QStringLiteral("-");
            // One operand in 40 is left out, which gives missing operands, empty groups and
            // operators in a row.
            if (random.bounded(40) != 0)
                e += numbers[random.bounded(numbers.size())];
            while (open > 0 && random.bounded(3) == 0) {
                e += QStringLiteral(")");
                --open;
            }
            if (random.bounded(10) == 0)
                e += QStringLiteral(" ");
        }
        // One expression in eight keeps its open parentheses, so the error for them is compared
        // too.
        if (random.bounded(8) != 0)
            e += QString(open, u')');
        // The spaces are taken out of a copy first, because ") -" turns into ")-" during
        // evaluation; the expression itself keeps them.
        if (!QString(e).remove(u' ').contains(QStringLiteral(")-")))
            expressions << e;
    }
    TORVFormulator f;
    for (const QString &e : std::as_const(expressions)) {
        const QString ours = outcome([&] { return f.Evaluate(e); });
        // The point is passed by hand here, while the evaluator takes it from the C locale set in
        // initTestCase().
        const QString theirs = outcome([&] { return reference::evaluate(e, u'.'); });
        if (ours != theirs)
            QFAIL(qPrintable(e + QStringLiteral(": ") + ours + QStringLiteral(" against ")
                             + theirs));
    }
}

// The moc output is included after this line because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(TestOrvFormulator)
#include "tst_orvformulator.moc"
