// SPDX-License-Identifier: MIT
#pragma once
// The family of every chat channel (what kind of message it colors) and how channels relate:
// an echo repeats what the player sends on another channel, a pair is the yours/others'
// counterpart of another channel. Data in the program's resources (game-chat-families.tsv),
// read once on first use, for slots 1 to GameChannels::ChannelCount().

#include <QList>
#include <QString>

enum class TChannelFamily {
    Conversation,
    Channels,
    YourCombat,
    OthersCombat,
    YourSpells,
    OthersSpells,
    Creatures,
    Trade,
    Progress,
    System,
};

namespace ChannelFamilies {

constexpr int FamilyCount = 10;
// The family stored as number i (0 to FamilyCount - 1).
TChannelFamily FromIndex(int i);
int Index(TChannelFamily family);
// "conversation" in the data; Name() is the display name in the user's language.
QString Id(TChannelFamily family);
QString Name(TChannelFamily family);

// Whether slot n has a family in the data (every slot of the game's channels does).
bool HasFamily(int n);
// Slot n's family; System for a slot the data does not know.
TChannelFamily FamilyOf(int n);
// The channel whose echo slot n is, or 0.
int EchoOf(int n);
// The echoes of channel n, in slot order.
QList<int> EchoesOf(int n);
// The yours/others' counterparts of slot n, in slot order.
QList<int> PairsOf(int n);
// Whether the data says slots a and b go together (one is the other's echo, or both echo the
// same channel): the only slots that may share a color.
bool GoTogether(int a, int b);

} // namespace ChannelFamilies
