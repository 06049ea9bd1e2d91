// SPDX-License-Identifier: MIT
#pragma once
// How far apart two colours are to the eye: sRGB to CIELAB under D65, and the CIEDE2000 colour
// difference (Sharma, Wu and Dalal 2005; kL = kC = kH = 1). The one form of both in the
// program: the look-alike marks, the scheme designer, Make Distinct and the verdict all measure
// with it, so a distance one of them reaches is the distance the others find.
//
// CIEDE2000 is asked hundreds of thousands of times while a scheme is designed: a colour
// compared often is kept as TLabC (its chroma worked out once), and Closer decides most pairs
// by bounds without the whole formula. Colours are TColor values (0x00BBGGRR); system colours
// are resolved first.

#include "ORVColor.h"

namespace ColorDifference {

struct TLab {
    double L = 0, A = 0, B = 0;
};

// A CIELAB colour with its chroma (the length of A, B).
struct TLabC {
    double L = 0, A = 0, B = 0, C = 0;
};

// The linear value (0 to 1) of an 8-bit sRGB channel value (IEC 61966-2-1).
double LinearChannel(int channel);

TLab ToLab(TColor color);
// CIELAB lightness (0 to 100) of a relative luminance (0 to 1).
double Lightness(double luminance);
TLabC ToLabC(TColor color);
TLabC WithChroma(const TLab &lab);

// CIELAB hue angle in degrees, 0 to 360 (0 for a grey).
double Hue(const TLabC &lab);

double DeltaE2000(const TLab &a, const TLab &b);
double DeltaE2000(const TLabC &a, const TLabC &b);
double DeltaE2000(TColor a, TColor b);

// Whether DeltaE2000(a, b) < limit; most pairs are decided by bounds without the whole formula.
bool Closer(const TLabC &a, const TLabC &b, double limit);
// DeltaE2000(a, b) where it is below limit; where the bounds show it is not, a figure of limit
// or more (not the distance), without the whole formula.
double DeltaE2000Below(const TLabC &a, const TLabC &b, double limit);

} // namespace ColorDifference
