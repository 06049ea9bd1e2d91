// SPDX-License-Identifier: MIT
#include "SlotDelegate.h"

#include "Contrast.h"
#include "SlotMarks.h"
#include "ShapedText.h"
#include "SlotModel.h"

#include <QFontInfo>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The dotted focus rectangle, inverting what lies under it so that it shows on any colour.
void DrawFocusRect(QPainter &p, const QRect &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 0, Qt::CustomDashLine);
    pen.setDashPattern({1, 1});
    p.setPen(pen);
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    // Four lines that do not overlap at the corners, so no corner is inverted twice.
    p.drawLine(l, t, rt, t);
    p.drawLine(rt, t + 1, rt, b);
    p.drawLine(rt - 1, b, l, b);
    p.drawLine(l, b - 1, l, t + 1);
    p.restore();
}

// A property of the view a line is drawn for.
QVariant viewProperty(const QStyleOptionViewItem &option, const char *name)
{
    return option.widget ? option.widget->property(name) : QVariant();
}

} // namespace

TSlotDelegate::TSlotDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

TColor TSlotDelegate::ShownColor(TColor color, bool blackAsWhite, TColorVision vision)
{
    if (blackAsWhite && color == 0)
        color = 0x00FFFFFF;
    return ColorVision::Simulate(color, vision);
}

int TSlotDelegate::RowHeight(const QFont &font, const QFontMetrics &metrics)
{
    // Faces differ in how much room they take above and below their letters: the line follows
    // the font's size, and the face's own height where that is more.
    const int em = QFontInfo(font).pixelSize();
    return std::max({1, metrics.height(), int(std::lround(em * 16.0 / 11.0))});
}

TSlotDelegate::TLayout TSlotDelegate::Layout(const QFont &font, int lineHeight, bool lookAlikeColumn)
{
    QFont small = font;
    small.setBold(false);
    TLayout layout;
    layout.Mark = SlotMarkSize(lineHeight);
    layout.Swatch = 2 + SlotMarksWidth(layout.Mark, lookAlikeColumn);
    layout.Number = layout.Swatch + layout.Mark + 2;
    // Every line asks for the same font: its number column is measured once.
    static QString measuredFont;
    static int measuredWidth = -1;
    if (measuredWidth < 0 || measuredFont != small.key()) {
        measuredFont = small.key();
        measuredWidth = QFontMetrics(small).horizontalAdvance(QStringLiteral("000"));
    }
    layout.NumberWidth = measuredWidth;
    layout.Name = layout.Number + layout.NumberWidth + 4;
    return layout;
}

int TSlotDelegate::LineWidth(const QFont &font, int lineHeight, const QString &name)
{
    // The look-alike column counts, so that choosing a vision does not cut names.
    return Layout(font, lineHeight, true).Name + QFontMetrics(font).horizontalAdvance(name) + 6;
}

void TSlotDelegate::DrawSwatch(QPainter &painter, const QRect &box, const QColor &color, bool gameDefault)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    if (gameDefault) {
        // The game's default: white above the diagonal (how the game's window shows it), black
        // below (what is stored), so it reads as neither plain white nor plain black.
        painter.fillRect(box, QColor(0, 0, 0));
        const QPoint corners[3] = {box.topLeft(), box.topRight() + QPoint(1, 0), box.bottomLeft() + QPoint(0, 1)};
        painter.setBrush(QColor(255, 255, 255));
        painter.drawPolygon(corners, 3);
    } else {
        painter.fillRect(box, color);
    }
    // A mid-grey frame keeps the swatch apart from any background.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.restore();
}

QColor TSlotDelegate::SelectionBand(const QColor &highlight, TColor back)
{
    // A third of the highlight over the background: the line's own colours still read on it.
    const QColor b = ToQColor(back);
    auto mix = [](int h, int bg) { return (h + 2 * bg) / 3; };
    return QColor(mix(highlight.red(), b.red()), mix(highlight.green(), b.green()),
                  mix(highlight.blue(), b.blue()));
}

QSize TSlotDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), RowHeight(option.font, option.fontMetrics));
}

void TSlotDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    lbxDrawItem(*painter, option, index);
    painter->restore();
    // The view marks its current line this way only while it has the keyboard focus.
    if (option.state & QStyle::State_HasFocus)
        DrawFocusRect(*painter, option.rect);
}

void TSlotDelegate::lbxDrawItem(QPainter &Canvas, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect Rect = option.rect;
    const TColor back = FromQColor(option.palette.color(QPalette::Active, QPalette::Base));
    Canvas.fillRect(Rect, ToQColor(back));
    const int n = TSlotModel::SlotOf(index);
    if (n < 1)
        return;
    // Every selected line shows as selected, not only the current one: with several lines
    // selected the player sees which ones a command will change. Without the focus the band
    // takes the inactive highlight, so the selection stays in sight. The view marks itself
    // active only while it has the focus.
    if (option.state & QStyle::State_Selected) {
        const bool active = option.state & QStyle::State_Active;
        QColor highlight = option.palette.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
        if (!active && highlight == option.palette.color(QPalette::Active, QPalette::Highlight))
            highlight = QColor(140, 140, 140);
        Canvas.fillRect(Rect, SelectionBand(highlight, back));
        Canvas.setPen(QPen(highlight, 1));
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
    }
    const TColorVision vision = ColorVision::FromIndex(viewProperty(option, VisionProperty).toInt());
    const bool blackAsWhite = viewProperty(option, BlackAsWhiteProperty).toBool();
    const TColor slotColor = index.data(TSlotModel::ColorRole).toUInt();
    const QColor shown = ToQColor(ShownColor(slotColor, blackAsWhite, vision));
    const QColor muted = MutedTextColor(back);
    // The name is drawn in the slot's colour where that reads on the list; a colour that would
    // hide its own name gives way to the list's ink, and the swatch still carries the colour.
    const QColor text = Contrast::Ratio(FromQColor(shown), back) >= NameInColorFrom
        ? shown
        : (Contrast::IsDark(back) ? QColor(255, 255, 255) : QColor(0, 0, 0));

    TSlotLine line;
    line.N = n;
    line.Number = QString::number(n);
    line.Name = index.data(Qt::DisplayRole).toString();
    line.Channel = index.data(TSlotModel::ChannelRole).toString();
    line.GameDefault = index.data(TSlotModel::GameDefaultRole).toBool();
    line.HardToRead = index.data(TSlotModel::HardToReadRole).toBool();
    line.LookAlike = !index.data(TSlotModel::LookAlikesRole).value<QList<int>>().isEmpty();

    const QFont font = option.font;
    const int top = Rect.top() + 1;
    const int height = Rect.height() - 1;
    const bool lookAlikeColumn = vision != TColorVision::Normal;
    const TLayout layout = Layout(font, Rect.height(), lookAlikeColumn);
    const int markTop = Rect.top() + (Rect.height() - layout.Mark) / 2;
    DrawSlotMarks(Canvas, QRect(Rect.left() + 2, markTop, layout.Mark, layout.Mark), line, lookAlikeColumn);
    DrawSwatch(Canvas, QRect(Rect.left() + layout.Swatch, markTop, layout.Mark, layout.Mark), shown,
               line.GameDefault);
    QFont small = font;
    small.setBold(false);
    Canvas.setFont(small);
    Canvas.setPen(muted);
    Canvas.drawText(QRect(Rect.left() + layout.Number, top, layout.NumberWidth, height),
                    Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, line.Number);
    // The name and the channel are each shaped once for their width and their drawing; only
    // one that does not fit is shaped again, shortened.
    int x = Rect.left() + layout.Name;
    Canvas.setFont(font);
    Canvas.setPen(text);
    const TFittedText name =
        DrawFitted(Canvas, line.Name, QRect(x, top, Rect.right() - x + 1, height), std::max(0, Rect.right() - x));
    x += name.Width + 6;
    if (!line.Channel.isEmpty() && name.Whole && Rect.right() - x > 24) {
        Canvas.setFont(small);
        Canvas.setPen(muted);
        DrawFitted(Canvas, line.Channel, QRect(x, top, Rect.right() - x + 1, height), Rect.right() - x);
    }
}
