// SPDX-License-Identifier: MIT
#include "ORVDefs.h"

#include "Exception.h"
#include "ORVUtils.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Checked downcast for the Assign methods. qobject_cast gives null both for a null source and for
// an object of another class, so either one throws. Each Assign calls this before it writes
// anything, so a failed call leaves the target as it was.
template <class T>
const T &sourceAs(const QObject *source)
{
    const T *typed = qobject_cast<const T *>(source);
    if (!typed)
        throw palinor::Exception(QCoreApplication::translate("ORVDefs", "Invalid class typecast"));
    return *typed;
}

// Up and Down count for every setting; Left and Right count only with TArrowKeys::All.
bool isArrowKey(int key, TArrowKeys keys)
{
    const bool upDown = key == Qt::Key_Up || key == Qt::Key_Down;
    return upDown || (keys == TArrowKeys::All && (key == Qt::Key_Left || key == Qt::Key_Right));
}

} // namespace

// --- Keys that move the focus ----------------------------------------------------------------

Qt::KeyboardModifiers ShiftState(const QKeyEvent *event)
{
    // The mask drops the other modifier flags, above all KeypadModifier, which Qt sets for keys on
    // the numeric keypad. Without it, the keypad's Enter would look like a modified key and
    // KeyFocusMove would ignore it.
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Decides what a key press means for the focus and leaves the move itself to the caller. The order
// of the tests matters: a modifier rules out everything, and Enter is looked at before the arrow
// setting, so it still moves on when arrows is ahNone.
TKeyMove KeyFocusMove(const QKeyEvent *event, TArrowsHandling arrows, TArrowKeys keys, bool enterAsTab)
{
    if (ShiftState(event) != Qt::NoModifier)
        return TKeyMove::None;
    const int key = event->key();
    if (enterAsTab && (key == Qt::Key_Return || key == Qt::Key_Enter))
        return TKeyMove::Next;
    if (arrows == ahNone || !isArrowKey(key, keys))
        return TKeyMove::None;
    // The arrow is reported without a direction in this mode, so the caller learns that it was an
    // arrow key but gets no Next or Previous.
    if (arrows == ahVKeys)
        return TKeyMove::KeyOnly;
    // Only arrow keys get this far, so whatever is not Down or Right must be Up or Left.
    return key == Qt::Key_Down || key == Qt::Key_Right ? TKeyMove::Next : TKeyMove::Previous;
}

// --- TORVNotifier ----------------------------------------------------------------------------

void TORVNotifier::NotifyChange(QObject *sender)
{
    // The single callback runs before the signal, so slots connected to Changed see whatever the
    // callback has already done.
    if (FOnChange)
        FOnChange(sender);
    emit Changed(sender);
}

// --- TORVColors ------------------------------------------------------------------------------

TORVColors::TORVColors(QObject *parent)
    : TORVNotifier(parent)
{
}

TORVColors::~TORVColors() = default;

void TORVColors::SetFont(TColor value)
{
    // An unchanged value notifies nobody, so a listener that writes the same colour back does not
    // start a loop.
    if (value == FFont)
        return;
    FFont = value;
    NotifyChange(this);
}

void TORVColors::SetBackground(TColor value)
{
    if (value == FBackground)
        return;
    FBackground = value;
    NotifyChange(this);
}

void TORVColors::Assign(const QObject *Source)
{
    const TORVColors &source = sourceAs<TORVColors>(Source);
    SetFont(source.Font());
    SetBackground(source.Background());
    // The callback is copied last, so the notifications from the two setters above still go to the
    // target's previous callback. Afterwards both objects hold the same one.
    SetOnChange(source.OnChange());
}

// --- TORVComponentColors ---------------------------------------------------------------------

TORVComponentColors::TORVComponentColors(QObject *Owner, QObject *Control, QObject *parent)
    : TORVNotifier(parent)
    , FOwner(Owner)
    , FControl(Control)
{
}

// There is no test for an equal value here: setting the flag again notifies again. The sender
// passed on is the control, not this object.
void TORVComponentColors::SetAutoLoadColors(bool value)
{
    FAutoLoadColors = value;
    NotifyChange(FControl);
}

QString TORVComponentColors::AppName() const
{
    if (!FAutoLoadColors)
        return FAppName;
    // The owner's property is looked up on every call, so a new value there shows at the next
    // read, though nothing is signalled. A property that is absent or not exactly a QString gives
    // an empty name.
    const QMetaProperty property = FindPropInfo(FOwner, QStringLiteral("AppName"));
    if (!property.isValid() || property.metaType() != QMetaType::fromType<QString>())
        return QString();
    return property.read(FOwner).toString();
}

void TORVComponentColors::SetAppName(const QString &value)
{
    if (value == FAppName)
        return;
    FAppName = value;
    // An explicit name ends automatic loading. Both fields are set before the notification, so a
    // listener that calls AppName() already gets the new name.
    FAutoLoadColors = false;
    NotifyChange(FControl);
}

void TORVComponentColors::Assign(const QObject *Source)
{
    const TORVComponentColors &source = sourceAs<TORVComponentColors>(Source);
    SetAutoLoadColors(source.AutoLoadColors());
    SetAppName(source.AppName());
    SetOnChange(source.OnChange());
}

// --- TORVIntegerRange ------------------------------------------------------------------------

TORVIntegerRange::TORVIntegerRange(QObject *parent)
    : QObject(parent)
{
}

// Copies the fields directly. This class is no notifier, so nobody is told, and the bounds are
// taken over without checking that low is below high.
void TORVIntegerRange::Assign(const QObject *Source)
{
    const TORVIntegerRange &source = sourceAs<TORVIntegerRange>(Source);
    FEnabled = source.FEnabled;
    FHigh = source.FHigh;
    FLow = source.FLow;
}

// --- TORVPropNumeric -------------------------------------------------------------------------

TORVPropNumeric::TORVPropNumeric(QObject *parent)
    : QObject(parent)
    , FRange(new TORVIntegerRange(this))
{
}

TORVPropNumeric::~TORVPropNumeric()
{
    // The range is also a child of this object. Deleting it here removes it from the child list,
    // so the QObject destructor does not delete it a second time.
    delete FRange;
}

// Copies the values into the range this object owns; the pointer is not kept, so the caller still
// owns its argument. Null and the object's own range are ignored.
void TORVPropNumeric::SetRange(const TORVIntegerRange *value)
{
    if (value && value != FRange)
        FRange->Assign(value);
}

void TORVPropNumeric::Assign(const QObject *Source)
{
    const TORVPropNumeric &source = sourceAs<TORVPropNumeric>(Source);
    // The range is copied by value. Sharing the pointer would leave two objects that both delete
    // it.
    FRange->Assign(source.FRange);
    FDigits = source.FDigits;
    FSize = source.FSize;
}

// --- TORVPropMeasurement ---------------------------------------------------------------------

TORVPropMeasurement::TORVPropMeasurement(QObject *parent)
    : QObject(parent)
{
}

void TORVPropMeasurement::Assign(const QObject *Source)
{
    const TORVPropMeasurement &source = sourceAs<TORVPropMeasurement>(Source);
    FFraction = source.FFraction;
    FWhole = source.FWhole;
}

// --- TORVPropPhone ---------------------------------------------------------------------------

TORVPropPhone::TORVPropPhone(QObject *parent)
    : QObject(parent)
{
}

void TORVPropPhone::Assign(const QObject *Source)
{
    const TORVPropPhone &source = sourceAs<TORVPropPhone>(Source);
    FAreaCode = source.FAreaCode;
    FExchange = source.FExchange;
    FExtension = source.FExtension;
}

// --- Name lists ------------------------------------------------------------------------------

const QStringList PersonTitles = {"Mr.", "Ms.", "Mrs.", "Miss", "Dr.", "Col.", "Gen.", "Rev.", "Sir"};
const QStringList NameSuffixes = {"JR.", "SR.", "III", "IV", "ESQ", "x"};
const QStringList LanguageNames = {"English", "Spanish", "Other"};
const QStringList RaceNames = {"Caucasian",       "Hispanic", "Negroid", "Asian",
                               "American Indian", "Eskimo",   "Other"};
const QStringList GenderNames = {"Female", "Male", "Other"};
const QStringList DegreeNames = {"MD", "PHD", "DDS", "x"};

const QStringList StateNames = {
    "Alabama",     "Alaska",       "Arizona",        "Arkansas",       "California",    "Colorado",
    "Connecticut", "Delaware",     "Florida",        "Georgia",        "Hawaii",        "Idaho",
    "Illinois",    "Indiana",      "Iowa",           "Kansas",         "Kentucky",      "Louisiana",
    "Maine",       "Maryland",     "Massachusetts",  "Michigan",       "Minnesota",     "Mississippi",
    "Missouri",    "Montana",      "Nebraska",       "Nevada",         "New Hampshire", "New Jersey",
    "New Mexico",  "New York",     "North Carolina", "North Dakota",   "Ohio",          "Oklahoma",
    "Oregon",      "Pennsylvania", "Rhode Island",   "South Carolina", "South Dakota",  "Tennessee",
    "Texas",       "Utah",         "Vermont",        "Virginia",       "Washington",    "West Virginia",
    "Wisconsin",   "Wyoming"};

// Runs parallel to StateNames: the same index gives the same state, for example 4 is "California"
// and "CA". The order follows the full names, not the codes (AZ stands before AR), so sorting or
// extending one list alone would break the match.
const QStringList StateCodes = {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL",
                                "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT",
                                "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI",
                                "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};
