// SPDX-License-Identifier: MIT
#pragma once
// ORVUtils: stateless helper functions of the component library.
// Positions in texts are 1-based (the first character is position 1); 0 means "not found".

#include "ORVColor.h"
#include "ORVText.h"

#include <QDate>
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <bitset>
#include <optional>
#include <string>
#include <type_traits>

// Colour channels, after a system colour has been resolved to its current RGB value.
int RedOf(TColor color);
int GreenOf(TColor color);
int BlueOf(TColor color);

// Text to extended with the given decimal separator, by the library's number grammar
// (ReadExtendedText, ORVExtendedText.h): an optional sign, digits with at most one separator (at
// least one digit), an optional "E" with an optional sign and at least one digit; surrounding
// control characters and blanks are ignored. False when the text has another form or the value
// is beyond the extended range (a value too small becomes 0 or a denormal). Independent of the
// C locale.
bool TextToExtended(QStringView s, QChar separator, long double &value);

// The decimal digits of |x| rounded to `significant` digits (1..18), with the decimal exponent
// of the first digit (ExtendedDigits, ORVExtendedText.h). x must be finite and not zero.
void DecimalDigits(long double x, int significant, std::string &digits, int &exponent);

// Text to integer as the run-time library reads it: optional sign, then decimal digits, or
// hexadecimal digits after "$" or "0x"; the value must fit 32 bits (hexadecimal as unsigned).
// The platform's integer grammar (palinor::ParseInt32, CNumber.h), which profile values use too.
std::optional<qint32> TryStrToInt(QStringView s);

// Directory of the running executable, with exactly one trailing separator (the working
// directory when there is no application object).
QString AppDirectory();

// Pos(subStr, s); when subStr is absent or empty, the length of s plus 1.
int PosOrAfterEnd(const QString &subStr, const QString &s);

// With strip true: "&&" stands for a literal ampersand, every other "&" is removed.
QString StripAmpersands(const QString &caption, bool strip);

// Splits a caption at its accelerator marker (the last single "&"). With keepMarkers the
// ampersands stay in caption form ("&&" literal, accel "&c"); without, they become plain text.
void SplitAtAccel(const QString &caption, QString &before, QString &accel, QString &after, bool keepMarkers);

// ---------------------------------------------------------------------------------------------
// Texts and character sets. Characters are taken by their code: a character set holds codes
// 0 to 255, and a character above 255 is never a member. Out-of-range positions and counts
// follow Copy/Delete: Copy treats a position below 1 as 1 and yields nothing past the end or
// for a count of 0 or less; Delete removes nothing for a position below 1 or past the end, or
// for a count of 0 or less.

using TCharSet = std::bitset<256>;

// The characters with codes first..last (codes above 255 are left out).
TCharSet CharRange(char16_t first, char16_t last);
// The digits "0" to "9".
const TCharSet &DigitChars();

// Copy(s, index, count), then Delete(s, index, count) on the caller's s.
QString CutStr(QString &s, int index, int count);
// Copy(s, index, count - 1), then Delete(s, index, count): takes a field together with its
// one-character terminator and returns the field alone.
QString CutField(QString &s, int index, int count);
// s after Delete(index, count).
QString DeletedStr(const QString &s, int index, int count);
// The characters of s that are in allowed, in their order.
QString KeepChars(const QString &s, const TCharSet &allowed);
// One character per member, in ascending order of code.
QString CharSetToStr(const TCharSet &chars);
// The set of the characters occurring in s.
TCharSet StrToCharSet(const QString &s);
void ReverseStr(QString &s);
QString ReversedStr(const QString &s);
// s without leading and trailing codes 0..32, then "0" put in front (Left) or appended (Right)
// until it is at least len characters long.
QString PadZerosLeft(const QString &s, int len);
QString PadZerosRight(const QString &s, int len);
// True when s equals an entry exactly (letter case counts).
bool StrInList(const QString &s, const QStringList &list);
// 0 "Focused", 1 "Selected", 2 "FlyOver", 3 "MsgBox"; any other kind gives an empty text.
QString SchemeEntryName(int kind);
// Those names, in that order.
extern const QStringList SchemeEntryNames;

// ---------------------------------------------------------------------------------------------
// Numbers. Floating-point values are long double (x87 extended on the platforms we build for),
// so values computed from texts keep 18 significant digits. Number texts are tested, read and
// written by the library's number grammar in ORVExtendedText; the functions here call it.

