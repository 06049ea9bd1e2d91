// SPDX-License-Identifier: MIT
#pragma once
// The locale's conventions for texts of numbers and dates, in one place. By default they follow
// the default locale (QLocale(), normally the system's): each call compares the default locale
// with the one the settings were last taken from and takes them again only when it changed. A
// test installs fixed settings, and a fixed "today", with TFormatSettingsOverride.

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace palinor {

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('/');
    // In the letters of QDate::toString: d, dd, M, MM, MMM, yy, yyyy.
    QString ShortDateFormat = QStringLiteral("M/d/yyyy");
    // When valid, Today() gives this date instead of the system's.
    QDate FixedToday;

    QDate Today() const;

    // The conventions of a locale; DateSeparator is the first character of its short date
    // format that is not a letter ("/" when there is none).
    static TFormatSettings FromLocale(const QLocale &locale);

    // The settings in force: the installed override, else FromLocale(QLocale()).
    static TFormatSettings Current();
    // Current().DecimalSeparator without copying the rest.
    static QChar CurrentDecimalSeparator();
    // Installs fixed settings for the whole process; Reset() goes back to the locale.
    static void SetCurrent(const TFormatSettings &settings);
    static void Reset();
};

// Installs settings for its lifetime and restores what was in force before.
class TFormatSettingsOverride {
public:
    explicit TFormatSettingsOverride(const TFormatSettings &settings);
    ~TFormatSettingsOverride();
    TFormatSettingsOverride(const TFormatSettingsOverride &) = delete;
    TFormatSettingsOverride &operator=(const TFormatSettingsOverride &) = delete;

private:
    std::optional<TFormatSettings> FPrevious;
};

} // namespace palinor
