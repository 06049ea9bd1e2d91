// SPDX-License-Identifier: MIT
#pragma once
// What to do when the game settings file changed on disk while it is open (the game, another
// editor or a second copy wrote it). Three colours of each slot are compared: the one the file
// held when it was last read or saved (base), the one in the editor (mine) and the one the file
// holds now (disk). A slot only the file changed takes the file's colour; a slot only the player
// changed keeps the player's; a slot both changed to different colours is a conflict, which the
// player decides.

#include "ORVColor.h"

#include <QList>

struct TDiskColorMerge {
    struct TChange {
        int N = 0;
        TColor Color = 0;
    };
    QList<TChange> Updates;   // slots the player did not touch: the file's new colour
    QList<TChange> Conflicts; // changed on both sides, differently: the file's colour
    QList<int> Agreed;        // changed on both sides to the same colour

    bool IsEmpty() const { return Updates.isEmpty() && Conflicts.isEmpty() && Agreed.isEmpty(); }
};

// Slot n is at index n - 1 of each list; slots beyond the shortest list are left alone.
TDiskColorMerge MergeDiskColors(const QList<TColor> &base, const QList<TColor> &mine, const QList<TColor> &disk);
