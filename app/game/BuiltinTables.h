// SPDX-License-Identifier: MIT
#pragma once
// The built-in tables of the colour slots: texts and the game's default colours for slots 1 to
// 34, with a fixed fallback for every other number.

#include "ORVColor.h"

#include <QString>

QString DefaultSlotDescription(int n);
QString DefaultSlotExample(int n);
TColor DefaultSlotColor(int n);
// The second preset palette ("Tarv's Picks").
TColor PicksSlotColor(int n);

constexpr int kBuiltinSlotCount = 34;
