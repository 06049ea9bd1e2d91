// SPDX-License-Identifier: MIT
#pragma once
// ORVEditParser: the value rules of the validating edit without the control. The kinds of value,
// the result codes of parsing with their messages, and TORVEditParser, which parses a text by
// kind into a value and gives the text that shows a value. Needs Qt Core and Gui only, so that
// the rules can be driven (tested, fuzzed) without widgets.

#include "ORVDefs.h"
#include "ORVUtils.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class TORVFormulator;

// The kinds and the year setting are known to Qt's meta-object system, so that the edit's
// properties read and write them by name; their names are used without the namespace.
namespace ORVEditParser {
Q_NAMESPACE

enum TOrvEditType : quint8 {
    etText,
    etInteger,
    etNumeric,
    etDate,
    etPhone,
    etSSN,
    etCurrency,
    etIPAddress,
    etWeight,
    etHeight,
    etFormula,
    etCustom,
    etNDC
};
Q_ENUM_NS(TOrvEditType)

// Year digits shown by the date kind: dyAuto shows two for a date from 90 years ago to 9 years
// ahead, four otherwise.
enum TOrvDateYears : quint8 { dyAuto, dyTwoDigits, dyFourDigits };
Q_ENUM_NS(TOrvDateYears)

} // namespace ORVEditParser

using ORVEditParser::TOrvDateYears;
using ORVEditParser::TOrvEditType;
using enum ORVEditParser::TOrvDateYears;
using enum ORVEditParser::TOrvEditType;

// Result codes of parsing. Codes 1 and 3 to 13 have a message (ParseCodeMessage); 0 is valid
// and 2 reports nothing.
using TOrvParseCode = quint8;
constexpr TOrvParseCode pcValid = 0;
constexpr TOrvParseCode pcRequired = 1;
constexpr TOrvParseCode pcSilent = 2;
constexpr TOrvParseCode pcCurrency = 3;
constexpr TOrvParseCode pcValue = 4;
constexpr TOrvParseCode pcDate = 5;
constexpr TOrvParseCode pcMeasurement = 6;
constexpr TOrvParseCode pcInteger = 7;
constexpr TOrvParseCode pcIPAddress = 8;
constexpr TOrvParseCode pcNumeric = 9;
constexpr TOrvParseCode pcPhone = 10;
constexpr TOrvParseCode pcSSN = 11;
constexpr TOrvParseCode pcOther = 12;
constexpr TOrvParseCode pcNDC = 13;

// The message of a code (fixed English text, translatable); empty for 0, 2 and unknown codes.
QString ParseCodeMessage(TOrvParseCode code);

// The day count (see DateOfDayCount) a date edit holds when it holds no date: the day before
// 1 January of year 1, which no valid date reaches.
constexpr int NoDateValue = -693594;
// DateOfDayCount(NoDateValue).
QDate NoDate();
// The date a Value holds: a QDate as it is, a number as a day count; a null date otherwise.
QDate DateOfValue(const QVariant &value);

// The digits of a social security number for editing: the first 9 digits, zeros appended up
// to 9.
QString SSNDigits(const QString &text);
// The 11 digits of an NDC number: an 8-digit text gets a "0" before its fourth digit; other
// texts give their first 11 digits; zeros are put in front up to 11.
QString NDCDigits(const QString &text);
// The date in the short date order of the format settings ("mm/dd/yy" and the like, with the
// settings' date separator); NoDate() and a null date give an empty text.
QString FormatDateValue(TOrvDateYears years, const QDate &date);
// The text the edit shows for editing when it takes the focus: telephone, social security and
// NDC texts become bare digits; other kinds and an empty text are returned unchanged.
QString EditingText(TOrvEditType type, const QString &text);

// The value rules of the validating edit: parsing by kind, the stored value and its display
// text. Number kinds record in FEmpty whether the last parsed text was empty.
class TORVEditParser {
public:
    TORVEditParser();
    ~TORVEditParser();
    TORVEditParser(const TORVEditParser &) = delete;
    TORVEditParser &operator=(const TORVEditParser &) = delete;

    TOrvEditType EditType = etText;
    bool AllowEmpty = false;
    TOrvDateYears DateYears = dyAuto;
    bool FEmpty = false;

    TORVPropNumeric *Numeric() const { return FNumeric.get(); }
    TORVPropMeasurement *Measurement() const { return FMeasurement.get(); }
    TORVPropPhone *Phone() const { return FPhone.get(); }
    // The evaluator of the formula kind, created on first use.
    TORVFormulator &Evaluator();

    // Parses by EditType; on code 0 Value receives the new value. The formula kind throws
    // EORVExpression for a bad expression and EConvertError for an operand that looked like a
    // number but is none.
    TOrvParseCode ParseText(const QString &text, QVariant &value);
    // The text that shows a value of the kind.
    QString DisplayText(const QVariant &value) const;
    // The value of a control that has read its settings but parsed nothing yet; sets FEmpty.
    QVariant ResetValue();

    TOrvParseCode ParseInteger(const QString &text, qint32 &result);
    TOrvParseCode ParseNumber(const QString &text, double &result);
    TOrvParseCode ParseDate(const QString &text, QDate &result) const;
    TOrvParseCode ParsePhone(const QString &text, QString &result);
    TOrvParseCode ParseSSN(const QString &text, QString &result) const;
    TOrvParseCode ParseIPAddress(const QString &text, QString &result) const;
    TOrvParseCode ParseMeasurement(const QString &text, QString &result);
    TOrvParseCode ParseNDC(const QString &text, QString &result) const;

private:
    std::unique_ptr<TORVPropMeasurement> FMeasurement;
    std::unique_ptr<TORVPropNumeric> FNumeric;
    std::unique_ptr<TORVPropPhone> FPhone;
    std::unique_ptr<TORVFormulator> FEvaluator;
};
