// SPDX-License-Identifier: MIT
#include "ORVLabel.h"

#include "ORVAccessible.h"
#include "ORVUtils.h"

#include <QAccessible>

#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <cmath>

namespace {

// Stands for "no limit" when text is measured, yet stays far enough below the int maximum that
// adding to a rectangle's edges does not overflow.
constexpr int kBigExtent = 0x3FFFFFF;

// Integer division rounding toward zero, as the layout arithmetic expects.
int divz(int a, int b)
{
    // C++ truncates here: -3 / 2 gives -1, not -2, so a centred text 3 pixels taller than the
    // label moves up by 1.
    return a / b;
}

} // namespace

TORVCustomLabel::TORVCustomLabel(QWidget *parent)
    : QWidget(parent)
{
    ORVInstallAccessibility();
    // Without tracking, Qt reports moves only while a button is held, and OnMouseMove would stay
    // silent on plain hovering.
    setMouseTracking(true);
    resize(65, 17);
}

TORVCustomLabel::~TORVCustomLabel()
{
    // Set before the edit is told to let go: AdjustBounds and Loaded test this flag, so a call
    // back into the label no longer resizes or recolours it.
    FDestroying = true;
    if (auto *edit = qobject_cast<TORVLabelFocusEdit *>(FFocusEdit.data()))
        edit->DetachLabel(this);
}

void TORVCustomLabel::SetCaption(const QString &caption)
{
    if (caption == FFullCaption)
        return;
    // Stored before the split, because both SplitCaption and the shortcut are worked out from the
    // full caption. The signal comes last, when pieces, size and shortcut already match the new
    // text.
    FFullCaption = caption;
    SplitCaption();
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    emit CaptionChanged(FFullCaption);
}

// Moving to or from clNone changes how the caption is divided, so the split is redone although the
// text is the same.
void TORVCustomLabel::SetAccelColorChar(TColor color)
{
    if (color == FAccelColorChar)
        return;
    FAccelColorChar = color;
    SplitCaption();
    emit AccelColorCharChanged(color);
}

void TORVCustomLabel::SetShowAccelChar(bool show)
{
    if (show == FShowAccelChar)
        return;
    FShowAccelChar = show;
    SplitCaption();
    emit ShowAccelCharChanged(show);
}

void TORVCustomLabel::SplitCaption()
{
    // Without an accelerator colour the whole caption stays in one piece, and PaintStandard can
    // draw it in one go. The shortcut does not suffer, since UpdateShortcut makes its own split.
    if (FAccelColorChar == clNone) {
        FTextBefore = FFullCaption;
        FTextAccel.clear();
        FTextAfter.clear();
    } else {
        SplitAtAccel(FFullCaption, FTextBefore, FTextAccel, FTextAfter, FShowAccelChar);
    }
    update();
    // Must follow the split, as the bounds are measured from the new display text.
    AdjustBounds();
    UpdateShortcut();
}

void TORVCustomLabel::SetFrame(bool frame)
{
    if (frame == FFrame)
        return;
    FFrame = frame;
    update();
    emit FrameChanged(frame);
}

void TORVCustomLabel::SetFrameColor(TColor color)
{
    if (color == FFrameColor)
        return;
    FFrameColor = color;
    update();
    emit FrameColorChanged(color);
}

void TORVCustomLabel::SetGradient(TOrvGradient gradient)
{
    if (gradient == FGradient)
        return;
    FGradient = gradient;
    update();
    emit GradientChanged(gradient);
}

void TORVCustomLabel::SetVerticalCaption(bool vertical)
{
    // Repaints also when unchanged; the signal only reports a change.
    const bool changed = vertical != FVerticalCaption;
    FVerticalCaption = vertical;
    update();
    if (changed)
        emit VerticalCaptionChanged(vertical);
}

void TORVCustomLabel::SetLabelType(TOrvLabelType type)
{
    if (type == FLabelType)
        return;
    FLabelType = type;
    emit LabelTypeChanged(type);
}

void TORVCustomLabel::SetTagText(const QString &text)
{
    if (text == FTagText)
        return;
    FTagText = text;
    emit TagTextChanged(text);
}

void TORVCustomLabel::SetBottom(int bottom)
{
    // The edge is exclusive, unlike QRect::bottom(): with a height of 17, SetBottom(100) puts the
    // top at 83 and the last pixel row at 99.
    move(x(), bottom - height());
}

