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
// Where no candidate keeps every promise, how many of the nearest are weighed for the one that
// breaks the fewest.
constexpr qsizetype kFallbackAmong = 768;
// What TDesigner::conflicts finds.
constexpr quint8 kKnown = 1, kOther = 2, kSame = 4;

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
    bool readable(const TSwatch &s) const;
    bool fits(const TSwatch &s) const;
    void placeFamilies();
    quint8 conflicts(const TSwatch &c, const TSwatch &p) const;
    int violations(const TSwatch &c, qsizetype g, int n, int stopAt);
    const QList<QPair<double, qsizetype>> &familyCandidates(size_t family);
    bool blocked(qsizetype g, TChannelFamily family) const;
    TSwatch choose(int n);
    QList<TSlotPair> unseparated() const;

    const TDesignRequest &Request;
    TStyleShape Shape;
    double RefLuminance;
    TLightnessRange Lightness;
    QList<TColor> Colors;
    QList<TPlaced> Placed;
    qsizetype LastBroken = 0;
    // The slots that go together with the slot being chosen (Together[m] for slot m).
    QList<bool> Together;
    // For each color of the grid, a placed slot (index in Placed) found to break a promise with
    // it for a slot of the same family, and for a slot of another family; -1 for none yet.
    QList<qsizetype> SameBlocker, OtherBlocker;
    // What conflicts() found for grid color g and placed slot i, at Known[g * count + i]: kKnown
    // once asked.
    QList<quint8> Known;
    // The grid's readable colors, and each family's candidates (nearest its centre first).
    QList<qsizetype> Readable;
    std::array<QList<QPair<double, qsizetype>>, ChannelFamilies::FamilyCount> Candidates{};
    std::array<bool, ChannelFamilies::FamilyCount> CandidatesMade{};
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

// Whether the color reaches the style's contrast (and is not the game's default).
bool TDesigner::readable(const TSwatch &s) const
{
    return ratioOf(s.Luminance, RefLuminance) >= Shape.MinRatio && !GameColor::IsDefault(s.Color);
}

