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
    int N = 0;
    TColor Before = 0;
    TColor After = 0;
};

class TSlotColorsCommand : public QUndoCommand {
public:
    // changes holds only slots whose colour really changes; changed runs after every redo and
    // undo with the numbers of those slots (the views repaint their rows then).
    TSlotColorsCommand(TSlotTable &table, QList<TSlotColorChange> changes, const QString &text,
                       std::function<void(const QList<int> &)> changed);

    void redo() override;
    void undo() override;

private:
    void Apply(bool forward);

    TSlotTable &FTable;
    QList<TSlotColorChange> FChanges;
    std::function<void(const QList<int> &)> FChanged;
};