void TORVCustomLabel::SetRight(int right)
{
    // Exclusive like the bottom edge; the width is kept and the label moves.
    move(right - width(), y());
}

void TORVCustomLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    update();
    emit AlignmentChanged(alignment);
}

void TORVCustomLabel::SetLayout(TTextLayout layout)
{
    if (layout == FLayout)
        return;
    FLayout = layout;
    update();
    emit LayoutChanged(layout);
}

void TORVCustomLabel::SetWordWrap(bool wrap)
{
    if (wrap == FWordWrap)
        return;
    FWordWrap = wrap;
    // Wrapping changes the measured block, so an auto-sized label is resized before the repaint is
    // requested.
    AdjustBounds();
    update();
    emit WordWrapChanged(wrap);
}

void TORVCustomLabel::SetAutoSize(bool autoSize)
{
    if (autoSize == FAutoSize)
        return;
    FAutoSize = autoSize;
    // Switching auto-size off leaves the present size alone, because AdjustBounds then returns at
    // once.
    AdjustBounds();
    emit AutoSizeChanged(autoSize);
}

void TORVCustomLabel::SetTransparent(bool transparent)
{
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    update();
    emit TransparentChanged(transparent);
}

// While the parent colour is followed, FColor is kept but not reported, so it applies again when
// SetParentColor(false) is called.
TColor TORVCustomLabel::Color() const
{
    if (FParentColor)
        return FromQColor(palette().color(QPalette::Window));
    return FColor;
}

void TORVCustomLabel::SetColor(TColor color)
{
    // An equal colour still counts while the parent colour is followed, because setting it ends
    // the following.
    if (!FParentColor && color == FColor)
        return;
    FColor = color;
    FParentColor = false;
    update();
    emit ColorChanged(color);
}

void TORVCustomLabel::SetParentColor(bool parentColor)
{
    if (parentColor == FParentColor)
        return;
    FParentColor = parentColor;
    update();
    emit ColorChanged(Color());
}

void TORVCustomLabel::SetFontColor(TColor color)
{
    if (color == FFontColor)
        return;
    FFontColor = color;
    update();
    emit FontColorChanged(color);
}

void TORVCustomLabel::SetFocusControl(QWidget *control)
{
    if (control == FFocusControl)
        return;
    FFocusControl = control;
    UpdateShortcut();
}

void TORVCustomLabel::SetFocusEdit(QWidget *edit)
{
    if (edit == FFocusEdit)
        return;
    // The old edit is released before the new one is attached, and FFocusEdit changes after both
    // calls, so during them it still names the old edit.
    if (auto *old = qobject_cast<TORVLabelFocusEdit *>(FFocusEdit.data()))
        old->DetachLabel(this);
    if (auto *link = qobject_cast<TORVLabelFocusEdit *>(edit))
        link->AttachLabel(this);
    FFocusEdit = edit;
    UpdateShortcut();
}

void TORVCustomLabel::RegisterClickTarget(QWidget *target)
{
    if (!target)
        return;
    // Clears out null entries first, so they do not pile up, then refuses a duplicate
    // registration.
    FClickTargets.removeAll(nullptr);
    for (const auto &known : std::as_const(FClickTargets))
        if (known == target)
            return;
    FClickTargets.append(target);
}

void TORVCustomLabel::UnregisterClickTarget(QWidget *target)
{
    FClickTargets.removeAll(target);
    FClickTargets.removeAll(nullptr);
}

void TORVCustomLabel::Loaded()
{
    AdjustBounds();
    // With a focus edit, the accelerator colour takes over the font colour, replacing the one set
    // before. Unless that is clNone, the caption is split and drawn by DrawAccelCaption. A later
    // SetFontColor does not carry over to it.
    if (FFocusEdit && !FDestroying)
        SetAccelColorChar(FFontColor);
}

// Passes the click to registered targets that share the label's parent, then emits the signal. A
// label without a parent just emits.
void TORVCustomLabel::Click()
{
    if (QWidget *owner = parentWidget()) {
        // Collect first: a check box's click may change the parent's children.
        QList<QPointer<QWidget>> targets;
        for (QObject *child : owner->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && FClickTargets.contains(w))
                targets.append(w);
        }
        for (const auto &w : std::as_const(targets)) {
            auto *target = qobject_cast<TORVLabelClickTarget *>(w.data());
            // Asked right before each click: a target destroyed by an earlier click gives a null
            // pointer here, and one since linked to another label is skipped.
            if (target && target->LabelComponent() == this)
                target->Click();
        }
    }
    emit OnClick();
}

