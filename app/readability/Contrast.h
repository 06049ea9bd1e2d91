// SPDX-License-Identifier: MIT
#pragma once
// Readability of text colours: the WCAG 2.x relative luminance and contrast ratio, and the
// nearest colour of the same hue that reaches a contrast against a background.
// Colours are TColor values (0x00BBGGRR); system colours are resolved first.

#include "ORVColor.h"

#include <QColor>

// The player's chat window in the game, where chat colours are read: a fill colour laid at an
// opacity over the game's scene. Every readability verdict is made against Reference().
struct TChatWindowBack {
    // The game's dark chat window at its usual opacity.
    static constexpr TColor DefaultColor = 0x000C0A0A; // red 10, green 10, blue 12
    static constexpr int DefaultOpacity = 88;          // percent
    // A typical scene behind the window: a dim, slightly blue grey.
    static constexpr TColor SceneColor = 0x004E4C4C; // red 76, green 76, blue 78

    TColor Color = DefaultColor;
    int Opacity = DefaultOpacity; // 0 (clear) to 100 (solid)

    // The opacity as an alpha value, 0 to 255.
    int Alpha() const;
    // The fill as it is drawn: Color with Alpha().
    QColor Fill() const;
    // What text is read on: the fill over the scene.
    TColor Reference() const;

    bool operator==(const TChatWindowBack &) const = default;
};

namespace Contrast {

// What "Make readable" reaches, and the one level of the marks: a slot below it is marked as
// hard to read, and a slot made readable is never marked again. 4.5:1 is what WCAG asks of body
// text; chat lines are small text read in passing.
constexpr double Readable = 4.5;
constexpr double MarkBelow = Readable;

// Relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(TColor color);
// Whether a background is dark: white text reads on it better than black. The one rule for
// choosing light or dark marks, outlines and secondary text over a colour.
bool IsDark(TColor background);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double Ratio(TColor a, TColor b);
// The ratio as the window shows it: "4.5:1", one decimal, rounded down so that a shown
// figure of 4.5 really reaches 4.5.
QString RatioText(double ratio);

// The contrast of a stored slot colour in the game's chat window, whose colour is reference:
// the game's default (0,0,0) is read as the game draws it (GameColor::InChatWindow).
double InChatWindow(TColor stored, TColor reference);
// Whether a stored slot colour is marked as hard to read there. The game's default never is.
bool HardToRead(TColor stored, TColor reference);

// The colour with color's hue and saturation (HSL) whose lightness is nearest to color's
// and whose contrast against background reaches target; color itself when it already does.
// Never 0,0,0, which the game takes as its default colour (GameColor::AsComputed).
TColor NearestReadable(TColor color, TColor background, double target = Readable);

} // namespace Contrast
