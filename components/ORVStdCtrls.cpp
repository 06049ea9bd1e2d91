// SPDX-License-Identifier: MIT
#include "ORVStdCtrls.h"

#include "ORVAccessible.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

// Implements a panel with bevels, a border and a caption that can blink, take focus colours and
// report input as signals. Setters of the look store the value, schedule a repaint and emit a
// change signal. paintEvent draws the outer edge, then clips and shifts the painter so that Paint
// works from (0, 0) of the client area, the origin the mouse signals also use. Keys pass through
// CNKeyDown first; what it does not consume goes on to OnKeyDown and KeyPress. The constructor
// creates the blink timer before SetBlinking and SetBlinkInterval, because both use it.
TORVCustomPanel::TORVCustomPanel(QWidget *parent, QObject *owner)
    : QWidget(parent)
    , FFocus(this, owner ? owner : (parent ? parent->window() : nullptr), clHighlightText, clHighlight)
{
    ORVInstallAccessibility();
    FBlinkTimer = new QTimer(this);
    SetBlinking(false);
    SetBlinkInterval(400);
    connect(FBlinkTimer, &QTimer::timeout, this, &TORVCustomPanel::BlinkTimerTick);
    FFocus.SetOnLoaded([this] { update(); });
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    resize(185, 41);
}

TORVCustomPanel::~TORVCustomPanel() = default;

void TORVCustomPanel::SetCaption(const QString &caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    update();
    updateGeometry();
    emit CaptionChanged(FCaption);
}

void TORVCustomPanel::SetAlignment(TAlignment alignment)
{
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    update();
    emit AlignmentChanged(FAlignment);
}

void TORVCustomPanel::SetBevelInner(TBevelCut bevel)
{
    if (bevel == FBevelInner)
        return;
    FBevelInner = bevel;
    update();
    updateGeometry();
    emit BevelInnerChanged(FBevelInner);
}

void TORVCustomPanel::SetBevelOuter(TBevelCut bevel)
{
    if (bevel == FBevelOuter)
        return;
    FBevelOuter = bevel;
    update();
    updateGeometry();
    emit BevelOuterChanged(FBevelOuter);
}

void TORVCustomPanel::SetBevelWidth(int width)
{
    // A width below 1 is ignored without a signal; a bevel is removed with bvNone, not with a zero
    // width.
    if (width == FBevelWidth || width < 1)
        return;
    FBevelWidth = width;
    update();
    updateGeometry();
    emit BevelWidthChanged(FBevelWidth);
}

void TORVCustomPanel::SetBorderWidth(int width)
{
    // Unlike the bevel width, 0 is valid here: DrawFrame3D then draws no ring.
    if (width == FBorderWidth || width < 0)
        return;
    FBorderWidth = width;
    update();
    updateGeometry();
    emit BorderWidthChanged(FBorderWidth);
}

void TORVCustomPanel::SetBorderStyle(TBorderStyle style)
{
    if (style == FBorderStyle)
        return;
    FBorderStyle = style;
    update();
    updateGeometry();
    emit BorderStyleChanged(FBorderStyle);
}

void TORVCustomPanel::SetColor(TColor color)
{
    if (color == FColor)
        return;
    FColor = color;
    update();
    emit ColorChanged(FColor);
}

void TORVCustomPanel::SetFontColor(TColor color)
{
    if (color == FFontColor)
        return;
    FFontColor = color;
    update();
    emit FontColorChanged(FFontColor);
}

void TORVCustomPanel::SetTabStop(bool tabStop)
{
    const bool changed = tabStop != FTabStop;
    FTabStop = tabStop;
    // Set even when the value is unchanged. TabFocus lets the keyboard reach the panel, while a
    // mouse click does not focus it.
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
    if (changed)
        emit TabStopChanged(tabStop);
}

void TORVCustomPanel::SetArrowsHandling(TArrowsHandling handling)
{
    if (handling == FArrowsHandling)
        return;
    FArrowsHandling = handling;
    emit ArrowsHandlingChanged(handling);
}

void TORVCustomPanel::SetBlinking(bool blinking)
{
    FBlinkTimer->stop();
    const bool wasBlinking = FBlinking;
    FBlinking = blinking;
    // Each start or stop begins with the caption visible, whatever phase the last tick left.
    FBlinkHidden = false;
    // Brings back at once a caption that the last tick had hidden.
    if (wasBlinking)
        repaint();
    // As with a system timer, an interval of 0 never ticks.
    if (blinking && FBlinkInterval > 0)
        FBlinkTimer->start();
    if (blinking != wasBlinking)
        emit BlinkingChanged(blinking);
}

