// SPDX-License-Identifier: MIT
#pragma once
// How the game reads a colour of [TextColors]. 0,0,0 is not black text: it tells the game to use
// its own default colour for that channel, which its chat window draws in white. Real players
// leave Say and Text at 0,0,0. Wherever the game's chat window is the reference (the chat view,
// the marks, the fixes, the designer), a stored colour is judged by GameColor::InChatWindow, a
// game-default slot is never marked, never counted as a look-alike and never changed by a fix:
// only the player's own choice changes it.

#include "ORVColor.h"

namespace GameColor {

// The value that stands for "the game's default colour for this channel".
constexpr TColor Default = 0x00000000;
// The darkest colour the game draws as it is (black text, where a player really wants it).
constexpr TColor DarkestOwn = 0x00010101;

constexpr bool IsDefault(TColor stored)
{
    return (stored & 0x00FFFFFF) == Default;
}

// The colour the game's chat window draws a stored colour in: white for the game's default.
constexpr TColor InChatWindow(TColor stored)
{
    return IsDefault(stored) ? TColor(0x00FFFFFF) : stored;
}

// What a computed colour (a fix, a designed scheme) is stored as: never 0,0,0, which would hand
// the slot back to the game's default.
constexpr TColor AsComputed(TColor color)
{
    return IsDefault(color) ? DarkestOwn : color;
}

} // namespace GameColor
