// SPDX-License-Identifier: MIT
#include "ORVEdit.h"

#include "Exception.h"
#include "FormatSettings.h"
#include "MessageBoxes.h"
#include "ORVAppColors.h"
#include "ORVFormulator.h"
#include "ORVUtils.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

const TCharSet &Digits()
{
    static const TCharSet set = CharRange(u'0', u'9');
    return set;
}

TCharSet CharsOf(const char *chars)
{
    TCharSet set;
    for (; *chars; ++chars)
        set.set(static_cast<unsigned char>(*chars));
    return set;
}

// The control characters every key filter lets through: copy, backspace, paste, cut, undo.
const TCharSet &ControlKeys()
{
    static const TCharSet set = [] {
        TCharSet s;
        for (int code : {3, 8, 22, 24, 26})
            s.set(std::size_t(code));
        return s;
    }();
    return set;
}

// The value of a text of digits. Leading zeros never change it, so they are skipped before the
// length is judged; more than nine significant digits read as a value no date accepts.
int DigitsValue(const QString &digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == u'0')
        ++first;
    const QStringView significant = QStringView(digits).sliced(first);
    if (significant.size() > 9)
        return std::numeric_limits<int>::max();
    return significant.isEmpty() ? 0 : significant.toInt();
}

QChar DecimalSeparator()
{
    return palinor::TFormatSettings::Current().DecimalSeparator;
}

// The virtual-key code a key event stands for, as far as IsTextKey needs it: digit, letter,
// number pad, space and tab keys by their codes, any other key that types a visible character
// as a punctuation key, everything else 0.
quint16 VirtualKeyOf(const QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return quint16(0x60 + (key - Qt::Key_0));
        switch (key) {
        case Qt::Key_Asterisk: return 0x6A;
        case Qt::Key_Plus: return 0x6B;
        case Qt::Key_Minus: return 0x6D;
        case Qt::Key_Period:
        case Qt::Key_Comma: return 0x6E;
        case Qt::Key_Slash: return 0x6F;
        default: break;
        }
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return quint16(key);
    if (key == Qt::Key_Space)
        return 0x20;
    if (key == Qt::Key_Tab)
        return 0x09;
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() > 32 && text.at(0).unicode() != 127)
        return 0xBA;
    return 0;
}

// The character a key press types, with control keys as their control codes (Ctrl+C is 3,
// Backspace 8, Enter 13, Ctrl+Enter a line feed, Esc 27). False for keys that type nothing.
bool TypedCharacter(const QKeyEvent *event, QChar &ch)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Escape: ch = QChar(27); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: ch = QChar(ctrl ? 10 : 13); return true;
    case Qt::Key_Backspace: ch = QChar(ctrl ? 127 : 8); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    default: break;
    }
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            ch = QChar(key - Qt::Key_A + 1);
            return true;
        }
        return false;
    }
    if (alt && !ctrl)
        return false;
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) {
        ch = text.at(0);
        return true;
    }
    return false;
}

// Adds the format settings' decimal separator to a key filter when the number parser reads it
// (it takes "." or ","): under a locale that writes "1,5" the comma must be typeable.
void AddDecimalSeparator(TCharSet &allowed)
{
    const QChar separator = DecimalSeparator();
    if (separator.unicode() < 256
        && IsFloatText(QString(QLatin1Char('1')) + separator + QLatin1Char('5')))
        allowed.set(separator.unicode());
}

// The platform's editing shortcuts that every kind honours.
enum class TEditCommand { None, SelectAll, Copy, Cut, Paste, Undo };

TEditCommand EditCommandOf(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll))
        return TEditCommand::SelectAll;
    if (event->matches(QKeySequence::Copy))
        return TEditCommand::Copy;
    if (event->matches(QKeySequence::Cut))
        return TEditCommand::Cut;
    if (event->matches(QKeySequence::Paste))
        return TEditCommand::Paste;
    if (event->matches(QKeySequence::Undo))
        return TEditCommand::Undo;
    return TEditCommand::None;
}

