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
// The value rules live in TORVEditParser (ORVEditParser.h), a plain object that can be used
// without a control.

#include "ORVColor.h"
#include "ORVDefs.h"
#include "ORVEditParser.h"
#include "ORVFocusColors.h"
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

// What the edit requires of the component its ErrorList names. The component is a QObject
// that implements this interface as well and names it with Q_INTERFACES(TORVErrorList); the
// edit forgets it when it is destroyed.
class TORVErrorList {
public:
    virtual ~TORVErrorList() = default;
    // The edit is in error with the message (called on every failed validation).
    virtual void AddError(TORVCustomEdit *Edit, const QString &Message) = 0;
    // The edit's text is valid now (called on every validation that passed).
    virtual void RemoveError(TORVCustomEdit *Edit) = 0;
};
#define TORVErrorList_iid "org.palinor.ORV.ErrorList/1.0"
Q_DECLARE_INTERFACE(TORVErrorList, TORVErrorList_iid)

class TORVCustomEdit : public QLineEdit, public TORVLabelFocusEdit {
    Q_OBJECT
    Q_INTERFACES(TORVLabelFocusEdit)
    Q_PROPERTY(TOrvEditType EditType READ EditType WRITE SetEditType)
    Q_PROPERTY(QVariant Value READ Value NOTIFY ValueChanged)
    Q_PROPERTY(bool AllowEmpty READ AllowEmpty WRITE SetAllowEmpty)
    Q_PROPERTY(TOrvDateYears DateYears READ DateYears WRITE SetDateYears)
    Q_PROPERTY(QString AllowedChars READ AllowedChars WRITE SetAllowedChars)
    Q_PROPERTY(QString ErrorText READ ErrorText NOTIFY ErrorTextChanged)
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
    TORVColors *ColorFocused() const { return FFocus.Colors(); }
    // Link to the application colour scheme ("Focused" entry into ColorFocused).
    TORVComponentColors *ORVColors() const { return FFocus.Link(); }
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

    // The next control in the window's tab order that keyboard moves go to (wrapping round;
    // the edit itself when nothing else qualifies), or nullptr.
    QWidget *FindNextControl(bool forward) const;

    // The characters the kind lets through when typed, pasted or dropped; false for the kinds
    // without a filter (text, weight, height). The locale's decimal separator belongs to the
    // number kinds wherever their parser reads it.
    bool KindFilter(TCharSet &allowed) const;

signals:
    void OnChange();
    // Value or ErrorText is another now.
    void ValueChanged();
    void ErrorTextChanged();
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
    void SetValue(const QVariant &value);
    void SetErrorText(const QString &text);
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
    TORVFocusColors FFocus; // the focused colours and their link to the scheme
    TColor FColor = clWindow;
    TColor FFontColor = clWindowText;
    TColor FUnfocusedColor = clNone;
    TColor FUnfocusedFontColor = clBlack;
    QList<QPointer<TORVCustomLabel>> FLabels;
    QList<TColor> FLabelColors;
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
