// SPDX-License-Identifier: MIT
#include "ColorCommands.h"

#include "SlotDocument.h"

TSlotColorsCommand::TSlotColorsCommand(TSlotDocument &slotDocument, QList<TSlotColorChange> changes,
                                       const QString &text)
    : QUndoCommand(text)
    , FSlots(slotDocument)
    , FChanges(std::move(changes))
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
    // document leaves out a slot it no longer has, which keeps a stale step harmless.
    QList<QPair<int, TColor>> colors;
    colors.reserve(FChanges.size());
    for (const TSlotColorChange &change : std::as_const(FChanges))
        colors.append({change.N, forward ? change.After : change.Before});
    FSlots.SetColors(colors);
}
