// SPDX-License-Identifier: MIT
#include "ORVEditParser.h"

#include "FormatSettings.h"
#include "ORVFormulator.h"
#include "ORVUtils.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// The value of a text of digits. Leading zeros never change it, so they are skipped before the
// length is judged; more than nine significant digits read as a value no date accepts.
int digitsValue(const QString &digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == u'0')
        ++first;
    // An empty text or one of zeros only leaves nothing here and reads as 0 below, while "0002024"
    // is judged by its four digits "2024".
    const QStringView significant = QStringView(digits).sliced(first);
    // Nine digits are at most 999999999, which fits an int, so toInt below cannot overflow.
    if (significant.size() > 9)
        return std::numeric_limits<int>::max();
    return significant.isEmpty() ? 0 : significant.toInt();
}

} // namespace

// A code without a case here, pcValid among them, gives an empty string, so an empty message means
// there is nothing to report. The translation context is the edit's class name; changing it
// detaches existing translations.
QString ParseCodeMessage(TOrvParseCode code)
{
    switch (code) {
    case pcRequired:
        return QCoreApplication::translate("TORVCustomEdit", "A value must be entered");
    case pcCurrency:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid currency value");
    case pcValue:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid value");
    case pcDate:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid date value");
    case pcMeasurement:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid height or weight value");
    case pcInteger:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid integer value");
    case pcIPAddress:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid IP address");
    case pcNumeric:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid numeric value");
    case pcPhone:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid phone value");
    case pcSSN:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid social security number");
    case pcOther:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid value");
    case pcNDC:
        return QCoreApplication::translate("TORVCustomEdit", "Invalid NDC Number");
    default:
        return QString();
    }
}

// The date that stands for "no date entered". ParseDate returns it for an allowed empty text and
// FormatDateValue turns it back into an empty text, so both must use the same day count.
QDate NoDate()
{
    return DateOfDayCount(NoDateValue);
}

// A date value comes in two forms: ParseText stores a QDate, ResetValue a day count. A variant
// that converts to neither gives an invalid QDate, which FormatDateValue shows as empty.
QDate DateOfValue(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    bool ok = false;
    const qint64 days = value.toLongLong(&ok);
    return ok ? DateOfDayCount(days) : QDate();
}

// Drops everything but digits, cuts after nine and fills a shorter number with zeros at the end:
// "123-45" becomes "123450000". ParseSSN relies on exactly nine digits for its dash positions.
QString SSNDigits(const QString &text)
{
    return PadZerosRight(KeepChars(text, DigitChars()).left(9), 9);
}

// Brings the number to eleven digits, the length ParseNDC needs to place its dashes.
QString NDCDigits(const QString &text)
{
    QString d = KeepChars(text, DigitChars());
    // Eight digits get a zero after the third before the padding on the left: "12345678" becomes
    // "123045678" and then "00123045678". Other lengths are only cut or padded.
    if (d.size() == 8) {
        d.insert(3, QLatin1Char('0'));
        return PadZerosLeft(d.left(9), 11);
    }
    return PadZerosLeft(d.left(11), 11);
}

// An invalid date and NoDate both give an empty text. Month and day always take two digits, and
// the order and separator come from the current locale settings, which ParseDate reads as well.
QString FormatDateValue(TOrvDateYears years, const QDate &date)
{
    if (!date.isValid() || date == NoDate())
        return QString();
    const bool twoDigits = years == dyTwoDigits || (years == dyAuto && IsYearInWindow(date));
    const palinor::TFormatSettings settings = palinor::TFormatSettings::Current();
    const QString sep(settings.DateSeparator);
    const QString month = QString::number(date.month()).rightJustified(2, QLatin1Char('0'));
    const QString day = QString::number(date.day()).rightJustified(2, QLatin1Char('0'));
    const int y = std::abs(date.year());
    const QString year = twoDigits ? QString::number(y % 100).rightJustified(2, QLatin1Char('0'))
                                   : QString::number(y).rightJustified(4, QLatin1Char('0'));
    // Order 1 is day first and 2 is year first; anything else is month first. ParseDate assigns
    // its parts by the same numbers, so a new order has to be added in both places.
    switch (DateOrderOf(settings.ShortDateFormat)) {
    case 1:
        return day + sep + month + sep + year;
    case 2:
        return year + sep + month + sep + day;
    default:
        return month + sep + day + sep + year;
    }
}

