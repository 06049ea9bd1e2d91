// SPDX-License-Identifier: MIT
#include "ChatView.h"

#include "GameColor.h"

#include "Contrast.h"
#include "SlotModel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int kOuterMargin = 8; // between the pane's edge and the chat window
constexpr int kInnerMargin = 6; // between the chat window's edge and the text

// One chat line: the slot's example in its colour as the game draws it, the current line
// outlined, other selected lines outlined faintly. The view's vision and whether a dark
// background lies behind it are its properties; the line's state and font come with the option.
class TChatLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(1, TChatView::LineHeight(option.fontMetrics));
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QWidget *view = option.widget;
        const TColorVision vision =
            ColorVision::FromIndex(view ? view->property("VisionIndex").toInt() : 0);
        p->save();
        const TColor color = index.data(TSlotModel::ColorRole).toUInt();
        // The colour as the game draws it: 0,0,0 is the game's default colour for the channel.
        p->setPen(ToQColor(ColorVision::Simulate(GameColor::InChatWindow(color), vision)));
        p->setFont(option.font);
        const QRect textRect = option.rect.adjusted(3, 1, -3, -1);
        const QString text = index.data(TSlotModel::ExampleRole).toString();
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
        const auto *itemView = qobject_cast<const QAbstractItemView *>(view);
        // The view marks its current line with the focus only while it has the focus itself.
        const bool focused = option.state & QStyle::State_HasFocus;
        const bool current = focused || (itemView && itemView->currentIndex() == index);
        if (current || (option.state & QStyle::State_Selected)) {
            // An outline that shows on the window or the background: light on dark, dark on light.
            const bool darkBehind = view && view->property("DarkBehind").toBool();
            QColor edge = darkBehind ? QColor(255, 255, 255) : QColor(0, 0, 0);
            edge.setAlpha(current ? (focused ? 220 : 110) : 70);
            p->setPen(QPen(edge, 1, focused ? Qt::SolidLine : Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }
};

} // namespace

QColor TChatView::GameChatFill()
{
    return TChatWindowBack().Fill();
}

TChatView::TChatView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("ChatView"));
    setItemDelegate(new TChatLineDelegate(this));
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The text stands inside the chat window, which is drawn around the viewport.
    const int margin = kOuterMargin + kInnerMargin;
    setViewportMargins(margin, margin, margin, margin);
    // What lies behind (the picture, the background colour) shows through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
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
    update();
    viewport()->update();
    emit GameWindowChanged(on);
}

void TChatView::SetWindowFill(const QColor &fill, TColor readOn)
{
    if (fill == FWindowFill && readOn == FWindowReadOn)
        return;
    FWindowFill = fill;
    FWindowReadOn = readOn;
    update();
    viewport()->update();
}

void TChatView::SetBackColor(TColor color)
{
    if (color == FBackColor)
        return;
    FBackColor = color;
    viewport()->update();
}

void TChatView::SetVision(TColorVision vision)
{
    if (vision == FVision)
        return;
    FVision = vision;
    viewport()->update();
}

bool TChatView::DarkBehind() const
{
    const TColor behind = FGameWindow ? FWindowReadOn : FBackColor;
    return Contrast::IsDark(behind);
}

int TChatView::LineHeight() const
{
    return LineHeight(fontMetrics());
}

int TChatView::LineHeight(const QFontMetrics &metrics)
{
    return metrics.height() + 2;
}

QRect TChatView::WindowRect() const
{
    return rect().adjusted(kOuterMargin, kOuterMargin, -kOuterMargin, -kOuterMargin);
}

int TChatView::CurrentSlot() const
{
    return TSlotModel::SlotOf(currentIndex());
}

QRect TChatView::LineRect(int n) const
{
    if (!model() || n < 1 || n > model()->rowCount())
        return {};
    return visualRect(model()->index(n - 1, 0));
}

int TChatView::SlotAt(const QPoint &pos) const
{
    return TSlotModel::SlotOf(indexAt(pos));
}

bool TChatView::event(QEvent *event)
{
    // The chat window is drawn on the view itself, around its viewport; the lines then draw
    // over it through the viewport, which has no background of its own.
    if (event->type() == QEvent::Paint && FGameWindow) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(90, 90, 100, 200), 1));
        p.setBrush(FWindowFill);
        p.drawRoundedRect(QRectF(WindowRect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    return QListView::event(event);
}

bool TChatView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QListView::eventFilter(watched, event);
}

void TChatView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    // Opened, it shows the current slot.
    if (currentIndex().isValid())
        scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TChatView::mousePressEvent(QMouseEvent *event)
{
    // A click beside the lines selects nothing: the selection it shares with the list stays.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void TChatView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    viewport()->update();
}

void TChatView::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}
