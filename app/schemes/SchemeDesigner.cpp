// SPDX-License-Identifier: MIT
#include "SchemeDesigner.h"

#include "ChannelFamilies.h"
#include "ColorSpace.h"
#include "GameChannels.h"
#include "GameColor.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace Schemes {

QString StyleName(TStyle style)
{
    switch (style) {
    case TStyle::Vivid:
        return QCoreApplication::translate("Schemes", "Vivid");
    case TStyle::Soft:
        return QCoreApplication::translate("Schemes", "Soft");
    case TStyle::HighContrast:
        return QCoreApplication::translate("Schemes", "High contrast");
    case TStyle::CloseToMine:
        break;
    }
    return QCoreApplication::translate("Schemes", "Close to my colors");
}

bool THueRange::Contains(double hue) const
{
    double h = hue;
    while (h < From)
        h += 360.0;
    return h <= To;
}

namespace {

// Families around the hue circle, from CIELAB hue 0 (a pinkish red) on: the combat families in
// the reds, trade in the golds, conversation in the greens, spells in the blues.
constexpr std::array<TChannelFamily, ChannelFamilies::FamilyCount> kCircle = {
    TChannelFamily::YourCombat, TChannelFamily::OthersCombat, TChannelFamily::Trade,
    TChannelFamily::Progress,   TChannelFamily::Conversation, TChannelFamily::Channels,
    TChannelFamily::Creatures,  TChannelFamily::YourSpells,   TChannelFamily::OthersSpells,
    TChannelFamily::System,
};
// Hue left empty between two families' ranges, and the least hue between two families' middles.
constexpr double kHueGap = 3.0;
constexpr double kCentreHueGap = 360.0 / ChannelFamilies::FamilyCount / 2.0;

double hueDistance(double a, double b)
{
    const double d = std::abs(a - b);
    return std::min(d, 360.0 - d);
}

double distance76(const TLabC &a, const TLabC &b)
{
    const double dl = a.L - b.L, da = a.A - b.A, db = a.B - b.B;
    return std::sqrt(dl * dl + da * da + db * db);
}

struct TStyleShape {
    double MinRatio;        // contrast to reach
    double LightFrom, LightTo; // share of the readable lightnesses, 0 = nearest the background
    double MinChroma, MaxChroma;
};

TStyleShape shapeOf(TStyle style)
{
    switch (style) {
    case TStyle::Vivid:
        return {Contrast::Readable, 0.0, 0.8, 30.0, 200.0};
    case TStyle::Soft:
        return {Contrast::Readable, 0.3, 1.0, 8.0, 40.0};
    case TStyle::HighContrast:
        return {HighContrastRatio, 0.0, 1.0, 8.0, 200.0};
    case TStyle::CloseToMine:
        break;
    }
    return {Contrast::Readable, 0.0, 0.9, 15.0, 200.0};
}

double ratioOf(double luminance, double reference)
{
    return (std::max(luminance, reference) + 0.05) / (std::min(luminance, reference) + 0.05);
}

struct TPlaced {
    int Slot;
    TChannelFamily Family;
    TSwatch Seen;
};

class TDesigner {
public:
    explicit TDesigner(const TDesignRequest &request);
    TDesign Run();

private:
    bool keptDefault(int n) const;
    bool fits(const TSwatch &s) const;
    void placeFamilies();
    int violations(const TSwatch &c, int n, int stopAt);
    TSwatch choose(int n);
    QList<TSlotPair> unseparated() const;

