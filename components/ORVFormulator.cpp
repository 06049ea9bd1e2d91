// SPDX-License-Identifier: MIT
#include "ORVFormulator.h"

#include "FormatSettings.h"
#include "ORVExtendedText.h"
#include "ORVUtils.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// Results are written with 18 significant digits and read back; both directions and the
// arithmetic rely on the x87 80-bit format.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the evaluator computes in 80-bit extended precision");

namespace {

// The messages, translated when they are raised.
const char *const kTooManyRight = QT_TRANSLATE_NOOP("TORVFormulator", "Too many right parentheses");
const char *const kTooManyLeft = QT_TRANSLATE_NOOP("TORVFormulator", "Too many left parentheses");
const char *const kMissingOperand = QT_TRANSLATE_NOOP("TORVFormulator", "Missing operand");
const char *const kInvalidOperand = QT_TRANSLATE_NOOP("TORVFormulator", "Invalid operand");
const char *const kTooLarge = QT_TRANSLATE_NOOP("TORVFormulator", "Result was too large");
const char *const kDivisionByZero = QT_TRANSLATE_NOOP("TORVFormulator", "Division by zero undefined");
const char *const kInvalidOperation =
    QT_TRANSLATE_NOOP("TORVFormulator", "Operation invalid on real numbers");

QString translated(const char *message)
{
    return QCoreApplication::translate("TORVFormulator", message);
}

bool isOperatorChar(char16_t c)
{
    switch (c) {
    case u'%':
    case u'*':
    case u'+':
    case u'-':
    case u'/':
    case u'^':
        return true;
    default:
        return false;
    }
}

// 1 for "+" and "-", 2 for "*", "/" and "%", 3 for "^", 0 for anything else.
int level(char16_t c)
{
    switch (c) {
    case u'+':
    case u'-':
        return 1;
    case u'%':
    case u'*':
    case u'/':
        return 2;
    case u'^':
        return 3;
    default:
        return 0;
    }
}

// The locale's decimal separator, as long as it is one the number test accepts; otherwise
// results written with it could not be read again.
QChar decimalSeparator()
{
    const QChar point = palinor::TFormatSettings::CurrentDecimalSeparator();
    return point == QChar(u',') ? QChar(u',') : QChar(u'.');
}

QString convertMessage(QStringView text)
{
    return QCoreApplication::translate("TORVFormulator", "'%1' is not a valid floating point value")
        .arg(text);
}

// Arithmetic errors come back as the message to raiseFailure; nullptr when r holds the result.
const char *finiteResult(long double value, long double &r)
{
    if (!std::isfinite(value))
        return kTooLarge;
    r = value;
    return nullptr;
}

// Square-and-multiply without a squaring beyond the last bit used.
long double intPower(long double base, std::uint32_t n)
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

const char *power(long double a, long double b, long double &r)
{
    if (b == 0) {
        r = 1;
        return nullptr;
    }
    const bool whole = b == std::trunc(b) && std::fabs(b) <= 2147483647.0L;
    if (a == 0) {
        if (b > 0) {
            r = 0;
            return nullptr;
        }
        // A whole power divides 1 by 0; any other is e^(b * ln 0) = e^+inf, beyond the range.
        return whole ? kDivisionByZero : kTooLarge;
    }
    if (whole) {
        const long double p = intPower(a, static_cast<std::uint32_t>(std::fabs(b)));
        if (b > 0)
            return finiteResult(p, r);
        // |a|^|b| beyond the range means a result too small to matter, not one too large;
        // |a|^|b| rounded to 0 means one too large, not a division by zero.
        if (std::isinf(p)) {
            r = std::pow(a, b);
            return nullptr;
        }
        if (p == 0)
            return kTooLarge;
        return finiteResult(1 / p, r);
    }
    if (a < 0)
        return kInvalidOperation;
    return finiteResult(std::pow(a, b), r);
}

// One operator on two values; any character other than the six operators leaves a unchanged.
const char *compute(long double a, long double b, char16_t op, long double &r)
{
    switch (op) {
    case u'+':
        return finiteResult(a + b, r);
    case u'-':
        return finiteResult(a - b, r);
    case u'*':
        return finiteResult(a * b, r);
    case u'/':
        if (b == 0)
            return a == 0 ? kInvalidOperation : kDivisionByZero;
        return finiteResult(a / b, r);
    case u'%': {
        if (b == 0)
            return a == 0 ? kInvalidOperation : kDivisionByZero;
        long double q = 0;
        if (const char *error = finiteResult(a / b, q))
            return error;
        // The fractional part keeps the sign of the quotient: -7 % 2 is -1.
        r = (q - std::trunc(q)) * b;
        return nullptr;
    }
    case u'^':
        return power(a, b, r);
    default:
        r = a;
        return nullptr;
    }
}

// One call of Evaluate. The expression is worked on in one buffer, as the text the evaluator's
// rules describe; every value a parenthesised group was reduced to is remembered as a span of
// that buffer with its number, so that it is read only once and so that a "-" right after it
// is always an operator (a computed '1E20' followed by '-5' must not read as one number).
// Failures are recorded rather than thrown, and Evaluate raises them once at the end.
class TEvaluation {
public:
    enum class TFailure { None, Expression, Conversion };

