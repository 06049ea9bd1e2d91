// SPDX-License-Identifier: MIT
#include "Repair.h"

#include "ChannelFamilies.h"
#include "ColorSpace.h"
#include "GameColor.h"

#include <QColor>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Schemes {

namespace {

// Whether to still passes for the same hue as from. Below a chroma of 10 the hue angle says
// little, so a grey need only stay under 15, while a colored original must not turn grey.
bool hueKept(const TLabC &from, const TLabC &to)
{
    constexpr double grey = 10.0;
    if (from.C < grey)
        return to.C < 1.5 * grey;
    if (to.C < grey)
        return false;
    // Angles wrap at 360: hues 350 and 10 differ by 340, which counts as 20.
    const double d = std::abs(Hue(from) - Hue(to));
    return std::min(d, 360.0 - d) <= HueKept;
}

// Run collects the look-alike pairs, then recolors one unit of slots at a time. Each recolor works
// on the colors left by the earlier ones, so the order of the picks affects the result.
class TRepairer {
public:
    explicit TRepairer(const TRepairRequest &request);
    TRepair Run();

private:
    bool counts(int a, int b) const;
    bool pairedNow(int a, int b) const;
    QList<int> unitOf(int n) const;
    bool recolor(const QList<int> &unit);

    // Held by reference: the request must outlive the repairer. Its Colors stay the originals that
    // Run compares with at the end.
    const TRepairRequest &Request;
    TColorVision Vision;
    int Count;
    double RefLuminance;
    // The working copy. It must change together with Seen: pairedNow reads this one, the distance
    // tests in recolor read the other.
    QList<TColor> Colors;
    QList<TSwatch> Seen; // Seen[n - 1]: slot n's current color
    // The slots that may be changed.
    QSet<int> Work;
    QList<QPair<int, int>> Pairs; // to separate
};

TRepairer::TRepairer(const TRepairRequest &request)
    : Request(request), Vision(request.Vision), Count(int(request.Colors.size())),
      RefLuminance(Contrast::RelativeLuminance(request.Reference)), Colors(request.Colors)
{
    for (TColor c : Colors)
        Seen.append(Swatch(c));
}

// Whether a look-alike of slots a and b is one this repair is about.
bool TRepairer::counts(int a, int b) const
{
    if (GameColor::IsDefault(Colors[a - 1]) || GameColor::IsDefault(Colors[b - 1]))
        return false;
    return !Request.FamiliesOnly || ChannelFamilies::FamilyOf(a) != ChannelFamilies::FamilyOf(b);
}

bool TRepairer::pairedNow(int a, int b) const
{
    // Judged on the current colors, so a pair closes as soon as a change to either slot separates
    // it.
    return ColorVision::LookAlike(Colors[a - 1], Colors[b - 1], Vision);
}

// Slot n and the slots worked on that go with it and share its color (a channel and its
// echoes): they change together.
QList<int> TRepairer::unitOf(int n) const
{
    QList<int> unit{n};
    for (int m : Work)
        if (m != n && Colors[m - 1] == Colors[n - 1] && ChannelFamilies::GoTogether(n, m))
            unit.append(m);
    // The set has no fixed order; sorting makes unit.first() in recolor the lowest slot.
    std::sort(unit.begin(), unit.end());
    return unit;
}

// Gives the unit a new color; false when no color keeps the promises.
bool TRepairer::recolor(const QList<int> &unit)
{
    const int n = unit.first();
    const TColor old = Colors[n - 1];
    // A reference into Seen, which the end of recolor overwrites: it means the old color only
    // until then.
    const TSwatch &was = Seen[n - 1];
    QList<int> partners, others;
    for (int m = 1; m <= Count; ++m) {
        // Slots at the game's default put no limit on the new color.
        if (unit.contains(m) || GameColor::IsDefault(Colors[m - 1]))
            continue;
        bool partner = false;
        for (int u : unit)
            partner = partner || (counts(u, m) && pairedNow(u, m));
        (partner ? partners : others).append(m);
    }

    // Candidates: the grid and the original's own hue and saturation at every lightness.
    QList<TSwatch> candidates = Grid();
    const QColor hsl = ToQColor(old).toHsl();
    // A grey reports hue -1, which is raised to 0; its saturation is 0, so it stays grey.
    for (int l = 0; l <= 100; ++l)
        candidates.append(Swatch(FromQColor(QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(), l / 100.0f))));
    struct TRanked {
        bool Kept;
        double Distance;
        qsizetype Index;
    };
    QList<TRanked> ranked;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const TSwatch &c = candidates[i];
        const double ratio = (std::max(c.Luminance, RefLuminance) + 0.05) / (std::min(c.Luminance, RefLuminance) + 0.05);
        // Leaves out colors that are hard to read, that stand for the game's default, or whose
        // change the vision would hardly show.
        if (ratio < Contrast::Readable || GameColor::IsDefault(c.Color) || c.Color == old
            || Closer(c.As(Vision), was.As(Vision), MinVisibleChange))
            continue;
        ranked.append({hueKept(was.Seen[0], c.Seen[0]), DeltaE2000(was.Seen[0], c.Seen[0]), i});
    }
    std::sort(ranked.begin(), ranked.end(), [](const TRanked &a, const TRanked &b) {
        // Hue-keeping colors come first, then the nearest to the original under normal vision; the
        // loop below relies on this order to stop early.
        return a.Kept != b.Kept ? a.Kept : a.Distance < b.Distance;
    });

    // Best: hue kept, then the former partners 10 apart as the vision sees them, then no other
    // slot closer than 5 as it sees them; nearest to the original within each.
    int bestScore = std::numeric_limits<int>::max();
    qsizetype best = -1;
    for (const TRanked &r : ranked) {
        // The score adds 4 for a lost hue, 2 for a former partner closer than 10 and 1 for another
        // slot closer than 5. A kept hue with both other faults scores 3 and still beats a lost
        // hue with none, 4.
        const int kept = r.Kept ? 0 : 4;
        // A hue-keeping color was already found, and no later one can score below 4.
        if (kept > bestScore)
            break;
        const TSwatch &c = candidates[r.Index];
        bool ok = true;
        int score = kept;
        for (int m : partners) {
            if (Closer(c.As(Vision), Seen[m - 1].As(Vision), MinVisibleChange) || c.Color == Colors[m - 1]) {
                ok = false;
                break;
            }
            if (score < kept + 2 && Closer(c.As(Vision), Seen[m - 1].As(Vision), ColorVision::DistinctNormal))
                score = kept + 2;
        }
        for (int i = 0; ok && i < others.size(); ++i) {
            const int m = others[i];
            const TSwatch &o = Seen[m - 1];
            if (c.Color == o.Color) {
                ok = false;
            } else if (Closer(c.As(Vision), o.As(Vision), ColorVision::TooCloseSimulated)) {
                // Close as the vision sees them but clearly apart to normal vision would be a new
                // look-alike, which rules the color out. Colors close in both views, or pairs
                // within one family when FamiliesOnly is set, only cost a point.
                const bool lookAlike = !Closer(c.Seen[0], o.Seen[0], ColorVision::DistinctNormal);
                if (lookAlike && (!Request.FamiliesOnly || ChannelFamilies::FamilyOf(n) != ChannelFamilies::FamilyOf(m)))
                    ok = false;
                else
                    score |= 1;
            }
        }
        // On equal scores the earlier color stays, being the nearer one.
        if (!ok || score >= bestScore)
            continue;
        bestScore = score;
        best = r.Index;
        // Nothing later can score lower, since colors with the same hue verdict start at this
        // score.
        if (score == kept)
            break;
    }
    if (best < 0)
        return false;
    for (int u : unit) {
        Colors[u - 1] = candidates[best].Color;
        Seen[u - 1] = candidates[best];
    }
    return true;
}

