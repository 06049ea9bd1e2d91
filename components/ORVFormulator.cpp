// SPDX-License-Identifier: MIT
#include "ORVFormulator.h"

#include "FormatSettings.h"
#include "ORVExtendedText.h"
#include "ORVUtils.h"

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

[[noreturn]] void Fail(const QString &message)
{
    throw EORVExpression(message);
}

bool IsOperatorChar(char16_t c)
{
    switch (c) {
    case u'%': case u'*': case u'+': case u'-': case u'/': case u'^':
        return true;
    default:
        return false;
    }
}

// 1 for "+" and "-", 2 for "*", "/" and "%", 3 for "^", 0 for anything else.
int Level(char16_t c)
{
    switch (c) {
    case u'+': case u'-':
        return 1;
    case u'%': case u'*': case u'/':
        return 2;
    case u'^':
        return 3;
    default:
        return 0;
    }
}

// The locale's decimal separator, as long as it is one the number test accepts; otherwise
// results written with it could not be read again.
QChar DecimalSeparator()
{
    const QChar point = palinor::TFormatSettings::CurrentDecimalSeparator();
    return point == QChar(u',') ? QChar(u',') : QChar(u'.');
}

QString ConvertMessage(QStringView text)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

// Arithmetic errors come back as the message to raise; nullptr when r holds the result.
const QString *Finite(long double value, long double &r)
{
    if (!std::isfinite(value))
        return &kTooLarge;
    r = value;
    return nullptr;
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

const QString *Power(long double a, long double b, long double &r)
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
        return whole ? &kDivisionByZero : &kTooLarge;
    }
    if (whole) {
        const long double p = IntPower(a, static_cast<std::uint32_t>(std::fabs(b)));
        if (b > 0)
            return Finite(p, r);
        // |a|^|b| beyond the range means a result too small to matter, not one too large;
        // |a|^|b| rounded to 0 means one too large, not a division by zero.
        if (std::isinf(p)) {
            r = std::pow(a, b);
            return nullptr;
        }
        if (p == 0)
            return &kTooLarge;
        return Finite(1 / p, r);
    }
    if (a < 0)
        return &kInvalidOperation;
    return Finite(std::pow(a, b), r);
}

