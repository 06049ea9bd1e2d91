// SPDX-License-Identifier: MIT
#include "ColorCommands.h"

#include "SlotTable.h"

TSlotColorsCommand::TSlotColorsCommand(TSlotTable &table, QList<TSlotColorChange> changes,
                                       const QString &text,
                                       std::function<void(const QList<int> &)> changed)
    : QUndoCommand(text)
    , FTable(table)
    , FChanges(std::move(changes))
    , FChanged(std::move(changed))
{
}

void TSlotColorsCommand::redo()
{
    Apply(true);
}

void TSlotColorsCommand::undo()
{
    Apply(false);
}

void TSlotColorsCommand::Apply(bool forward)
{
    // The history is cleared whenever the table is rebuilt, so every slot is still there; the
    // check only keeps a stale step harmless.
    QList<int> changed;
    for (const TSlotColorChange &change : std::as_const(FChanges))
        if (change.N >= 1 && change.N <= FTable.FSlotCount) {
            FTable.SetSlotColor(change.N, forward ? change.After : change.Before);
            changed.append(change.N);
        }
    if (FChanged)
        FChanged(changed);
}
