// SPDX-License-Identifier: MIT
#pragma once
// Make Distinct: the fewest slot changes that leave no look-alike pair for one color vision,
// each change large enough for that player to see. Slot lists are QList<TColor> with entry i
// for slot i + 1.
//
// Promises: only slots of a look-alike pair among the slots worked on change, as few as it can
// (a slot in several pairs is changed first); each changed slot moves at least MinVisibleChange
// (CIEDE2000) as the vision sees it, and ends at least Contrast::Readable in the chat window,
// keeps its hue (CIELAB hue within HueKept degrees) where the vision allows, and takes a color
// no other slot has; a pair it separates ends at least ColorVision::DistinctNormal apart as the
// vision sees it where such a color exists, ColorVision::TooCloseSimulated at the least. Slots
// at the game's default (0,0,0) are never changed and never pair. Pairs it cannot separate are
// named; nothing is merged.

#include "ColorVision.h"
#include "Contrast.h"
#include "ORVColor.h"

#include <QList>
#include <QPair>

namespace Schemes {

constexpr double MinVisibleChange = ColorVision::TooCloseSimulated;
constexpr double HueKept = 30.0;

struct TRepairRequest {
    QList<TColor> Colors; // entry i for slot i + 1
    // The slots to work on; empty: every slot in a look-alike pair.
    QList<int> Slots;
    TColorVision Vision = TColorVision::Deuteranopia;
    TColor Reference = TChatWindowBack().Reference();
    // Only pairs of slots of different channel families are separated (for a vision that
    // cannot separate every pair, such as achromatopsia).
    bool FamiliesOnly = false;
};

struct TSlotChange {
    int Slot = 0;
    TColor From = 0;
    TColor To = 0;
};

struct TRepair {
    QList<TSlotChange> Changes;            // in slot order
    QList<QPair<int, int>> Unseparated;    // look-alike pairs left, first < second, in order
    int PairsBefore = 0;                   // look-alike pairs it set out to separate
    // Whether every pair it set out to separate is separated. When not, the window says so
    // before changing anything and offers FamiliesOnly.
    bool SeparatesAll() const { return Unseparated.isEmpty(); }
};

TRepair MakeDistinct(const TRepairRequest &request);

} // namespace Schemes
