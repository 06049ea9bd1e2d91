// SPDX-License-Identifier: MIT
#include "ORVFormulator.h"

#include "FormatSettings.h"
#include "ORVUtils.h"

#include <QList>
#include <QLocale>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>


// Results are written with 18 significant digits and read back; both directions and the
// arithmetic rely on the x87 80-bit format.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the evaluator computes in 80-bit extended precision");

namespace {

const QString kTooManyRight = QStringLiteral("Too many right parentheses");
const QString kTooManyLeft = QStringLiteral("Too many left parentheses");
const QString kMissingOperand = QStringLiteral("Missing operand");
const QString kInvalidOperand = QStringLiteral("Invalid operand");
const QString kVariableError = QStringLiteral("Error processing variable ");
const QString kUnknownLevel =
    QStringLiteral("Operator level in order of operations could not be determined");
const QString kTooLarge = QStringLiteral("Result was too large");
const QString kDivisionByZero = QStringLiteral("Division by zero undefined");
const QString kInvalidOperation = QStringLiteral("Operation invalid on real numbers");

constexpr int kDigits = 18; // significant digits of a result text

[[noreturn]] void Fail(const QString &message)
{
    throw EORVExpression(message);
}

bool IsOperatorChar(QChar c)
{
    switch (c.unicode()) {
    case u'%': case u'*': case u'+': case u'-': case u'/': case u'^':
        return true;
    default:
        return false;
    }
}

// The locale's decimal separator, as long as it is one the number test accepts; otherwise
// results written with it could not be read again.
QChar DecimalSeparator()
{
    const QChar point = palinor::TFormatSettings::current().DecimalSeparator;
    return point == QChar(u',') ? QChar(u',') : QChar(u'.');
}

long double ToExtended(const QString &text, QChar separator)
{
    long double value = 0;
    if (!TextToExtended(text, separator, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

// The general form with at most 18 significant digits: plain notation for
// 0.0001 <= |x| < 10^18, otherwise mantissa, "E", exponent without "+" or leading zeros.
QString ExtendedToText(long double x, QChar separator)
{
    if (x == 0)
        return QStringLiteral("0");
    const bool negative = x < 0;
    const long double ax = std::fabs(x);
    char digits[kDigits + 2];
    int count = 0;
    int exponent = 0;
    if (ax < 1e18L && ax == std::trunc(ax)) {
        char reversed[kDigits + 2];
        for (auto u = static_cast<std::uint64_t>(ax); u != 0; u /= 10)
            reversed[count++] = char('0' + u % 10);
        for (int k = 0; k < count; ++k)
            digits[k] = reversed[count - 1 - k];
        exponent = count - 1;
    } else {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific,
                                     kDigits - 1);
        // buf is d.ddddddddddddddddde[+-]x...
        digits[count++] = buf[0];
        const char *p = buf + 2;
        while (*p != 'e')
            digits[count++] = *p++;
        std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, exponent);
        // The largest extended value rounds up to a text beyond the range; keep it readable.
        if (exponent == 4932 && std::memcmp(digits, "118973149535723177", kDigits) == 0)
            digits[kDigits - 1] = '6';
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    char16_t out[48];
    int len = 0;
    if (negative)
        out[len++] = u'-';
    if (exponent >= -4 && exponent < kDigits) {
        if (exponent >= 0) {
            for (int k = 0; k <= exponent; ++k)
                out[len++] = k < count ? char16_t(digits[k]) : u'0';
            if (count > exponent + 1) {
                out[len++] = separator.unicode();
                for (int k = exponent + 1; k < count; ++k)
                    out[len++] = char16_t(digits[k]);
            }
        } else {
            out[len++] = u'0';
            out[len++] = separator.unicode();
            for (int k = 0; k < -exponent - 1; ++k)
                out[len++] = u'0';
            for (int k = 0; k < count; ++k)
                out[len++] = char16_t(digits[k]);
        }
    } else {
        out[len++] = char16_t(digits[0]);
        if (count > 1) {
            out[len++] = separator.unicode();
            for (int k = 1; k < count; ++k)
                out[len++] = char16_t(digits[k]);
        }
        out[len++] = u'E';
        if (exponent < 0)
            out[len++] = u'-';
        char e[8];
        const auto r = std::to_chars(e, e + sizeof e, std::abs(exponent));
        for (const char *p = e; p != r.ptr; ++p)
            out[len++] = char16_t(*p);
    }
    return QString(reinterpret_cast<const QChar *>(out), len);
}

long double Checked(long double result)
{
    if (!std::isfinite(result))
        Fail(kTooLarge);
    return result;
}

long double Divide(long double a, long double b)
{
    if (b == 0)
        Fail(a == 0 ? kInvalidOperation : kDivisionByZero);
    return Checked(a / b);
}

// Square-and-multiply without a squaring beyond the last bit used.
long double IntPower(long double base, std::uint32_t n)
{
    long double result = 1;
    for (;;) {
        if (n & 1u)
            result *= base;
        n >>= 1;
        if (n == 0)
            return result;
        base *= base;
    }
}

long double Power(long double a, long double b)
{
    if (b == 0)
        return 1;
    if (a == 0) {
        if (b > 0)
            return 0;
        Fail(kDivisionByZero);
    }
    if (b == std::trunc(b) && std::fabs(b) <= 2147483647.0L) {
        const long double p = IntPower(a, static_cast<std::uint32_t>(std::fabs(b)));
        if (b > 0)
            return Checked(p);
        // |a|^|b| beyond the range means a result too small to matter, not one too large;
        // |a|^|b| rounded to 0 means one too large, not a division by zero.
        if (std::isinf(p))
            return std::pow(a, b);
        if (p == 0)
            Fail(kTooLarge);
        return Checked(1 / p);
    }
    if (a < 0)
        Fail(kInvalidOperation);
    return Checked(std::pow(a, b));
}

} // namespace

QString TORVFormulator::Evaluate(const QString &Expression) const
{
    QString text = Expression;
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return QStringLiteral("0");
    for (qsizetype close = text.indexOf(u')'); close >= 0; close = text.indexOf(u')')) {
        const qsizetype open = close > 0 ? text.lastIndexOf(u'(', close - 1) : -1;
        if (open < 0)
            Fail(kTooManyRight);
        const QStringView all(text);
        const QStringView before = all.first(open);
        const QStringView after = all.sliced(close + 1);
        const bool starBefore =
            !before.isEmpty() && !QStringView(u"%(*+-/^").contains(before.back());
        const QString value = EvaluateFlat(all.sliced(open + 1, close - open - 1));
        const bool starAfter =
            !after.isEmpty() && !QStringView(u"%)*+-/^").contains(after.front());
        QString joined;
        joined.reserve(before.size() + value.size() + after.size() + 2);
        joined.append(before);
        if (starBefore)
            joined.append(u'*');
        joined.append(value);
        if (starAfter)
            joined.append(u'*');
        joined.append(after);
        text = std::move(joined);
    }
    if (text.contains(u'('))
        Fail(kTooManyLeft);
    return EvaluateFlat(text);
}

QString TORVFormulator::EvaluateFlat(QStringView Text) const
{
    QList<QString> operands;
    QVarLengthArray<QChar, 16> operators;
    qsizetype p = OperandEnd(Text);
    operands.append(CheckOperand(Text.first(p - 1).toString()));
    Text = Text.sliced(p - 1);
    while (!Text.isEmpty()) {
        operators.append(Text.front());
        Text = Text.sliced(1);
        p = OperandEnd(Text);
        operands.append(CheckOperand(Text.first(p - 1).toString()));
        Text = Text.sliced(p - 1);
    }
    while (!operators.isEmpty()) {
        qsizetype i = 0;
        while (i < operators.size() - 1 && BindsTighter(operators[i], operators[i + 1]))
            ++i;
        operands[i] = ApplyOperator(operands[i], operands[i + 1], operators[i]);
        operands.removeAt(i + 1);
        operators.remove(i);
    }
    return operands.front();
}

qsizetype TORVFormulator::OperandEnd(QStringView &Text)
{
    while (Text.startsWith(u"--"))
        Text = Text.sliced(2);
    // The first character is never an operator: a leading sign belongs to the number.
    for (qsizetype i = 1; i < Text.size(); ++i) {
        if (!IsOperatorChar(Text[i]))
            continue;
        // A "-" that keeps the text so far a number is the sign of an exponent ('1E-5').
        if (Text[i] == u'-' && IsFloatText(Text.first(std::min(i + 2, Text.size()))))
            continue;
        return i + 1;
    }
    return Text.size() + 1;
}

QString TORVFormulator::CheckOperand(QString Operand) const
{
    if (Operand.isEmpty())
        Fail(kMissingOperand);
    if (OnVariable) {
        try {
            OnVariable(Operand);
        } catch (const palinor::Exception &e) {
            Fail(kVariableError + Operand + QStringLiteral("\r\r") + e.message());
        }
    }
    if (!IsFloatText(Operand))
        Fail(kInvalidOperand);
    return Operand;
}

bool TORVFormulator::BindsTighter(QChar Op, QChar NextOp)
{
    switch (Op.unicode()) {
    case u'+':
    case u'-':
        return NextOp == u'%' || NextOp == u'*' || NextOp == u'/' || NextOp == u'^';
    case u'%':
    case u'*':
    case u'/':
        return NextOp == u'^';
    case u'^':
        return false;
    default:
        Fail(kUnknownLevel);
    }
}

QString TORVFormulator::ApplyOperator(const QString &Left, const QString &Right, QChar Op)
{
    const QChar separator = DecimalSeparator();
    const long double a = ToExtended(Left, separator);
    const long double b = ToExtended(Right, separator);
    long double r = a;
    switch (Op.unicode()) {
    case u'+':
        r = Checked(a + b);
        break;
    case u'-':
        r = Checked(a - b);
        break;
    case u'*':
        r = Checked(a * b);
        break;
    case u'/':
        r = Divide(a, b);
        break;
    case u'%': {
        // The fractional part keeps the sign of the quotient: -7 % 2 is -1.
        const long double q = Divide(a, b);
        r = (q - std::trunc(q)) * b;
        break;
    }
    case u'^':
        r = Power(a, b);
        break;
    default:
        break;
    }
    return ExtendedToText(r, separator);
}
