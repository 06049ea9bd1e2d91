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

constexpr int kOuterMargin = 8; // between the pane's edge and the chat window
constexpr int kInnerMargin = 6; // between the chat window's edge and the text

} // namespace

QColor TChatView::GameChatFill()
{
    return TChatWindowBack().Fill();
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
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

void TChatView::SetGameWindow(bool on)
{
    if (on == FGameWindow)
        return;
    FGameWindow = on;
    viewport()->update();
    emit GameWindowChanged(on);
}

void TChatView::SetWindowFill(const QColor &fill, TColor readOn)
{
    if (fill == FWindowFill && readOn == FWindowReadOn)
        return;
    FWindowFill = fill;
    FWindowReadOn = readOn;
    viewport()->update();
}

void TChatView::SetBackColor(TColor color)
{
    if (color == FBackColor)
        return;
    FBackColor = color;
    viewport()->update();
}

int TChatView::Count() const
{
    return SlotCount ? std::max(0, SlotCount()) : 0;
}

int TChatView::LineHeight() const
{
    return fontMetrics().height() + 2;
}

QRect TChatView::WindowRect() const
{
    return viewport()->rect().adjusted(kOuterMargin, kOuterMargin, -kOuterMargin, -kOuterMargin);
}

QRect TChatView::LineRect(int n) const
{
    if (n < 1 || n > Count())
        return {};
    const QRect w = WindowRect();
    const int top = w.top() + kInnerMargin + (n - 1) * LineHeight() - verticalScrollBar()->value();
    return QRect(w.left() + kInnerMargin, top, w.width() - 2 * kInnerMargin, LineHeight());
}

int TChatView::SlotAt(const QPoint &pos) const
{
    const QRect w = WindowRect();
    if (!w.contains(pos))
        return 0;
    const int y = pos.y() - w.top() - kInnerMargin + verticalScrollBar()->value();
    if (y < 0)
        return 0;
    const int n = y / LineHeight() + 1;
    return n <= Count() ? n : 0;
}

void TChatView::UpdateScrollRange()
{
    const int content = Count() * LineHeight() + 2 * kInnerMargin;
    const int page = std::max(0, WindowRect().height());
    verticalScrollBar()->setRange(0, std::max(0, content - page));
    verticalScrollBar()->setPageStep(std::max(1, page));
    verticalScrollBar()->setSingleStep(LineHeight());
}

void TChatView::Refresh()
{
    const bool dropped = FCurrentSlot > Count();
    if (dropped)
        FCurrentSlot = 0;
    UpdateScrollRange();
    viewport()->update();
    if (dropped)
        emit CurrentSlotChanged(0);
}

void TChatView::SetCurrentSlot(int n)
{
    if (n < 0 || n > Count())
        n = 0;
    if (n == FCurrentSlot)
        return;
    FCurrentSlot = n;
    EnsureVisible(n);
    viewport()->update();
    emit CurrentSlotChanged(n);
}

void TChatView::EnsureVisible(int n)
{
    const QRect line = LineRect(n);
    if (!line.isValid())
        return;
    const QRect w = WindowRect();
    QScrollBar *bar = verticalScrollBar();
    if (line.top() < w.top() + kInnerMargin)
        bar->setValue(bar->value() - (w.top() + kInnerMargin - line.top()));
    else if (line.bottom() > w.bottom() - kInnerMargin)
        bar->setValue(bar->value() + (line.bottom() - (w.bottom() - kInnerMargin)));
}

void TChatView::Activate(int n)
{
    if (n < 1 || n > Count())
        return;
    SetCurrentSlot(n);
    emit SlotActivated(n);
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
    UpdateScrollRange();
}

void TChatView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QRect w = WindowRect();
    if (FGameWindow) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(90, 90, 100, 200), 1));
        p.setBrush(FWindowFill);
        p.drawRoundedRect(QRectF(w).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setClipRect(w.adjusted(1, 1, -1, -1));
    p.setFont(font());
    const int n0 = std::max(1, SlotAt(QPoint(w.left() + kInnerMargin, w.top() + 1)));
    const int last = Count();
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
            const TColor behind = FGameWindow ? FWindowReadOn : FBackColor;
            const bool darkBehind = Contrast::RelativeLuminance(behind) < 0.2;
            QColor edge = darkBehind ? QColor(255, 255, 255) : QColor(0, 0, 0);
            edge.setAlpha(hasFocus() ? 220 : 110);
            QPen pen(edge, 1, hasFocus() ? Qt::SolidLine : Qt::DotLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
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
    Activate(SlotAt(event->position().toPoint()));
    event->accept();
}

void TChatView::keyPressEvent(QKeyEvent *event)
{
    const int page = std::max(1, WindowRect().height() / LineHeight() - 1);
    const int current = std::max(1, FCurrentSlot);
    int n = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        n = FCurrentSlot > 1 ? FCurrentSlot - 1 : 1;
        break;
    case Qt::Key_Down:
        n = std::min(Count(), FCurrentSlot + 1);
        break;
    case Qt::Key_PageUp:
        n = std::max(1, current - page);
        break;
    case Qt::Key_PageDown:
        n = std::min(Count(), current + page);
        break;
    case Qt::Key_Home:
        n = 1;
        break;
    case Qt::Key_End:
        n = Count();
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    Activate(n);
}

void TChatView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TChatView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