Qt::KeyboardModifiers ShiftState(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Refuses typed and pasted text beyond the edit's MaxLength. Texts the program sets are not
// validated, so they keep their length.
class TMaxLengthValidator : public QValidator {
public:
    TMaxLengthValidator(const int &maxLength, QObject *parent)
        : QValidator(parent), FMaxLength(maxLength)
    {
    }
    State validate(QString &input, int &) const override
    {
        return FMaxLength > 0 && input.size() > FMaxLength ? Invalid : Acceptable;
    }

private:
    const int &FMaxLength;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Free helpers

QString ParseCodeMessage(TOrvParseCode code)
{
    switch (code) {
    case pcRequired: return QStringLiteral("A value must be entered");
    case pcCurrency: return QStringLiteral("Invalid currency value");
    case pcValue: return QStringLiteral("Invalid value");
    case pcDate: return QStringLiteral("Invalid date value");
    case pcMeasurement: return QStringLiteral("Invalid height or weight value");
    case pcInteger: return QStringLiteral("Invalid integer value");
    case pcIPAddress: return QStringLiteral("Invalid IP address");
    case pcNumeric: return QStringLiteral("Invalid numeric value");
    case pcPhone: return QStringLiteral("Invalid phone value");
    case pcSSN: return QStringLiteral("Invalid social security number");
    case pcOther: return QStringLiteral("Invalid value");
    case pcNDC: return QStringLiteral("Invalid NDC Number");
    default: return QString();
    }
}

QDate DateOfDayCount(qint64 days)
{
    return QDate(1899, 12, 30).addDays(days);
}

qint64 DayCountOfDate(const QDate &date)
{
    return QDate(1899, 12, 30).daysTo(date);
}

QDate NoDate()
{
    return DateOfDayCount(NoDateValue);
}

QDate DateOfValue(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    bool ok = false;
    const qint64 days = value.toLongLong(&ok);
    return ok ? DateOfDayCount(days) : QDate();
}

QString SSNDigits(const QString &text)
{
    return PadZerosRight(KeepChars(text, Digits()).left(9), 9);
}

QString NDCDigits(const QString &text)
{
    QString d = KeepChars(text, Digits());
    if (d.size() == 8) {
        d.insert(3, QLatin1Char('0'));
        return PadZerosLeft(d.left(9), 11);
    }
    return PadZerosLeft(d.left(11), 11);
}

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
    const QString year = twoDigits
        ? QString::number(y % 100).rightJustified(2, QLatin1Char('0'))
        : QString::number(y).rightJustified(4, QLatin1Char('0'));
    switch (DateOrderOf(settings.ShortDateFormat)) {
    case 1: return day + sep + month + sep + year;
    case 2: return year + sep + month + sep + day;
    default: return month + sep + day + sep + year;
    }
}

QString EditingText(TOrvEditType type, const QString &text)
{
    if (text.isEmpty())
        return text;
    switch (type) {
    case etPhone: {
        const qsizetype formatted = FormatPhone(text).size();
        if (formatted == FormatPhone(QStringLiteral("9999999")).size())
            return PhoneDigits(text).mid(3, 7);
        // A number longer than ten digits keeps every digit: its leading ones are not part of
        // PhoneDigits, and the text need not be in the formatted shape.
        if (formatted > FormatPhone(QStringLiteral("9999999999")).size())
            return KeepChars(text, Digits());
        return PhoneDigits(text);
    }
    case etSSN: return SSNDigits(text);
    case etNDC: return NDCDigits(text);
    default: return text;
    }
}

bool TextToFloat(const QString &text, long double &value)
{
    return TextToExtended(text, DecimalSeparator(), value);
}

QString FloatToGeneralText(long double x, int precision)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (x == 0)
        return QStringLiteral("0");
    std::string digits;
    int exponent = 0;
    DecimalDigits(x, precision, digits, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const QString d = QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    const QChar sep = DecimalSeparator();
    QString result = x < 0 ? QStringLiteral("-") : QString();
    if (exponent < precision && exponent >= -5) {
        if (exponent >= 0) {
            const qsizetype intDigits = exponent + 1;
            result += d.left(intDigits);
            if (d.size() < intDigits)
                result += QString(intDigits - d.size(), QLatin1Char('0'));
            else if (d.size() > intDigits)
                result += sep + d.mid(intDigits);
        } else {
            result += QLatin1Char('0') + QString(sep) + QString(-exponent - 1, QLatin1Char('0')) + d;
        }
    } else {
        result += d.left(1);
        if (d.size() > 1)
            result += sep + d.mid(1);
        result += QLatin1Char('E');
        if (exponent < 0)
            result += QLatin1Char('-');
        result += QString::number(std::abs(exponent));
    }
    return result;
}

QString FloatToFixedText(long double x, int decimals)
{
    if (!std::isfinite(x))
        return FloatToGeneralText(x, 18);
    decimals = std::max(decimals, 0);
    std::string digits = "0";
    int exponent = 0;
    if (x != 0)
        DecimalDigits(x, 18, digits, exponent);
    int intDigits = exponent + 1;
    if (intDigits > 18)
        return FloatToGeneralText(x, 18);
    const int keep = intDigits + decimals;
    std::string kept;
    if (keep >= int(digits.size())) {
        kept = digits + std::string(std::size_t(keep) - digits.size(), '0');
    } else if (keep >= 0) {
        kept = digits.substr(0, std::size_t(keep));
        if (digits[std::size_t(keep)] >= '5') {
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
        fracPart = std::string(std::size_t(-intDigits), '0') + kept;
    } else {
        intPart = kept.substr(0, std::size_t(intDigits));
        fracPart = kept.substr(std::size_t(intDigits));
    }
    const bool nonZero = kept.find_first_not_of('0') != std::string::npos;
    QString result = (x < 0 && nonZero) ? QStringLiteral("-") : QString();
    result += QString::fromLatin1(intPart.data(), qsizetype(intPart.size()));
    if (decimals > 0)
        result += DecimalSeparator()
            + QString::fromLatin1(fracPart.data(), qsizetype(fracPart.size()));
    return result;
}

// ---------------------------------------------------------------------------------------------
// TORVEditParser

TORVEditParser::TORVEditParser()
    : FMeasurement(std::make_unique<TORVPropMeasurement>())
    , FNumeric(std::make_unique<TORVPropNumeric>())
    , FPhone(std::make_unique<TORVPropPhone>())
{
}

TORVEditParser::~TORVEditParser() = default;

TORVFormulator &TORVEditParser::Evaluator()
{
    if (!FEvaluator)
        FEvaluator = std::make_unique<TORVFormulator>();
    return *FEvaluator;
}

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
        if (code == pcValid)
            value = r;
        break;
    }
    }
    return code;
}

