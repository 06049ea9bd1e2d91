// SPDX-License-Identifier: MIT
#pragma once
// Undo steps of the document: one step changes the colours of one or more slots, and undoing
// it puts back the colours each slot had before. Both go through the open document's slots
// (TSlotDocument::SetColors), which tell the views.

#include "ORVColor.h"

#include <QList>
#include <QUndoCommand>

class TSlotDocument;

struct TSlotColorChange {
    int N = 0;
    TColor Before = 0;
    TColor After = 0;
};

class TSlotColorsCommand : public QUndoCommand {
public:
    // changes holds only slots whose colour really changes.
    TSlotColorsCommand(TSlotDocument &slotDocument, QList<TSlotColorChange> changes, const QString &text);

    void redo() override;
    void undo() override;

private:
    void Apply(bool forward);

    TSlotDocument &FSlots;
    QList<TSlotColorChange> FChanges;
};
