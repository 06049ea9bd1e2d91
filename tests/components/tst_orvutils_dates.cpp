// SPDX-License-Identifier: MIT
// Calendar rules, two-digit years, date keywords, month names and date orders of ORVUtils.

#include "FormatSettings.h"
#include "ORVUtils.h"

#include <QTest>

using palinor::TFormatSettings;
using palinor::TFormatSettingsOverride;

// Checks the calendar rules and the date text helpers row by row, each test slot fed by the table
// of its _data slot. The helpers that depend on the current day, IsYearInWindow and
// DateFromKeyword, run under a TFormatSettingsOverride holding a fixed today, so their results
// don't change with the clock. The others take their whole input as arguments. The tables lean on
// the edges: century years, the first and last accepted year, the two ends of the hundred-year
// window and abbreviations that fit several months.
class TestOrvUtilsDates : public QObject {
    Q_OBJECT
private slots:
    void isLeap_data();
    void isLeap();
    void daysOfMonth_data();
    void daysOfMonth();
    void isValidDate_data();
    void isValidDate();
    void expandYear_data();
    void expandYear();
    void isYearInWindow_data();
    void isYearInWindow();
    void dateFromKeyword_data();
    void dateFromKeyword();
    void monthFromText_data();
    void monthFromText();
    void dateOrderOf_data();
    void dateOrderOf();
};

namespace {

// A leap day, so that tomorrow and yesterday cross month ends differently.
const QDate kToday(2024, 2, 29);

// Sets just the current day; the other settings keep their defaults.
TFormatSettings fixedToday()
{
    TFormatSettings s;
    s.FixedToday = kToday;
    return s;
}

} // namespace

// Centuries are leap when divisible by 400, so 2000 and 1600 are and 1900 isn't, with a further
// exception for multiples of 4000.
void TestOrvUtilsDates::isLeap_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("expected");
    QTest::newRow("2000") << 2000 << true;
    QTest::newRow("1900") << 1900 << false;
    QTest::newRow("2004") << 2004 << true;
    QTest::newRow("2001") << 2001 << false;
    QTest::newRow("1600") << 1600 << true;
    // 4000 and 8000 divide by 400, so the usual Gregorian rule would call them leap; here they
    // must not be. QDate::isLeapYear can't stand in for IsLeap.
    QTest::newRow("4000") << 4000 << false;
    QTest::newRow("8000") << 8000 << false;
}

void TestOrvUtilsDates::isLeap()
{
    QFETCH(int, year);
    QFETCH(bool, expected);
    QCOMPARE(IsLeap(year), expected);
}

// A result of 0 reports a month outside 1 to 12 or a year outside 1 to 3999, so a caller can test
// one value for both errors.
void TestOrvUtilsDates::daysOfMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected");
    QTest::newRow("Feb 2000") << 2 << 2000 << 29;
    QTest::newRow("Feb 1900") << 2 << 1900 << 28;
    QTest::newRow("Feb 2023") << 2 << 2023 << 28;
    QTest::newRow("Apr") << 4 << 2021 << 30;
    QTest::newRow("Nov") << 11 << 2021 << 30;
    QTest::newRow("Jul") << 7 << 2021 << 31;
    QTest::newRow("Aug") << 8 << 2021 << 31;
    QTest::newRow("Dec 3999") << 12 << 3999 << 31;
    QTest::newRow("Jan 1") << 1 << 1 << 31;
    QTest::newRow("month 13") << 13 << 2000 << 0;
    QTest::newRow("month 0") << 0 << 2000 << 0;
    // January would have 31 days in any year; the 0 comes from the year alone.
    QTest::newRow("year 4000") << 1 << 4000 << 0;
    QTest::newRow("year 0") << 1 << 0 << 0;
}

void TestOrvUtilsDates::daysOfMonth()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, expected);
    QCOMPARE(DaysOfMonth(month, year), expected);
}