// Turns a displayed text back into the plain digits to edit; kinds without a digit form return
// their text unchanged.
QString EditingText(TOrvEditType type, const QString &text)
{
    if (text.isEmpty())
        return text;
    switch (type) {
    case etPhone: {
        // The shape is recognised by length alone, measured against what FormatPhone makes of
        // seven and of ten digits, so a change of that format needs no change here. For the
        // seven-digit shape the first three of the PhoneDigits, the area code, are left out.
        const qsizetype formatted = FormatPhone(text).size();
        if (formatted == FormatPhone(QStringLiteral("9999999")).size())
            return PhoneDigits(text).mid(3, 7);
        // A number longer than ten digits keeps every digit: its leading ones are not part of
        // PhoneDigits, and the text need not be in the formatted shape.
        if (formatted > FormatPhone(QStringLiteral("9999999999")).size())
            return KeepChars(text, DigitChars());
        return PhoneDigits(text);
    }
    case etSSN:
        return SSNDigits(text);
    case etNDC:
        return NDCDigits(text);
    default:
        return text;
    }
}

// ---------------------------------------------------------------------------------------------
// TORVEditParser

TORVEditParser::TORVEditParser()
    : FMeasurement(std::make_unique<TORVPropMeasurement>())
    , FNumeric(std::make_unique<TORVPropNumeric>())
    , FPhone(std::make_unique<TORVPropPhone>())
{
}

// Defaulted here, where ORVFormulator.h is included, because destroying the owned evaluator needs
// its complete type.
TORVEditParser::~TORVEditParser() = default;

// The evaluator is built on first use and then kept, so a parser that never meets a formula does
// not create one.
TORVFormulator &TORVEditParser::Evaluator()
{
    if (!FEvaluator)
        FEvaluator = std::make_unique<TORVFormulator>();
    return *FEvaluator;
}

// Writes value only when the result is pcValid, so after a failure the caller still holds the
// previous one. Text and custom kinds accept any text, even an empty one, without asking
// AllowEmpty.
TOrvParseCode TORVEditParser::ParseText(const QString &text, QVariant &value)
{
    TOrvParseCode code = pcValid;
    switch (EditType) {
    case etText:
    case etCustom:
        value = text;
        break;
    case etInteger: {
        qint32 n = 0;
        code = ParseInteger(text, n);
        if (code == pcValid)
            value = n;
        break;
    }
    case etNumeric:
    case etCurrency: {
        double x = 0;
        code = ParseNumber(text, x);
        if (code == pcValid)
            value = x;
        break;
    }
    case etFormula: {
        // The result comes back as text and goes through ParseNumber, so rounding, size and range
        // limits apply to formulas too. An exception from the evaluation leaves value untouched.
        const QString r = Evaluator().Evaluate(text);
        double x = 0;
        code = ParseNumber(r, x);
        if (code == pcValid)
            value = x;
        break;
    }
    case etDate: {
        QDate d;
        code = ParseDate(text, d);
        if (code == pcValid)
            value = d;
        break;
    }
    case etPhone:
    case etSSN:
    case etIPAddress:
    case etWeight:
    case etHeight:
    case etNDC: {
        QString r;
        if (EditType == etPhone)
            code = ParsePhone(text, r);
        else if (EditType == etSSN)
            code = ParseSSN(text, r);
        else if (EditType == etIPAddress)
            code = ParseIPAddress(text, r);
        else if (EditType == etNDC)
            code = ParseNDC(text, r);
        else
            code = ParseMeasurement(text, r);
        // The helpers may fill r even when they fail, as ParseIPAddress does, so it is taken over
        // only on pcValid.
        if (code == pcValid)
            value = r;
        break;
    }
    }
    return code;
}