    TEvaluation(const TORVFormulator::TORVVariableEvent &handler, QChar separator)
        : FHandler(handler)
        , FSeparator(separator)
    {
    }

    TFailure Failure = TFailure::None;
    QString Message;

    bool Run(QStringView expression, QString &result);

private:
    struct TSpan {
        qsizetype Start;
        qsizetype End;
        bool HasValue;
        long double Value;
    };
    struct TOperand {
        const char16_t *Text;
        qsizetype Size;
        bool HasValue;
        long double Value;
    };
    // What a flat text came to: its text, and its number when it is known.
    struct TFlat {
        const char16_t *Text = nullptr;
        qsizetype Size = 0;
        bool HasValue = false;
        long double Value = 0;
    };

    bool Flat(qsizetype begin, qsizetype end, qsizetype firstSpan, TFlat &out);
    qsizetype OperandEnd(qsizetype pos, qsizetype end, qsizetype &spanCursor) const;
    bool TakeOperand(qsizetype pos, qsizetype end, qsizetype &spanCursor);
    bool Apply(qsizetype i, char16_t op);
    bool ReadValue(TOperand &operand);

    bool AppendOperand(const TOperand &operand)
    {
        FOperands.append(operand);
        return true;
    }

    bool FailWith(const QString &text)
    {
        Failure = TFailure::Expression;
        Message = text;
        return false;
    }