// Whether the color suits the style: readable enough, chroma and lightness in its bands.
bool TDesigner::fits(const TSwatch &s) const
{
    if (!readable(s))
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
        if (hueDistance(pool[i]->Hue, 40.0) < 20.0 && pool[i]->Seen[0].C > pool[pick]->Seen[0].C)
            pick = i;
    while (chosen.size() < ChannelFamilies::FamilyCount && pick >= 0) {
        chosen.append(pool[pick]);
        const double hue = pool[pick]->Hue;
        pick = -1;
        for (qsizetype i = 0; i < pool.size(); ++i) {
            if (hueDistance(pool[i]->Hue, hue) < kCentreHueGap)
                nearest[i] = -1.0;
            else if (nearest[i] >= 0.0)
                nearest[i] = std::min(nearest[i], apart(*pool[i], *chosen.last()));
            if (nearest[i] >= 0.0 && (pick < 0 || nearest[i] > nearest[pick]))
                pick = i;
        }
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const TSwatch *a, const TSwatch *b) { return a->Hue < b->Hue; });
    const qsizetype count = chosen.size();
    for (qsizetype k = 0; k < count; ++k) {
        const int family = ChannelFamilies::Index(kCircle[size_t(k)]);
        const double h = chosen[k]->Hue;
        double before = chosen[(k + count - 1) % count]->Hue;
        double after = chosen[(k + 1) % count]->Hue;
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

// Which promises color c for a slot breaks with the color p of a placed slot: for a slot of
// another family (kOther), closer than BetweenFamilies to the normal eye or look-alikes for a
// chosen vision (colors at least ColorVision::DistinctNormal apart that a vision sees closer
// than TooCloseSimulated); for a slot of the same family (kSame), closer than WithinFamily or
// look-alikes.
quint8 TDesigner::conflicts(const TSwatch &c, const TSwatch &p) const
{
    static_assert(BetweenFamilies == ColorVision::DistinctNormal && WithinFamily < ColorVision::DistinctNormal);
    const double d = DeltaE2000Below(c.Seen[0], p.Seen[0], ColorVision::DistinctNormal);
    if (d < ColorVision::DistinctNormal)
        return d < WithinFamily ? kOther | kSame : kOther;
    for (TColorVision v : Request.Visions)
        if (Closer(c.As(v), p.As(v), ColorVision::TooCloseSimulated))
            return kOther | kSame;
    return 0;
}

// How many placed slots the color c (grid color g, or -1 for another) for slot n breaks a
// promise with, counting no further than stopAt.
int TDesigner::violations(const TSwatch &c, qsizetype g, int n, int stopAt)
{
    const TChannelFamily family = ChannelFamilies::FamilyOf(n);
    int count = 0;
    // The slot that ruled out the last color tried is asked first: it rules out its neighbors.
    const qsizetype size = Placed.size();
    const qsizetype first = std::min(LastBroken, size - 1);
    for (qsizetype k = 0; k < size; ++k) {
        const qsizetype i = k == 0 ? first : (k <= first ? k - 1 : k);
        const TPlaced &p = Placed[i];
        if (Together.value(p.Slot))
            continue;
        if (c.Color == p.Seen.Color) {
            LastBroken = i;
            return std::numeric_limits<int>::max();
        }
        quint8 found = 0;
        if (g >= 0) {
            quint8 &known = Known[g * Colors.size() + i];
            if (!(known & kKnown))
                known = kKnown | conflicts(c, p.Seen);
            found = known;
        } else {
            found = conflicts(c, p.Seen);
        }
        if (found & (p.Family == family ? kSame : kOther)) {
            LastBroken = i;
            if (++count >= stopAt)
                return count;
        }
    }
    return count;
}

// The family's candidates, nearest its centre first: the grid's colors that suit the style and
// lie in the family's hues (pairs of squared CIELAB distance and grid index).
const QList<QPair<double, qsizetype>> &TDesigner::familyCandidates(size_t family)
{
    QList<QPair<double, qsizetype>> &ranked = Candidates[family];
    if (CandidatesMade[family])
        return ranked;
    CandidatesMade[family] = true;
    const QList<TSwatch> &grid = Grid();
    const TLabC &target = Centres[family];
    for (qsizetype i : Readable) {
        const TSwatch &s = grid[i];
        if (!fits(s) || !Hues[family].Contains(s.Hue))
            continue;
        const double dl = s.Seen[0].L - target.L, da = s.Seen[0].A - target.A, db = s.Seen[0].B - target.B;
        ranked.append({dl * dl + da * da + db * db, i});
    }
    std::sort(ranked.begin(), ranked.end());
    return ranked;
}

TSwatch TDesigner::choose(int n)
{
    const TColor own = Request.Colors.value(n - 1);
    const bool closeToOwn = Request.Style == TStyle::CloseToMine && !GameColor::IsDefault(own);
    const size_t family = size_t(ChannelFamilies::Index(ChannelFamilies::FamilyOf(n)));
    const TSwatch ownSwatch = Swatch(own);
    for (qsizetype m = 0; m < Together.size(); ++m)
        Together[m] = ChannelFamilies::GoTogether(n, int(m));

    // Candidates nearest first: the player's own color, its nearest readable one and the
    // readable grid for Close to my colors, else the family's.
    QList<TSwatch> extra;
    QList<QPair<double, qsizetype>> ranked;
    const QList<TSwatch> &grid = Grid();
    if (closeToOwn) {
        extra.append(ownSwatch);
        extra.append(Swatch(GameColor::AsComputed(Contrast::NearestReadable(own, Request.Reference, Shape.MinRatio))));
        const TLabC &target = ownSwatch.Seen[0];
        auto add = [&](const TSwatch &s, qsizetype at) {
            const double dl = s.Seen[0].L - target.L, da = s.Seen[0].A - target.A, db = s.Seen[0].B - target.B;
            ranked.append({dl * dl + da * da + db * db, at});
        };
        ranked.reserve(Readable.size() + extra.size());
        for (qsizetype i = 0; i < extra.size(); ++i)
            if (readable(extra[i]))
                add(extra[i], i);
        for (qsizetype i : Readable)
            add(grid[i], i + extra.size());
    } else {
        ranked = familyCandidates(family);
    }
    auto swatchAt = [&](qsizetype i) -> const TSwatch & { return i < extra.size() ? extra[i] : grid[i - extra.size()]; };
    // Nearest first, sorted a chunk at a time: the first few usually hold the answer.
    const TChannelFamily ownFamily = ChannelFamilies::FamilyOf(n);
    constexpr qsizetype chunk = 48;
    for (qsizetype from = 0; from < ranked.size(); from += chunk) {
        const auto first = ranked.begin() + from;
        const auto last = ranked.begin() + std::min(ranked.size(), from + chunk);
        // Past the first chunks the rest is sorted at once.
        if (closeToOwn && from < 4 * chunk) {
            std::nth_element(first, last - 1, ranked.end());
            std::sort(first, from + chunk < 4 * chunk ? last : ranked.end());
        }
        for (auto it = first; it != last; ++it) {
            const qsizetype g = it->second - extra.size(); // in the grid, or below 0
            if (g >= 0 && blocked(g, ownFamily))
                continue;
            if (violations(swatchAt(it->second), g, n, 1) == 0)
                return swatchAt(it->second);
            if (g >= 0)
                (Placed[LastBroken].Family == ownFamily ? SameBlocker : OtherBlocker)[g] = LastBroken;
        }
    }
    // None keeps every promise: of the nearest kFallbackAmong, the one that breaks the fewest,
    // the nearest of those.
    int fewest = std::numeric_limits<int>::max();
    qsizetype best = -1;
    for (qsizetype k = 0; k < std::min(ranked.size(), kFallbackAmong) && fewest > 1; ++k) {
        const int broken = violations(swatchAt(ranked[k].second), ranked[k].second - extra.size(), n, fewest);
        if (broken < fewest) {
            fewest = broken;
            best = ranked[k].second;
        }
    }
    return best >= 0 ? swatchAt(best) : ownSwatch;
}

// Whether a placed slot found to break a promise with grid color g, for a slot of a family,
// still does for the slot being chosen. A slot of the same family breaks one under the
// stricter rule (closer than WithinFamily, or look-alikes), which breaks one for every slot.
bool TDesigner::blocked(qsizetype g, TChannelFamily family) const
{
    const qsizetype same = SameBlocker[g], other = OtherBlocker[g];
    return (same >= 0 && !Together[Placed[same].Slot])
        || (other >= 0 && Placed[other].Family != family && !Together[Placed[other].Slot]);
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
    const QList<TSwatch> &grid = Grid();
    for (qsizetype i = 0; i < grid.size(); ++i)
        if (readable(grid[i]))
            Readable.append(i);
    Together.resize(count + 1);
    SameBlocker.fill(-1, grid.size());
    OtherBlocker.fill(-1, grid.size());
    Known.fill(0, grid.size() * count);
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
