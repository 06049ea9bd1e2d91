// SPDX-License-Identifier: MIT
#include "ORVUtils.h"

#include "CNumber.h"
#include "FormatSettings.h"
#include "ORVExtendedText.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Supplies text, number, date, telephone and property helpers as free functions that share only
// constant word lists and a digit set. Text cutting rests on copyStr and deleteStr, which turn
// 1-based positions into Qt's 0-based ones. Number texts go through the grammar in
// ORVExtendedText, while the decimal separator and today's date are fetched from TFormatSettings
// during the call that needs them. The constant here stands in for a doubled ampersand while
// single ampersands are handled.
constexpr QChar kCode1(1);

// Copy and Delete with 1-based positions, see the header.
QString copyStr(const QString &s, int index, int count)
{
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return QString();
    return s.mid(index - 1, count);
}

void deleteStr(QString &s, int index, int count)
{
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(index - 1, count);
}

} // namespace

// DateFromKeyword compares these lists exactly, after raising the input to capitals and removing
// its spaces, so an entry with a small letter or a space could not match.
const QStringList TodayWords = {"TODAY", "DATE", "DAY", "NOW"};
const QStringList TomorrowWords = {"TOMORROW", "NEXTDAY", "NEXT"};
const QStringList YesterdayWords = {"YESTERDAY", "BEFORE"};
// The position in this list is the kind number that SchemeEntryName takes, so reordering the
// entries changes what each kind means.
const QStringList SchemeEntryNames = {"Focused", "Selected", "FlyOver", "MsgBox"};

void DecimalDigits(long double x, int significant, std::string &digits, int &exponent)
{
    char buf[kMaxSignificantDigits];
    ExtendedDigits(x, significant, buf, exponent);
    // The length comes from the digit count rather than from a terminator in buf, and the clamp
    // keeps the copy inside the buffer.
    digits.assign(buf, std::size_t(std::clamp(significant, 1, kMaxSignificantDigits)));
}

bool IsFloatText(QStringView s)
{
    return IsNumberText(s);
}

std::optional<qint32> TryStrToInt(QStringView s)
{
    return palinor::ParseInt32(s);
}

// The three channel readers share one layout: red in the low byte, green eight bits up, blue
// sixteen bits up. 0x0000FF is therefore pure red, not blue.
int RedOf(TColor color)
{
    return int(ColorToRGB(color) & 0xFF);
}

int GreenOf(TColor color)
{
    return int((ColorToRGB(color) >> 8) & 0xFF);
}

int BlueOf(TColor color)
{
    return int((ColorToRGB(color) >> 16) & 0xFF);
}

QString AppDirectory()
{
    // Without an application object (a tool that made none) the working directory stands in.
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    dir = TrimControl(QDir::toNativeSeparators(dir));
    // A root directory already ends with its separator, so one is added only where it is absent.
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}

// The result suits CutField as a count whether or not the separator occurs. With ";" both "ab;cd"
// and "ab" give 3, and CutField(s, 1, 3) then returns "ab" and leaves "cd" or an empty text.
int PosOrAfterEnd(const QString &subStr, const QString &s)
{
    // indexOf finds an empty text at the start, which would give 1, so that case must skip the
    // search.
    if (!subStr.isEmpty()) {
        const qsizetype at = s.indexOf(subStr);
        if (at >= 0)
            return int(at) + 1;
    }
    return int(s.size()) + 1;
}

QString StripAmpersands(const QString &caption, bool strip)
{
    if (!strip)
        return caption;
    QString s = caption;
    // Doubled ampersands must be set aside before the single ones are removed, or both halves of a
    // pair would be lost. "A&&B&C" ends as "A&BC".
    s.replace(QStringLiteral("&&"), QString(kCode1));
    s.remove(QLatin1Char('&'));
    s.replace(kCode1, QLatin1Char('&'));
    return s;
}

