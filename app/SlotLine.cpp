// SPDX-License-Identifier: MIT
#include "SlotLine.h"

#include "Contrast.h"
#include "GameChannels.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>

QString BackgroundText(TColor backColor, const QString &backName)
{
    const QColor c = ToQColor(backColor);
    return QStringLiteral("%1 (%2, %3, %4)").arg(backName).arg(c.red()).arg(c.green()).arg(c.blue());
}

TSlotLine MakeSlotLine(int n, const QString &description, TColor color, TColor backColor,
                       const QString &backName)
{
    TSlotLine line;
    line.n = n;
    line.number = QString::number(n);
    line.name = GameChannels::DisplayDescription(n, description);
    const QString channel = GameChannels::ChannelName(n);
    if (line.name.compare(channel, Qt::CaseInsensitive) != 0)
        line.channel = channel;
    line.ratio = Contrast::Ratio(color, backColor);
    line.hardToRead = line.ratio < Contrast::MarkBelow;

    const QColor c = ToQColor(color);
    QStringList tip;
    tip << QStringLiteral("Slot %1: %2").arg(n).arg(line.name);
    if (!line.channel.isEmpty())
        tip << QStringLiteral("Game channel: %1").arg(channel);
    tip << QStringLiteral("Colour: red %1, green %2, blue %3").arg(c.red()).arg(c.green()).arg(c.blue());
    tip << QStringLiteral("Contrast %1 against %2")
               .arg(Contrast::RatioText(line.ratio), BackgroundText(backColor, backName));
    if (line.hardToRead)
        tip << QStringLiteral("Hard to read (below %1): Tools > Make Readable fixes it.")
                   .arg(Contrast::RatioText(Contrast::MarkBelow));
    line.toolTip = tip.join(u'\n');
    line.accessibleText = QStringLiteral("Slot %1, %2").arg(n).arg(line.name);
    if (!line.channel.isEmpty())
        line.accessibleText += QStringLiteral(" (%1)").arg(line.channel);
    if (line.hardToRead)
        line.accessibleText += QStringLiteral(", hard to read");
    return line;
}

QColor MutedTextColor(TColor backColor)
{
    const bool darkBack = Contrast::Ratio(0xFFFFFF, backColor) > Contrast::Ratio(0x000000, backColor);
    const QColor ink = darkBack ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor back = ToQColor(backColor);
    // A quarter of the way from the ink to the background: quieter than the name, still clear.
    auto mix = [](int a, int b) { return (a * 3 + b) / 4; };
    return QColor(mix(ink.red(), back.red()), mix(ink.green(), back.green()),
                  mix(ink.blue(), back.blue()));
}

void DrawHardToReadMark(QPainter &painter, const QRect &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF points[3] = {QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()};
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(QColor(255, 204, 0));
    painter.drawPolygon(points, 3);
    const qreal cx = r.center().x();
    painter.setPen(QPen(QColor(0, 0, 0), std::max<qreal>(1.0, box.width() / 8.0), Qt::SolidLine,
                        Qt::FlatCap));
    painter.drawLine(QPointF(cx, r.top() + r.height() * 0.35), QPointF(cx, r.top() + r.height() * 0.68));
    painter.drawPoint(QPointF(cx, r.top() + r.height() * 0.84));
    painter.restore();
}
