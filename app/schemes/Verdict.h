// SPDX-License-Identifier: MIT
#pragma once
// The verdict on a set of chat colors, as a player sharing or choosing a scheme wants it: the
// slots hard to read in the chat window, with their contrast, and the look-alike pairs of each
// color vision. A slot at the game's default (0,0,0) is never hard to read and never a
// look-alike. Slot lists are QList<TColor> with entry i for slot i + 1.

#include "ColorVision.h"
#include "Contrast.h"
#include "ORVColor.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace Schemes {

struct THardToRead {
    int Slot = 0;
    TColor Color = 0;
    double Ratio = 0;
};

struct TVisionLookAlikes {
    TColorVision Vision = TColorVision::Normal;
    QList<QPair<int, int>> Pairs; // slot numbers, first < second, in slot order
};

struct TVerdict {
    int SlotCount = 0;
    TColor Reference = 0;
    double MarkBelow = Contrast::MarkBelow;
    QList<THardToRead> HardToRead;       // in slot order
    QList<TVisionLookAlikes> LookAlikes; // one entry per vision judged, in the order asked
    bool Clean() const;
    qsizetype LookAlikeCount() const;
};

// The visions a player can have besides normal: protanopia, deuteranopia, tritanopia and
// achromatopsia.
QList<TColorVision> AllVisions();

// Judges colors against reference for the given visions (Normal among them is skipped: normal
// vision has no look-alikes by definition). A slot is hard to read below markBelow.
TVerdict Judge(const QList<TColor> &colors, const QList<TColorVision> &visions,
               TColor reference = TChatWindowBack().Reference(), double markBelow = Contrast::MarkBelow);

// The verdict as lines of plain text for a terminal, in the user's language, the last one the
// summary ("No problems found." or the counts).
QStringList VerdictLines(const TVerdict &verdict);

// The vision named by text (English, any letter case: "deuteranopia", also "deutan"), for a
// command line; false when it names none. "normal" is Normal.
bool VisionFromName(const QString &text, TColorVision &vision);

} // namespace Schemes