void TORVCustomLabel::DblClick()
{
    emit OnDblClick();
}

// TextBlockSize and PaintStandard both take their flags from here, so text is measured with the
// same wrapping and "&" handling it is drawn with.
int TORVCustomLabel::TextFlags() const
{
    int flags = Qt::TextExpandTabs;
    if (FWordWrap)
        flags |= Qt::TextWordWrap;
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

QString TORVCustomLabel::MeasuredText() const
{
    const QString text = DisplayText();
    // A space is measured in place of an empty caption, or of a lone "&" that would count as a
    // mnemonic prefix, so the block keeps the height of a line.
    if (text.isEmpty() || (FShowAccelChar && text == QLatin1String("&")))
        return QStringLiteral(" ");
    return text;
}

QSize TORVCustomLabel::TextBlockSize() const
{
    const QFontMetrics fm(font());
    // Wrapped text is measured at the current width, so the result, and sizeHint with it, depends
    // on how wide the label is now. The lower bound of 1 covers a label of zero width.
    const int w = FWordWrap ? std::max(width(), 1) : kBigExtent;
    const QRect r = fm.boundingRect(QRect(0, 0, w, kBigExtent), TextFlags() | Qt::AlignLeft | Qt::AlignTop,
                                    MeasuredText());
    // QRect::right() is the last pixel inside: a block from 0 that is 40 wide has right() 39,
    // hence the added 1.
    return QSize(r.right() + 1, r.bottom() + 1);
}

void TORVCustomLabel::AdjustBounds()
{
    if (!FAutoSize || FDestroying)
        return;
    const QSize s = TextBlockSize();
    int left = x();
    // Right-justified text keeps its right edge: at x 100, a width going from 65 to 40 moves the
    // label to 125. Other alignments, centred included, keep the left edge.
    if (FAlignment == taRightJustify)
        left = x() + width() - s.width();
    setGeometry(left, y(), s.width(), s.height());
    // Tells an enclosing layout that the size hint has changed.
    updateGeometry();
}

QSize TORVCustomLabel::sizeHint() const
{
    return TextBlockSize();
}

QSize TORVCustomLabel::minimumSizeHint() const
{
    return QSize(0, 0);
}

void TORVCustomLabel::UpdateShortcut()
{
    QString before, accel, after;
    // Splits the full caption afresh into local pieces, since FTextAccel is empty whenever no
    // accelerator colour is set.
    SplitAtAccel(FFullCaption, before, accel, after, false);
    QWidget *target = FFocusControl ? FFocusControl.data() : FFocusEdit.data();
    // A shortcut exists while mnemonics are shown, the caption has an accelerator and there is a
    // widget to focus; losing one of these removes it. FFocusControl takes precedence over
    // FFocusEdit.
    if (!FShowAccelChar || accel.isEmpty() || !target) {
        delete FShortcut;
        FShortcut = nullptr;
        return;
    }
    // An accelerator "N" becomes "&N", which Qt turns into Alt+N.
    const QKeySequence key = QKeySequence::mnemonic(QStringLiteral("&") + accel);
    // One shortcut object is reused, so the signal is connected once and later captions merely
    // change its key.
    if (!FShortcut) {
        FShortcut = new QShortcut(this);
        connect(FShortcut, &QShortcut::activated, this, &TORVCustomLabel::AccelActivated);
    }
    FShortcut->setKey(key);
}

void TORVCustomLabel::AccelActivated()
{
    if (!isEnabled())
        return;
    // Looked up again rather than remembered, since the target may have gone or been disabled
    // after the key was set.
    QWidget *target = FFocusControl ? FFocusControl.data() : FFocusEdit.data();
    if (target && target->isEnabled() && target->isVisible())
        target->setFocus(Qt::ShortcutFocusReason);
}

void TORVCustomLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        // A new font alters the text's size, whereas palette and enabled changes affect colours
        // alone.
        AdjustBounds();
        update();
        break;
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        update();
        break;
    default:
        break;
    }
}

