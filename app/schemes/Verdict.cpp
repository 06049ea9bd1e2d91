// SPDX-License-Identifier: MIT
#include "Verdict.h"

#include "GameChannels.h"
#include "GameColor.h"

#include <QCoreApplication>

namespace Schemes {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Schemes", text);
}

QString slotName(int n)
{
    return tr("slot %1 (%2)").arg(n).arg(GameChannels::ChannelName(n));
}

// The red byte is the lowest one, so 0x00FF8040 comes out as "64,128,255".
QString rgbText(TColor c)
{
    return QStringLiteral("%1,%2,%3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

} // namespace

bool TVerdict::Clean() const
{
    return HardToRead.isEmpty() && LookAlikeCount() == 0;
}

// A pair counts once for each vision that confuses it: slots 3 and 7 alike under two visions add
// 2.
qsizetype TVerdict::LookAlikeCount() const
{
    qsizetype count = 0;
    for (const TVisionLookAlikes &v : LookAlikes)
        count += v.Pairs.size();
    return count;
}

// Normal is left out because Judge passes over it.
QList<TColorVision> AllVisions()
{
    return {TColorVision::Protanopia, TColorVision::Deuteranopia, TColorVision::Tritanopia,
            TColorVision::Achromatopsia};
}

// Slot numbers start at 1, so slot n reads colors[n - 1]. Slots at the game's default count in
// SlotCount but get no mark of either kind.
TVerdict Judge(const QList<TColor> &colors, const QList<TColorVision> &visions, TColor reference,
               double markBelow)
{
    TVerdict verdict;
    verdict.SlotCount = int(colors.size());
    verdict.Reference = reference;
    verdict.MarkBelow = markBelow;
    for (int n = 1; n <= verdict.SlotCount; ++n) {
        const TColor c = colors[n - 1];
        if (GameColor::IsDefault(c))
            continue;
        const double ratio = Contrast::Ratio(c, reference);
        // The bound itself passes: with markBelow at 4.5, a ratio of 4.5 is not marked and 4.49
        // is.
        if (ratio < markBelow)
            verdict.HardToRead.append({n, c, ratio});
    }
    for (TColorVision vision : visions) {
        if (vision == TColorVision::Normal)
            continue;
        // An entry is appended for each vision judged, even when its Pairs stay empty, so callers
        // can't take a non-empty LookAlikes list as a sign of trouble.
        TVisionLookAlikes found{vision, {}};
        const auto partners =
            ColorVision::LookAlikes(verdict.SlotCount, [&colors](int n) { return colors[n - 1]; }, vision);
        // partners is indexed by slot number. Requiring b > a stores a pair once, lower slot
        // first, and drops its mirror image.
        for (int a = 1; a <= verdict.SlotCount; ++a)
            for (int b : partners[a])
                if (b > a && !GameColor::IsDefault(colors[a - 1]) && !GameColor::IsDefault(colors[b - 1]))
                    found.Pairs.append({a, b});
        verdict.LookAlikes.append(found);
    }
    return verdict;
}

QStringList VerdictLines(const TVerdict &verdict)
{
    QStringList lines;
    // The texts go into one arg() call together, so a percent sign and digit inside a channel name
    // are not taken for a placeholder.
    for (const THardToRead &h : verdict.HardToRead)
        lines << tr("Hard to read: %1, color %2, contrast %3 (below %4)")
                     .arg(slotName(h.Slot), rgbText(h.Color), Contrast::RatioText(h.Ratio),
                          Contrast::RatioText(verdict.MarkBelow));
    for (const TVisionLookAlikes &v : verdict.LookAlikes)
        for (const auto &[a, b] : v.Pairs)
            lines << tr("Look-alikes with %1: %2 and %3").arg(ColorVision::Name(v.Vision), slotName(a), slotName(b));
    // Choosing between two source texts keeps the English right even with no translation loaded;
    // %n is then filled from n. One slot and two pairs give "1 slot hard to read, 2 look-alike
    // pairs."
    const auto count = [](qsizetype n, const char *one, const char *many) {
        return QCoreApplication::translate("Schemes", n == 1 ? one : many, nullptr, int(n));
    };
    if (verdict.Clean())
        lines << tr("No problems found.");
    else
        lines << count(verdict.HardToRead.size(), QT_TRANSLATE_N_NOOP("Schemes", "%n slot hard to read"),
                       QT_TRANSLATE_N_NOOP("Schemes", "%n slots hard to read"))
                + QStringLiteral(", ")
                + count(verdict.LookAlikeCount(), QT_TRANSLATE_N_NOOP("Schemes", "%n look-alike pair."),
                        QT_TRANSLATE_N_NOOP("Schemes", "%n look-alike pairs."));
    return lines;
}

// Case and surrounding blanks don't matter: " Deutan " gives Deuteranopia. On an unknown or empty
// name it returns false and leaves vision as it was.
bool VisionFromName(const QString &text, TColorVision &vision)
{
    const QString t = text.trimmed().toLower();
    static const QList<QPair<QStringList, TColorVision>> names = {
        {{QStringLiteral("normal")}, TColorVision::Normal},
        {{QStringLiteral("protanopia"), QStringLiteral("protan")}, TColorVision::Protanopia},
        {{QStringLiteral("deuteranopia"), QStringLiteral("deutan")}, TColorVision::Deuteranopia},
        {{QStringLiteral("tritanopia"), QStringLiteral("tritan")}, TColorVision::Tritanopia},
        {{QStringLiteral("achromatopsia"), QStringLiteral("achromat")}, TColorVision::Achromatopsia},
    };
    for (const auto &[words, v] : names)
        if (words.contains(t)) {
            vision = v;
            return true;
        }
    return false;
}

} // namespace Schemes