// For number kinds FEmpty decides between an empty text and a number, because an empty entry is
// stored as 0. It describes the last parse or reset, not the value passed in, so call this right
// after the step that produced the value.
QString TORVEditParser::DisplayText(const QVariant &value) const
{
    switch (EditType) {
    case etInteger:
        return FEmpty ? QString() : QString::number(value.toInt());
    case etNumeric:
    case etFormula:
        return FEmpty ? QString() : FloatToFullStr(value.toDouble(), 15, -5);
    case etCurrency:
        return FEmpty ? QString() : FloatToFixedText(value.toDouble(), 2);
    case etDate:
        return FormatDateValue(DateYears, DateOfValue(value));
    default:
        return value.toString();
    }
}

// Gives the start value of the kind and marks it empty, so DisplayText shows nothing rather than
// 0. The date kind gets a day count here, not a QDate; DateOfValue reads both.
QVariant TORVEditParser::ResetValue()
{
    QVariant value;
    switch (EditType) {
    case etInteger:
    case etFormula:
        value = qint32(0);
        break;
    case etNumeric:
    case etCurrency:
        value = 0.0;
        break;
    case etDate:
        value = qint32(NoDateValue);
        break;
    default:
        value = QString();
        break;
    }
    FEmpty = true;
    return value;
}

TOrvParseCode TORVEditParser::ParseInteger(const QString &text, qint32 &result)
{
    result = 0;
    static const TCharSet allowed = DigitChars() | StrToCharSet(QStringLiteral("-"));
    // Characters other than digits and minus are dropped before any check: "1,234" reads as 1234,
    // and a text of letters only counts as empty.
    const QString t = KeepChars(text, allowed);
    if (t.isEmpty()) {
        FEmpty = true;
        return AllowEmpty ? pcValid : pcRequired;
    }
    if (!IsIntegerText(t))
        return pcInteger;
    const int digits = FNumeric->Digits();
    // The length is that of the kept text, so a minus sign uses up one of the digits, and so do
    // leading zeros.
    if (digits > 0 && t.size() > digits)
        return pcInteger;
    const qint32 n = t.toInt();
    const TORVIntegerRange *range = FNumeric->Range();
    if (n > range->High() || n < range->Low())
        return pcInteger;
    FEmpty = false;
    result = n;
    return pcValid;
}

// FEmpty changes only for an empty text or a valid number; a refused text leaves it as it was. For
// money, "1250" gives 12.5, is displayed with two decimals, and then reads back as the same
// amount.
TOrvParseCode TORVEditParser::ParseNumber(const QString &text, double &result)
{
    result = 0;
    if (text.isEmpty()) {
        FEmpty = true;
        return AllowEmpty ? pcValid : pcRequired;
    }
    if (!IsFloatText(text))
        return pcNumeric;
    long double x = 0;
    if (!TextToFloat(text, x))
        return pcNumeric;
    // A money amount typed without a decimal point counts in cents. The locale's separator
    // counts as a point too: the display writes it, and the text is read again on every exit.
    if (EditType == etCurrency && !text.contains(QLatin1Char('.'))
        && !text.contains(palinor::TFormatSettings::CurrentDecimalSeparator()))
        x /= 100;
    const int digits = FNumeric->Digits();
    const int size = FNumeric->Size();
    // Rounding comes before the limits, so they judge the number that will be stored. Negative
    // Digits turn rounding off.
    if (digits >= 0)
        x = RoundDecimals(digits, x);
    // Size counts all digits, Digits those after the point. With Size 5 and Digits 2 the magnitude
    // must stay below 10^3: 999.99 passes, while 999.996 has already been rounded to 1000 and is
    // refused. Size 0 means no limit.
    if (size > 0 && size >= digits && std::fabs(x) >= std::pow(10.0L, size - digits))
        return pcNumeric;
    const TORVIntegerRange *range = FNumeric->Range();
    if (range->Enabled() && (x > range->High() || x < range->Low()))
        return pcNumeric;
    FEmpty = false;
    result = double(x);
    return pcValid;
}