// One operator on two values; any character other than the six operators leaves a unchanged.
const QString *Compute(long double a, long double b, char16_t op, long double &r)
{
    switch (op) {
    case u'+':
        return Finite(a + b, r);
    case u'-':
        return Finite(a - b, r);
    case u'*':
        return Finite(a * b, r);
    case u'/':
        if (b == 0)
            return a == 0 ? &kInvalidOperation : &kDivisionByZero;
        return Finite(a / b, r);
    case u'%': {
        if (b == 0)
            return a == 0 ? &kInvalidOperation : &kDivisionByZero;
        long double q = 0;
        if (const QString *error = Finite(a / b, q))
            return error;
        // The fractional part keeps the sign of the quotient: -7 % 2 is -1.
        r = (q - std::trunc(q)) * b;
        return nullptr;
    }
    case u'^':
        return Power(a, b, r);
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
        : m_handler(handler), m_separator(separator)
    {
    }

    TFailure failure = TFailure::None;
    QString message;

    bool Run(QStringView expression, QString &result);
    // Only the flat evaluation of text without parentheses.
    bool RunFlat(QStringView text, QString &result);

private:
    struct TSpan {
        qsizetype start;
        qsizetype end;
        bool hasValue;
        long double value;
    };
    struct TOperand {
        const char16_t *text;
        qsizetype size;
        bool hasValue;
        long double value;
    };
    // What a flat text came to: its text, and its number when it is known.
    struct TFlat {
        const char16_t *text = nullptr;
        qsizetype size = 0;
        bool hasValue = false;
        long double value = 0;
    };

    bool Flat(qsizetype begin, qsizetype end, qsizetype firstSpan, TFlat &out);
    qsizetype OperandEnd(qsizetype pos, qsizetype end, qsizetype &spanCursor) const;
    bool TakeOperand(qsizetype pos, qsizetype end, qsizetype &spanCursor);
    bool Apply(qsizetype i, char16_t op);
    bool Value(TOperand &operand);

    bool AppendOperand(const TOperand &operand)
    {
        m_operands.append(operand);
        return true;
    }

    bool FailWith(const QString &text)
    {
        failure = TFailure::Expression;
        message = text;
        return false;
    }

    const TORVFormulator::TORVVariableEvent &m_handler;
    const QChar m_separator;
    QVarLengthArray<char16_t, 256> m_text;
    QVarLengthArray<TSpan, 16> m_spans;
    QVarLengthArray<TOperand, 16> m_operands;
    QVarLengthArray<char16_t, 16> m_operators;
    std::vector<QString> m_held; // operand texts the handler replaced
    long double m_lastResult = 0; // of the last operator applied
    char16_t m_written[kExtendedTextCapacity]; // its text
    int m_writtenSize = 0;
};

bool TEvaluation::Run(QStringView expression, QString &result)
{
    m_text.resize(expression.size());
    {
        char16_t *to = m_text.data();
        for (const QChar c : expression) {
            *to = c.unicode();
            to += c != u' ';
        }
        m_text.resize(to - m_text.data());
    }
    if (m_text.isEmpty()) {
        result = QStringLiteral("0");
        return true;
    }
    QVarLengthArray<qsizetype, 32> open;
    QVarLengthArray<char16_t, kExtendedTextCapacity> value;
    for (qsizetype i = 0; i < m_text.size();) {
        const char16_t c = m_text[i];
        if (c == u'(') {
            open.append(i++);
            continue;
        }
        if (c != u')') {
            ++i;
            continue;
        }
        if (open.isEmpty())
            return FailWith(kTooManyRight);
        const qsizetype o = open.back();
        open.removeLast();
        qsizetype firstSpan = m_spans.size();
        while (firstSpan > 0 && m_spans[firstSpan - 1].start > o)
            --firstSpan;
        TFlat flat;
        if (!Flat(o + 1, i, firstSpan, flat))
            return false;
        // Implicit products: '2(3)' reads as '2*(3)' and '(2)3' as '(2)*3'.
        const bool starBefore = o > 0 && !IsOperatorChar(m_text[o - 1]) && m_text[o - 1] != u'(';
        const bool starAfter =
            i + 1 < m_text.size() && !IsOperatorChar(m_text[i + 1]) && m_text[i + 1] != u')';
        value.clear();
        if (starBefore)
            value.append(u'*');
        const qsizetype spanStart = o + value.size();
        value.append(flat.text, flat.size);
        const qsizetype spanEnd = o + value.size();
        if (starAfter)
            value.append(u'*');
        // Replace the group, both parentheses included, with its value.
        const qsizetype removed = i + 1 - o;
        const qsizetype tail = m_text.size() - (i + 1);
        if (value.size() > removed)
            m_text.resize(m_text.size() + value.size() - removed);
        char16_t *data = m_text.data();
        std::memmove(data + o + value.size(), data + i + 1, std::size_t(tail) * sizeof(char16_t));
        std::memcpy(data + o, value.constData(), std::size_t(value.size()) * sizeof(char16_t));
        m_text.resize(o + value.size() + tail);
        m_spans.resize(firstSpan);
        m_spans.append(TSpan{spanStart, spanEnd, flat.hasValue, flat.value});
        i = o + value.size();
    }
    if (!open.isEmpty())
        return FailWith(kTooManyLeft);
    TFlat flat;
    if (!Flat(0, m_text.size(), 0, flat))
        return false;
    result = QString(reinterpret_cast<const QChar *>(flat.text), flat.size);
    return true;
}

bool TEvaluation::RunFlat(QStringView text, QString &result)
{
    m_text.append(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    TFlat flat;
    if (!Flat(0, m_text.size(), 0, flat))
        return false;
    result = QString(reinterpret_cast<const QChar *>(flat.text), flat.size);
    return true;
}

// Where the operand starting at pos ends: at the first operator character after its first
// character, except a "-" that keeps the text so far a number ('1E-5'); a "-" right after a
// computed value is always an operator.
qsizetype TEvaluation::OperandEnd(qsizetype pos, qsizetype end, qsizetype &spanCursor) const
{
    for (qsizetype i = pos + 1; i < end; ++i) {
        const char16_t c = m_text[i];
        if (!IsOperatorChar(c))
            continue;
        if (c == u'-') {
            while (spanCursor < m_spans.size() && m_spans[spanCursor].end < i)
                ++spanCursor;
            const bool afterValue =
                spanCursor < m_spans.size() && m_spans[spanCursor].end == i;
            const qsizetype upTo = std::min(i + 2, end);
            if (!afterValue
                && IsNumberText(QStringView(m_text.constData() + pos, upTo - pos)))
                continue;
        }
        return i;
    }
    return end;
}

bool TEvaluation::TakeOperand(qsizetype pos, qsizetype end, qsizetype &spanCursor)
{
    if (pos == end)
        return FailWith(kMissingOperand);
    TOperand operand{m_text.constData() + pos, end - pos, false, 0};
    while (spanCursor < m_spans.size() && m_spans[spanCursor].start < pos)
        ++spanCursor;
    const TSpan *span = spanCursor < m_spans.size() && m_spans[spanCursor].start == pos
            && m_spans[spanCursor].end == end
        ? &m_spans[spanCursor]
        : nullptr;
    if (m_handler) {
        const QStringView typed(operand.text, operand.size);
        QString text = typed.toString();
        try {
            m_handler(text);
        } catch (const palinor::Exception &e) {
            return FailWith(kVariableError + text + QStringLiteral("\r\r") + e.message());
        }
        if (text != typed) {
            m_held.push_back(std::move(text));
            operand.text = reinterpret_cast<const char16_t *>(m_held.back().utf16());
            operand.size = m_held.back().size();
            span = nullptr;
        }
    }
    if (span && span->hasValue) {
        operand.hasValue = true;
        operand.value = span->value;
    } else if (ReadShortNumber(QStringView(operand.text, operand.size), m_separator,
                               operand.value)) {
        operand.hasValue = true; // a number text, read at once (reading has no side effects)
        return AppendOperand(operand);
    }
    if (!IsNumberText(QStringView(operand.text, operand.size)))
        return FailWith(kInvalidOperand);
    return AppendOperand(operand);
}

bool TEvaluation::Value(TOperand &operand)
{
    if (operand.hasValue)
        return true;
    const QStringView text(operand.text, operand.size);
    if (!ReadExtendedText(text, m_separator, operand.value)) {
        failure = TFailure::Conversion;
        message = ConvertMessage(text);
        return false;
    }
    operand.hasValue = true;
    return true;
}

// Applies operator op to operands i and i + 1; the result, as written and read back, takes
// operand i's place.
bool TEvaluation::Apply(qsizetype i, char16_t op)
{
    TOperand &left = m_operands[i];
    TOperand &right = m_operands[i + 1];
    if (!Value(left) || !Value(right))
        return false;
    long double r = 0;
    if (const QString *error = Compute(left.value, right.value, op, r))
        return FailWith(*error);
    // Steps travel as text: the next operator sees the value the written text reads as. Only
    // the last result of a flat text is written out.
    m_lastResult = r;
    left = TOperand{nullptr, 0, true, ExtendedReadBack(r, m_separator)};
    return true;
}

bool TEvaluation::Flat(qsizetype begin, qsizetype end, qsizetype firstSpan, TFlat &out)
{
    m_operands.clear();
    m_operators.clear();
    m_held.clear();
    qsizetype endCursor = firstSpan;
    qsizetype startCursor = firstSpan;
    qsizetype pos = begin;
    for (;;) {
        // A double minus cancels out.
        while (pos + 1 < end && m_text[pos] == u'-' && m_text[pos + 1] == u'-')
            pos += 2;
        const qsizetype stop = OperandEnd(pos, end, endCursor);
        if (!TakeOperand(pos, stop, startCursor))
            return false;
        if (stop == end)
            break;
        m_operators.append(m_text[stop]);
        pos = stop + 1;
    }
    if (m_operators.isEmpty()) {
        const TOperand &only = m_operands.front();
        out = TFlat{only.text, only.size, only.hasValue, only.value};
        return true;
    }
    while (!m_operators.isEmpty()) {
        // The first operator from the left whose right neighbour does not bind tighter.
        qsizetype i = 0;
        while (i < m_operators.size() - 1 && Level(m_operators[i + 1]) > Level(m_operators[i]))
            ++i;
        if (!Apply(i, m_operators[i]))
            return false;
        m_operands.remove(i + 1);
        m_operators.remove(i);
    }
    m_writtenSize = WriteExtendedText(m_lastResult, m_separator, m_written);
    out = TFlat{m_written, m_writtenSize, true, m_operands.front().value};
    return true;
}

[[noreturn]] void Raise(const TEvaluation &evaluation)
{
    if (evaluation.failure == TEvaluation::TFailure::Conversion)
        throw EConvertError(evaluation.message);
    throw EORVExpression(evaluation.message);
}

} // namespace

QString TORVFormulator::Evaluate(const QString &Expression) const
{
    TEvaluation evaluation(OnVariable, DecimalSeparator());
    QString result;
    if (!evaluation.Run(Expression, result))
        Raise(evaluation);
    return result;
}

QString TORVFormulator::EvaluateFlat(QStringView Text) const
{
    TEvaluation evaluation(OnVariable, DecimalSeparator());
    QString result;
    if (!evaluation.RunFlat(Text, result))
        Raise(evaluation);
    return result;
}

qsizetype TORVFormulator::OperandEnd(QStringView &Text)
{
    while (Text.startsWith(u"--"))
        Text = Text.sliced(2);
    // The first character is never an operator: a leading sign belongs to the number.
    for (qsizetype i = 1; i < Text.size(); ++i) {
        if (!IsOperatorChar(Text[i].unicode()))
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
    const int level = Level(Op.unicode());
    if (level == 0)
        Fail(kUnknownLevel);
    return Level(NextOp.unicode()) > level;
}

QString TORVFormulator::ApplyOperator(const QString &Left, const QString &Right, QChar Op)
{
    const QChar separator = DecimalSeparator();
    long double a = 0;
    long double b = 0;
    if (!TextToExtended(Left, separator, a))
        throw EConvertError(ConvertMessage(Left));
    if (!TextToExtended(Right, separator, b))
        throw EConvertError(ConvertMessage(Right));
    long double r = 0;
    if (const QString *error = Compute(a, b, Op.unicode(), r))
        Fail(*error);
    return ExtendedToText(r, separator);
}
