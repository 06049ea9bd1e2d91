// SPDX-License-Identifier: MIT
#pragma once
// ORVEdit: the library's validating edit. A single-line edit that knows the kind of value it
// holds (text, whole or decimal number, money, date, telephone, social security number, IP
// address, weight, height, formula, text of chosen characters, NDC number). While the user
// types it refuses characters that cannot belong to the kind; when the focus leaves it parses
// the text into Value, rewrites the text in the kind's standard form or reports a fixed message
// (to a linked error list, the OnError handler, or a modal error box). Labels that name the edit
// as their FocusEdit show their accelerator character in its accent colour only while the edit
// has the focus.
//
// The value rules live in TORVEditParser, a plain object that can be used without a control.

#include "ORVColor.h"
#include "ORVDefs.h"
#include "ORVLabel.h"
#include "ORVUtils.h"

#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class TORVCustomEdit;
class TORVFormulator;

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

// Year digits shown by the date kind: dyAuto shows two for a date from 90 years ago to 9 years
// ahead, four otherwise.
enum TOrvDateYears : quint8 { dyAuto, dyTwoDigits, dyFourDigits };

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

// The fixed English message of a code; empty for 0, 2 and unknown codes.
QString ParseCodeMessage(TOrvParseCode code);

// Dates as day counts: day 0 is 30 December 1899. NoDateValue is the day before 1 January of
// year 1, which no valid date reaches; a date edit holds it when it holds no date.
constexpr int NoDateValue = -693594;
QDate DateOfDayCount(qint64 days);
qint64 DayCountOfDate(const QDate &date);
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
// Text to number with the format settings' decimal separator: an optional sign, digits with at
// most one separator, an optional exponent. False for any other text or a value out of range.
bool TextToFloat(const QString &text, long double &value);
// The general number text: up to `precision` significant digits, plain notation unless the
// integer part has more digits than that or the magnitude is below 0.00001 ("1E20", "1.5E-7").
QString FloatToGeneralText(long double x, int precision = 15);
// Fixed notation with `decimals` decimals, halves rounded away from zero after reading the
// number to 18 significant digits; numbers of more than 18 integer digits use the general text.
QString FloatToFixedText(long double x, int decimals);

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

// What the edit requires of the component its ErrorList names. The component is a QObject
// that implements this interface as well; the edit forgets it when it is destroyed.
class TORVErrorList {
public:
    virtual ~TORVErrorList() = default;
    // The edit is in error with the message (called on every failed validation).
    virtual void AddError(TORVCustomEdit *Edit, const QString &Message) = 0;
    // The edit's text is valid now (called on every validation that passed).
    virtual void RemoveError(TORVCustomEdit *Edit) = 0;
};

class TORVCustomEdit : public QLineEdit, public TORVLabelFocusEdit {
    Q_OBJECT
    Q_INTERFACES(TORVLabelFocusEdit)
    Q_PROPERTY(TOrvEditType EditType READ EditType WRITE SetEditType)
    Q_PROPERTY(QVariant Value READ Value)
    Q_PROPERTY(bool AllowEmpty READ AllowEmpty WRITE SetAllowEmpty)
    Q_PROPERTY(TOrvDateYears DateYears READ DateYears WRITE SetDateYears)
    Q_PROPERTY(QString AllowedChars READ AllowedChars WRITE SetAllowedChars)
    Q_PROPERTY(QString ErrorText READ ErrorText)
    Q_PROPERTY(QObject *ErrorList READ ErrorList WRITE SetErrorList)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TArrowsHandling ArrowsHandling READ ArrowsHandling WRITE SetArrowsHandling)
    Q_PROPERTY(bool EnterAsTab READ EnterAsTab WRITE SetEnterAsTab)
    Q_PROPERTY(bool TabWhenFull READ TabWhenFull WRITE SetTabWhenFull)
    Q_PROPERTY(bool TabStopsOnly READ TabStopsOnly WRITE SetTabStopsOnly)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(TColor UnfocusedColor READ UnfocusedColor WRITE SetUnfocusedColor)
    Q_PROPERTY(TColor UnfocusedFontColor READ UnfocusedFontColor WRITE SetUnfocusedFontColor)