// Splits "Save && E&xit" into "Save & E", "x" and "it", or into "Save && E", "&x" and "it" with
// keepMarkers. Without a marker the whole caption goes to before and the other two parts are
// emptied.
void SplitAtAccel(const QString &caption, QString &before, QString &accel, QString &after, bool keepMarkers)
{
    QString s = caption;
    s.replace(QStringLiteral("&&"), QString(kCode1));
    const QString literal = keepMarkers ? QStringLiteral("&&") : QStringLiteral("&");
    auto restore = [&](QString t) {
        t.replace(kCode1, literal);
        return t;
    };

    // Doubled ampersands are already replaced, so each "&" still present is a single one and the
    // last of them is the marker.
    const qsizetype marker = s.lastIndexOf(QLatin1Char('&'));
    if (marker < 0) {
        before = restore(s);
        accel.clear();
        after.clear();
        return;
    }
    QString head = s.left(marker);
    // Earlier single ampersands are not the marker and are dropped from the text, even with
    // keepMarkers.
    head.remove(QLatin1Char('&'));
    before = restore(head);
    // A marker at the very end has no character to name: after is empty, and accel is "&" with
    // keepMarkers or empty without.
    const bool hasChar = marker + 1 < s.size();
    const QString c = hasChar ? restore(QString(s.at(marker + 1))) : QString();
    accel = keepMarkers ? QStringLiteral("&") + c : c;
    after = hasChar ? restore(s.mid(marker + 2)) : QString();
}

TCharSet CharRange(char16_t first, char16_t last)
{
    TCharSet set;
    // The limit of 256 also ends the loop when last is larger, and a range with first above last
    // gives an empty set.
    for (unsigned c = first; c <= last && c < 256; ++c)
        set.set(c);
    return set;
}

const TCharSet &DigitChars()
{
    // Built on the first call and then shared, so the reference stays valid for later callers.
    static const TCharSet digits = CharRange(u'0', u'9');
    return digits;
}

QString CutStr(QString &s, int index, int count)
{
    // The copy must come first, since the deletion changes s. For an index below 1 the two differ:
    // the copy starts at the first character, but nothing is removed from s.
    const QString part = copyStr(s, index, count);
    deleteStr(s, index, count);
    return part;
}

QString CutField(QString &s, int index, int count)
{
    // The terminator is left out of the copy but included in the deletion below, so the next field
    // then begins at index.
    const QString field = copyStr(s, index, count - 1);
    deleteStr(s, index, count);
    return field;
}

QString DeletedStr(const QString &s, int index, int count)
{
    QString result = s;
    deleteStr(result, index, count);
    return result;
}

QString KeepChars(const QString &s, const TCharSet &allowed)
{
    QString result;
    result.reserve(s.size());
    for (const QChar c : s)
        if (c.unicode() < 256 && allowed.test(c.unicode()))
            result += c;
    return result;
}

QString CharSetToStr(const TCharSet &chars)
{
    QString result;
    for (unsigned c = 0; c < 256; ++c)
        if (chars.test(c))
            result += QChar(char16_t(c));
    return result;
}

TCharSet StrToCharSet(const QString &s)
{
    TCharSet set;
    for (const QChar c : s)
        if (c.unicode() < 256)
            set.set(c.unicode());
    return set;
}

void ReverseStr(QString &s)
{
    std::reverse(s.begin(), s.end());
}

QString ReversedStr(const QString &s)
{
    QString result = s;
    ReverseStr(result);
    return result;
}

QString PadZerosLeft(const QString &s, int len)
{
    const QString t = TrimControl(s);
    // The trimmed text is returned even when no padding is needed, and a text longer than len is
    // never shortened.
    return t.size() >= len ? t : QString(len - t.size(), QLatin1Char('0')) + t;
}

QString PadZerosRight(const QString &s, int len)
{
    const QString t = TrimControl(s);
    return t.size() >= len ? t : t + QString(len - t.size(), QLatin1Char('0'));
}

bool StrInList(const QString &s, const QStringList &list)
{
    for (const QString &entry : list)
        if (entry == s)
            return true;
    return false;
}

QString SchemeEntryName(int kind)
{
    // QStringList::value returns an empty text for an index outside the list, so no range check is
    // needed here.
    return SchemeEntryNames.value(kind);
}

namespace {

// The digits of an IsInt64Text text without sign and leading zeros, or nothing.
std::optional<QStringView> int64Magnitude(const QString &s)
{
    QStringView digits(s);
    if (digits.startsWith(u'-'))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (!IsDigitChar(c))
            return std::nullopt;
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    constexpr QStringView maxInt64 = u"9223372036854775807";
    // With leading zeros gone, a longer text is a larger number, and texts of equal length compare
    // in numeric order. That decides the range without a conversion that could overflow.
    if (digits.size() > maxInt64.size() || (digits.size() == maxInt64.size() && digits.compare(maxInt64) > 0))
        return std::nullopt;
    return digits;
}

} // namespace

bool IsInt64Text(const QString &s)
{
    return int64Magnitude(s).has_value();
}