// Tries the keywords first, then reduces the text to three parts with one separator, assigns them
// by the locale's order and checks the calendar last. An allowed empty text is valid and gives
// NoDate.
TOrvParseCode TORVEditParser::ParseDate(const QString &text, QDate &result) const
{
    QString s = TrimControl(text);
    if (s.isEmpty()) {
        if (!AllowEmpty)
            return pcRequired;
        result = NoDate();
        return pcValid;
    }
    QDate keyword;
    if (DateFromKeyword(s, keyword)) {
        result = keyword;
        return pcValid;
    }
    const palinor::TFormatSettings settings = palinor::TFormatSettings::Current();
    int order = DateOrderOf(settings.ShortDateFormat);
    const QChar sep = settings.DateSeparator;
    // All accepted separators become the locale's one, so the steps below look for a single
    // character. With a slash, "Jan. 5, 2024" becomes "Jan//5//2024", and the loop after this
    // reduces it to "Jan/5/2024".
    for (QChar &c : s)
        if (c == u' ' || c == u',' || c == u'-' || c == u'.' || c == u'/' || c == sep)
            c = sep;
    const QString pair = QString(sep) + sep;
    while (s.contains(pair))
        s.replace(pair, QString(sep));

    if (!s.contains(sep)) {
        switch (s.size()) {
        case 5:
        case 7:
            // An odd length means a month of one digit, which is read only in month-first order:
            // "10524" becomes "1/05/24" and "1052024" becomes "1/05/2024".
            if (order != 0)
                return pcDate;
            // The later position is filled first, so the insertion does not shift the earlier one;
            // the other lengths do the same.
            s.insert(3, sep);
            s.insert(1, sep);
            break;
        case 6:
            s.insert(4, sep);
            s.insert(2, sep);
            break;
        case 8: {
            bool ok = false;
            const qlonglong number = s.toLongLong(&ok);
            if (ok && number >= 12320000)
                order = 2;
            if (order == 2) {
                s.insert(6, sep);
                s.insert(4, sep);
            } else {
                s.insert(4, sep);
                s.insert(2, sep);
            }
            break;
        }
        default:
            return pcDate;
        }
    }
    // One separator means a part is missing, as in "1/5". Surplus separators stay in the last part
    // and fail the digit check below.
    if (s.count(sep) == 1)
        return pcDate;

    // CutField also removes the piece and its separator from s, so these calls must run in this
    // order, and rest is what they leave over.
    const QString first = CutField(s, 1, int(s.indexOf(sep)) + 1);
    const QString second = CutField(s, 1, int(s.indexOf(sep)) + 1);
    const QString rest = s;
    QString monthPart, dayPart, yearPart;
    switch (order) {
    case 1:
        dayPart = first;
        monthPart = second;
        yearPart = rest;
        break;
    case 2:
        yearPart = first;
        monthPart = second;
        dayPart = rest;
        break;
    default:
        monthPart = first;
        dayPart = second;
        yearPart = rest;
        break;
    }
    const int month = MonthFromText(monthPart);
    if (month == 0)
        return pcDate;
    if (!IsAllDigits(dayPart) || !IsAllDigits(yearPart))
        return pcDate;
    int year = digitsValue(yearPart);
    // The typed length decides, not the value: "24" is expanded to a full year, "0024" stays the
    // year 24. The base for expanding lies ninety years before the current year.
    if (yearPart.size() <= 2)
        year = ExpandYear(quint16(year), settings.Today().year() - 90);
    const int day = digitsValue(dayPart);
    if (!IsValidDate(day, month, year))
        return pcDate;
    result = QDate(year, month, day);
    return pcValid;
}

// Any text that is not empty is accepted and brought into the standard form. The parts stored in
// FPhone are cut from the digits of that form, not from the typed text: 5551234567 gives 555, 123
// and 4567.
TOrvParseCode TORVEditParser::ParsePhone(const QString &text, QString &result)
{
    if (text.isEmpty()) {
        result.clear();
        return AllowEmpty ? pcValid : pcRequired;
    }
    result = FormatPhone(text);
    const QString p = PhoneDigits(result);
    FPhone->SetAreaCode(p.mid(0, 3));
    FPhone->SetExchange(p.mid(3, 3));
    FPhone->SetExtension(p.mid(6, 4));
    return pcValid;
}

TOrvParseCode TORVEditParser::ParseSSN(const QString &text, QString &result) const
{
    if (text.isEmpty()) {
        result.clear();
        return AllowEmpty ? pcValid : pcRequired;
    }
    result = SSNDigits(text);
    // Inserting from the right keeps the left position valid: "123456789" becomes "12345-6789",
    // then "123-45-6789".
    result.insert(5, QLatin1Char('-'));
    result.insert(3, QLatin1Char('-'));
    return pcValid;
}