QString TORVEditParser::DisplayText(const QVariant &value) const
{
    switch (EditType) {
    case etInteger:
        return FEmpty ? QString() : QString::number(value.toInt());
    case etNumeric:
    case etFormula:
        return FEmpty ? QString() : FloatToGeneralText(value.toDouble(), 15);
    case etCurrency:
        return FEmpty ? QString() : FloatToFixedText(value.toDouble(), 2);
    case etDate:
        return FormatDateValue(DateYears, DateOfValue(value));
    default:
        return value.toString();
    }
}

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
    static const TCharSet allowed = Digits() | CharsOf("-");
    const QString t = KeepChars(text, allowed);
    if (t.isEmpty()) {
        FEmpty = true;
        return AllowEmpty ? pcValid : pcRequired;
    }
    if (!IsIntegerText(t))
        return pcInteger;
    const int digits = FNumeric->Digits();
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
        && !text.contains(DecimalSeparator()))
        x /= 100;
    const int digits = FNumeric->Digits();
    const int size = FNumeric->Size();
    if (digits >= 0)
        x = RoundDecimals(digits, x);
    if (size > 0 && size >= digits && std::fabs(x) >= std::pow(10.0L, size - digits))
        return pcNumeric;
    const TORVIntegerRange *range = FNumeric->Range();
    if (range->Enabled() && (x > range->High() || x < range->Low()))
        return pcNumeric;
    FEmpty = false;
    result = double(x);
    return pcValid;
}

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
            if (order != 0)
                return pcDate;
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
    if (s.count(sep) == 1)
        return pcDate;

    const QString first = CutField(s, 1, int(s.indexOf(sep)) + 1);
    const QString second = CutField(s, 1, int(s.indexOf(sep)) + 1);
    const QString rest = s;
    QString monthPart, dayPart, yearPart;
    switch (order) {
    case 1: dayPart = first; monthPart = second; yearPart = rest; break;
    case 2: yearPart = first; monthPart = second; dayPart = rest; break;
    default: monthPart = first; dayPart = second; yearPart = rest; break;
    }
    const int month = MonthFromText(monthPart);
    if (month == 0)
        return pcDate;
    if (!IsAllDigits(dayPart) || !IsAllDigits(yearPart))
        return pcDate;
    int year = DigitsValue(yearPart);
    if (yearPart.size() <= 2)
        year = ExpandYear(quint16(year), settings.Today().year() - 90);
    const int day = DigitsValue(dayPart);
    if (!IsValidDate(day, month, year))
        return pcDate;
    result = QDate(year, month, day);
    return pcValid;
}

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
    const QString d = PadZerosRight(KeepChars(text, Digits()).left(12), 12);
    const QString a = d.mid(0, 3), b = d.mid(3, 3), c = d.mid(6, 3), e = d.mid(9, 3);
    result = a + QLatin1Char('.') + b + QLatin1Char('.') + c + QLatin1Char('.') + e;
    const int av = a.toInt();
    if (av < 1 || av > 233 || b.toInt() > 255 || c.toInt() > 255 || e.toInt() > 255)
        return pcIPAddress;
    return pcValid;
}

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
    const QString unit = AsciiUpper(TrimControl(text.mid(start, i - start))).left(2);
    start = i;
    while (i < n && IsDigitChar(text[i]))
        ++i;
    const QString second = text.mid(start, i - start);
    qint64 fraction = IsIntegerText(second) ? second.toInt() : 0;

    QString wholeUnit, fractionUnit;
    if (EditType == etWeight) {
        if (second.isEmpty() && (unit == QLatin1String("OZ") || unit == QLatin1String("OU"))) {
            fraction = whole;
            whole = 0;
        }
        whole += fraction / 16;
        fraction %= 16;
        wholeUnit = QStringLiteral("lbs ");
        fractionUnit = QStringLiteral("oz");
    } else {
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
    result.insert(9, QLatin1Char('-'));
    result.insert(5, QLatin1Char('-'));
    return pcValid;
}

