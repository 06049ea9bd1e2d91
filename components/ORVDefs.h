// SPDX-License-Identifier: MIT
#pragma once
// ORVDefs: what the library's components share: the small property objects they expose as
// nested properties, the arrow-key setting with the rule for keys that move the focus, and
// constant name lists.
//
// Change events exist twice (TORVNotifier): as an OnChange handler that Assign copies (the
// library's controls set it to their own reload routine) and as the Qt signal Changed, emitted at
// the same moments, for code that prefers connections. Assign from an object of another class
// throws palinor::Exception "Invalid class typecast" before anything is copied.

#include "ORVColor.h"
#include "ORVUtils.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

// An event handler; Sender is the object the event is about.
using TNotifyEvent = std::function<void(QObject *Sender)>;

// What a control does with the arrow keys. Known to Qt's meta-object system, so that properties
// read and write it by name; its names are used without the namespace.
namespace ORVDefs {
Q_NAMESPACE
enum TArrowsHandling : quint8 { ahNone, ahAsTabs, ahVKeys };
Q_ENUM_NS(TArrowsHandling)
} // namespace ORVDefs

using ORVDefs::TArrowsHandling;
using enum ORVDefs::TArrowsHandling;

class QKeyEvent;

// What a key press does to the focus.
enum class TKeyMove {
    None,     // nothing here: the control's usual key handling
    Next,     // move the focus on, as Tab does
    Previous, // move the focus back, as Shift+Tab does
    KeyOnly   // an ordinary key for the control, which moves no focus
};

// The arrow keys a control gives to focus moves: a panel all four, an edit Up and Down (Left
// and Right move its caret).
enum class TArrowKeys { All, UpDown };

// Shift, Ctrl and Alt of a key event (the keypad and Meta flags left out).
Qt::KeyboardModifiers ShiftState(const QKeyEvent *event);

// The library's rule for keys that move the focus through a form, used by every control that
// has ArrowsHandling. Only without Shift, Ctrl and Alt: Enter (either key) is Next when
// enterAsTab is set; an arrow key of `keys` is, under ahAsTabs, Next for Down and Right and
// Previous for Up and Left, and under ahVKeys KeyOnly. Everything else, and every arrow key
// under ahNone, is None.
TKeyMove KeyFocusMove(const QKeyEvent *event, TArrowsHandling arrows, TArrowKeys keys, bool enterAsTab);

// The change events of a property object: the OnChange handler, which Assign copies, and the
// signal Changed, emitted right after it.
class TORVNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

signals:
    void Changed(QObject *Sender);

protected:
    // OnChange(sender) when one is set, then Changed(sender).
    void NotifyChange(QObject *sender);

private:
    TNotifyEvent FOnChange;
};

// A colour pair: text (Font) and background.
class TORVColors : public TORVNotifier {
    Q_OBJECT
    Q_PROPERTY(TColor Font READ Font WRITE SetFont)
    Q_PROPERTY(TColor Background READ Background WRITE SetBackground)
public:
    explicit TORVColors(QObject *parent = nullptr);
    ~TORVColors() override;

    TColor Font() const { return FFont; }
    void SetFont(TColor value);
    TColor Background() const { return FBackground; }
    void SetBackground(TColor value);

    // The change events carry this pair as sender, after Font or Background changed.

    // Font and Background through the writers (so the current handler may fire), then the
    // source's handler.
    void Assign(const QObject *Source);

private:
    TColor FFont = clWindowText;
    TColor FBackground = clWindow;
};

// A control's link to the application colour scheme. While AutoLoadColors is on, AppName is the
// owner's "AppName" property; otherwise the name set here. Events carry the served control as
// sender.
class TORVComponentColors : public TORVNotifier {
    Q_OBJECT
    Q_PROPERTY(bool AutoLoadColors READ AutoLoadColors WRITE SetAutoLoadColors)
    Q_PROPERTY(QString AppName READ AppName WRITE SetAppName)
public:
    // Owner: the form or component that owns the control; Control: the control served. Neither
    // is owned; each reference clears itself when its object is destroyed.
    TORVComponentColors(QObject *Owner, QObject *Control, QObject *parent = nullptr);

