// SPDX-License-Identifier: MIT
#pragma once
// What the game client colours with each slot of [TextColors]: the channel's name and an
// example line of chat in the game's own words, for slots 1 to ChannelCount(). Both lists are
// data in the program's resources, read once on first use (not at start-up), and shown in the
// user's language (translation context "GameChannels").
//
// The Display* functions decide what the window shows for a slot: a text the user typed wins;
// a description that is still the built-in placeholder ("Unknown<n>") gives way to the
// channel's name, an example that is still "Sample text for <n>" to the channel's example; a
// text that is still the built-in one of slots 1 to 34 is shown in the user's language.

#include <QString>

namespace GameChannels {

// The highest slot number the game is known to use (134).
int ChannelCount();
// The channel's name; for a slot the game does not know, "Slot <n>".
QString ChannelName(int n);
// The channel's example line; for a slot the game does not know, an empty text.
QString ChannelExample(int n);

// Whether a slot's description / example is the built-in placeholder for that slot number.
bool IsPlaceholderDescription(int n, const QString &description);
bool IsPlaceholderExample(int n, const QString &example);

// What the list, the preview and the chat view show for slot n.
QString DisplayDescription(int n, const QString &description);
QString DisplayExample(int n, const QString &example);

} // namespace GameChannels