// ---------------------------------------------------------------------------------------------
// TORVCustomEdit

TORVCustomEdit::TORVCustomEdit(QWidget *parent, QObject *owner)
    : QLineEdit(parent)
{
    if (!owner && parent)
        owner = parent->window();
    SetUnfocusedColor(clWindow);
    FColorFocused = new TORVColors(this);
    FColorFocused->SetFont(clWindowText);
    FColorFocused->SetBackground(clAqua);
    FColorFocused->SetOnChange([this](QObject *) { ApplyFocusColors(); });
    FORVColors = new TORVComponentColors(owner, this, this);
    FORVColors->SetOnChange([this](QObject *Sender) { LoadFocusColors(Sender); });
    FParser.EditType = etText;
    FTabWhenFull = false;
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
    setValidator(new TMaxLengthValidator(FMaxLength, this));
    ApplyAlignment();
    ApplyPalette();
}

TORVCustomEdit::~TORVCustomEdit()
{
    FDestroying = true;
    delete FColorFocused;
    FColorFocused = nullptr;
    // While the owner form is being destroyed its "AppName" may no longer be readable; the
    // name the control registered under is dropped as well.
    const QString appName = FORVColors->AppName();
    AppColors().UnregisterControl(appName, this, TNotifyEvent());
    if (!FRegisteredAppName.isEmpty() && FRegisteredAppName != appName)
        AppColors().UnregisterControl(FRegisteredAppName, this, TNotifyEvent());
    delete FORVColors;
    FORVColors = nullptr;
    // The labels that name this edit let go of it now, while it is still whole.
    const QList<QPointer<TORVCustomLabel>> labels = FLabels;
    for (const QPointer<TORVCustomLabel> &label : labels)
        if (label && label->FocusEdit() == this)
            label->SetFocusEdit(nullptr);
    FLabels.clear();
    FLabelColors.clear();
}

void TORVCustomEdit::SetErrorList(QObject *list)
{
    FErrorList = dynamic_cast<TORVErrorList *>(list) ? list : nullptr;
}

void TORVCustomEdit::Validate()
{
    FErrorText.clear();
    TOrvParseCode code = pcValid;
    try {
        code = ValidateText(text());
    } catch (const EORVExpression &e) {
        ShowError(e.message());
        return;
    }
    const QString message = ParseCodeMessage(code);
    if (!message.isEmpty())
        ShowError(message);
}

TOrvParseCode TORVCustomEdit::ValidateText(const QString &text)
{
    const TOrvParseCode code = ParseText(text);
    if (code == pcValid)
        if (auto *list = dynamic_cast<TORVErrorList *>(FErrorList.data()))
            list->RemoveError(this);
    return code;
}

TOrvParseCode TORVCustomEdit::ParseText(const QString &text)
{
    QVariant value = FValue;
    const TOrvParseCode code = FParser.ParseText(text, value);
    if (code == pcValid) {
        FValue = value;
        DisplayValue();
    }
    return code;
}

void TORVCustomEdit::DisplayValue()
{
    setText(FParser.DisplayText(FValue));
}

