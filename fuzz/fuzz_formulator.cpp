// SPDX-License-Identifier: MIT
// The expression evaluator on arbitrary texts. The first byte chooses a variable handler and
// the decimal separator; the rest is the expression. Every failure must be one of the
// evaluator's two exceptions, and every result a number text that evaluates to itself.

#include "ORVFormulator.h"

#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void handler(QString &operand)
{
    if (operand == u"x")
        operand = QStringLiteral("4");
    else if (operand == u"n")
        operand = QStringLiteral("-1E-5");
    else if (operand == u"b")
        operand = QStringLiteral("1.1E4932");
    else if (operand == u"c")
        operand = QStringLiteral("1,5");
    else if (operand == u"e")
        operand.clear();
    else if (operand == u"p")
        operand = QStringLiteral("(1)");
    else if (operand == u"f")
        operand = TORVFormulator().Evaluate(QStringLiteral("1/0"));
    else if (operand.startsWith(u't'))
        throw palinor::Exception(QStringLiteral("unknown"));
}

bool isNumberChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'E' || c == u'e' || c == u'+'
        || c == u'-' || c.unicode() <= 32;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const std::uint8_t mode = data[0];
    const QString expression =
        QString::fromLatin1(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    static const QLocale comma(QLocale::German, QLocale::Germany);
    QLocale::setDefault((mode & 2) ? comma : QLocale::c());

    TORVFormulator f;
    if (mode & 1)
        f.OnVariable = handler;
    try {
        const QString result = f.Evaluate(expression);
        if (result.isEmpty())
            std::abort();
        for (QChar c : result) {
            if (!isNumberChar(c))
                std::abort();
        }
        if (!(mode & 1) && TORVFormulator().Evaluate(result) != result)
            std::abort();
    } catch (const EORVExpression &) {
    } catch (const EConvertError &) {
    }
    return 0;
}