void TORVCustomLabel::mousePressEvent(QMouseEvent *event)
{
    // Arms the click that the release completes. The base handler is not called, so the event
    // stays accepted and is not passed on to the parent.
    if (event->button() == Qt::LeftButton)
        FClicked = true;
    const QPoint p = event->position().toPoint();
    emit OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TORVCustomLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit OnMouseMove(event->modifiers(), p.x(), p.y());
}

void TORVCustomLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // A release outside the label disarms the click without performing it. Click runs before
    // OnMouseUp is emitted.
    if (event->button() == Qt::LeftButton && FClicked) {
        FClicked = false;
        if (rect().contains(p))
            Click();
    }
    emit OnMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TORVCustomLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The release that follows a double click is no click of its own.
    FClicked = false;
    if (event->button() == Qt::LeftButton)
        DblClick();
    const QPoint p = event->position().toPoint();
    emit OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TORVCustomLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The plain path needs a horizontal caption, no accelerator colour and no visible gradient; a
    // transparent label paints no background, so its gradient does not matter.
    if (!FVerticalCaption && FAccelColorChar == clNone && (FTransparent || FGradient == gradNone)) {
        PaintStandard(painter);
    } else {
        if (!FTransparent) {
            if (FGradient == gradNone)
                painter.fillRect(rect(), ToQColor(Color(), palette()));
            else
                PaintGradient(painter);
        }
        // TextShowMnemonic is left out here because DrawCaption adds it.
        int flags = Qt::TextExpandTabs;
        if (FWordWrap)
            flags |= Qt::TextWordWrap;
        DrawCaption(painter, rect(), flags);
    }
    if (FFrame) {
        painter.setPen(ToQColor(FFrameColor, palette()));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the given size, so 64 by 16 exactly
        // frames a label of 65 by 17.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void TORVCustomLabel::PaintStandard(QPainter &painter)
{
    if (!FTransparent)
        painter.fillRect(rect(), ToQColor(Color(), palette()));
    // An empty caption draws nothing: its font is not even looked up.
    const QString text = DisplayText();
    if (text.isEmpty())
        return;
    const int flags = TextFlags() | AlignmentFlag(FAlignment) | Qt::AlignTop;
    QRect r = rect();
    if (FLayout != tlTop) {
        const QFontMetrics fm(font());
        const QRect measured = fm.boundingRect(r, flags, MeasuredText());
        // Room left below the whole measured block: height 40 and a block of 17 give 23, so
        // tlBottom moves the text down 23 and tlCenter 11.
        const int shift = height() - (measured.bottom() + 1);
        r.translate(0, FLayout == tlBottom ? shift : divz(shift, 2));
    }
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(ToQColor(FFontColor, palette()));
        painter.drawText(r, flags, text);
    } else {
        // Disabled text looks engraved: a highlight copy one pixel down and right, then the shadow
        // copy over it. The order matters where they overlap.
        painter.setPen(ToQColor(clBtnHighlight, palette()));
        painter.drawText(r.translated(1, 1), flags, text);
        painter.setPen(ToQColor(clBtnShadow, palette()));
        painter.drawText(r, flags, text);
    }
}

void TORVCustomLabel::PaintGradient(QPainter &painter)
{
    // The stored value is used as it is: a system colour is not resolved first.
    const TColor c = Color();
    double r = double(c & 0xFF);
    double g = double((c >> 8) & 0xFF);
    double b = double((c >> 16) & 0xFF);
    const bool vertical = FGradient == gradUp || FGradient == gradDown;
    const int n = vertical ? height() : width();
    // Also keeps the divisions below from dividing by zero.
    if (n <= 0)
        return;
    // Fades to black over n steps: red 199 across 100 pixels falls by 2 each time, reaches 1 after
    // 99 steps and is clamped to 0 at the hundredth.
    const double dr = (r + 1) / n;
    const double dg = (g + 1) / n;
    const double db = (b + 1) / n;
    // The full colour lies at the starting edge. gradLeft and gradUp begin one pixel outside the
    // label, and the loop's n + 1 bands still bring them to coordinate 0.
    int x = FGradient == gradLeft ? width() : 0;
    int y = FGradient == gradUp ? height() : 0;
    for (int k = 0; k <= n; ++k) {
        const QColor band(int(std::nearbyint(r)), int(std::nearbyint(g)), int(std::nearbyint(b)));
        if (vertical)
            painter.fillRect(QRect(x, y, width(), 1), band);
        else
            painter.fillRect(QRect(x, y, 1, height()), band);
        r = std::max(r - dr, 0.0);
        g = std::max(g - dg, 0.0);
        b = std::max(b - db, 0.0);
        switch (FGradient) {
        case gradUp:
            --y;
            break;
        case gradDown:
            ++y;
            break;
        case gradRight:
            ++x;
            break;
        case gradLeft:
            --x;
            break;
        case gradNone:
            break;
        }
    }
}

