// SPDX-License-Identifier: MIT
#include "ORVEdit.h"

#include "Exception.h"
#include "FormatSettings.h"
#include "MessageBoxes.h"
#include "ORVAppColors.h"
#include "ORVFormulator.h"
#include "ORVListItems.h"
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

// The control characters every key filter lets through: copy (Ctrl+C, 3), backspace, paste
// (Ctrl+V, 22), cut (Ctrl+X, 24), undo (Ctrl+Z, 26).
const TCharSet &controlKeys()
{
    static const TCharSet set = [] {
        TCharSet s;
        for (int code : {3, int(kBackspace), 22, 24, 26})
            s.set(std::size_t(code));
        return s;
    }();
    return set;
}

// The virtual-key code a key event stands for, as far as IsTextKey needs it: digit, letter,
// number pad, space and tab keys by their codes, any other key that types a visible character
// as a punctuation key, everything else 0.
quint16 virtualKeyOf(const QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return quint16(0x60 + (key - Qt::Key_0));
        switch (key) {
        case Qt::Key_Asterisk:
            return 0x6A;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Minus:
            return 0x6D;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 0x6E;
        case Qt::Key_Slash:
            return 0x6F;
        default:
            break;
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
bool typedCharacter(const QKeyEvent *event, QChar &ch)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Escape:
        ch = QChar(kEscape);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ch = QChar(ctrl ? kLineFeed : kReturn);
        return true;
    case Qt::Key_Backspace:
        ch = QChar(ctrl ? char16_t(127) : kBackspace);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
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
void addDecimalSeparator(TCharSet &allowed)
{
    const QChar separator = palinor::TFormatSettings::CurrentDecimalSeparator();
    if (separator.unicode() < 256 && IsFloatText(QString(QLatin1Char('1')) + separator + QLatin1Char('5')))
        allowed.set(separator.unicode());
}

// The platform's editing shortcuts that every kind honours.
enum class TEditCommand { None, SelectAll, Copy, Cut, Paste, Undo };

TEditCommand editCommandOf(const QKeyEvent *event)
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

// Refuses typed and pasted text beyond the edit's MaxLength. Texts the program sets are not
// validated, so they keep their length.
class TMaxLengthValidator : public QValidator {
public:
    TMaxLengthValidator(const int &maxLength, QObject *parent)
        : QValidator(parent)
        , FMaxLength(maxLength)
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
// TORVCustomEdit

TORVCustomEdit::TORVCustomEdit(QWidget *parent, QObject *owner)
    : QLineEdit(parent)
    , FFocus(this, owner ? owner : (parent ? parent->window() : nullptr), clWindowText, clAqua)
{
    SetUnfocusedColor(clWindow);
    FFocus.Colors()->SetOnChange([this](QObject *) { ApplyFocusColors(); });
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
    // No focus colour reaches the edit from here on; FFocus unregisters it from the scheme.
    FFocus.Colors()->SetOnChange(TNotifyEvent());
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
    FErrorList = qobject_cast<TORVErrorList *>(list) ? list : nullptr;
}

void TORVCustomEdit::Validate()
{
    SetErrorText(QString());
    TOrvParseCode code = pcValid;
    try {
        code = ValidateText(text());
    } catch (const EORVExpression &e) {
        ShowError(e.Message());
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
        if (auto *list = qobject_cast<TORVErrorList *>(FErrorList.data()))
            list->RemoveError(this);
    return code;
}

TOrvParseCode TORVCustomEdit::ParseText(const QString &text)
{
    QVariant value = FValue;
    const TOrvParseCode code = FParser.ParseText(text, value);
    if (code == pcValid) {
        SetValue(value);
        DisplayValue();
    }
    return code;
}

void TORVCustomEdit::SetValue(const QVariant &value)
{
    const bool changed = value != FValue || value.metaType() != FValue.metaType();
    FValue = value;
    if (changed)
        emit ValueChanged();
}

void TORVCustomEdit::SetErrorText(const QString &text)
{
    if (text == FErrorText)
        return;
    FErrorText = text;
    emit ErrorTextChanged();
}

void TORVCustomEdit::DisplayValue()
{
    setText(FParser.DisplayText(FValue));
}

void TORVCustomEdit::ShowError(const QString &Message)
{
    SetErrorText(Message);
    if (auto *list = qobject_cast<TORVErrorList *>(FErrorList.data())) {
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
    palinor::ShowError(this, tr("Error"), message);
}

void TORVCustomEdit::ResetValue()
{
    SetValue(FParser.ResetValue());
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
    // Left and right swap in a right-to-left layout. QLineEdit would mirror by the direction of
    // the text instead, which leaves a left-to-right text where it was.
    TAlignment alignment = FAlignment;
    if (layoutDirection() == Qt::RightToLeft && alignment != taCenter)
        alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
    setAlignment(Qt::Alignment(AlignmentFlag(alignment)) | Qt::AlignVCenter | Qt::AlignAbsolute);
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
    if (!FEntered || !FFocus.Colors() || FFocus.Colors()->Background() == clNone)
        SetColor(color);
}

void TORVCustomEdit::SetUnfocusedFontColor(TColor color)
{
    if (color == FUnfocusedFontColor)
        return;
    FUnfocusedFontColor = color;
    if (!FEntered || !FFocus.Colors() || FFocus.Colors()->Font() == clNone)
        SetFontColor(color);
}

void TORVCustomEdit::FocusChanged(bool focused)
{
    if (focused) {
        const TColor background = FFocus.Colors()->Background();
        const TColor font = FFocus.Colors()->Font();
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
    if (!FEntered || !FFocus.Colors())
        return;
    // clNone in the pair means "no focus colour": the unfocused colour stays.
    const TColor background = FFocus.Colors()->Background();
    const TColor font = FFocus.Colors()->Font();
    SetColor(background != clNone ? background : FUnfocusedColor);
    SetFontColor(font != clNone ? font : FUnfocusedFontColor);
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
    disconnect(label, &TORVCustomLabel::CaptionChanged, this, &TORVCustomEdit::UpdateAccessibleName);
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
        const bool qualifies = w->window() == form && w->isVisible() && w->isEnabled() && !w->focusProxy()
            && policy != Qt::NoFocus && (!FTabStopsOnly || (policy & Qt::TabFocus));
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
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                   quint16(event->count()));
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
        allowed = DigitChars() | StrToCharSet(QStringLiteral("-"));
        break;
    case etNumeric:
    case etCurrency:
        allowed = DigitChars() | StrToCharSet(QStringLiteral("-.Ee"));
        addDecimalSeparator(allowed);
        break;
    case etDate:
        allowed = DigitChars() | CharRange(u'A', u'Z') | CharRange(u'a', u'z')
            | StrToCharSet(QStringLiteral(" ,-./"));
        if (const ushort sep = palinor::TFormatSettings::Current().DateSeparator.unicode(); sep < 256)
            allowed.set(sep);
        break;
    case etPhone:
        allowed = DigitChars() | StrToCharSet(QStringLiteral(" ()-./\\"));
        break;
    case etIPAddress:
        allowed = DigitChars() | StrToCharSet(QStringLiteral("."));
        break;
    case etFormula:
        allowed = DigitChars() | StrToCharSet(QStringLiteral(" %()*+-./E^e"));
        // The evaluator reads the locale's decimal comma as the number parser does.
        addDecimalSeparator(allowed);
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
    if (code == kEscape || code == kReturn || code == kLineFeed)
        Key = QChar(0);
    TCharSet allowed;
    if (KindFilter(allowed)) {
        allowed |= controlKeys();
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
    // Left and Right move the caret, so only Up and Down can move the focus.
    const TKeyMove move = KeyFocusMove(event, FArrowsHandling, TArrowKeys::UpDown, FEnterAsTab);
    if (move == TKeyMove::Next || move == TKeyMove::Previous) {
        const bool forward = move == TKeyMove::Next;
        MoveFocusTo(FindNextControl(forward), forward);
        event->accept();
        return;
    }
    if (move == TKeyMove::KeyOnly) {
        // ahVKeys: Up and Down reach the edit as ordinary keys.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers shift = ShiftState(event);

    FTabPending = false;
    FTabDue = false;
    if ((shift == Qt::NoModifier || shift == Qt::ShiftModifier) && FTabWhenFull
        && IsTextKey(virtualKeyOf(event))) {
        const int m = MaxLength();
        const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
        const int selLength = hasSelectedText() ? selectionLength() : 0;
        if (CaretColumn() >= m - 1 && selStart >= m - 1 && text().size() - selLength == m - 1)
            FTabPending = true;
    }

    QPointer<TORVCustomEdit> self(this);
    QChar ch;
    if (const TEditCommand command = editCommandOf(event); command != TEditCommand::None) {
        // Editing commands, not characters: never refused, but what paste and undo would put
        // into the text goes through the kind's filter.
        if (typedCharacter(event, ch) && !ch.isNull())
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
    } else if (!typedCharacter(event, ch)) {
        QLineEdit::keyPressEvent(event);
    } else {
        bool taken = false;
        const ushort code = ch.unicode();
        if (code == kReturn || code == kLineFeed) {
            QLineEdit::keyPressEvent(event); // returnPressed, editingFinished
            if (!self)
                return;
            taken = OfferToForm(event);
        } else if (code == kEscape) {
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
            else if (code != kReturn && code != kLineFeed)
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
        const QString message = e.Message();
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
            const QString message = e.Message();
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