void TORVCustomPanel::SetBlinkInterval(int milliseconds)
{
    const bool changed = milliseconds != FBlinkInterval;
    FBlinkInterval = milliseconds;
    // The timer gets no negative interval, but FBlinkInterval keeps the value as given, so
    // SetBlinking can still see that it must not start.
    FBlinkTimer->setInterval(std::max(milliseconds, 0));
    // Covers blinking switched on while the interval was 0 or less: the timer was left idle and
    // starts with the first positive interval. A running timer already took the new interval
    // above.
    if (FBlinking && milliseconds > 0 && !FBlinkTimer->isActive())
        FBlinkTimer->start();
    else if (milliseconds <= 0)
        FBlinkTimer->stop();
    if (changed)
        emit BlinkIntervalChanged(milliseconds);
}

void TORVCustomPanel::BlinkTimerTick()
{
    // Each tick flips the phase, so an interval of 400 gives 400 ms visible and 400 ms hidden.
    FBlinkHidden = !FBlinkHidden;
    repaint();
}

QRect TORVCustomPanel::ClientRect() const
{
    // The 2 pixels match the two one-pixel rings that paintEvent draws: a panel of 185 by 41
    // leaves a client area of 181 by 37.
    if (FBorderStyle == bsSingle)
        return rect().adjusted(2, 2, -2, -2);
    return rect();
}

QSize TORVCustomPanel::sizeHint() const
{
    const QFontMetrics fm(font());
    // The thickness of one side, doubled in the result. With both bevels of width 1, no border
    // width and a single border style it is 1 + 1 + 0 + 2 = 4, so 8 pixels are added in each
    // direction before the padding.
    const int bevels = (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0)
        + FBorderWidth + (FBorderStyle == bsSingle ? 2 : 0);
    const QSize text = fm.size(Qt::TextShowMnemonic | Qt::TextExpandTabs, FCaption);
    const int padding = fm.averageCharWidth();
    return QSize(text.width() + 2 * (bevels + padding), fm.height() + 2 * (bevels + padding / 2));
}

void TORVCustomPanel::Click()
{
    emit OnClick();
}

void TORVCustomPanel::DblClick()
{
    emit OnDblClick();
}

void TORVCustomPanel::SelectNextTabStop(bool forward)
{
    focusNextPrevChild(forward);
}

TORVCustomPanel::TKeyResult TORVCustomPanel::CNKeyDown(QKeyEvent *event)
{
    const TKeyMove move = KeyFocusMove(event, FArrowsHandling, TArrowKeys::All, EnterAsTab());
    // None leaves the key to the normal handling, KeyOnly makes keyPressEvent accept the key
    // without moving the focus, and the remaining moves shift the focus forward or back.
    if (move == TKeyMove::None)
        return krDefault;
    if (move == TKeyMove::KeyOnly)
        return krKeyDownOnly;
    // Qt's tab chain is the whole window's tab order of focusable tab stops, wrapping round.
    SelectNextTabStop(move == TKeyMove::Next);
    return krConsumed;
}

bool TORVCustomPanel::KeyPress(QChar key, Qt::KeyboardModifiers)
{
    emit OnKeyPress(key);
    // False tells keyPressEvent that the character was not used, so the event can still go to the
    // parent.
    return false;
}

void TORVCustomPanel::keyPressEvent(QKeyEvent *event)
{
    const TKeyResult result = CNKeyDown(event);
    // A key that moved the focus ends here: neither OnKeyDown nor OnKeyPress is emitted for it.
    if (result == krConsumed) {
        event->accept();
        return;
    }
    emit OnKeyDown(event->key(), ShiftState(event));
    bool used = result == krKeyDownOnly;
    const QString text = event->text();
    // Keys without text, such as the arrows, and texts longer than one QChar do not reach
    // KeyPress.
    if (text.size() == 1 && KeyPress(text.at(0), ShiftState(event)))
        used = true;
    if (used)
        event->accept();
    else
        event->ignore(); // the parent's handling, as for any Qt widget
}

void TORVCustomPanel::keyReleaseEvent(QKeyEvent *event)
{
    emit OnKeyUp(event->key(), ShiftState(event));
    event->ignore();
}

void TORVCustomPanel::focusInEvent(QFocusEvent *)
{
    FFocused = true;
    // Without a focus colour the panel looks the same with and without focus, so no repaint is
    // needed.
    if (FocusColors()->Background() != clNone || FocusColors()->Font() != clNone)
        update();
    emit OnEnter();
}

void TORVCustomPanel::focusOutEvent(QFocusEvent *)
{
    FFocused = false;
    if (FocusColors()->Background() != clNone || FocusColors()->Font() != clNone)
        update();
    emit OnExit();
}

void TORVCustomPanel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Entering a disabled panel is not reported. The flag pairs the signals: OnMouseLeave follows
    // only a reported OnMouseEnter, even if the panel was disabled in between.
    if (!FMouseInside && isEnabled()) {
        FMouseInside = true;
        emit OnMouseEnter();
    }
}

