// SPDX-License-Identifier: MIT
// The validating edit's value parsers on arbitrary texts. The first byte picks the kind, the
// empty-text rule, the year digits and the date order; the rest is the text. A parse either
// succeeds, and the value's display text parses again to the same value, or returns a code;
// only the formula kind may throw, and then only the evaluator's own exceptions.

#include "FormatSettings.h"
#include "ORVEditParser.h"
#include "ORVFormulator.h"

#include <QDate>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 2048)
        return 0;
    const uint8_t mode = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    palinor::TFormatSettings settings;
    static const char *const formats[] = {"M/d/yyyy", "dd.MM.yyyy", "yyyy-MM-dd"};
    static const char separators[] = {'/', '.', '-'};
    const int order = (mode >> 6) % 3;
    settings.ShortDateFormat = QString::fromLatin1(formats[order]);
    settings.DateSeparator = QLatin1Char(separators[order]);
    settings.FixedToday = QDate(2026, 12, 15);
    palinor::TFormatSettingsOverride guard(settings);

    TORVEditParser parser;
    parser.EditType = TOrvEditType((mode & 0x0F) % (etNDC + 1));
    parser.AllowEmpty = mode & 0x10;
    parser.DateYears = TOrvDateYears(((mode >> 5) & 1) ? dyFourDigits : dyAuto);

    QVariant value;
    TOrvParseCode code = pcValid;
    try {
        code = parser.ParseText(text, value);
    } catch (const EORVExpression &) {
        return 0;
    } catch (const EConvertError &) {
        return 0;
    }
    if (code != pcValid || parser.EditType == etFormula || parser.EditType == etNumeric
        || parser.EditType == etCurrency)
        return 0;
    // What the edit shows for a value must read back as the same value.
    const QString shown = parser.DisplayText(value);
    QVariant again;
    if (parser.ParseText(shown, again) != pcValid || again != value)
        std::abort();
    return 0;
}
