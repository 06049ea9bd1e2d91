// SPDX-License-Identifier: MIT
#include "DiskColors.h"

#include <algorithm>

TDiskColorMerge MergeDiskColors(const QList<TColor> &base, const QList<TColor> &mine, const QList<TColor> &disk)
{
    TDiskColorMerge merge;
    const qsizetype count = std::min({base.size(), mine.size(), disk.size()});
    for (qsizetype i = 0; i < count; ++i) {
        const int n = int(i + 1);
        if (disk[i] == base[i])
            continue; // the file did not change this slot: the player's colour, changed or not
        if (mine[i] == base[i])
            merge.Updates.append({n, disk[i]});
        else if (mine[i] == disk[i])
            merge.Agreed.append(n);
        else
            merge.Conflicts.append({n, disk[i]});
    }
    return merge;
}
