// SPDX-License-Identifier: MIT
#include "SlotLine.h"

#include "Contrast.h"
#include "GameChannels.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace {

// The translated form of a user-visible text of this file.
QString trSlotLine(const char *text)
{
    return QCoreApplication::translate("SlotLine", text);
}

} // namespace

QString BackgroundText(TColor backColor, const QString &backName)
{
    const QColor c = ToQColor(backColor);
    return QStringLiteral("%1 (%2, %3, %4)").arg(backName).arg(c.red()).arg(c.green()).arg(c.blue());
}

TSlotLine MakeSlotLine(int n, const QString &description, TColor color, TColor backColor,
                       const QString &backName, TSlotLineTip withTip)
{
    TSlotLine line;
    line.N = n;
    line.Number = QString::number(n);
    line.Name = GameChannels::DisplayDescription(n, description);
    const QString channel = GameChannels::ChannelName(n);
    // Channel stays empty when the name says the same, and the texts below test for that, so the
    // channel is not read out twice.
    if (line.Name.compare(channel, Qt::CaseInsensitive) != 0)
        line.Channel = channel;
    line.Ratio = Contrast::Ratio(color, backColor);
    line.HardToRead = line.Ratio < Contrast::MarkBelow;

    line.AccessibleText = trSlotLine("Slot %1, %2").arg(n).arg(line.Name);
    if (!line.Channel.isEmpty())
        line.AccessibleText += QStringLiteral(" (%1)").arg(line.Channel);
    if (line.HardToRead)
        line.AccessibleText += trSlotLine(", hard to read");
    // Everything but ToolTip is filled in by now; ToolTip stays empty on this path.
    if (withTip == TSlotLineTip::Without)
        return line;

    const QColor c = ToQColor(color);
    QStringList tip;
    tip << trSlotLine("Slot %1: %2").arg(n).arg(line.Name);
    if (!line.Channel.isEmpty())
        tip << trSlotLine("Game channel: %1").arg(channel);
    tip << trSlotLine("Colour: red %1, green %2, blue %3").arg(c.red()).arg(c.green()).arg(c.blue());
    // The two-argument arg() fills both markers in one pass, so a marker within the background's
    // text is not replaced.
    tip << trSlotLine("Contrast %1 against %2")
               .arg(Contrast::RatioText(line.Ratio), BackgroundText(backColor, backName));
    if (line.HardToRead)
        tip << trSlotLine("Hard to read (below %1): Tools > Make Readable fixes it.")
                   .arg(Contrast::RatioText(Contrast::MarkBelow));
    line.ToolTip = tip.join(u'\n');
    return line;
}

QColor MutedTextColor(TColor backColor)
{
    // The ink is whichever of white and black contrasts more with the background.
    const bool darkBack = Contrast::Ratio(0xFFFFFF, backColor) > Contrast::Ratio(0x000000, backColor);
    const QColor ink = darkBack ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor back = ToQColor(backColor);
    // A quarter of the way from the ink to the background: quieter than the name, still clear.
    auto mix = [](int a, int b) { return (a * 3 + b) / 4; };
    // On white the ink is black and each channel becomes (0 * 3 + 255) / 4 = 63; on black the ink
    // is white and gives (255 * 3 + 0) / 4 = 191.
    return QColor(mix(ink.red(), back.red()), mix(ink.green(), back.green()), mix(ink.blue(), back.blue()));
}

void DrawHardToReadMark(QPainter &painter, const QRect &box)
{
    // Paired with restore() at the end, so the caller keeps its own pen, brush and render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Half a pixel inwards puts the one-pixel outline on whole pixels inside the box.
    const QRectF r = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF points[3] = {QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()};
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(QColor(255, 204, 0));
    painter.drawPolygon(points, 3);
    const qreal cx = r.center().x();
    // The exclamation mark grows with the box. In one of 16 by 16, r is 15 high, the pen is 16 / 8
    // = 2 wide, and the stroke runs from 5.75 to 10.7 below the top of the box. Small boxes still
    // get a pen of 1.
    painter.setPen(
        QPen(QColor(0, 0, 0), std::max<qreal>(1.0, box.width() / 8.0), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(cx, r.top() + r.height() * 0.35), QPointF(cx, r.top() + r.height() * 0.68));
    painter.drawPoint(QPointF(cx, r.top() + r.height() * 0.84));
    painter.restore();
}
