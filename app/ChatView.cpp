// SPDX-License-Identifier: MIT
#include "ChatView.h"

#include "Contrast.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Draws a scrolling list of coloured text lines, one for each slot, over whatever lies behind the
// widget. Slots count from 1, and 0 stands for no slot, both in FCurrentSlot and in what SlotAt
// returns. The count, texts and colours are fetched from callbacks when needed, so Refresh has to
// run after the number of slots changes to renew the scroll range. Painting, hit testing and
// scrolling share the geometry of windowRect, LineHeight and the scroll bar's value. Mouse and
// keys both end in activate, which moves the current slot and emits slotActivated.
constexpr int kOuterMargin = 8;  // between the pane's edge and the chat window
constexpr int kInnerMargin = 6;  // between the chat window's edge and the text

} // namespace

QColor TChatView::GameChatFill()
{
    return QColor(10, 10, 12, 224);
}

TChatView::TChatView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("ChatView"));
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // What lies behind (the picture, the background colour) shows through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAccessibleName(tr("Chat view"));
    if (parent) {
        // The filter lets the view follow later resizes of its parent; setGeometry covers the size
        // the parent has already.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

void TChatView::SetGameWindow(bool on)
{
    // An unchanged value returns early, so gameWindowChanged reports real changes only.
    if (on == FGameWindow)
        return;
    FGameWindow = on;
    viewport()->update();
    emit gameWindowChanged(on);
}

void TChatView::SetBackColor(TColor color)
{
    if (color == FBackColor)
        return;
    FBackColor = color;
    viewport()->update();
}

int TChatView::count() const
{
    // An unset callback or a negative count gives an empty list.
    return SlotCount ? std::max(0, SlotCount()) : 0;
}

int TChatView::LineHeight() const
{
    return fontMetrics().height() + 2;
}

QRect TChatView::windowRect() const
{
    return viewport()->rect().adjusted(kOuterMargin, kOuterMargin, -kOuterMargin, -kOuterMargin);
}

QRect TChatView::LineRect(int n) const
{
    if (n < 1 || n > count())
        return {};
    const QRect w = windowRect();
    const int top = w.top() + kInnerMargin + (n - 1) * LineHeight() - verticalScrollBar()->value();
    return QRect(w.left() + kInnerMargin, top, w.width() - 2 * kInnerMargin, LineHeight());
}

int TChatView::SlotAt(const QPoint &pos) const
{
    const QRect w = windowRect();
    if (!w.contains(pos))
        return 0;
    const int y = pos.y() - w.top() - kInnerMargin + verticalScrollBar()->value();
    if (y < 0)
        return 0;
    const int n = y / LineHeight() + 1;
    return n <= count() ? n : 0;
}

void TChatView::updateScrollRange()
{
    // 30 lines of 20 pixels need 600 + 12 = 612; a window 300 high then scrolls from 0 to 312.
    const int content = count() * LineHeight() + 2 * kInnerMargin;
    const int page = std::max(0, windowRect().height());
    verticalScrollBar()->setRange(0, std::max(0, content - page));
    verticalScrollBar()->setPageStep(std::max(1, page));
    verticalScrollBar()->setSingleStep(LineHeight());
}

void TChatView::Refresh()
{
    // The list may have become shorter than the current slot's number; slotActivated is not
    // emitted for this reset.
    if (FCurrentSlot > count())
        FCurrentSlot = 0;
    updateScrollRange();
    viewport()->update();
}

void TChatView::SetCurrentSlot(int n)
{
    if (n < 0 || n > count())
        n = 0;
    if (n == FCurrentSlot)
        return;
    FCurrentSlot = n;
    ensureVisible(n);
    viewport()->update();
}

void TChatView::ensureVisible(int n)
{
    const QRect line = LineRect(n);
    if (!line.isValid())
        return;
    const QRect w = windowRect();
    QScrollBar *bar = verticalScrollBar();
    // Scrolls by just the distance that is missing, so a line that is already in full view does
    // not move.
    if (line.top() < w.top() + kInnerMargin)
        bar->setValue(bar->value() - (w.top() + kInnerMargin - line.top()));
    else if (line.bottom() > w.bottom() - kInnerMargin)
        bar->setValue(bar->value() + (line.bottom() - (w.bottom() - kInnerMargin)));
}

void TChatView::activate(int n)
{
    if (n < 1 || n > count())
        return;
    SetCurrentSlot(n);
    // Emitted even when n was the current slot already, so a second click on a line activates it
    // again.
    emit slotActivated(n);
}

bool TChatView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TChatView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void TChatView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect w = windowRect();
    if (FGameWindow) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(90, 90, 100, 200), 1));
        p.setBrush(GameChatFill());
        p.drawRoundedRect(QRectF(w).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setClipRect(w.adjusted(1, 1, -1, -1));
    p.setFont(font());
    // Starts at the line under the window's top edge, to skip those scrolled out of sight; in the
    // top margin SlotAt gives 0, hence the lower limit of 1.
    const int n0 = std::max(1, SlotAt(QPoint(w.left() + kInnerMargin, w.top() + 1)));
    const int last = count();
    for (int n = n0; n <= last; ++n) {
        const QRect line = LineRect(n);
        if (line.top() > w.bottom())
            break;
        // The colour as the game draws it: no substitute for black.
        p.setPen(ToQColor(SlotColor ? SlotColor(n) : TColor(0)));
        const QString text = SlotText ? SlotText(n) : QString();
        const QRect textRect = line.adjusted(3, 1, -3, -1);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
        if (n == FCurrentSlot) {
            // An outline that shows on the window or the background: light on dark, dark on light.
            const TColor behind = FGameWindow ? GameChatBackColor : FBackColor;
            const bool darkBehind = Contrast::RelativeLuminance(behind) < 0.2;
            QColor edge = darkBehind ? QColor(255, 255, 255) : QColor(0, 0, 0);
            edge.setAlpha(hasFocus() ? 220 : 110);
            QPen pen(edge, 1, hasFocus() ? Qt::SolidLine : Qt::DotLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // A one-pixel pen paints one pixel beyond the rectangle's width and height, so the
            // rectangle is made smaller to stay within the line.
            p.drawRect(line.adjusted(0, 0, -1, -1));
        }
    }
}

void TChatView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    activate(SlotAt(event->position().toPoint()));
    event->accept();
}

void TChatView::keyPressEvent(QKeyEvent *event)
{
    const int page = std::max(1, windowRect().height() / LineHeight() - 1);
    const int current = std::max(1, FCurrentSlot);
    int n = -1;
    switch (event->key()) {
    case Qt::Key_Up: n = FCurrentSlot > 1 ? FCurrentSlot - 1 : 1; break;
    case Qt::Key_Down: n = std::min(count(), FCurrentSlot + 1); break;
    case Qt::Key_PageUp: n = std::max(1, current - page); break;
    case Qt::Key_PageDown: n = std::min(count(), current + page); break;
    case Qt::Key_Home: n = 1; break;
    case Qt::Key_End: n = count(); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
    // In an empty list the keys give a number outside it, which activate refuses.
    activate(n);
}

void TChatView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The outline of the current slot depends on the focus, so gaining and losing it both repaint.
    viewport()->update();
}

void TChatView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