public:
    // Owner: the form whose "AppName" property names the colour scheme to follow; by default
    // the window of the parent.
    explicit TORVCustomEdit(QWidget *parent = nullptr, QObject *owner = nullptr);
    ~TORVCustomEdit() override;

    // ---- Value kinds, parsing and errors
    TOrvEditType EditType() const { return FParser.EditType; }
    void SetEditType(TOrvEditType type) { FParser.EditType = type; }
    // The last successfully parsed value: a QString, qint32, double or QDate; invalid until
    // ResetValue (or Loaded) or a parse.
    QVariant Value() const { return FValue; }
    bool AllowEmpty() const { return FParser.AllowEmpty; }
    void SetAllowEmpty(bool allow) { FParser.AllowEmpty = allow; }
    TORVPropNumeric *Numeric() const { return FParser.Numeric(); }
    TORVPropMeasurement *Measurement() const { return FParser.Measurement(); }
    TORVPropPhone *Phone() const { return FParser.Phone(); }
    TOrvDateYears DateYears() const { return FParser.DateYears; }
    void SetDateYears(TOrvDateYears years) { FParser.DateYears = years; }
    // The characters etCustom lets through.
    QString AllowedChars() const { return FAllowedChars; }
    void SetAllowedChars(const QString &chars) { FAllowedChars = chars; }
    // The message of the last failed validation; empty after one that passed.
    QString ErrorText() const { return FErrorText; }
    // Whether the last parsed text of a number kind was empty.
    bool IsEmptyValue() const { return FParser.FEmpty; }
    TORVEditParser &Parser() { return FParser; }
    const TORVEditParser &Parser() const { return FParser; }

    // The component that collects the validation messages. It must implement TORVErrorList;
    // another object is ignored (the list is then none). Cleared when the component is
    // destroyed.
    QObject *ErrorList() const { return FErrorList; }
    void SetErrorList(QObject *list);

    // A validation failed; ErrorText holds the message.
    const TNotifyEvent &OnError() const { return FOnError; }
    void SetOnError(TNotifyEvent handler) { FOnError = std::move(handler); }
    // The focus left the control after a validation that passed.
    const TNotifyEvent &OnExitValid() const { return FOnExitValid; }
    void SetOnExitValid(TNotifyEvent handler) { FOnExitValid = std::move(handler); }

    // Parses the current text and reports a failure (the exit step does this). EConvertError of
    // the formula kind passes on to the caller.
    void Validate();
    // ParseText; a valid text is also removed from the error list.
    TOrvParseCode ValidateText(const QString &text);
    // Parses by the kind; on success stores Value and shows it (DisplayValue).
    TOrvParseCode ParseText(const QString &text);
    // Writes the display text of Value into the control.
    void DisplayValue();
    // Stores and reports a message: to the error list and then OnError, else to OnError alone,
    // else in a modal error box (after the control took the focus back).
    virtual void ShowError(const QString &Message);
    // The value a control holds before any parse: empty text, 0 or NoDateValue by kind.
    void ResetValue();
    // To be called once a form has set up the control: resets the value (the text stays).
    virtual void Loaded();

    // ---- Keyboard, focus and labels
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TArrowsHandling ArrowsHandling() const { return FArrowsHandling; }
    void SetArrowsHandling(TArrowsHandling handling) { FArrowsHandling = handling; }
    // Enter moves the focus to the next control.
    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool value) { FEnterAsTab = value; }
    // Typing the character that makes the text MaxLength long moves to the next control.
    bool TabWhenFull() const { return FTabWhenFull; }
    void SetTabWhenFull(bool value) { FTabWhenFull = value; }
    // Keyboard moves skip controls that are not tab stops.
    bool TabStopsOnly() const { return FTabStopsOnly; }
    void SetTabStopsOnly(bool value) { FTabStopsOnly = value; }
    // In the Tab order (Qt::StrongFocus) or reached by mouse only (Qt::ClickFocus).
    bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
    void SetTabStop(bool tabStop);
    // Select the whole text when the focus arrives other than by a mouse click.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    // The most characters the user can type or paste; 0 means no limit. Unlike
    // QLineEdit::setMaxLength (which must not be used on this control) it does not cut texts
    // set by the program, so a formatted value may be longer than the typed one.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length);

    // The background and text colours shown now.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor color);
    // Colours while focused (clNone in either keeps the unfocused colour).
    TORVColors *ColorFocused() const { return FColorFocused; }
    // Link to the application colour scheme ("Focused" entry into ColorFocused).
    TORVComponentColors *ORVColors() const { return FORVColors; }
    TColor UnfocusedColor() const { return FUnfocusedColor; }
    void SetUnfocusedColor(TColor color);
    TColor UnfocusedFontColor() const { return FUnfocusedFontColor; }
    void SetUnfocusedFontColor(TColor color);
    // Whether the control is entered: it took the focus and has not been left yet (a switch to
    // another window or a popup menu does not leave it).
    bool IsFocused() const { return FEntered; }

    // TORVLabelFocusEdit: called by a label whose FocusEdit names this edit.
    void AttachLabel(TORVCustomLabel *label) override;
    void DetachLabel(TORVCustomLabel *label) override;
    // Accelerators of the attached labels in their own colours (on) or in their font colours.
    void ShowLabelAccents(bool on);
    QList<TORVCustomLabel *> Labels() const;
    // The accessible name follows the first attached label's caption unless the program set a
    // name of its own.
    void UpdateAccessibleName();

    // The end of the selection, or the cursor position without one.
    int CaretColumn() const;

    void ApplyFocusColors();
    void LoadFocusColors(QObject *Sender);

    // The next control in the window's tab order that keyboard moves go to (wrapping round;
    // the edit itself when nothing else qualifies), or nullptr.
    QWidget *FindNextControl(bool forward) const;

    // The characters the kind lets through when typed, pasted or dropped; false for the kinds
    // without a filter (text, weight, height). The locale's decimal separator belongs to the
    // number kinds wherever their parser reads it.
    bool KindFilter(TCharSet &allowed) const;

