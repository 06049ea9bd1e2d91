// SPDX-License-Identifier: MIT
// The locale's number and date conventions and their test override.

#include "FormatSettings.h"
#include "ORVUtils.h"

#include <QTest>

using palinor::TFormatSettings;
using palinor::TFormatSettingsOverride;

// Builds format settings from locales and checks that the current settings follow the default
// QLocale until an override or SetCurrent takes their place. Both the default locale and the
// current settings are shared by the whole process, so a test that changes them puts them back: by
// a saved locale, by the scope of an override object or by Reset. The same settings feed the float
// formatter and the date keywords, which are checked along with them.
class TestFormatSettings : public QObject {
    Q_OBJECT
private slots:
    void fromLocale_data();
    void fromLocale();
    void followsDefaultLocale();
    void followsEveryChangeOfTheDefaultLocale();
    void overrideNestsAndRestores();
    void today();
};

void TestFormatSettings::fromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("dateSeparator");
    // The order tells which part of the short date comes first: 0 for the month (en_US), 1 for the
    // day (de_DE, en_GB), 2 for the year (sv_SE, ja_JP).
    QTest::addColumn<int>("order");
    QTest::newRow("en_US") << "en_US" << QChar(u'.') << QChar(u'/') << 0;
    QTest::newRow("de_DE") << "de_DE" << QChar(u',') << QChar(u'.') << 1;
    QTest::newRow("en_GB") << "en_GB" << QChar(u'.') << QChar(u'/') << 1;
    QTest::newRow("sv_SE") << "sv_SE" << QChar(u',') << QChar(u'-') << 2;
    QTest::newRow("ja_JP") << "ja_JP" << QChar(u'.') << QChar(u'/') << 2;
}

void TestFormatSettings::fromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QChar, decimal);
    QFETCH(QChar, dateSeparator);
    QFETCH(int, order);
    const TFormatSettings s = TFormatSettings::FromLocale(QLocale(locale));
    QCOMPARE(s.DecimalSeparator, decimal);
    QCOMPARE(s.DateSeparator, dateSeparator);
    QCOMPARE(s.ShortDateFormat, QLocale(locale).dateFormat(QLocale::ShortFormat));
    QCOMPARE(DateOrderOf(s.ShortDateFormat), order);
    // A locale brings no fixed date, so Today goes by the clock unless a test sets one.
    QVERIFY(!s.FixedToday.isValid());
}

void TestFormatSettings::followsDefaultLocale()
{
    // A default-constructed QLocale takes the default in force now, which the last line sets
    // again.
    const QLocale saved;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(TFormatSettings::Current().DecimalSeparator, QChar(u','));
    QCOMPARE(FloatToFullStr(1.5L), QStringLiteral("1,5"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(TFormatSettings::Current().DecimalSeparator, QChar(u'.'));
    QCOMPARE(TFormatSettings::Current().ShortDateFormat, QStringLiteral("M/d/yy"));
    QLocale::setDefault(saved);
}

// The settings are kept between calls; each change of the default locale, back and forth, and
// each override must still show at once.
void TestFormatSettings::followsEveryChangeOfTheDefaultLocale()
{
    const QLocale saved;
    // de_DE and en_US each come up twice, so settings kept from the first visit must not be
    // mistaken for the present ones.
    const struct {
        const char *locale;
        QChar decimal;
        QChar dateSeparator;
    } steps[] = {{"de_DE", u',', u'.'}, {"en_US", u'.', u'/'}, {"de_DE", u',', u'.'},
                 {"sv_SE", u',', u'-'}, {"en_US", u'.', u'/'}};
    for (const auto &step : steps) {
        QLocale::setDefault(QLocale(QString::fromLatin1(step.locale)));
        // The separator is asked for before Current is called, so this accessor must notice the
        // change of locale by itself.
        QCOMPARE(TFormatSettings::CurrentDecimalSeparator(), step.decimal);
        QCOMPARE(TFormatSettings::Current().DecimalSeparator, step.decimal);
        QCOMPARE(TFormatSettings::Current().DateSeparator, step.dateSeparator);
        TFormatSettings semicolon;
        semicolon.DecimalSeparator = QLatin1Char(';');
        {
            TFormatSettingsOverride fixed(semicolon);
            QCOMPARE(TFormatSettings::CurrentDecimalSeparator(), QChar(u';'));
        }
        // After the override ends, the separator is that of this step's locale, not of an earlier
        // one.
        QCOMPARE(TFormatSettings::CurrentDecimalSeparator(), step.decimal);
    }
    QLocale::setDefault(saved);
}

void TestFormatSettings::overrideNestsAndRestores()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    TFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    TFormatSettings semicolon;
    semicolon.DecimalSeparator = QLatin1Char(';');
    {
        TFormatSettingsOverride outer(comma);
        QCOMPARE(TFormatSettings::Current().DecimalSeparator, QChar(u','));
        {
            TFormatSettingsOverride inner(semicolon);
            QCOMPARE(TFormatSettings::Current().DecimalSeparator, QChar(u';'));
        }
        QCOMPARE(TFormatSettings::Current().DecimalSeparator, QChar(u','));
    }
    QCOMPARE(TFormatSettings::Current().DecimalSeparator, QChar(u'.'));

    // SetCurrent has no scope that ends it; the settings stay until Reset, which goes back to the
    // default locale.
    TFormatSettings::SetCurrent(semicolon);
    QCOMPARE(TFormatSettings::Current().DecimalSeparator, QChar(u';'));
    TFormatSettings::Reset();
    QCOMPARE(TFormatSettings::Current().DecimalSeparator, QChar(u'.'));
    QLocale::setDefault(saved);
}

void TestFormatSettings::today()
{
    const QDate before = QDate::currentDate();
    const QDate today = TFormatSettings::Current().Today();
    QVERIFY(today == before || today == QDate::currentDate()); // midnight may pass
    QDate d;
    QVERIFY(DateFromKeyword(QStringLiteral("today"), d));
    QVERIFY(d == before || d == QDate::currentDate());

    TFormatSettings fixed;
    // The last day of a year makes "tomorrow" carry over day, month and year: 2001-12-31 gives
    // 2002-01-01.
    fixed.FixedToday = QDate(2001, 12, 31);
    TFormatSettingsOverride settings(fixed);
    QCOMPARE(TFormatSettings::Current().Today(), QDate(2001, 12, 31));
    QVERIFY(DateFromKeyword(QStringLiteral("tomorrow"), d));
    QCOMPARE(d, QDate(2002, 1, 1));
}

QTEST_MAIN(TestFormatSettings)
#include "tst_formatsettings.moc"