void TORVCustomEdit::ShowError(const QString &Message)
{
    FErrorText = Message;
    if (auto *list = dynamic_cast<TORVErrorList *>(FErrorList.data())) {
        list->AddError(this, Message);
        if (FOnError)
            FOnError(this);
        return;
    }
    if (FOnError) {
        FOnError(this);
        return;
    }
    if (FInExit) {
        // The focus is on its way elsewhere: it comes back when the exit step is done, and
        // the box follows once the move has settled.
        FRefocusAfterExit = true;
        QTimer::singleShot(0, this, [this, Message] { ShowErrorBox(Message); });
        return;
    }
    if (isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus && window()->isVisible())
        setFocus(Qt::OtherFocusReason);
    ShowErrorBox(Message);
}

void TORVCustomEdit::ShowErrorBox(const QString &message)
{
    palinor::ShowError(this, QStringLiteral("Error"), message);
}

void TORVCustomEdit::ResetValue()
{
    FValue = FParser.ResetValue();
}

void TORVCustomEdit::Loaded()
{
    ResetValue();
}

void TORVCustomEdit::SetAlignment(TAlignment alignment)
{
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    ApplyAlignment();
}

void TORVCustomEdit::ApplyAlignment()
{
    TAlignment a = FAlignment;
    if (layoutDirection() == Qt::RightToLeft) {
        if (a == taLeftJustify)
            a = taRightJustify;
        else if (a == taRightJustify)
            a = taLeftJustify;
    }
    Qt::Alignment h = Qt::AlignLeft;
    if (a == taRightJustify)
        h = Qt::AlignRight;
    else if (a == taCenter)
        h = Qt::AlignHCenter;
    setAlignment(h | Qt::AlignVCenter | Qt::AlignAbsolute);
}

void TORVCustomEdit::SetTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TORVCustomEdit::SetMaxLength(int length)
{
    FMaxLength = std::max(length, 0);
}

void TORVCustomEdit::SetColor(TColor color)
{
    if (color == FColor)
        return;
    FColor = color;
    ApplyPalette();
}

void TORVCustomEdit::SetFontColor(TColor color)
{
    if (color == FFontColor)
        return;
    FFontColor = color;
    ApplyPalette();
}

void TORVCustomEdit::ApplyPalette()
{
    QPalette pal = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (FColor != clNone)
            pal.setColor(group, QPalette::Base, ToQColor(FColor));
        if (FFontColor != clNone)
            pal.setColor(group, QPalette::Text, ToQColor(FFontColor));
    }
    setPalette(pal);
}

void TORVCustomEdit::SetUnfocusedColor(TColor color)
{
    if (color == FUnfocusedColor)
        return;
    FUnfocusedColor = color;
    if (!FEntered || !FColorFocused || FColorFocused->Background() == clNone)
        SetColor(color);
}

void TORVCustomEdit::SetUnfocusedFontColor(TColor color)
{
    if (color == FUnfocusedFontColor)
        return;
    FUnfocusedFontColor = color;
    if (!FEntered || !FColorFocused || FColorFocused->Font() == clNone)
        SetFontColor(color);
}

void TORVCustomEdit::FocusChanged(bool focused)
{
    if (focused) {
        const TColor background = FColorFocused->Background();
        const TColor font = FColorFocused->Font();
        if (background != FUnfocusedColor && background != clNone)
            SetColor(background);
        if (font != FUnfocusedFontColor && font != clNone)
            SetFontColor(font);
    } else {
        SetColor(FUnfocusedColor);
        SetFontColor(FUnfocusedFontColor);
    }
}

void TORVCustomEdit::ApplyFocusColors()
{
    if (!FEntered || !FColorFocused)
        return;
    // clNone in the pair means "no focus colour": the unfocused colour stays.
    const TColor background = FColorFocused->Background();
    const TColor font = FColorFocused->Font();
    SetColor(background != clNone ? background : FUnfocusedColor);
    SetFontColor(font != clNone ? font : FUnfocusedFontColor);
}

void TORVCustomEdit::LoadFocusColors(QObject *Sender)
{
    Q_UNUSED(Sender);
    const QString appName = FORVColors->AppName();
    if (appName.isEmpty())
        return;
    const TORVColors *scheme = AppColors().GetColors(appName, QStringLiteral("Focused"));
    const TColor background = scheme->Background();
    const TColor font = scheme->Font();
    FColorFocused->SetBackground(background);
    FColorFocused->SetFont(font);
    FRegisteredAppName = appName;
    AppColors().RegisterControl(appName, this, [this](QObject *s) { LoadFocusColors(s); });
}

