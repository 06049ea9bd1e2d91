// SPDX-License-Identifier: MIT
#include "ColorSpace.h"

#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace Schemes {

// Simulates the color once for every vision, so that later comparisons only read Seen. Index 0 is
// Normal, which Simulate returns unchanged, so Hue is that of the color itself.
TSwatch Swatch(TColor color)
{
    TSwatch s;
    s.Color = color;
    s.Luminance = Contrast::RelativeLuminance(color);
    for (int v = 0; v < ColorVision::Count; ++v) {
        const TColorVision vision = ColorVision::FromIndex(v);
        s.Seen[size_t(v)] = ColorDifference::ToLabC(ColorVision::Simulate(color, vision));
    }
    s.Hue = Hue(s.Seen[0]);
    return s;
}

const QList<TSwatch> &Grid()
{
    static const QList<TSwatch> grid = [] {
        QList<TSwatch> g;
        g.reserve(18 * 18 * 18);
        // 255 is 17 steps of 15, so both ends are included: 18 values a channel, 5832 colors,
        // black among them.
        for (int b = 0; b <= 255; b += 15)
            for (int gr = 0; gr <= 255; gr += 15)
                for (int r = 0; r <= 255; r += 15)
                    g.append(Swatch(RGBColor(r, gr, b)));
        return g;
    }();
    return grid;
}

TLightnessRange ReadableLightness(TColor reference, double ratio)
{
    // Solves the contrast ratio for the luminance. For 4.5 on black: 4.5 * 0.05 - 0.05 = 0.175, a
    // lightness of about 49.
    const double yRef = Contrast::RelativeLuminance(reference);
    auto lightness = [](double y) { return ColorDifference::Lightness(std::clamp(y, 0.0, 1.0)); };
    if (Contrast::IsDark(reference))
        return {std::min(100.0, lightness(ratio * (yRef + 0.05) - 0.05)), 100.0};
    return {0.0, std::max(0.0, lightness((yRef + 0.05) / ratio - 0.05))};
}

} // namespace Schemes