// A decimal number text: optional sign, digits with at most one "." or "," (either counts, the
// locale plays no part), optionally "E" and an exponent of digits with at most one sign.
// Leading and trailing codes 0..32 are ignored. '.', '-.5', '1e' pass; 'e5', '1 000', '-' fail.
// (IsNumberText, ORVExtendedText.h.)
bool IsFloatText(QStringView s);
// An optional "-" and decimal digits only, magnitude at most 2^63 - 1.
bool IsInt64Text(const QString &s);
// IsInt64Text and a value in -2147483647..2147483647.
bool IsIntegerText(const QString &s);
// Not empty and every character is "0".."9".
bool IsAllDigits(const QString &s);
// Digits of the integer part of |x| (0.7 gives 1, -123.9 gives 3); 0 for NaN and infinities.
int IntDigitCount(long double x);
// 1 when x is 0 or more, otherwise -1.
int SignOf(long double x);
// x rounded half away from zero to `digits` decimal places (negative digits round to tens,
// hundreds...). Only the first digit beyond the kept ones decides, so 2.4999 rounds down.
// Noise beyond the kept decimals and beyond 18 significant digits is removed. When the scaled
// value or the rounded one is outside the floating-point range, x is returned as it is.
long double RoundDecimals(int digits, long double x);
// The general number text: x with up to `precision` significant digits (1..18), trailing zeros
// dropped, the format settings' decimal separator; plain when the decimal exponent of the first
// digit lies from lowestPlainExponent to precision - 1 (zero gives "0"), otherwise like "1E20"
// or "2.5E-7". The defaults write with 18 digits, plain when 0.0001 <= |x| < 10^18; the
// validating edit shows numbers with 15 digits, plain down to 0.00001. Digits are correctly
// rounded; digits that would round beyond the largest extended value are cut, so the text reads
// back (WriteNumberText, ORVExtendedText.h). NaN and infinities give "NAN", "INF", "-INF".
QString FloatToFullStr(long double x, int precision = 18, int lowestPlainExponent = -4);
// Fixed notation with `decimals` decimals and the format settings' decimal separator, halves
// rounded away from zero after reading the number to 18 significant digits; numbers of more
// than 18 integer digits use the general text (FloatToFullStr(x, 18, -5)).
QString FloatToFixedText(long double x, int decimals);
// TextToExtended with the format settings' decimal separator.
bool TextToFloat(QStringView text, long double &value);

// ---------------------------------------------------------------------------------------------
// Dates. "Today" comes from palinor::TFormatSettings::Current().

// Dates as day counts: day 0 is 30 December 1899.
QDate DateOfDayCount(qint64 days);
qint64 DayCountOfDate(const QDate &date);
// Divisible by 4 but not by 4000, and not by 100 unless by 400.
bool IsLeap(int year);
// Days in the month; 0 for a year outside 1..3999 or a month outside 1..12.
int DaysOfMonth(int month, int year);
bool IsValidDate(int day, int month, int year);
// The first year at or after pivot whose last two digits are `year`; a year of 100 or more is
// returned unchanged.
int ExpandYear(quint16 year, int pivot);
// The year of d lies from the current year - 90 to the current year + 9.
bool IsYearInWindow(const QDate &d);
// The date keywords, in capitals.
extern const QStringList TodayWords;
extern const QStringList TomorrowWords;
extern const QStringList YesterdayWords;
// "today", "tomorrow", "yesterday" and their synonyms (TodayWords, TomorrowWords,
// YesterdayWords), spaces and letter case ignored. Sets d and returns true for a keyword;
// otherwise returns false and leaves d alone.
bool DateFromKeyword(const QString &s, QDate &d);
// 1..12 from a number or an English month name or abbreviation; 0 when none.
int MonthFromText(const QString &s);
// Order of the parts of a short date format: 0 month-day-year, 1 day-month-year,
// 2 year-month-day (decided by the first of the letters d, e, y, m in it).
int DateOrderOf(const QString &format);

// ---------------------------------------------------------------------------------------------
// Telephone numbers.

// '555-1234', '(555) 123-4567' or '1 (555) 123-4567' from the digits of s; '000-0000' for none.
QString FormatPhone(const QString &s);
// The last ten digits of s, zero-padded on the left.
QString PhoneDigits(const QString &s);

// ---------------------------------------------------------------------------------------------
// Keys and objects.

// The control characters that keys stand for in key filters (Esc, Enter, Ctrl+Enter, Backspace).
constexpr char16_t kEscape = 27;
constexpr char16_t kReturn = 13;
constexpr char16_t kLineFeed = 10;
constexpr char16_t kBackspace = 8;

// True for virtual-key codes that type a character: digits, letters, number pad digits and
// operators (not the separator key), space, tab and the punctuation keys.
bool IsTextKey(quint16 key);

// The instance's Q_PROPERTY of that name, letter case ignored (an exact match first, then the
// most derived class first); an invalid QMetaProperty when there is none.
QMetaProperty FindPropInfo(const QObject *instance, const QString &propName);

