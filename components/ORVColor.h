// SPDX-License-Identifier: MIT
#pragma once
// Colour values as the library stores them: 0x00BBGGRR (red in the low byte). A value with the
// top bit set names a system colour (0x80000000 plus an index) and is resolved against a
// palette whenever its channels are needed: the application's, or for painting the widget's
// own, so that style sheets and dark palettes reach the controls.

#include <QColor>
#include <QPalette>
#include <QString>

#include <cstdint>
#include <optional>

using TColor = std::uint32_t;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

constexpr TColor clSystemColor = 0x80000000;
constexpr TColor clScrollBar = clSystemColor + 0;
constexpr TColor clBackground = clSystemColor + 1;
constexpr TColor clActiveCaption = clSystemColor + 2;
constexpr TColor clInactiveCaption = clSystemColor + 3;
constexpr TColor clMenu = clSystemColor + 4;
constexpr TColor clWindow = clSystemColor + 5;
constexpr TColor clWindowFrame = clSystemColor + 6;
constexpr TColor clMenuText = clSystemColor + 7;
constexpr TColor clWindowText = clSystemColor + 8;
constexpr TColor clCaptionText = clSystemColor + 9;
constexpr TColor clActiveBorder = clSystemColor + 10;
constexpr TColor clInactiveBorder = clSystemColor + 11;
constexpr TColor clAppWorkSpace = clSystemColor + 12;
constexpr TColor clHighlight = clSystemColor + 13;
constexpr TColor clHighlightText = clSystemColor + 14;
constexpr TColor clBtnFace = clSystemColor + 15;
constexpr TColor clBtnShadow = clSystemColor + 16;
constexpr TColor clGrayText = clSystemColor + 17;
constexpr TColor clBtnText = clSystemColor + 18;
constexpr TColor clInactiveCaptionText = clSystemColor + 19;
constexpr TColor clBtnHighlight = clSystemColor + 20;
constexpr TColor cl3DDkShadow = clSystemColor + 21;
constexpr TColor cl3DLight = clSystemColor + 22;
constexpr TColor clInfoText = clSystemColor + 23;
constexpr TColor clInfoBk = clSystemColor + 24;
constexpr TColor clHotLight = clSystemColor + 26;
constexpr TColor clGradientActiveCaption = clSystemColor + 27;
constexpr TColor clGradientInactiveCaption = clSystemColor + 28;
constexpr TColor clMenuHighlight = clSystemColor + 29;
constexpr TColor clMenuBar = clSystemColor + 30;

// Resolves a system colour to its current RGB value (0x00BBGGRR); any other value is returned
// as it is. clNone and clDefault are returned unchanged.
TColor ColorToRGB(TColor color);
// The same against the given palette (a widget's own palette when it paints).
TColor ColorToRGB(TColor color, const QPalette &palette);

// Converts between TColor and QColor. A system colour is resolved first (against the
// application palette, or the given one); clNone gives an invalid QColor.
QColor ToQColor(TColor color);
QColor ToQColor(TColor color, const QPalette &palette);
TColor FromQColor(const QColor &color);

// Packs three channels into 0x00BBGGRR; each channel is clamped to 0..255 first.
TColor RGBColor(int red, int green, int blue);

// The colour named by an identifier such as "clWindow" or "clRed" (letter case ignored), or
// nothing when the text names no colour.
std::optional<TColor> IdentToColor(const QString &ident);
// The identifier of a named colour, or nothing.
std::optional<QString> ColorToIdent(TColor color);
// A colour identifier, or an integer in decimal or hexadecimal after "$" or "0x" (optional
// sign; hexadecimal up to 32 bits, so "$80000005" is clWindow). Surrounding blanks are ignored.
// Anything else throws palinor::Exception "'<text>' is not a valid integer value".
TColor StringToColor(const QString &text);
// The identifier of a named colour, otherwise "$" and eight hexadecimal digits.
QString ColorToString(TColor color);
