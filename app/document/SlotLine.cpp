// SPDX-License-Identifier: MIT
#include "SlotLine.h"

#include "Contrast.h"
#include "GameColor.h"
#include "GameChannels.h"

#include <QColor>
#include <QCoreApplication>

namespace {

// The translated form of a user-visible text of this file.
QString trSlotLine(const char *text)
{
    return QCoreApplication::translate("SlotLine", text);
}

} // namespace

QString SlotReference(int n, const QString &description)
{
    // The description is filled in last, so a "%1" typed in it is not taken for a place to put the
    // number.
    return trSlotLine("slot %1 %2").arg(n).arg(GameChannels::DisplayDescription(n, description));
}

// Judges color as text on reference and fills the fields first, then builds both texts from them,
// so the accessible text and the tip agree with the marks. The name of the color vision appears
// just when there are look-alikes.
TSlotLine MakeSlotLine(int n, const QString &description, TColor color, TColor reference,
                       const QStringList &lookAlikes, const QString &visionName, TSlotLineTip withTip)
{
    TSlotLine line;
    line.N = n;
    line.Number = QString::number(n);
    line.Name = GameChannels::DisplayDescription(n, description);
    const QString channel = GameChannels::ChannelName(n);
    // Channel stays empty when the name already says it in any letter case; the texts below test
    // for that, so "Guild" is not told twice.
    if (line.Name.compare(channel, Qt::CaseInsensitive) != 0)
        line.Channel = channel;
    line.GameDefault = GameColor::IsDefault(color);
    line.Ratio = Contrast::InChatWindow(color, reference);
    line.HardToRead = Contrast::HardToRead(color, reference);
    line.LookAlike = !lookAlikes.isEmpty();

    // "Looks like slot 19 Guild and slot 23 Say with deuteranopia"; a long list is cut short.
    QString looksLike;
    if (line.LookAlike) {
        // With six look-alikes, four are named and "2 more" joins the list as its last item,
        // giving "a, b, c, d and 2 more".
        constexpr int shown = 4;
        QStringList names = lookAlikes.mid(0, shown);
        if (lookAlikes.size() > shown)
            names << trSlotLine("%1 more").arg(lookAlikes.size() - shown);
        // takeLast needs a list that is not empty, which LookAlike ensures. A single look-alike
        // leaves names empty and stands without "and".
        const QString last = names.takeLast();
        const QString list =
            names.isEmpty() ? last : trSlotLine("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
        looksLike = trSlotLine("Looks like %1 with %2").arg(list, visionName);
    }

    line.AccessibleText = trSlotLine("Slot %1, %2").arg(n).arg(line.Name);
    if (!line.Channel.isEmpty())
        line.AccessibleText += QStringLiteral(" (%1)").arg(line.Channel);
    if (line.GameDefault)
        line.AccessibleText += trSlotLine(", game default color");
    if (line.HardToRead)
        line.AccessibleText += trSlotLine(", hard to read");
    // The sentence is written to stand alone in the tip, so its first letter is lowered to
    // continue the text here.
    if (line.LookAlike)
        line.AccessibleText += QStringLiteral(", ") + looksLike.left(1).toLower() + looksLike.mid(1);
    // Every field but ToolTip is filled by now, so a caller that needs no tip is spared building
    // it.
    if (withTip == TSlotLineTip::Without)
        return line;

    const QColor c = ToQColor(color);
    QStringList tip;
    tip << trSlotLine("Slot %1: %2").arg(n).arg(line.Name);
    if (!line.Channel.isEmpty())
        tip << trSlotLine("Game channel: %1").arg(channel);
    if (line.GameDefault)
        tip << trSlotLine("Game default (0,0,0)");
    else
        tip << trSlotLine("Color: red %1, green %2, blue %3").arg(c.red()).arg(c.green()).arg(c.blue());
    tip << trSlotLine("Contrast %1 in the game's chat window").arg(Contrast::RatioText(line.Ratio));
    if (line.HardToRead)
        tip << trSlotLine("Hard to read (below %1): Tools > Make Readable fixes it.")
                   .arg(Contrast::RatioText(Contrast::MarkBelow));
    if (line.LookAlike)
        tip << looksLike << trSlotLine("Tools > Make Distinct tells them apart.");
    line.ToolTip = tip.join(u'\n');
    return line;
}

// Ink is white on a dark background and black otherwise, then mixed per channel in whole numbers:
// on black, (255 * 3 + 0) / 4 gives 191, a light gray; on white, (0 * 3 + 255) / 4 gives 63, a
// dark gray.
QColor MutedTextColor(TColor backColor)
{
    const QColor ink = Contrast::IsDark(backColor) ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor back = ToQColor(backColor);
    // A quarter of the way from the ink to the background: quieter than the name, still clear.
    auto mix = [](int a, int b) { return (a * 3 + b) / 4; };
    return QColor(mix(ink.red(), back.red()), mix(ink.green(), back.green()), mix(ink.blue(), back.blue()));
}