void TORVCustomEdit::AttachLabel(TORVCustomLabel *label)
{
    if (!label)
        return;
    const qsizetype i = FLabels.indexOf(label);
    if (i < 0) {
        FLabels.append(label);
        FLabelColors.append(label->AccelColorChar());
    } else {
        FLabelColors[i] = label->AccelColorChar();
    }
    if (InPlainState())
        label->SetAccelColorChar(label->FontColor());
    connect(label, &TORVCustomLabel::CaptionChanged, this, &TORVCustomEdit::UpdateAccessibleName,
            Qt::UniqueConnection);
    UpdateAccessibleName();
}

void TORVCustomEdit::DetachLabel(TORVCustomLabel *label)
{
    if (!label)
        return;
    const qsizetype i = FLabels.indexOf(label);
    if (i < 0)
        return;
    if (InPlainState())
        label->SetAccelColorChar(SafeListItem(FLabelColors, i));
    FLabels.removeAt(i);
    FLabelColors.removeAt(i);
    disconnect(label, &TORVCustomLabel::CaptionChanged, this,
               &TORVCustomEdit::UpdateAccessibleName);
    if (!FDestroying)
        UpdateAccessibleName();
}

void TORVCustomEdit::UpdateAccessibleName()
{
    // A name the program gave the edit stays; otherwise its first attached label names it, as
    // a label names its buddy.
    if (!accessibleName().isEmpty() && accessibleName() != FLabelName)
        return;
    QString name;
    for (const QPointer<TORVCustomLabel> &label : std::as_const(FLabels))
        if (label) {
            name = StripAmpersands(label->Caption(), label->ShowAccelChar());
            break;
        }
    FLabelName = name;
    setAccessibleName(name);
}

void TORVCustomEdit::ShowLabelAccents(bool on)
{
    for (qsizetype i = 0; i < FLabels.size(); ++i) {
        TORVCustomLabel *label = FLabels.at(i);
        if (!label)
            continue;
        label->SetAccelColorChar(on ? SafeListItem(FLabelColors, i) : label->FontColor());
        label->repaint();
    }
}

QList<TORVCustomLabel *> TORVCustomEdit::Labels() const
{
    QList<TORVCustomLabel *> result;
    for (const QPointer<TORVCustomLabel> &label : FLabels)
        if (label)
            result.append(label);
    return result;
}

int TORVCustomEdit::CaretColumn() const
{
    return hasSelectedText() ? selectionEnd() : cursorPosition();
}

QWidget *TORVCustomEdit::FindNextControl(bool forward) const
{
    QWidget *self = const_cast<TORVCustomEdit *>(this);
    const QWidget *form = window();
    // The focus chain is a ring through the whole window; the bound only guards against a
    // chain that does not lead back here.
    qsizetype steps = form->findChildren<QWidget *>().size() + 2;
    QWidget *w = self;
    while (steps-- > 0) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w)
            return nullptr;
        const Qt::FocusPolicy policy = w->focusPolicy();
        const bool qualifies = w->window() == form && w->isVisible() && w->isEnabled()
            && !w->focusProxy() && policy != Qt::NoFocus
            && (!FTabStopsOnly || (policy & Qt::TabFocus));
        if (qualifies)
            return w;
        if (w == self)
            return nullptr;
    }
    return nullptr;
}

