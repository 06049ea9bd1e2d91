// SPDX-License-Identifier: MIT
#include "FormatSettings.h"

namespace palinor {

namespace {

// Decides which number and date conventions are in force: the installed settings when there are
// any, otherwise those of the default locale, cached per thread. SetCurrent, Reset and
// TFormatSettingsOverride all change the one optional held here, and both Current and
// CurrentDecimalSeparator consult it first.
std::optional<TFormatSettings> &installed()
{
    static std::optional<TFormatSettings> settings;
    return settings;
}

// The settings of the default locale, taken again when the default locale is another one (per
// thread, so that no lock is needed).
const TFormatSettings &fromDefaultLocale()
{
    struct Cache {
        QLocale locale;
        TFormatSettings settings;
    };
    thread_local std::optional<Cache> cache;
    const QLocale locale;
    if (!cache || !(cache->locale == locale))
        cache.emplace(Cache{locale, TFormatSettings::FromLocale(locale)});
    return cache->settings;
}

QChar firstChar(const QString &s, QChar fallback)
{
    return s.isEmpty() ? fallback : s.front();
}

} // namespace

QDate TFormatSettings::Today() const
{
    return FixedToday.isValid() ? FixedToday : QDate::currentDate();
}

TFormatSettings TFormatSettings::FromLocale(const QLocale &locale)
{
    TFormatSettings s;
    s.DecimalSeparator = firstChar(locale.decimalPoint(), QLatin1Char('.'));
    s.ThousandSeparator = firstChar(locale.groupSeparator(), QLatin1Char(','));
    s.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    s.DateSeparator = QLatin1Char('/');
    // Quoted text in a date format is literal, so punctuation inside it is passed over:
    // "dd.MM.yyyy" gives '.', while "d'.'M/yy" gives '/'.
    bool quoted = false;
    for (const QChar c : std::as_const(s.ShortDateFormat)) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && !c.isLetter()) {
            s.DateSeparator = c;
            break;
        }
    }
    return s;
}

TFormatSettings TFormatSettings::Current()
{
    const auto &fixed = installed();
    return fixed ? *fixed : fromDefaultLocale();
}

QChar TFormatSettings::CurrentDecimalSeparator()
{
    const auto &fixed = installed();
    return fixed ? fixed->DecimalSeparator : fromDefaultLocale().DecimalSeparator;
}

void TFormatSettings::SetCurrent(const TFormatSettings &settings)
{
    installed() = settings;
}

void TFormatSettings::Reset()
{
    installed().reset();
}

// Saves the optional itself, not just its settings, so that "nothing installed" is also restored.
// Nested overrides must end in the reverse order of their creation, as scoped objects do, or an
// older state comes back too early.
TFormatSettingsOverride::TFormatSettingsOverride(const TFormatSettings &settings)
    : FPrevious(installed())
{
    installed() = settings;
}

TFormatSettingsOverride::~TFormatSettingsOverride()
{
    installed() = FPrevious;
}

} // namespace palinor