void TORVCustomPanel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (FMouseInside) {
        FMouseInside = false;
        emit OnMouseLeave();
    }
}

void TORVCustomPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    const QPoint p = event->position().toPoint() - ClientRect().topLeft();
    emit OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TORVCustomPanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint() - ClientRect().topLeft();
    emit OnMouseMove(event->modifiers(), p.x(), p.y());
}

void TORVCustomPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // Kept in widget coordinates for the hit test, so a release on the outer edge still counts as
    // a click; the signal below gets client coordinates.
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && FPressed) {
        FPressed = false;
        // A release outside the panel cancels the click. A click is reported before OnMouseUp.
        if (FClickEvents && rect().contains(at))
            Click();
    }
    const QPoint p = at - ClientRect().topLeft();
    emit OnMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TORVCustomPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The release that follows a double click is no click of its own.
    FPressed = false;
    if (event->button() == Qt::LeftButton && FClickEvents)
        DblClick();
    const QPoint p = event->position().toPoint() - ClientRect().topLeft();
    emit OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TORVCustomPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry(); // the size hint follows the font
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::PaletteChange)
        update();
}

// Draws up to width nested one-pixel rings and shrinks r by each, so the caller's rectangle ends
// up as the area inside the frame. It stops early once r is empty.
void TORVCustomPanel::DrawFrame3D(QPainter &painter, QRect &r, TColor top, TColor bottom, int width)
{
    const QColor topColor = ToQColor(top, palette());
    const QColor bottomColor = ToQColor(bottom, palette());
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
        painter.fillRect(QRect(l, t, 1, b - t + 1), topColor);
        // One pixel short of the full width, which leaves the top right corner to the bottom
        // colour. The bottom row is drawn last over the full width and takes the bottom left
        // corner too.
        painter.fillRect(QRect(l, t, rt - l, 1), topColor);
        painter.fillRect(QRect(rt, t, 1, b - t + 1), bottomColor);
        painter.fillRect(QRect(l, b, rt - l + 1, 1), bottomColor);
        r.adjust(1, 1, -1, -1);
    }
}

void TORVCustomPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (FBorderStyle == bsSingle) {
        QRect edge = rect();
        DrawFrame3D(painter, edge, clBtnShadow, clBtnHighlight, 1);
        DrawFrame3D(painter, edge, cl3DDkShadow, cl3DLight, 1);
    }
    const QRect client = ClientRect();
    // The clip is set before the shift because client is in widget coordinates; after a shift by
    // (2, 2) it would start at (4, 4).
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    Paint(painter);
}

void TORVCustomPanel::Paint(QPainter &painter)
{
    QRect r(QPoint(0, 0), ClientRect().size());
    if (FBevelOuter != bvNone) {
        const bool lowered = FBevelOuter == bvLowered;
        DrawFrame3D(painter, r, lowered ? clBtnShadow : clBtnHighlight,
                    lowered ? clBtnHighlight : clBtnShadow, FBevelWidth);
    }
    // The border is filled with the panel's own colour, so a focus background covers only the area
    // inside it.
    DrawFrame3D(painter, r, FColor, FColor, FBorderWidth);
    if (FBevelInner != bvNone) {
        const bool lowered = FBevelInner == bvLowered;
        DrawFrame3D(painter, r, lowered ? clBtnShadow : clBtnHighlight,
                    lowered ? clBtnHighlight : clBtnShadow, FBevelWidth);
    }
    const bool focusBack = FFocused && FocusColors()->Background() != clNone;
    painter.fillRect(r, ToQColor(focusBack ? FocusColors()->Background() : FColor, palette()));

    painter.setFont(font());
    const int h = QFontMetrics(font()).height();
    TColor textColor = FFontColor;
    // A focus font colour is tested before the blink phase, so a focused panel that has one shows
    // its caption steadily. Otherwise the hidden phase draws the text in the background colour.
    if (FFocused && FocusColors()->Font() != clNone)
        textColor = FocusColors()->Font();
    else if (FBlinkHidden)
        textColor = focusBack ? FocusColors()->Background() : FColor;
    painter.setPen(ToQColor(textColor, palette()));
    // Delphi-style rectangles: the bottom edge is exclusive.
    const int top = (r.top() + r.bottom() + 1 - h) / 2;
    // One text line centred in the inner area: with r from 0 to 40 and a font height of 17, top is
    // (0 + 40 + 1 - 17) / 2 = 12, leaving 12 pixels above and below.
    const QRect textRect(r.left(), top, r.width(), h);
    painter.drawText(textRect,
                     Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::AlignVCenter | AlignmentFlag(FAlignment),
                     FCaption);
}
