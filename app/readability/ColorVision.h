// SPDX-License-Identifier: MIT
#pragma once
// How colours look with a colour vision deficiency, how far apart two colours are to the eye,
// and which slot colours a player with such a deficiency mistakes for each other.
//
// Simulation: protanopia, deuteranopia and tritanopia by the matrices of Machado, Oliveira and
// Fernandes (2009) at full severity, applied to linear RGB; achromatopsia by relative
// luminance (a grey of the same luminance). Distances: CIEDE2000 (Sharma, Wu and Dalal 2005)
// on CIELAB under D65. Colours are TColor values (0x00BBGGRR).

#include "ColorDifference.h"
#include "ORVColor.h"

#include <QList>
#include <QString>

#include <functional>

class QImage;

enum class TColorVision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

namespace ColorVision {

constexpr int Count = 5;
// The vision stored as number i (0 to Count - 1); any other number is Normal.
TColorVision FromIndex(int i);
int Index(TColorVision vision);
// "deuteranopia", as a sentence names it ("... with deuteranopia").
QString Name(TColorVision vision);
// The everyday name beside it: "red-green color blindness, green-blind".
QString EverydayName(TColorVision vision);

// The colour as the vision sees it.
TColor Simulate(TColor color, TColorVision vision);
// The picture as the vision sees it (alpha kept). Normal returns it unchanged.
QImage SimulateImage(const QImage &image, TColorVision vision);

// CIELAB and the CIEDE2000 colour difference (kL = kC = kH = 1), as ColorDifference has them.
using TLab = ColorDifference::TLab;
using ColorDifference::DeltaE2000;
using ColorDifference::ToLab;

// Two slot colours are look-alikes when a person with normal vision tells them apart clearly
// (DeltaE2000 at least DistinctNormal) while under the simulation they come closer than
// TooCloseSimulated. Identical colours (given on purpose) never are, nor is the game's default
// (0,0,0) with anything. Both figures were chosen
// on the real game files: the pairs found barely change for a first figure anywhere between 5
// and 10 (shades a player chose close on purpose lie below 5, clearly different colours above
// 10). For the second, 5 is where text colours that are not side by side stop being told apart;
// below it the confusions of orange with tan (240, 127, 0 against 215, 154, 66: 11.3 apart,
// 4.7 with deuteranopia) already go unmarked.
constexpr double DistinctNormal = 10.0;
constexpr double TooCloseSimulated = 5.0;

bool LookAlike(TColor a, TColor b, TColorVision vision);

// The look-alike partners of every slot 1..count (index 0 unused), in slot order.
QList<QList<int>> LookAlikes(int count, const std::function<TColor(int)> &colorOf, TColorVision vision);

} // namespace ColorVision
