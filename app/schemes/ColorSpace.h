// SPDX-License-Identifier: MIT
#pragma once
// The color space the schemes are made in: CIELAB (D65) with CIEDE2000 distances
// (ColorDifference), the space and measure of the readability marks, so that a distance the
// designer reaches is the distance the marks and the verdict find. Hue regions are angles of
// CIELAB's LCh. Here the colors as every vision sees them, and the grid of colors designs are
// chosen from.

#include "ColorDifference.h"
#include "ColorVision.h"
#include "ORVColor.h"

#include <QList>

#include <array>

namespace Schemes {

using ColorDifference::Closer;
using ColorDifference::DeltaE2000;
using ColorDifference::Hue;
using ColorDifference::TLabC;

// A color as every vision sees it, with its relative luminance.
struct TSwatch {
    TColor Color = 0;
    double Luminance = 0;
    std::array<TLabC, ColorVision::Count> Seen{}; // Seen[ColorVision::Index(vision)]
    double Hue = 0;                               // Hue(Seen[0])

    const TLabC &As(TColorVision vision) const { return Seen[size_t(ColorVision::Index(vision))]; }
};

TSwatch Swatch(TColor color);
// The colors designs are chosen from: an even grid of sRGB (every channel in steps of 15), made
// once.
const QList<TSwatch> &Grid();

// The CIELAB lightnesses whose greys reach ratio against reference: from the darkest such grey
// up to white on a dark reference, from black up to the lightest such grey on a light one.
struct TLightnessRange {
    double Low = 0, High = 100;
};
TLightnessRange ReadableLightness(TColor reference, double ratio);

} // namespace Schemes