bool IsIntegerText(const QString &s)
{
    const auto digits = int64Magnitude(s);
    // The sign is already gone, so one limit serves both directions and -2147483648 is refused.
    // The conversion cannot overflow, as int64Magnitude has checked the 64-bit range.
    return digits && digits->toLongLong() <= 2147483647LL;
}

bool IsAllDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!IsDigitChar(c))
            return false;
    return true;
}

int IntDigitCount(long double x)
{
    if (!std::isfinite(x))
        return 0;
    const long double magnitude = std::trunc(std::fabs(x));
    // The cast to qint64 is defined only below 2^63, which the test above ensures. A fraction such
    // as 0.7 becomes "0" and counts as one digit.
    if (magnitude < 9223372036854775808.0L)
        return int(QString::number(qint64(magnitude)).size());
    // Beyond 64 bits: the digits of the integer part, as the wider type writes them.
    std::string buf(5000, '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed, 0);
    return int(r.ptr - buf.data());
}

int SignOf(long double x)
{
    // Negative zero compares equal to 0 and gives 1; NaN fails the comparison and gives -1.
    return x >= 0 ? 1 : -1;
}

// Scales, cuts, steps away from zero if needed and scales back. For 1.25 and one digit, y is 12.5,
// whole 12 and t 5, so r is 13 / 10. For 1270 and -2 digits, f is 0.01, whole 12, and r about
// 1300.
long double RoundDecimals(int digits, long double x)
{
    const long double f = std::pow(10.0L, digits);
    const long double y = x * f;
    if (f == 0 || !std::isfinite(f) || !std::isfinite(y))
        return x;
    const long double whole = std::trunc(y);
    const int t = int(std::fabs(std::trunc((y - whole) * 10)));
    const long double r = t >= 5 ? (whole + SignOf(y)) / f : whole / f;
    // Rounding up can carry the largest values past the range: they stay as they are.
    if (!std::isfinite(r))
        return x;
    // DecimalDigits needs a value other than zero; this also turns a negative zero into a plain
    // one.
    if (r == 0)
        return 0;

    // Through fixed notation with the wanted decimals and at most 18 significant digits, so
    // the division's noise beyond them goes.
    const int decimals = std::max(0, IntDigitCount(f) - 1);
    std::string mantissa;
    int exponent = 0;
    DecimalDigits(r, 18, mantissa, exponent);
    std::string text;
    // Integer digits and decimals together exceed 18, so the text is built from the 18-digit
    // mantissa with an exponent instead of fixed notation.
    if (exponent + 1 + decimals > 18) {
        text = (r < 0 ? "-" : "") + mantissa.substr(0, 1) + "." + mantissa.substr(1) + "e"
            + std::to_string(exponent);
    } else {
        text.resize(std::size_t(decimals) + 64);
        const auto end =
            std::to_chars(text.data(), text.data() + text.size(), r, std::chars_format::fixed, decimals);
        text.resize(std::size_t(end.ptr - text.data()));
    }
    long double value = 0;
    // The text was made with "." whatever the format settings say, so that separator is passed
    // here, not the current one.
    ReadExtendedText(QString::fromLatin1(text.data(), qsizetype(text.size())), u'.', value);
    return value;
}

QString FloatToFullStr(long double x, int precision, int lowestPlainExponent)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Leading zeros of plain text below 0.0001 need room beyond the usual.
    QVarLengthArray<char16_t, kExtendedTextCapacity> out(kExtendedTextCapacity
                                                         + std::max(0, -5 - lowestPlainExponent));
    const int len = WriteNumberText(x, palinor::TFormatSettings::CurrentDecimalSeparator(), precision,
                                    lowestPlainExponent, out.data());
    return QString(reinterpret_cast<const QChar *>(out.constData()), len);
}