// The day must lie between 1 and the length of its month, within the same year limits as
// DaysOfMonth: 31 Dec 3999 is still valid, 1 Jan 0 isn't.
void TestOrvUtilsDates::isValidDate_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("expected");
    QTest::newRow("29 Feb 2001") << 29 << 2 << 2001 << false;
    QTest::newRow("29 Feb 2000") << 29 << 2 << 2000 << true;
    QTest::newRow("31 Dec 3999") << 31 << 12 << 3999 << true;
    QTest::newRow("1 Jan 0") << 1 << 1 << 0 << false;
    QTest::newRow("day 0") << 0 << 1 << 2000 << false;
    QTest::newRow("31 Apr") << 31 << 4 << 2000 << false;
    QTest::newRow("month 13") << 1 << 13 << 2000 << false;
}

void TestOrvUtilsDates::isValidDate()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(bool, expected);
    QCOMPARE(IsValidDate(day, month, year), expected);
}

// A year below 100 lands in the hundred years that start at the pivot. With 1934 that is 1934 to
// 2033: 50 gives 1950, while 30 would give 1930, before the pivot, and so becomes 2030.
void TestOrvUtilsDates::expandYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("pivot");
    QTest::addColumn<int>("expected");
    QTest::newRow("30 / 1934") << 30 << 1934 << 2030;
    QTest::newRow("50 / 1934") << 50 << 1934 << 1950;
    QTest::newRow("34 / 1934: the pivot itself") << 34 << 1934 << 1934;
    QTest::newRow("33 / 1934: one before") << 33 << 1934 << 2033;
    QTest::newRow("0 / 1934") << 0 << 1934 << 2000;
    QTest::newRow("99 / 1934") << 99 << 1934 << 1999;
    QTest::newRow("5 / 2000") << 5 << 2000 << 2005;
    // From 100 upwards the year is taken as written in full, so the pivot plays no part.
    QTest::newRow("150 unchanged") << 150 << 1934 << 150;
    QTest::newRow("100 unchanged") << 100 << 1934 << 100;
}

void TestOrvUtilsDates::expandYear()
{
    QFETCH(int, year);
    QFETCH(int, pivot);
    QFETCH(int, expected);
    QCOMPARE(ExpandYear(quint16(year), pivot), expected);
}

// The window is counted in whole calendar years around today's year, 2024: from 2024 - 90 = 1934
// to 2024 + 9 = 2033. Day and month don't matter, so 1 Jan 1934 is inside although it lies more
// than 90 years before 29 Feb 2024.
void TestOrvUtilsDates::isYearInWindow_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("expected");
    QTest::newRow("90 years ago, 1 Jan") << QDate(1934, 1, 1) << true;
    QTest::newRow("91 years ago, 31 Dec") << QDate(1933, 12, 31) << false;
    QTest::newRow("today") << kToday << true;
    QTest::newRow("9 years ahead, 31 Dec") << QDate(2033, 12, 31) << true;
    QTest::newRow("10 years ahead") << QDate(2034, 1, 1) << false;
    // An invalid date must give false.
    QTest::newRow("no date") << QDate() << false;
}

void TestOrvUtilsDates::isYearInWindow()
{
    QFETCH(QDate, date);
    QFETCH(bool, expected);
    // The named object keeps the fixed day in force during the comparison; without it the expected
    // years would go stale as real time passes.
    TFormatSettingsOverride settings(fixedToday());
    QCOMPARE(IsYearInWindow(date), expected);
}

// Letter case and blanks, inner ones too, are ignored, but the whole text has to be a keyword:
// "tomorrows" is refused.
void TestOrvUtilsDates::dateFromKeyword_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QDate>("expected"); // invalid: not a keyword
    // 29 Feb exists in 2024, so the day after it is 1 March and the day before it 28 February.
    const QDate tomorrow(2024, 3, 1);
    const QDate yesterday(2024, 2, 28);
    QTest::newRow("today") << "today" << kToday;
    QTest::newRow("DATE") << "DATE" << kToday;
    QTest::newRow("day") << "day" << kToday;
    QTest::newRow("Now") << "Now" << kToday;
    QTest::newRow("spaces inside") << " to day " << kToday;
    QTest::newRow("tomorrow") << "tomorrow" << tomorrow;
    QTest::newRow("next day") << " Next Day " << tomorrow;
    QTest::newRow("next") << "next" << tomorrow;
    QTest::newRow("yesterday") << "Yester day" << yesterday;
    QTest::newRow("before") << "BEFORE" << yesterday;
    QTest::newRow("week") << "week" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("keyword with more") << "tomorrows" << QDate();
    // This text names the fixed today, yet it must be refused: ordinary dates are not this
    // function's job.
    QTest::newRow("a date") << "2/29/2024" << QDate();
}

