// SPDX-License-Identifier: MIT
#pragma once
// The [TextColors] section of a game settings file as the game reads and writes it: the section's
// name, slot n's three channel keys (User_<n>_Red, User_<n>_Green, User_<n>_Blue), how many slots
// a section holds, and the colour the game reads for a slot. The one place that knows this
// grammar: the open document and colour set files both go through it.

#include "ORVColor.h"
#include "ProfileFile.h"

#include <QString>

namespace TextColors {

// "TextColors".
QString Section();

// A slot's three channels, in the order the game writes them.
enum class TChannel { Red, Green, Blue };
// "Red", "Green" or "Blue".
QString ChannelName(TChannel channel);
// "User_<n>_<channel>".
QString ChannelKey(int n, TChannel channel);

// The slots the section holds: one for every three keys with a value.
int SlotCount(const palinor::TProfileFile &ini);
// What the game reads as slot n's colour: each channel's number (a key that is missing or not a
// number reads as 0), clamped to 0..255.
TColor ReadColor(const palinor::TProfileFile &ini, int n);
// Writes slot n's three keys, red, green and blue, as decimal numbers.
void WriteColor(palinor::TProfileFile &ini, int n, TColor color);

} // namespace TextColors