    bool AutoLoadColors() const { return FAutoLoadColors; }
    // Reports a change on every write, also of the same value: a form that loads its settings
    // writes it once, and that write is what makes a control load its scheme.
    void SetAutoLoadColors(bool value);
    QString AppName() const;
    // A different name (letter case counts) is stored, turns AutoLoadColors off and reports one
    // change; the same name does nothing.
    void SetAppName(const QString &value);

    QObject *Owner() const { return FOwner; }
    QObject *Control() const { return FControl; }

    // AutoLoadColors through the writer, then AppName as the source reads it through this
    // link's writer, then the source's handler.
    void Assign(const QObject *Source);

private:
    bool FAutoLoadColors = true;
    QString FAppName;
    QPointer<QObject> FOwner;
    QPointer<QObject> FControl;
};

// An optional range of values.
class TORVIntegerRange : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(long double High READ High WRITE SetHigh)
    Q_PROPERTY(long double Low READ Low WRITE SetLow)
public:
    explicit TORVIntegerRange(QObject *parent = nullptr);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    long double High() const { return FHigh; }
    void SetHigh(long double value) { FHigh = value; }
    long double Low() const { return FLow; }
    void SetLow(long double value) { FLow = value; }

    void Assign(const QObject *Source);

private:
    bool FEnabled = false;
    long double FHigh = 2147483647.0L;
    long double FLow = -2147483648.0L;
};

// Numeric input settings. The range object belongs to this object for its whole life.
class TORVPropNumeric : public QObject {
    Q_OBJECT
    Q_PROPERTY(TORVIntegerRange *Range READ Range WRITE SetRange)
    Q_PROPERTY(int Digits READ Digits WRITE SetDigits)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
public:
    explicit TORVPropNumeric(QObject *parent = nullptr);
    ~TORVPropNumeric() override;

    TORVIntegerRange *Range() const { return FRange; }
    // Copies the values of another range into the owned one; the object itself stays.
    void SetRange(const TORVIntegerRange *value);
    int Digits() const { return FDigits; }
    void SetDigits(int value) { FDigits = value; }
    int Size() const { return FSize; }
    void SetSize(int value) { FSize = value; }

    void Assign(const QObject *Source);

private:
    TORVIntegerRange *FRange;
    int FDigits = 9;
    int FSize = 19;
};

// Measurement input settings.
class TORVPropMeasurement : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Whole READ Whole WRITE SetWhole)
    Q_PROPERTY(int Fraction READ Fraction WRITE SetFraction)
public:
    explicit TORVPropMeasurement(QObject *parent = nullptr);

    int Whole() const { return FWhole; }
    void SetWhole(int value) { FWhole = value; }
    int Fraction() const { return FFraction; }
    void SetFraction(int value) { FFraction = value; }

    void Assign(const QObject *Source);

private:
    int FWhole = 0;
    int FFraction = 0;
};

// Telephone input settings.
class TORVPropPhone : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString AreaCode READ AreaCode WRITE SetAreaCode)
    Q_PROPERTY(QString Exchange READ Exchange WRITE SetExchange)
    Q_PROPERTY(QString Extension READ Extension WRITE SetExtension)
public:
    explicit TORVPropPhone(QObject *parent = nullptr);

    QString AreaCode() const { return FAreaCode; }
    void SetAreaCode(const QString &value) { FAreaCode = value; }
    QString Exchange() const { return FExchange; }
    void SetExchange(const QString &value) { FExchange = value; }
    QString Extension() const { return FExtension; }
    void SetExtension(const QString &value) { FExtension = value; }

    void Assign(const QObject *Source);

private:
    QString FAreaCode;
    QString FExchange;
    QString FExtension;
};

// Constant name lists (the date keywords and scheme entry names are ORVUtils', which reads them).
extern const QStringList PersonTitles;
extern const QStringList NameSuffixes;
extern const QStringList LanguageNames;
extern const QStringList RaceNames;
extern const QStringList GenderNames;
extern const QStringList DegreeNames;
// The 50 states of the United States in alphabetical order, and their postal codes in the same
// order.
extern const QStringList StateNames;
extern const QStringList StateCodes;