TOrvParseCode TORVEditParser::ParseIPAddress(const QString &text, QString &result) const
{
    if (text.isEmpty()) {
        result.clear();
        return AllowEmpty ? pcValid : pcRequired;
    }
    const QString d = PadZerosRight(KeepChars(text, DigitChars()).left(12), 12);
    const QString a = d.mid(0, 3), b = d.mid(3, 3), c = d.mid(6, 3), e = d.mid(9, 3);
    result = a + QLatin1Char('.') + b + QLatin1Char('.') + c + QLatin1Char('.') + e;
    const int av = a.toInt();
    if (av < 1 || av > 233 || b.toInt() > 255 || c.toInt() > 255 || e.toInt() > 255)
        return pcIPAddress;
    return pcValid;
}

// Reads a number, a unit and an optional second number, and ignores what follows. The stored parts
// are zeroed first, so an empty or refused text does not leave an earlier measurement behind.
TOrvParseCode TORVEditParser::ParseMeasurement(const QString &text, QString &result)
{
    result.clear();
    FMeasurement->SetWhole(0);
    FMeasurement->SetFraction(0);
    if (text.isEmpty())
        return AllowEmpty ? pcValid : pcRequired;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && !IsDigitChar(text[i]))
        ++i;
    if (i == n)
        return pcMeasurement;
    qsizetype start = i;
    while (i < n && IsDigitChar(text[i]))
        ++i;
    const QString first = text.mid(start, i - start);
    if (!IsIntegerText(first))
        return pcMeasurement;
    qint64 whole = first.toInt();
    start = i;
    while (i < n && !IsDigitChar(text[i]))
        ++i;
    // Two upper-case letters are enough to tell the units apart: "oz" gives OZ and "ounces" gives
    // OU.
    const QString unit = AsciiUpper(TrimControl(text.mid(start, i - start))).left(2);
    start = i;
    while (i < n && IsDigitChar(text[i]))
        ++i;
    const QString second = text.mid(start, i - start);
    qint64 fraction = IsIntegerText(second) ? second.toInt() : 0;

    QString wholeUnit, fractionUnit;
    if (EditType == etWeight) {
        // A single number in ounces is moved to the fraction and carried over: "40 oz" becomes
        // 2lbs 8oz. With pounds or no unit it stays whole. Two numbers are carried as well, so "5
        // lb 20 oz" becomes 6lbs 4oz.
        if (second.isEmpty() && (unit == QLatin1String("OZ") || unit == QLatin1String("OU"))) {
            fraction = whole;
            whole = 0;
        }
        whole += fraction / 16;
        fraction %= 16;
        wholeUnit = QStringLiteral("lbs ");
        fractionUnit = QStringLiteral("oz");
    } else {
        // For heights a single number without a unit counts as inches: "70" becomes 5ft 10in,
        // while "6'" stays 6ft 0in.
        if (second.isEmpty() && unit != QLatin1String("FT") && unit != QLatin1String("'")) {
            fraction = whole;
            whole = 0;
        }
        whole += fraction / 12;
        fraction %= 12;
        wholeUnit = QStringLiteral("ft ");
        fractionUnit = QStringLiteral("in");
    }
    // Carrying the fraction over can leave the 32-bit range of Whole.
    if (whole > std::numeric_limits<qint32>::max())
        return pcMeasurement;
    FMeasurement->SetWhole(int(whole));
    FMeasurement->SetFraction(int(fraction));
    result = QString::number(whole) + wholeUnit + QString::number(fraction) + fractionUnit;
    return pcValid;
}

TOrvParseCode TORVEditParser::ParseNDC(const QString &text, QString &result) const
{
    if (text.isEmpty()) {
        result.clear();
        return AllowEmpty ? pcValid : pcRequired;
    }
    result = NDCDigits(text);
    // The dashes split the eleven digits into five, four and two, the right one placed first so
    // that position 5 still holds: "00123045678" becomes "00123-0456-78".
    result.insert(9, QLatin1Char('-'));
    result.insert(5, QLatin1Char('-'));
    return pcValid;
}