    const TORVFormulator::TORVVariableEvent &FHandler;
    const QChar FSeparator;
    QVarLengthArray<char16_t, 256> FText;
    QVarLengthArray<TSpan, 16> FSpans;
    QVarLengthArray<TOperand, 16> FOperands;
    QVarLengthArray<char16_t, 16> FOperators;
    std::vector<QString> FHeld;               // operand texts the handler replaced
    long double FLastResult = 0;              // of the last operator applied
    char16_t FWritten[kExtendedTextCapacity]; // its text
    int FWrittenSize = 0;
};

bool TEvaluation::Run(QStringView expression, QString &result)
{
    FText.resize(expression.size());
    {
        char16_t *to = FText.data();
        for (const QChar c : expression) {
            *to = c.unicode();
            to += c != u' ';
        }
        FText.resize(to - FText.data());
    }
    if (FText.isEmpty()) {
        result = QStringLiteral("0");
        return true;
    }
    QVarLengthArray<qsizetype, 32> open;
    QVarLengthArray<char16_t, kExtendedTextCapacity> value;
    for (qsizetype i = 0; i < FText.size();) {
        const char16_t c = FText[i];
        if (c == u'(') {
            open.append(i++);
            continue;
        }
        if (c != u')') {
            ++i;
            continue;
        }
        if (open.isEmpty())
            return FailWith(translated(kTooManyRight));
        const qsizetype o = open.back();
        open.removeLast();
        qsizetype firstSpan = FSpans.size();
        while (firstSpan > 0 && FSpans[firstSpan - 1].Start > o)
            --firstSpan;
        TFlat flat;
        if (!Flat(o + 1, i, firstSpan, flat))
            return false;
        // Implicit products: '2(3)' reads as '2*(3)' and '(2)3' as '(2)*3'.
        const bool starBefore = o > 0 && !isOperatorChar(FText[o - 1]) && FText[o - 1] != u'(';
        const bool starAfter = i + 1 < FText.size() && !isOperatorChar(FText[i + 1]) && FText[i + 1] != u')';
        value.clear();
        if (starBefore)
            value.append(u'*');
        const qsizetype spanStart = o + value.size();
        value.append(flat.Text, flat.Size);
        const qsizetype spanEnd = o + value.size();
        if (starAfter)
            value.append(u'*');
        // Replace the group, both parentheses included, with its value.
        const qsizetype removed = i + 1 - o;
        const qsizetype tail = FText.size() - (i + 1);
        if (value.size() > removed)
            FText.resize(FText.size() + value.size() - removed);
        char16_t *data = FText.data();
        std::memmove(data + o + value.size(), data + i + 1, std::size_t(tail) * sizeof(char16_t));
        std::memcpy(data + o, value.constData(), std::size_t(value.size()) * sizeof(char16_t));
        FText.resize(o + value.size() + tail);
        FSpans.resize(firstSpan);
        FSpans.append(TSpan{spanStart, spanEnd, flat.HasValue, flat.Value});
        i = o + value.size();
    }
    if (!open.isEmpty())
        return FailWith(translated(kTooManyLeft));
    TFlat flat;
    if (!Flat(0, FText.size(), 0, flat))
        return false;
    result = QString(reinterpret_cast<const QChar *>(flat.Text), flat.Size);
    return true;
}

// Where the operand starting at pos ends: at the first operator character after its first
// character, except a "-" that keeps the text so far a number ('1E-5'); a "-" right after a
// computed value is always an operator.
qsizetype TEvaluation::OperandEnd(qsizetype pos, qsizetype end, qsizetype &spanCursor) const
{
    for (qsizetype i = pos + 1; i < end; ++i) {
        const char16_t c = FText[i];
        if (!isOperatorChar(c))
            continue;
        if (c == u'-') {
            while (spanCursor < FSpans.size() && FSpans[spanCursor].End < i)
                ++spanCursor;
            const bool afterValue = spanCursor < FSpans.size() && FSpans[spanCursor].End == i;
            const qsizetype upTo = std::min(i + 2, end);
            if (!afterValue && IsNumberText(QStringView(FText.constData() + pos, upTo - pos)))
                continue;
        }
        return i;
    }
    return end;
}

bool TEvaluation::TakeOperand(qsizetype pos, qsizetype end, qsizetype &spanCursor)
{
    if (pos == end)
        return FailWith(translated(kMissingOperand));
    TOperand operand{FText.constData() + pos, end - pos, false, 0};
    while (spanCursor < FSpans.size() && FSpans[spanCursor].Start < pos)
        ++spanCursor;
    const TSpan *span =
        spanCursor < FSpans.size() && FSpans[spanCursor].Start == pos && FSpans[spanCursor].End == end
        ? &FSpans[spanCursor]
        : nullptr;
    if (FHandler) {
        const QStringView typed(operand.Text, operand.Size);
        QString text = typed.toString();
        try {
            FHandler(text);
        } catch (const palinor::Exception &e) {
            return FailWith(QCoreApplication::translate("TORVFormulator", "Error processing variable ") + text
                            + QStringLiteral("\r\r") + e.Message());
        }
        if (text != typed) {
            FHeld.push_back(std::move(text));
            operand.Text = reinterpret_cast<const char16_t *>(FHeld.back().utf16());
            operand.Size = FHeld.back().size();
            span = nullptr;
        }
    }
    if (span && span->HasValue) {
        operand.HasValue = true;
        operand.Value = span->Value;
    } else if (ReadShortNumber(QStringView(operand.Text, operand.Size), FSeparator, operand.Value)) {
        operand.HasValue = true; // a number text, read at once (reading has no side effects)
        return AppendOperand(operand);
    }
    if (!IsNumberText(QStringView(operand.Text, operand.Size)))
        return FailWith(translated(kInvalidOperand));
    return AppendOperand(operand);
}

bool TEvaluation::ReadValue(TOperand &operand)
{
    if (operand.HasValue)
        return true;
    const QStringView text(operand.Text, operand.Size);
    if (!ReadExtendedText(text, FSeparator, operand.Value)) {
        Failure = TFailure::Conversion;
        Message = convertMessage(text);
        return false;
    }
    operand.HasValue = true;
    return true;
}

// Applies operator op to operands i and i + 1; the result, as written and read back, takes
// operand i's place.
bool TEvaluation::Apply(qsizetype i, char16_t op)
{
    TOperand &left = FOperands[i];
    TOperand &right = FOperands[i + 1];
    if (!ReadValue(left) || !ReadValue(right))
        return false;
    long double r = 0;
    if (const char *error = compute(left.Value, right.Value, op, r))
        return FailWith(translated(error));
    // Steps travel as text: the next operator sees the value the written text reads as. Only
    // the last result of a flat text is written out.
    FLastResult = r;
    left = TOperand{nullptr, 0, true, ExtendedReadBack(r, FSeparator)};
    return true;
}

bool TEvaluation::Flat(qsizetype begin, qsizetype end, qsizetype firstSpan, TFlat &out)
{
    FOperands.clear();
    FOperators.clear();
    FHeld.clear();
    qsizetype endCursor = firstSpan;
    qsizetype startCursor = firstSpan;
    qsizetype pos = begin;
    for (;;) {
        // A double minus cancels out.
        while (pos + 1 < end && FText[pos] == u'-' && FText[pos + 1] == u'-')
            pos += 2;
        const qsizetype stop = OperandEnd(pos, end, endCursor);
        if (!TakeOperand(pos, stop, startCursor))
            return false;
        if (stop == end)
            break;
        FOperators.append(FText[stop]);
        pos = stop + 1;
    }
    if (FOperators.isEmpty()) {
        const TOperand &only = FOperands.front();
        out = TFlat{only.Text, only.Size, only.HasValue, only.Value};
        return true;
    }
    while (!FOperators.isEmpty()) {
        // The first operator from the left whose right neighbour does not bind tighter.
        qsizetype i = 0;
        while (i < FOperators.size() - 1 && level(FOperators[i + 1]) > level(FOperators[i]))
            ++i;
        if (!Apply(i, FOperators[i]))
            return false;
        FOperands.remove(i + 1);
        FOperators.remove(i);
    }
    FWrittenSize = WriteExtendedText(FLastResult, FSeparator, FWritten);
    out = TFlat{FWritten, FWrittenSize, true, FOperands.front().Value};
    return true;
}

[[noreturn]] void raiseFailure(const TEvaluation &evaluation)
{
    if (evaluation.Failure == TEvaluation::TFailure::Conversion)
        throw EConvertError(evaluation.Message);
    throw EORVExpression(evaluation.Message);
}

} // namespace

QString TORVFormulator::Evaluate(const QString &Expression) const
{
    TEvaluation evaluation(OnVariable, decimalSeparator());
    QString result;
    if (!evaluation.Run(Expression, result))
        raiseFailure(evaluation);
    return result;
}