TRepair TRepairer::Run()
{
    TRepair result;
    const auto partners =
        ColorVision::LookAlikes(Count, [this](int n) { return Colors[n - 1]; }, Vision);
    // No slots chosen means that all may change.
    QSet<int> chosen(Request.Slots.begin(), Request.Slots.end());
    for (int a = 1; a <= Count; ++a)
        for (int b : partners[a])
            if (b > a && counts(a, b) && (chosen.isEmpty() || chosen.contains(a) || chosen.contains(b))) {
                Pairs.append({a, b});
                // A pair with one chosen slot is still counted, but only that slot may change; its
                // partner keeps its color.
                for (int s : {a, b})
                    if (chosen.isEmpty() || chosen.contains(s))
                        Work.insert(s);
            }
    result.PairsBefore = int(Pairs.size());

    // Greedy cover: the slot in the most open pairs changes first; a slot with no color that
    // keeps the promises leaves its pairs to its partners.
    QSet<int> tried;
    for (;;) {
        int pick = 0, most = 0;
        for (int s : Work) {
            if (tried.contains(s))
                continue;
            int open = 0;
            for (const auto &[a, b] : Pairs)
                open += (a == s || b == s) && pairedNow(a, b);
            // Ties go to the higher slot number, so the pick doesn't depend on the set's order.
            // With pairs 3-5 and 3-7, slot 3 has two open and goes first, which may close both at
            // once.
            if (open > most || (open == most && open > 0 && s > pick)) {
                most = open;
                pick = s;
            }
        }
        if (pick == 0)
            break;
        const QList<int> unit = unitOf(pick);
        // Marked whether or not a color is found, so every pass uses up at least one slot and the
        // loop ends.
        for (int u : unit)
            tried.insert(u);
        recolor(unit);
    }

    for (int n = 1; n <= Count; ++n)
        if (Colors[n - 1] != Request.Colors[n - 1])
            result.Changes.append({n, Request.Colors[n - 1], Colors[n - 1]});
    // Tested again on the final colors, as a later change may have closed a pair that an earlier
    // attempt left open.
    for (const auto &[a, b] : Pairs)
        if (pairedNow(a, b))
            result.Unseparated.append({a, b});
    return result;
}

} // namespace

TRepair MakeDistinct(const TRepairRequest &request)
{
    return TRepairer(request).Run();
}

} // namespace Schemes
