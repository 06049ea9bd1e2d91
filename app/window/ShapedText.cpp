// SPDX-License-Identifier: MIT
#include "ShapedText.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <limits>

TShapedLine::TShapedLine(const QString &text, const QPainter &painter)
    : FLayout(text, painter.font(), painter.device())
{
    // As QPainter::drawText lays out a single line: no width limit, trailing spaces counted,
    // the line at the top.
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    FLayout.setTextOption(option);
    FLayout.setCacheEnabled(true);
    if (text.isEmpty())
        return;
    FLayout.beginLayout();
    QTextLine line = FLayout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    FLayout.endLayout();
}

qreal TShapedLine::Width() const
{
    return FLayout.lineCount() > 0 ? FLayout.lineAt(0).horizontalAdvance() : 0;
}

void TShapedLine::Draw(QPainter &painter, const QRect &rect) const
{
    if (FLayout.lineCount() == 0)
        return;
    const QTextLine line = FLayout.lineAt(0);
    // Text that reaches out of the rectangle is clipped to it.
    const QRectF bounds(rect.x(), rect.y(), line.naturalTextWidth(), line.ascent() + line.descent());
    const bool clip = !QRectF(rect).contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(rect.x(), rect.y()));
    if (clip)
        painter.restore();
}

TFittedText DrawFitted(QPainter &painter, const QString &text, const QRect &rect, int room)
{
    const TShapedLine whole(text, painter);
    if (whole.Width() <= room) {
        whole.Draw(painter, rect);
        return {qRound(whole.Width()), true};
    }
    const QString shortened = QFontMetrics(painter.font()).elidedText(text, Qt::ElideRight, room);
    const TShapedLine drawn(shortened, painter);
    drawn.Draw(painter, rect);
    return {qRound(drawn.Width()), shortened == text};
}

int WidestText(const QFont &font, const QStringList &texts)
{
    const QFontMetricsF metrics(font);
    QHash<QChar, qreal> widths;
    auto sum = [&](const QString &text) {
        qreal width = 0;
        for (const QChar c : text) {
            // Scripts from Hebrew on join, reorder or combine their letters, and a character
            // beyond the basic plane comes in two halves: such a text is always measured whole.
            if (c.unicode() >= 0x0590)
                return std::numeric_limits<qreal>::infinity();
            auto found = widths.constFind(c);
            if (found == widths.constEnd())
                found = widths.insert(c, metrics.horizontalAdvance(c));
            width += *found;
        }
        return width;
    };
    QList<qreal> sums;
    sums.reserve(texts.size());
    qreal widestSum = 0;
    for (const QString &text : texts) {
        sums.append(sum(text));
        if (sums.back() != std::numeric_limits<qreal>::infinity())
            widestSum = std::max(widestSum, sums.back());
    }
    // Two lines' height: more than kerning and ligatures take from or add to a name's width.
    const qreal margin = 2 * std::max<qreal>(metrics.height(), 1);
    const QFontMetrics exact(font);
    int widest = 0;
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (sums[i] >= widestSum - margin)
            widest = std::max(widest, exact.horizontalAdvance(texts[i]));
    return widest;
}