void TORVCustomLabel::DrawCaption(QPainter &painter, QRect r, int flags)
{
    QString text = DisplayText();
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    painter.setFont(font());
    painter.setPen(ToQColor(isEnabled() ? FFontColor : clGrayText, palette()));

    if (FVerticalCaption) {
        // Drawing at a point, as done below, does not interpret "&", so the markers have to go
        // beforehand.
        if (FShowAccelChar)
            text = StripAmpersands(text, true);
        const QFontMetrics fm(font());
        const int th = fm.height();
        const int tw = fm.horizontalAdvance(text);
        // After the quarter turn text runs upwards from y and its line height extends rightwards
        // from x. These defaults start it at the bottom left.
        int x = 0;
        int y = height();
        if (FAlignment == taCenter)
            x = divz(width(), 2) - divz(th, 2);
        else if (FAlignment == taRightJustify)
            x = width() - th;
        if (FLayout == tlCenter)
            y = divz(tw, 2) + divz(height(), 2);
        else if (FLayout == tlTop)
            y = tw;
        painter.save();
        painter.translate(x, y);
        painter.rotate(-90);
        // The point is on the baseline; the ascent brings the top of the line to the turned
        // origin.
        painter.drawText(QPoint(0, fm.ascent()), text);
        painter.restore();
        return;
    }

    const QFontMetrics fm(font());
    const int lh = fm.height();
    // Positions by the height of one line: with a height of 40 and a line of 17, centring gives
    // top 12 and tlBottom gives 23.
    if (FLayout == tlCenter)
        r.setTop(divz(r.bottom() + 1, 2) - divz(lh, 2));
    else if (FLayout == tlBottom)
        r.setTop(r.bottom() + 1 - lh);
    if (FAccelColorChar != clNone && !text.isEmpty())
        DrawAccelCaption(painter, r, flags);
    else
        painter.drawText(r, flags | AlignmentFlag(FAlignment) | Qt::AlignTop, text);
}

void TORVCustomLabel::DrawAccelCaption(QPainter &painter, QRect r, int flags)
{
    const QFontMetrics fm(font());
    r.setRight(width() - 1);
    QRect q = r;
    // Measured without the mnemonic markers, which take no room on screen.
    const int w = fm.horizontalAdvance(StripAmpersands(DisplayText(), FShowAccelChar));
    if (FAlignment == taRightJustify)
        q.setLeft(r.right() + 1 - w);
    else if (FAlignment == taCenter)
        q.setLeft(divz(r.right() + 1, 2) - divz(w, 2));
    // Alignment is already contained in q's left edge, so each piece is drawn from the left and
    // the edge then advances by that piece's width.
    flags |= Qt::AlignLeft | Qt::AlignTop;

    painter.drawText(q, flags, FTextBefore);
    const QPen saved = painter.pen();
    painter.setPen(ToQColor(FAccelColorChar, palette()));
    q.setLeft(q.left() + fm.horizontalAdvance(StripAmpersands(FTextBefore, FShowAccelChar)));
    painter.drawText(q, flags, FTextAccel);
    painter.setPen(saved);
    // Measures the last character alone, so a "&" before it adds no width; back() must not be
    // called on an empty string.
    if (!FTextAccel.isEmpty())
        q.setLeft(q.left() + fm.horizontalAdvance(FTextAccel.back()));
    painter.drawText(q, flags, FTextAfter);
}

TOrvLabel::TOrvLabel(QWidget *parent)
    : TORVCustomLabel(parent)
{
}

TOrvLabel::~TOrvLabel() = default;

void TOrvLabel::Click()
{
    // The qualified name matters: a bare Click() would call this method again without end.
    TORVCustomLabel::Click();
}

void TOrvLabel::DblClick()
{
    TORVCustomLabel::DblClick();
}
