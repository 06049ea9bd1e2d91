// SPDX-License-Identifier: MIT
#pragma once
// Undo steps of the document: one step changes the colours of one or more slots, and undoing
// it puts back the colours each slot had before.

#include "ORVColor.h"

#include <QList>
#include <QUndoCommand>

#include <functional>

class TSlotTable;

struct TSlotColorChange {
    int n = 0;
    TColor before = 0;
    TColor after = 0;
};

class TSlotColorsCommand : public QUndoCommand {
public:
    // changes holds only slots whose colour really changes; changed runs after every redo and
    // undo (the window repaints then).
    TSlotColorsCommand(TSlotTable &table, QList<TSlotColorChange> changes, const QString &text,
                       std::function<void()> changed);

    void redo() override;
    void undo() override;

    const QList<TSlotColorChange> &Changes() const { return FChanges; }

private:
    void apply(bool forward);

    TSlotTable &FTable;
    QList<TSlotColorChange> FChanges;
    std::function<void()> FChanged;
};