// Rounds on the decimal digits, not on the binary value. 2.345 with two decimals keeps "234", sees
// the 5 after it and becomes "235", then "2.35".
QString FloatToFixedText(long double x, int decimals)
{
    if (!std::isfinite(x))
        return FloatToFullStr(x, 18, -5);
    decimals = std::max(decimals, 0);
    std::string digits = "0";
    int exponent = 0;
    if (x != 0)
        DecimalDigits(x, 18, digits, exponent);
    int intDigits = exponent + 1;
    if (intDigits > 18)
        return FloatToFullStr(x, 18, -5);
    // The number of leading digits that survive. It is zero or negative when the first digit lies
    // beyond the last decimal: 0.006 with two decimals gives 0, and 0.0006 gives -1.
    const int keep = intDigits + decimals;
    std::string kept;
    if (keep >= int(digits.size())) {
        kept = digits + std::string(std::size_t(keep) - digits.size(), '0');
    } else if (keep >= 0) {
        kept = digits.substr(0, std::size_t(keep));
        if (digits[std::size_t(keep)] >= '5') {
            // Carries through trailing nines. 9.995 with two decimals turns "999" into "000", then
            // a leading 1 makes "1000" and intDigits 2, giving "10.00". With nothing kept, 0.006
            // gets just the 1 and ends as "0.01".
            int i = keep - 1;
            while (i >= 0 && kept[std::size_t(i)] == '9')
                kept[std::size_t(i--)] = '0';
            if (i >= 0) {
                ++kept[std::size_t(i)];
            } else {
                kept.insert(kept.begin(), '1');
                ++intDigits;
            }
        }
    }
    // kept holds intDigits + decimals digits, or nothing when the value rounds to zero.
    std::string intPart;
    std::string fracPart;
    if (kept.empty()) {
        intPart = "0";
        fracPart = std::string(std::size_t(decimals), '0');
    } else if (intDigits <= 0) {
        intPart = "0";
        // The zeros between the decimal point and the first kept digit are restored here, as kept
        // does not hold them.
        fracPart = std::string(std::size_t(-intDigits), '0') + kept;
    } else {
        intPart = kept.substr(0, std::size_t(intDigits));
        fracPart = kept.substr(std::size_t(intDigits));
    }
    // Tested after rounding, so -0.001 with two decimals is written "0.00" without a sign.
    const bool nonZero = kept.find_first_not_of('0') != std::string::npos;
    QString result = (x < 0 && nonZero) ? QStringLiteral("-") : QString();
    result += QString::fromLatin1(intPart.data(), qsizetype(intPart.size()));
    if (decimals > 0)
        result += palinor::TFormatSettings::CurrentDecimalSeparator()
            + QString::fromLatin1(fracPart.data(), qsizetype(fracPart.size()));
    return result;
}

bool TextToFloat(QStringView text, long double &value)
{
    return TextToExtended(text, palinor::TFormatSettings::CurrentDecimalSeparator(), value);
}

QDate DateOfDayCount(qint64 days)
{
    return QDate(1899, 12, 30).addDays(days);
}

qint64 DayCountOfDate(const QDate &date)
{
    // QDate::daysTo gives 0 when a date is invalid, so the result for an invalid date equals that
    // for day 0.
    return QDate(1899, 12, 30).daysTo(date);
}

bool IsLeap(int year)
{
    // 1900 fails the rule for centuries and 2000 passes it. Year 4000 is refused here, though
    // DaysOfMonth already stops at 3999.
    if (year % 4 != 0 || year % 4000 == 0)
        return false;
    if (year % 100 != 0)
        return true;
    return year % 400 == 0;
}

int DaysOfMonth(int month, int year)
{
    if (year < 1 || year > 3999 || month < 1 || month > 12)
        return 0;
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeap(year) ? 29 : 28;
    default:
        return 31;
    }
}

bool IsValidDate(int day, int month, int year)
{
    // DaysOfMonth gives 0 for a month or year out of range, so no day can pass then.
    return day >= 1 && day <= DaysOfMonth(month, year);
}

int ExpandYear(quint16 year, int pivot)
{
    if (year >= 100)
        return year;
    // Places the two digits in the pivot's century, then moves on by 100 years if that falls
    // before the pivot. With pivot 1950, 50 stays 1950 while 49 becomes 1949 and then 2049.
    int result = year + 100 * (pivot / 100);
    if (year < pivot % 100)
        result += 100;
    return result;
}

bool IsYearInWindow(const QDate &d)
{
    const int current = palinor::TFormatSettings::Current().Today().year();
    // The window spans 100 consecutive years, so each two-digit year ending occurs in it exactly
    // once.
    return d.isValid() && d.year() >= current - 90 && d.year() <= current + 9;
}

bool DateFromKeyword(const QString &s, QDate &d)
{
    QString key = AsciiUpper(TrimControl(s));
    // Trimming handles only the ends; this joins words, so "next day" matches "NEXTDAY".
    key.remove(QLatin1Char(' '));
    int offset;
    if (StrInList(key, TodayWords))
        offset = 0;
    else if (StrInList(key, TomorrowWords))
        offset = 1;
    else if (StrInList(key, YesterdayWords))
        offset = -1;
    else
        return false;
    d = palinor::TFormatSettings::Current().Today().addDays(offset);
    return true;
}

