// SPDX-License-Identifier: MIT
#include "SlotMarks.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

// Sizes and paints the small marks at the start of a slot's line. The size comes from the line
// height, and each mark is drawn in a square box of that size, with its shape and pen widths in
// proportion to the box. Both drawing functions save and restore the painter, so the caller's pen,
// brush and hints survive. The width is reserved whether or not a mark is drawn, which keeps the
// columns after the marks aligned from line to line.
int SlotMarkSize(int lineHeight)
{
    // Five eighths of the line: 10 pixels on a 16-pixel line, and in that proportion at any
    // other height.
    return std::max(1, int(std::lround(lineHeight * 5.0 / 8.0)));
}

void DrawHardToReadMark(QPainter &painter, const QRect &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Half a pixel inwards keeps a one-pixel outline inside the box: for a 10-pixel box the path
    // runs from 0.5 to 9.5 and the stroke from 0 to 10.
    const QRectF r = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF points[3] = {QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()};
    // The outline thickens with the mark so that it reads the same at any size.
    const qreal outline = std::max<qreal>(1.0, box.width() / 10.0);
    painter.setPen(QPen(QColor(0, 0, 0), outline));
    painter.setBrush(QColor(255, 204, 0));
    painter.drawPolygon(points, 3);
    const qreal cx = r.center().x();
    painter.setPen(
        QPen(QColor(0, 0, 0), std::max<qreal>(1.0, box.width() / 8.0), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(cx, r.top() + r.height() * 0.35), QPointF(cx, r.top() + r.height() * 0.68));
    painter.drawPoint(QPointF(cx, r.top() + r.height() * 0.84));
    painter.restore();
}

void DrawLookAlikeMark(QPainter &painter, const QRect &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    // In a 10-pixel box r is 9 high and d is 6.48, so the circles span 0.5 to 6.98 and 3.02 to 9.5
    // and overlap in the middle.
    const qreal d = r.height() * 0.72;
    const QRectF left(r.left(), r.center().y() - d / 2, d, d);
    const QRectF right(r.right() - d, r.center().y() - d / 2, d, d);
    painter.setPen(QPen(QColor(0, 0, 0), std::max<qreal>(1.0, box.width() / 10.0)));
    painter.setBrush(QColor(0, 170, 255));
    painter.drawEllipse(left);
    // Slightly transparent and painted second, so the left circle shows through the overlap.
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(right);
    painter.restore();
}

int SlotMarksWidth(int size, bool lookAlikeColumn)
{
    // Two pixels of gap follow each mark: size 10 takes 12, or 24 with the look-alike column.
    return (size + 2) * (lookAlikeColumn ? 2 : 1);
}

int DrawSlotMarks(QPainter &painter, const QRect &box, const TSlotLine &line, bool lookAlikeColumn)
{
    const int size = box.height();
    if (line.HardToRead)
        DrawHardToReadMark(painter, QRect(box.left(), box.top(), size, size));
    if (lookAlikeColumn && line.LookAlike)
        DrawLookAlikeMark(painter, QRect(box.left() + size + 2, box.top(), size, size));
    return SlotMarksWidth(size, lookAlikeColumn);
}
