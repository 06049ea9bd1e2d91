// SPDX-License-Identifier: MIT
#pragma once
// The scheme designer: a color for every chat slot at once, readable in the player's chat
// window, the channel families in regions of hue of their own, and no look-alikes for the
// color visions the player asks for.
//
// The colors are chosen in CIELAB and measured with CIEDE2000 (see ColorSpace.h): every promise
// below is a CIEDE2000 figure, the measure the readability marks use, so a promise the designer
// keeps is one the marks confirm. Slot lists are QList<TColor> with entry i for slot i + 1.
//
// Promises for every designed slot (locked slots and kept game-default slots are as given):
//   readable   contrast against the reference at least Contrast::Readable (HighContrast: 7)
//   families   a family's designed colors lie in its own range of CIELAB hue, apart from the
//              other families' (CloseToMine keeps the player's hues)
//   apart      at least BetweenFamilies from every slot of another family, at least
//              WithinFamily from every slot of its own, to the normal eye
//   visions    a look-alike of no other slot (ColorVision::LookAlike) for each chosen vision;
//              a pair that cannot be helped is named in Unseparated
//   echoes     an echo takes its channel's color; no other two slots share one
// It is deterministic: the same input gives the same colors.

#include "ColorVision.h"
#include "Contrast.h"
#include "ORVColor.h"

#include <QList>
#include <QSet>
#include <QString>

namespace Schemes {

// To the normal eye, between slots of different families and of one family. Within a family 5
// is where the look-alike rule (ColorVision::TooCloseSimulated) says text colors are still told
// apart: the channels of a family read as one kind of message, and each is still told from
// the others.
constexpr double BetweenFamilies = 10.0;
constexpr double WithinFamily = 5.0;
// What HighContrast reaches (WCAG's enhanced level).
constexpr double HighContrastRatio = 7.0;

enum class TStyle { CloseToMine, Vivid, Soft, HighContrast };
constexpr int StyleCount = 4;
QString StyleName(TStyle style);

// Two slots (A < B) that a vision still mistakes for each other.
struct TSlotPair {
    int A = 0;
    int B = 0;
    TColorVision Vision = TColorVision::Normal;
    bool operator==(const TSlotPair &) const = default;
};

struct TDesignRequest {
    QList<TColor> Colors; // the player's colors, entry i for slot i + 1; 0,0,0 = game default
    TColor Reference = TChatWindowBack().Reference();
    // Besides normal vision: any of protanopia, deuteranopia and tritanopia.
    QList<TColorVision> Visions;
    QSet<int> Locked; // slot numbers that keep their colors
    TStyle Style = TStyle::CloseToMine;
    // Slots at the game's default (0,0,0) stay there and are left out of every promise.
    bool KeepGameDefaults = false;
};

// A range of CIELAB hue in degrees, From up to To (To may pass 360).
struct THueRange {
    double From = 0, To = 0;
    bool Contains(double hue) const;
};

struct TDesign {
    QList<TColor> Colors; // entry i for slot i + 1
    // Pairs left as look-alikes under a chosen vision (between locked slots, or where the
    // readable colors ran out), and pairs left closer than their distance to the normal eye
    // (Vision Normal).
    QList<TSlotPair> Unseparated;
    // The hues of each family (entry ChannelFamilies::Index(family)): where its designed slots
    // lie in every style but CloseToMine, and its game-default slots in CloseToMine too.
    QList<THueRange> FamilyHues;
};

TDesign Design(const TDesignRequest &request);

} // namespace Schemes