void TORVCustomEdit::MoveFocusTo(QWidget *next, bool forward)
{
    if (next && next != this)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool TORVCustomEdit::OfferToForm(QKeyEvent *event)
{
    QWidget *parent = isWindow() ? nullptr : parentWidget();
    if (!parent || FOfferingKey)
        return false;
    // Key events travel up the parents until one accepts; a dialog takes Esc and, with a
    // default button, Enter.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                   event->isAutoRepeat(), quint16(event->count()));
    // A parent that hands keys back to the focused control must not start this over.
    QPointer<TORVCustomEdit> self(this);
    FOfferingKey = true;
    QCoreApplication::sendEvent(parent, &copy);
    if (self)
        FOfferingKey = false;
    return copy.isAccepted();
}

bool TORVCustomEdit::KindFilter(TCharSet &allowed) const
{
    switch (EditType()) {
    case etInteger:
    case etSSN:
    case etNDC:
        allowed = Digits() | CharsOf("-");
        break;
    case etNumeric:
    case etCurrency:
        allowed = Digits() | CharsOf("-.Ee");
        AddDecimalSeparator(allowed);
        break;
    case etDate:
        allowed = Digits() | CharRange(u'A', u'Z') | CharRange(u'a', u'z') | CharsOf(" ,-./");
        if (const ushort sep = palinor::TFormatSettings::Current().DateSeparator.unicode(); sep < 256)
            allowed.set(sep);
        break;
    case etPhone:
        allowed = Digits() | CharsOf(" ()-./\\");
        break;
    case etIPAddress:
        allowed = Digits() | CharsOf(".");
        break;
    case etFormula:
        allowed = Digits() | CharsOf(" %()*+-./E^e");
        // The evaluator reads the locale's decimal comma as the number parser does.
        AddDecimalSeparator(allowed);
        break;
    case etCustom:
        allowed = StrToCharSet(FAllowedChars);
        break;
    default:
        return false;
    }
    return true;
}

qsizetype TORVCustomEdit::RefusedCount(const QString &text) const
{
    TCharSet allowed;
    if (!KindFilter(allowed))
        return 0;
    return text.size() - KeepChars(text, allowed).size();
}

void TORVCustomEdit::KeyPress(QChar &Key)
{
    const ushort code = Key.unicode();
    if (code == 27 || code == 13 || code == 10)
        Key = QChar(0);
    TCharSet allowed;
    if (KindFilter(allowed)) {
        allowed |= ControlKeys();
        const ushort c = Key.unicode();
        if (c == 0 || c > 255 || !allowed.test(c)) {
            Key = QChar(0);
            Beep();
            return;
        }
    }
    emit OnKeyPress(Key);
}

void TORVCustomEdit::InsertFiltered(const QString &text)
{
    if (isReadOnly())
        return;
    TCharSet allowed;
    QString kept = text;
    if (KindFilter(allowed)) {
        kept = KeepChars(text, allowed);
        if (kept.size() != text.size())
            Beep();
    }
    if (kept.isEmpty() && !hasSelectedText())
        return;
    insert(kept);
}

void TORVCustomEdit::PasteFiltered(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // A text the filter lets through whole takes the platform's own paste.
    if (mode == QClipboard::Clipboard && RefusedCount(clip) == 0) {
        paste();
        return;
    }
    InsertFiltered(clip);
}

void TORVCustomEdit::UndoFiltered()
{
    if (isReadOnly() || !isUndoAvailable())
        return;
    const qsizetype refusedBefore = RefusedCount(text());
    undo();
    // The history can hold a text the program set with characters the kind refuses; undoing
    // into it would insert them, so the step is taken back.
    if (RefusedCount(text()) > refusedBefore) {
        redo();
        Beep();
    }
}

void TORVCustomEdit::Change()
{
    emit OnChange();
    // The character that filled the edit has arrived; the move happens once its key press is
    // through.
    if (FTabPending) {
        FTabPending = false;
        FTabDue = true;
    }
}

void TORVCustomEdit::Beep()
{
    QApplication::beep();
}

void TORVCustomEdit::keyPressEvent(QKeyEvent *event)
{
    if (FOfferingKey) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers shift = ShiftState(event);
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool upDown = key == Qt::Key_Up || key == Qt::Key_Down;
    if (shift == Qt::NoModifier
        && ((FArrowsHandling != ahNone && upDown) || (FEnterAsTab && enter))) {
        if (enter || FArrowsHandling == ahAsTabs) {
            const bool forward = key != Qt::Key_Up;
            MoveFocusTo(FindNextControl(forward), forward);
            event->accept();
            return;
        }
        // ahVKeys: Up and Down reach the edit as ordinary keys.
        QLineEdit::keyPressEvent(event);
        return;
    }

    FTabPending = false;
    FTabDue = false;
    if ((shift == Qt::NoModifier || shift == Qt::ShiftModifier) && FTabWhenFull
        && IsTextKey(VirtualKeyOf(event))) {
        const int m = MaxLength();
        const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
        const int selLength = hasSelectedText() ? selectionLength() : 0;
        if (CaretColumn() >= m - 1 && selStart >= m - 1 && text().size() - selLength == m - 1)
            FTabPending = true;
    }

    QPointer<TORVCustomEdit> self(this);
    QChar ch;
    if (const TEditCommand command = EditCommandOf(event); command != TEditCommand::None) {
        // Editing commands, not characters: never refused, but what paste and undo would put
        // into the text goes through the kind's filter.
        if (TypedCharacter(event, ch) && !ch.isNull())
            emit OnKeyPress(ch);
        if (!self)
            return;
        if (command == TEditCommand::Paste)
            PasteFiltered(QClipboard::Clipboard);
        else if (command == TEditCommand::Undo)
            UndoFiltered();
        else
            QLineEdit::keyPressEvent(event);
        event->accept();
    } else if (!TypedCharacter(event, ch)) {
        QLineEdit::keyPressEvent(event);
    } else {
        bool taken = false;
        const ushort code = ch.unicode();
        if (code == 13 || code == 10) {
            QLineEdit::keyPressEvent(event); // returnPressed, editingFinished
            if (!self)
                return;
            taken = OfferToForm(event);
        } else if (code == 27) {
            taken = OfferToForm(event);
        }
        if (!self)
            return;
        if (taken) {
            event->accept();
        } else {
            QChar typed = ch;
            KeyPress(typed);
            if (!self)
                return;
            if (typed.isNull())
                event->accept();
            else if (typed != ch)
                insert(QString(typed));
            else if (code != 13 && code != 10)
                QLineEdit::keyPressEvent(event);
        }
    }
    if (!self)
        return;
    FTabPending = false;
    if (FTabDue) {
        FTabDue = false;
        MoveFocusTo(FindNextControl(true), true);
    }
}

void TORVCustomEdit::focusInEvent(QFocusEvent *event)
{
    const bool entering = !FEntered;
    if (entering) {
        FEntered = true;
        const QString editing = EditingText(EditType(), text());
        if (editing != text())
            setText(editing);
    }
    QLineEdit::focusInEvent(event);
    if (entering) {
        if (FAutoSelect && event->reason() != Qt::MouseFocusReason)
            selectAll();
        QPointer<TORVCustomEdit> self(this);
        emit OnEnter();
        if (!self)
            return;
        ShowLabelAccents(true);
    }
    FocusChanged(true);
}

void TORVCustomEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A switch to another window, a popup menu or the menu bar keeps the edit entered.
    const Qt::FocusReason reason = event->reason();
    if (!FEntered || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason)
        return;
    FEntered = false;
    FocusChanged(false);
    ExitStep();
}