int MonthFromText(const QString &s)
{
    const QString u = AsciiUpper(TrimControl(s));
    if (u.isEmpty())
        return 0;
    // A number decides at once, with 0 or more than 12 giving 0. A negative number falls through
    // to the letters, where its "-" matches no month.
    if (const auto number = TryStrToInt(u); number && *number >= 0)
        return *number > 12 ? 0 : *number;
    auto has = [&u](const char *letters) {
        for (const char *p = letters; *p; ++p)
            if (u.contains(QLatin1Char(*p)))
                return true;
        return false;
    };
    // The first letter picks the month, and further letters are looked at only where several
    // months share it. The rest is not verified, so any text starting with D gives 12.
    switch (u.front().unicode()) {
    case u'A':
        // One of these letters anywhere means August: "AUG" contains U, while "APR" has none of
        // them and gives 4.
        return has("UGST") ? 8 : 4;
    case u'D':
        return 12;
    case u'F':
        return 2;
    case u'N':
        return 11;
    case u'O':
        return 10;
    case u'S':
        return 9;
    case u'J':
        // "J" alone and "JAN" give 1; "JUL" then gives 7 through its L, and "JUN" is left with 6.
        if (u.size() == 1 || has("AR"))
            return 1;
        return has("LY") ? 7 : 6;
    case u'M':
        // "MAR" has an R and gives 3; "MAY" has none of these letters and gives 5, as does "M"
        // alone.
        return has("RCH") ? 3 : 5;
    default:
        return 0;
    }
}

int DateOrderOf(const QString &format)
{
    for (const QChar c : format) {
        // Setting this bit folds capital letters to small ones, so "DD" and "dd" are treated
        // alike.
        switch (c.unicode() | 0x20) {
        case u'd':
            return 1;
        case u'e':
        case u'y':
            return 2;
        case u'm':
            return 0;
        default:
            break;
        }
    }
    return 0;
}

QString FormatPhone(const QString &s)
{
    QString d = KeepChars(s, DigitChars());
    if (d.size() <= 10) {
        d = PadZerosLeft(d, 7);
        // Compares the value, not the length, so leading zeros don't count as an area code:
        // "0005551234" becomes "555-1234". Eight digits such as "15551234" are padded to ten and
        // give "(001) 555-1234".
        if (d.toLongLong() < 10000000) {
            const qsizetype len = d.size();
            return d.mid(len - 7, 3) + QLatin1Char('-') + d.mid(len - 4, 4);
        }
        d = PadZerosLeft(d, 10);
        return QLatin1Char('(') + d.mid(0, 3) + QStringLiteral(") ") + d.mid(3, 3) + QLatin1Char('-')
            + d.mid(6, 4);
    }
    const QString last = d.right(10);
    // Whatever precedes the last ten digits is put in front unchanged, as with the 1 of an
    // eleven-digit number.
    return d.left(d.size() - 10) + QStringLiteral(" (") + last.mid(0, 3) + QStringLiteral(") ")
        + last.mid(3, 3) + QLatin1Char('-') + last.mid(6, 4);
}

QString PhoneDigits(const QString &s)
{
    const QString d = KeepChars(s, DigitChars());
    return d.size() <= 10 ? PadZerosLeft(d, 10) : d.right(10);
}

bool IsTextKey(quint16 key)
{
    // These are Windows virtual-key codes, and Qt::Key values cannot replace them: the minus key
    // is 0xBD here but 0x2D as Qt::Key_Minus.
    return (key >= 0x30 && key <= 0x39) || (key >= 0x41 && key <= 0x5A) || (key >= 0x60 && key <= 0x69)
        || key == 0x6A || key == 0x6B || key == 0x6D || key == 0x6E || key == 0x6F || key == 0x20
        || key == 0x09 || (key >= 0xBA && key <= 0xC0) || (key >= 0xDB && key <= 0xDE);
}

QMetaProperty FindPropInfo(const QObject *instance, const QString &propName)
{
    if (!instance)
        return QMetaProperty();
    const QMetaObject *meta = instance->metaObject();
    const int exact = meta->indexOfProperty(propName.toLatin1().constData());
    if (exact >= 0)
        return meta->property(exact);
    // Qt numbers inherited properties before a class's own, so counting down reaches the most
    // derived class first.
    for (int i = meta->propertyCount() - 1; i >= 0; --i) {
        const QMetaProperty p = meta->property(i);
        if (QLatin1String(p.name()).compare(propName, Qt::CaseInsensitive) == 0)
            return p;
    }
    return QMetaProperty();
}

bool TextToExtended(QStringView s, QChar separator, long double &value)
{
    return ReadExtendedText(s, separator, value);
}
