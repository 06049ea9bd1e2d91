// SPDX-License-Identifier: MIT
#pragma once
// Readability of text colours: the WCAG 2.x relative luminance and contrast ratio, and the
// nearest colour of the same hue that reaches a contrast against a background.
// Colours are TColor values (0x00BBGGRR); system colours are resolved first.

#include "ORVColor.h"

namespace Contrast {

// Below this ratio a slot is marked as hard to read.
constexpr double MarkBelow = 3.0;
// What "Make readable" reaches.
constexpr double Readable = 4.5;

// Relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(TColor color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double Ratio(TColor a, TColor b);
// The ratio as the window shows it: "4.5:1", one decimal, rounded down so that a shown
// figure of 4.5 really reaches 4.5.
QString RatioText(double ratio);

// The colour with color's hue and saturation (HSL) whose lightness is nearest to color's
// and whose contrast against background reaches target; color itself when it already does.
TColor NearestReadable(TColor color, TColor background, double target = Readable);

} // namespace Contrast