void TestOrvUtilsDates::dateFromKeyword()
{
    QFETCH(QString, s);
    QFETCH(QDate, expected);
    TFormatSettingsOverride settings(fixedToday());
    // This date is none of the expected results, so a write to the output after a failed match
    // shows up in the second comparison.
    const QDate untouched(1999, 12, 31);
    QDate d = untouched;
    QCOMPARE(DateFromKeyword(s, d), expected.isValid());
    QCOMPARE(d, expected.isValid() ? expected : untouched);
}

// A name may be cut short, and the first month in calendar order that begins with the text wins:
// "A" gives April, "au" has to go on to August, "J" gives January and "Ju" June. Numbers from 1 to
// 12 are taken as they are; 0 means no month.
void TestOrvUtilsDates::monthFromText_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("expected");
    QTest::newRow("aug") << "aug" << 8;
    QTest::newRow("au") << "au" << 8;
    QTest::newRow("April") << "April" << 4;
    QTest::newRow("A") << "A" << 4;
    QTest::newRow("jun") << "jun" << 6;
    QTest::newRow("June") << "June" << 6;
    QTest::newRow("Ju") << "Ju" << 6;
    // The full name has to reach July even though the shorter "Ju" stops at June.
    QTest::newRow("July") << "July" << 7;
    QTest::newRow("Jul") << "Jul" << 7;
    QTest::newRow("Jan") << "Jan" << 1;
    QTest::newRow("J") << "J" << 1;
    QTest::newRow("march") << "march" << 3;
    QTest::newRow("Mar") << "Mar" << 3;
    QTest::newRow("May") << "May" << 5;
    QTest::newRow("Feb") << "Feb" << 2;
    QTest::newRow("sept") << "sept" << 9;
    QTest::newRow("Oct") << "Oct" << 10;
    QTest::newRow("Nov") << "Nov" << 11;
    QTest::newRow("December") << "December" << 12;
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("blanks around 7") << " 7 " << 7;
    QTest::newRow("007") << "007" << 7;
    QTest::newRow("+3") << "+3" << 3;
    // A dollar sign introduces a hexadecimal number: $A is 10, within 1 to 12.
    QTest::newRow("hexadecimal") << "$A" << 10;
    // A number that reads well but lies outside 1 to 12 gives the same 0 as a text that can't be
    // read.
    QTest::newRow("13") << "13" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("x") << "x" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestOrvUtilsDates::monthFromText()
{
    QFETCH(QString, s);
    QFETCH(int, expected);
    QCOMPARE(MonthFromText(s), expected);
}

// The first letter that stands for a date part decides: 0 for month, 1 for day, 2 for year, where
// an era letter e counts as year. Without such a letter the result is 0, the same as month first.
void TestOrvUtilsDates::dateOrderOf_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("expected");
    QTest::newRow("month first") << "M/d/yyyy" << 0;
    QTest::newRow("MM/dd/yy") << "MM/dd/yy" << 0;
    QTest::newRow("day first") << "dd.MM.yy" << 1;
    QTest::newRow("day first with month name") << "d MMM yyyy" << 1;
    QTest::newRow("year first") << "yyyy-MM-dd" << 2;
    QTest::newRow("upper-case year first") << "YYYY/MM/DD" << 2;
    QTest::newRow("era first") << "ee/MM/dd" << 2;
    // The leading g isn't a deciding letter, so the search goes on to the y and gives 2.
    QTest::newRow("other letters skipped") << "gg yyyy/M/d" << 2;
    QTest::newRow("no letters") << "-/." << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestOrvUtilsDates::dateOrderOf()
{
    QFETCH(QString, format);
    QFETCH(int, expected);
    QCOMPARE(DateOrderOf(format), expected);
}

QTEST_MAIN(TestOrvUtilsDates)
#include "tst_orvutils_dates.moc"
