// SPDX-License-Identifier: MIT
#include "BuiltinTables.h"

namespace {

// Keeps a fixed table of texts and two colours for slots 1 to 34 and answers lookups by slot
// number. The four public functions go through builtin(), which turns a one-based number into a
// row or a null pointer, and each supplies its own fallback for null. The table is constant, so
// calls may come in any order. GameChannels.cpp compares stored texts with these, so rewording an
// entry changes which stored texts still count as built-in.
struct TBuiltinSlot {
    const char *Description;
    const char *Example;
    TColor GameDefault; // 0x00BBGGRR
    // Same byte order as GameDefault, red in the lowest byte: 0x0000CE is red 206 with no green or
    // blue.
    TColor Picks;
};

// Slots 1 to 34 in order.
constexpr TBuiltinSlot kSlots[kBuiltinSlotCount] = {
    {"Say", "Tarv says, 'What a glorious day.'", 0x008000, 0xD5FFD5},
    {"Tell", "Tarv tells you, 'I found your corpse!'", 0xFF0080, 0x00FF00},
    {"Group", "Tarv says to group, 'Buff me!'", 0xF02800, 0x00FF00},
    {"Guild", "Tarv says to the guild, 'Uh, when did I join this guild?'", 0x800028, 0x00FF00},
    {"OOC", "Tarv says out of character, 'Everquest sure is addictive.'", 0x800000, 0xAAFFAA},
    {"Auction", "Tarv auctions, 'WTS bone chips, 3pp a stack.'", 0x00FF00, 0xAAFFAA},
    {"Shout", "Tarv shouts, 'Train coming through!!'", 0x0000FF, 0xAAFFAA},
    {"Emote", "Tarv bows before Wembik.", 0x000000, 0x009700},
    {"Spells", "Memorizing, casting, recovering, etc.", 0xFFFF00, 0xC08000},
    {"Damage Other", "You slash a goblin for 10 damage!", 0x00FFFF, 0x004DFF},
    {"Damaged by Other", "A goblin bashes you for 1 damage.", 0xFFFFFF, 0x0000CE},
    {"Miss Other", "You try to slash a goblin, but miss.", 0xFFFFFF, 0xEAEAFF},
    {"Dodged Other", "A goblin tried to bash you, but missed.", 0xFFFFFF, 0xEAEAFF},
    {"Broadcasts", "Some broadcasts, duels....", 0x0000FF, 0x808040},
    {"Skills", "You have gotten better at swimming (55).", 0x000000, 0x7000DF},
    {"Unknown16", "Sample text for 16", 0x000000, 0xFFFFFF},
    {"Unknown17", "Sample text for 17", 0x000000, 0xFFFFFF},
    {"Text", "Default text, stuff you type...", 0x000000, 0x000000},
    {"Unknown19", "Sample text for 19", 0xF0F000, 0xFFFFFF},
    {"Offer Price", "Merchant says, 'I will pay you absolutely nothing for that broken short sword.'",
     0xF0F000, 0x000000},
    {"Buy/Sell", "You receive 2 gold, 3 silver for selling a cracked staff.", 0x0000F0, 0x000000},
    {"Death", "You have been slain.", 0x000000, 0x0000CE},
    {"Other Death", "You have slain an elder dragon.", 0x000000, 0x224F91},
    {"Other Damage Other", "Wembik slashed a gnoll for 27 damage.", 0x000000, 0xEAF7FF},
    {"Other Miss Other", "Wembik tried to slash a gnoll, but missed.", 0x008000, 0xEAF7FF},
    {"Who", "List of everyone in the zone.", 0x000080, 0xFDEBC6},
    {"Unknown27", "Sample text for 27", 0x000000, 0xFFFFFF},
    {"Unknown28", "Sample text for 28", 0xF0F000, 0xFFFFFF},
    {"Unknown29", "Sample text for 29", 0x8C00F0, 0xFFFFFF},
    {"Loot", "You received 4 silver, 9 copper as your split.", 0x000000, 0x00FFFF},
    {"Unknown31", "Sample text for 31", 0x00FF00, 0xFFFFFF},
    {"Unknown32", "Sample text for 32", 0x0000FF, 0xFFFFFF},
    {"Unknown33", "Sample text for 33", 0x00FF00, 0xFFFFFF},
    {"Unknown34", "Sample text for 34", 0x0000FF, 0xFFFFFF},
};

// The range check comes before the subtraction: slot 1 gives kSlots[0], slot 34 gives kSlots[33],
// and 0, 35 or a negative number gives null.
const TBuiltinSlot *builtin(int n)
{
    return (n >= 1 && n <= kBuiltinSlotCount) ? &kSlots[n - 1] : nullptr;
}

} // namespace

QString DefaultSlotDescription(int n)
{
    if (const TBuiltinSlot *s = builtin(n))
        return QString::fromLatin1(s->Description);
    // Slot 40 gives "Unknown40". IsPlaceholderDescription() builds the same wording itself, so the
    // two must change together.
    return QStringLiteral("Unknown") + QString::number(n);
}

QString DefaultSlotExample(int n)
{
    if (const TBuiltinSlot *s = builtin(n))
        return QString::fromLatin1(s->Example);
    // Must stay worded like the text IsPlaceholderExample() builds, or untouched examples would
    // pass for the user's own.
    return QStringLiteral("Sample text for ") + QString::number(n);
}

TColor DefaultSlotColor(int n)
{
    const TBuiltinSlot *s = builtin(n);
    // Black is also a real entry, as in slot 16, so the result does not tell whether the slot is
    // in the table.
    return s ? s->GameDefault : clBlack;
}

TColor PicksSlotColor(int n)
{
    const TBuiltinSlot *s = builtin(n);
    // White matches what the table's "Unknown" rows hold in this palette.
    return s ? s->Picks : clWhite;
}