    const TDesignRequest &Request;
    TStyleShape Shape;
    double RefLuminance;
    TLightnessRange Lightness;
    QList<TColor> Colors;
    QList<TPlaced> Placed;
    qsizetype LastBroken = 0;
    std::array<TLabC, ChannelFamilies::FamilyCount> Centres{};
    std::array<THueRange, ChannelFamilies::FamilyCount> Hues{};
};

TDesigner::TDesigner(const TDesignRequest &request)
    : Request(request), Shape(shapeOf(request.Style)),
      RefLuminance(Contrast::RelativeLuminance(request.Reference)),
      Lightness(ReadableLightness(request.Reference, Shape.MinRatio)), Colors(request.Colors)
{
}

bool TDesigner::keptDefault(int n) const
{
    return Request.KeepGameDefaults && GameColor::IsDefault(Request.Colors.value(n - 1));
}

// Whether the color suits the style: readable enough, chroma and lightness in its bands.
bool TDesigner::fits(const TSwatch &s) const
{
    if (ratioOf(s.Luminance, RefLuminance) < Shape.MinRatio || GameColor::IsDefault(s.Color))
        return false;
    const TLabC &lab = s.Seen[0];
    const double span = Lightness.High - Lightness.Low;
    const double t = Contrast::IsDark(Request.Reference) ? (lab.L - Lightness.Low) / span
                                                         : (Lightness.High - lab.L) / span;
    return lab.C >= Shape.MinChroma && lab.C <= Shape.MaxChroma && t >= Shape.LightFrom - 1e-9
        && t <= Shape.LightTo + 1e-9;
}

// Where each family gathers: ten colors as far apart as they can be, to the normal eye and
// (counting more) as each chosen vision sees them, chosen one after another from the farthest
// (CIELAB distance, quick and enough to spread them). The families take them in hue order
// around the circle, each its hues up to halfway to its neighbors'. Gathering a family keeps
// most of its channels within ColorVision::DistinctNormal of each other, where no vision's
// look-alike rule reaches, and leaves the room between the families.
void TDesigner::placeFamilies()
{
    QList<const TSwatch *> pool;
    for (const TSwatch &s : Grid())
        if (fits(s) && s.Seen[0].C >= 15.0)
            pool.append(&s);
    if (pool.isEmpty())
        return;
    auto apart = [this](const TSwatch &a, const TSwatch &b) {
        double d = distance76(a.Seen[0], b.Seen[0]) / 2.0;
        for (TColorVision v : Request.Visions)
            d = std::min(d, distance76(a.As(v), b.As(v)));
        return d;
    };
    QList<double> nearest(pool.size(), std::numeric_limits<double>::max());
    QList<const TSwatch *> chosen;
    // The first: the most chromatic red, where the circle starts.
    qsizetype pick = 0;
    for (qsizetype i = 0; i < pool.size(); ++i)
        if (hueDistance(Hue(pool[i]->Seen[0]), 40.0) < 20.0 && pool[i]->Seen[0].C > pool[pick]->Seen[0].C)
            pick = i;
    while (chosen.size() < ChannelFamilies::FamilyCount && pick >= 0) {
        chosen.append(pool[pick]);
        const double hue = Hue(pool[pick]->Seen[0]);
        pick = -1;
        for (qsizetype i = 0; i < pool.size(); ++i) {
            if (hueDistance(Hue(pool[i]->Seen[0]), hue) < kCentreHueGap)
                nearest[i] = -1.0;
            else if (nearest[i] >= 0.0)
                nearest[i] = std::min(nearest[i], apart(*pool[i], *chosen.last()));
            if (nearest[i] >= 0.0 && (pick < 0 || nearest[i] > nearest[pick]))
                pick = i;
        }
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const TSwatch *a, const TSwatch *b) { return Hue(a->Seen[0]) < Hue(b->Seen[0]); });
    const qsizetype count = chosen.size();
    for (qsizetype k = 0; k < count; ++k) {
        const int family = ChannelFamilies::Index(kCircle[size_t(k)]);
        const double h = Hue(chosen[k]->Seen[0]);
        double before = Hue(chosen[(k + count - 1) % count]->Seen[0]);
        double after = Hue(chosen[(k + 1) % count]->Seen[0]);
        if (before >= h)
            before -= 360.0;
        if (after <= h)
            after += 360.0;
        if (count == 1)
            before = h - 180.0, after = h + 180.0;
        Centres[size_t(family)] = chosen[k]->Seen[0];
        Hues[size_t(family)] = {(before + h) / 2.0 + kHueGap / 2, (h + after) / 2.0 - kHueGap / 2};
        if (Hues[size_t(family)].From < 0.0) {
            Hues[size_t(family)].From += 360.0;
            Hues[size_t(family)].To += 360.0;
        }
    }
}

// How many placed slots the color c for slot n breaks a promise with, counting no further than
// stopAt.
int TDesigner::violations(const TSwatch &c, int n, int stopAt)
{
    const TChannelFamily family = ChannelFamilies::FamilyOf(n);
    int count = 0;
    // The slot that ruled out the last color tried is asked first: it rules out its neighbors.
    const qsizetype size = Placed.size();
    const qsizetype first = std::min(LastBroken, size - 1);
    for (qsizetype k = 0; k < size; ++k) {
        const qsizetype i = k == 0 ? first : (k <= first ? k - 1 : k);
        const TPlaced &p = Placed[i];
        if (ChannelFamilies::GoTogether(n, p.Slot))
            continue;
        const double apart = p.Family == family ? WithinFamily : BetweenFamilies;
        if (c.Color == p.Seen.Color)
            return std::numeric_limits<int>::max();
        bool broken = Closer(c.Seen[0], p.Seen.Seen[0], apart);
        if (!broken && !Closer(c.Seen[0], p.Seen.Seen[0], ColorVision::DistinctNormal))
            for (TColorVision v : Request.Visions)
                if (Closer(c.As(v), p.Seen.As(v), ColorVision::TooCloseSimulated)) {
                    broken = true;
                    break;
                }
        if (broken) {
            LastBroken = i;
            if (++count >= stopAt)
                return count;
        }
    }
    return count;
}

