// SPDX-License-Identifier: MIT
#pragma once
// The color space the schemes are made in: CIELAB (D65) with CIEDE2000 distances, the space and
// measure of the readability marks, so that a distance the designer reaches is the distance the
// marks and the verdict find. Hue regions are angles of CIELAB's LCh. Here the same conversion
// as ColorVision::ToLab and the same formula as ColorVision::DeltaE2000, made quick enough for
// the designer's hundreds of thousands of comparisons, and the grid of colors it chooses from.

#include "ColorVision.h"
#include "ORVColor.h"

#include <QList>

#include <array>

namespace Schemes {

// A CIELAB color with its chroma.
struct TLabC {
    double L = 0, A = 0, B = 0, C = 0;
};

TLabC Lab(TColor color);
// CIELAB hue angle in degrees, 0 to 360.
double Hue(const TLabC &lab);
// CIEDE2000 (kL = kC = kH = 1).
double DeltaE(const TLabC &a, const TLabC &b);
// Whether DeltaE(a, b) < limit; most pairs are decided by bounds without the whole formula.
bool Closer(const TLabC &a, const TLabC &b, double limit);

// A color as every vision sees it, with its relative luminance.
struct TSwatch {
    TColor Color = 0;
    double Luminance = 0;
    std::array<TLabC, ColorVision::Count> Seen{}; // Seen[ColorVision::Index(vision)]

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