void TORVCustomEdit::ExitStep()
{
    QPointer<TORVCustomEdit> self(this);
    FInExit = true;
    FRefocusAfterExit = false;
    try {
        Validate();
    } catch (const palinor::Exception &e) {
        // Not a validation message: the application's error box shows it, and the exit step
        // ends here.
        if (!self)
            return;
        FInExit = false;
        FRefocusAfterExit = false;
        const QString message = e.message();
        QTimer::singleShot(0, this, [this, message] { palinor::ShowErrorBox(this, message); });
        return;
    }
    if (!self)
        return;
    FInExit = false;
    ShowLabelAccents(false);
    if (FErrorText.isEmpty() && FOnExitValid) {
        try {
            FOnExitValid(this);
        } catch (const palinor::Exception &e) {
            const QString message = e.message();
            if (self)
                QTimer::singleShot(0, this, [this, message] { palinor::ShowErrorBox(this, message); });
        }
        if (!self)
            return;
    }
    emit OnExit();
    if (!self)
        return;
    if (FRefocusAfterExit) {
        FRefocusAfterExit = false;
        if (isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus && window()->isVisible())
            setFocus(Qt::OtherFocusReason);
    }
}

void TORVCustomEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Paste and undo of the standard menu go through the kind's filter as their keys do. The
    // menu's actions are found by the slot they were connected to (by name or by pointer,
    // whichever the Qt version used).
    const auto reroute = [this](QAction *action, const char *slot, void (QLineEdit::*member)(),
                                const std::function<void()> &filtered) {
        if (!QObject::disconnect(action, SIGNAL(triggered()), this, slot)
            && !QObject::disconnect(action, &QAction::triggered, this, member))
            return false;
        connect(action, &QAction::triggered, this, filtered);
        return true;
    };
    for (QAction *action : menu->actions())
        if (!reroute(action, SLOT(paste()), &QLineEdit::paste,
                     [this] { PasteFiltered(QClipboard::Clipboard); }))
            reroute(action, SLOT(undo()), &QLineEdit::undo, [this] { UndoFiltered(); });
    menu->popup(event->globalPos());
}

void TORVCustomEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasText() || RefusedCount(data->text()) == 0) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The dropped text arrives as if typed: refused characters stay out.
    TCharSet allowed;
    KindFilter(allowed);
    QMimeData filtered;
    filtered.setText(KeepChars(data->text(), allowed));
    Beep();
    QDropEvent copy(event->position(), event->possibleActions(), &filtered, event->buttons(),
                    event->modifiers(), event->type());
    copy.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

void TORVCustomEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the platform has one; filtered like Ctrl+V.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        deselect();
        PasteFiltered(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TORVCustomEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        ApplyAlignment();
}