TSwatch TDesigner::choose(int n)
{
    const TColor own = Request.Colors.value(n - 1);
    const bool closeToOwn = Request.Style == TStyle::CloseToMine && !GameColor::IsDefault(own);
    const size_t family = size_t(ChannelFamilies::Index(ChannelFamilies::FamilyOf(n)));
    const THueRange range = Hues[family];
    const TSwatch ownSwatch = Swatch(own);
    const TLabC target = closeToOwn ? ownSwatch.Seen[0] : Centres[family];

    QList<TSwatch> extra;
    if (closeToOwn) {
        extra.append(ownSwatch);
        extra.append(Swatch(GameColor::AsComputed(Contrast::NearestReadable(own, Request.Reference, Shape.MinRatio))));
    }
    const QList<TSwatch> &grid = Grid();
    auto swatchAt = [&](qsizetype i) -> const TSwatch & { return i < extra.size() ? extra[i] : grid[i - extra.size()]; };
    QList<QPair<double, qsizetype>> ranked;
    ranked.reserve(grid.size() + extra.size());
    for (qsizetype i = 0; i < grid.size() + extra.size(); ++i) {
        const TSwatch &s = swatchAt(i);
        if (closeToOwn ? ratioOf(s.Luminance, RefLuminance) < Shape.MinRatio || GameColor::IsDefault(s.Color)
                       : !fits(s) || !range.Contains(Hue(s.Seen[0])))
            continue;
        const TLabC &lab = s.Seen[0];
        const double dl = lab.L - target.L, da = lab.A - target.A, db = lab.B - target.B;
        ranked.append({dl * dl + da * da + db * db, i});
    }
    // Nearest first, sorted a chunk at a time: the first few usually hold the answer.
    constexpr qsizetype chunk = 48;
    // Where none of the nearest keeps every promise, the one that breaks the fewest.
    constexpr qsizetype fallbackAfter = 8 * chunk;
    int fewest = std::numeric_limits<int>::max();
    qsizetype best = -1;
    for (qsizetype from = 0; from < ranked.size(); from += chunk) {
        const auto first = ranked.begin() + from;
        const auto last = ranked.begin() + std::min(ranked.size(), from + chunk);
        std::nth_element(first, last - 1, ranked.end());
        std::sort(first, last);
        for (auto it = first; it != last; ++it) {
            const int broken = violations(swatchAt(it->second), n, fewest);
            if (broken == 0)
                return swatchAt(it->second);
            if (broken < fewest) {
                fewest = broken;
                best = it->second;
            }
        }
        if (from + chunk >= fallbackAfter && best >= 0)
            break;
    }
    return best >= 0 ? swatchAt(best) : ownSwatch;
}

QList<TSlotPair> TDesigner::unseparated() const
{
    QList<TSlotPair> pairs;
    QList<TSwatch> seen;
    for (TColor c : Colors)
        seen.append(Swatch(GameColor::InChatWindow(c)));
    const int count = int(Colors.size());
    auto left = [&](int n) { return keptDefault(n) || (Request.Locked.contains(n) && GameColor::IsDefault(Colors[n - 1])); };
    for (int a = 1; a <= count; ++a) {
        if (left(a))
            continue;
        for (int b = a + 1; b <= count; ++b) {
            if (left(b) || ChannelFamilies::GoTogether(a, b)
                || (Request.Locked.contains(a) && Request.Locked.contains(b) && Colors[a - 1] == Colors[b - 1]))
                continue;
            const TSwatch &sa = seen[a - 1], &sb = seen[b - 1];
            const bool same = ChannelFamilies::FamilyOf(a) == ChannelFamilies::FamilyOf(b);
            if (Closer(sa.Seen[0], sb.Seen[0], same ? WithinFamily : BetweenFamilies)) {
                pairs.append({a, b, TColorVision::Normal});
                continue;
            }
            if (sa.Color == sb.Color || Closer(sa.Seen[0], sb.Seen[0], ColorVision::DistinctNormal))
                continue;
            for (TColorVision v : Request.Visions)
                if (Closer(sa.As(v), sb.As(v), ColorVision::TooCloseSimulated))
                    pairs.append({a, b, v});
        }
    }
    return pairs;
}

TDesign TDesigner::Run()
{
    const int count = int(Colors.size());
    placeFamilies();
    // Locked slots first: the others are designed around them.
    for (int n = 1; n <= count; ++n)
        if (Request.Locked.contains(n) && !GameColor::IsDefault(Colors[n - 1]))
            Placed.append({n, ChannelFamilies::FamilyOf(n), Swatch(Colors[n - 1])});
    for (int n = 1; n <= count; ++n) {
        if (Request.Locked.contains(n) || keptDefault(n))
            continue;
        const int channel = ChannelFamilies::EchoOf(n);
        if (channel >= 1 && channel <= count && !GameColor::IsDefault(Colors[channel - 1])
            && (channel < n || Request.Locked.contains(channel) || keptDefault(channel))) {
            Colors[n - 1] = Colors[channel - 1];
            continue;
        }
        const TSwatch chosen = choose(n);
        Colors[n - 1] = GameColor::AsComputed(chosen.Color);
        Placed.append({n, ChannelFamilies::FamilyOf(n), chosen});
    }
    return {Colors, unseparated(), QList<THueRange>(Hues.begin(), Hues.end())};
}

} // namespace

TDesign Design(const TDesignRequest &request)
{
    return TDesigner(request).Run();
}

} // namespace Schemes