signals:
    void OnChange();
    void OnEnter();
    void OnExit();
    void OnKeyPress(QChar key);

protected:
    // The character filter of the kind: Esc, Enter and line feed become 0; a character outside
    // the filter becomes 0 and beeps. Otherwise emits OnKeyPress.
    virtual void KeyPress(QChar &Key);
    // Inserts a text as if its characters were typed: the ones the kind refuses are left out
    // (with one beep).
    void InsertFiltered(const QString &text);
    // Paste (the platform's shortcut, the context menu, the middle button) through the filter.
    void PasteFiltered(QClipboard::Mode mode);
    // Undo, unless it would bring back a character the kind refuses (then it beeps).
    void UndoFiltered();
    // The text changed (typing, pasting, setting it).
    virtual void Change();
    // The default beep.
    virtual void Beep();

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    qsizetype RefusedCount(const QString &text) const;
    void EnterStep(Qt::FocusReason reason);
    void ExitStep();
    void FocusChanged(bool focused);
    void ApplyAlignment();
    void ApplyPalette();
    bool OfferToForm(QKeyEvent *event);
    void MoveFocusTo(QWidget *next, bool forward);
    void ShowErrorBox(const QString &message);
    bool InPlainState() const { return !FDestroying; }

    TORVEditParser FParser;
    QVariant FValue;
    QString FAllowedChars;
    QString FErrorText;
    QPointer<QObject> FErrorList;
    TNotifyEvent FOnError;
    TNotifyEvent FOnExitValid;

    TAlignment FAlignment = taLeftJustify;
    TArrowsHandling FArrowsHandling = ahAsTabs;
    bool FEnterAsTab = true;
    bool FTabWhenFull = false;
    bool FTabStopsOnly = true;
    bool FAutoSelect = true;
    TORVColors *FColorFocused = nullptr;
    TORVComponentColors *FORVColors = nullptr;
    TColor FColor = clWindow;
    TColor FFontColor = clWindowText;
    TColor FUnfocusedColor = clNone;
    TColor FUnfocusedFontColor = clBlack;
    QList<QPointer<TORVCustomLabel>> FLabels;
    QList<TColor> FLabelColors;
    QString FRegisteredAppName;
    QString FLabelName;
    int FMaxLength = 0;

    bool FTabPending = false;
    bool FTabDue = false;
    bool FEntered = false;
    bool FInExit = false;
    bool FRefocusAfterExit = false;
    bool FOfferingKey = false;
    bool FDestroying = false;
};
