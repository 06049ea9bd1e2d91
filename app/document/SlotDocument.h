// SPDX-License-Identifier: MIT
#pragma once
// The slots of the open document: the slot table and the slot model every view shows. Every
// change of the table goes through here (a new file's slots, colour steps and their undo, the
// colours the live colour dialog shows, a slot's texts); each one tells the model which rows
// changed and then emits its own signal, so the views follow whoever made the change.

#include "ORVColor.h"
#include "SlotModel.h"
#include "SlotTable.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class TSlotDocument : public QObject {
    Q_OBJECT
public:
    explicit TSlotDocument(QObject *parent = nullptr);

    const TSlotTable &Table() const { return FTable; }
    // The slots as every view shows them.
    TSlotModel &Model() { return FModel; }
    const TSlotModel &Model() const { return FModel; }

    int SlotCount() const { return FTable.SlotCount(); }
    bool HasSlot(int n) const { return n >= 1 && n <= FTable.SlotCount(); }
    // Slot n's values; 0 and empty texts outside 1..SlotCount().
    TColor SlotColor(int n) const;
    QString SlotDescription(int n) const;
    QString SlotExample(int n) const;

    // A file's slots: slot n gets colors[n - 1] and texts[n - 1] (description, example); there
    // are as many slots as colours. Ends a preview; the model starts over (Reset).
    void Load(const QList<TColor> &colors, const QList<QPair<QString, QString>> &texts);
    // No document: the table is emptied (Reset).
    void Clear();

    // Stores the colours (slot, colour); slots outside the table, repeated ones after their first
    // and colours a slot already has are left out. Returns the slots that changed, which the
    // model repaints and ColorsChanged names. Undo steps call it; it records nothing itself.
    QList<int> SetColors(const QList<QPair<int, TColor>> &colors);
    // Stores slot n's description and example (TextsChanged).
    void SetTexts(int n, const QString &description, const QString &example);

    // The colour dialog's offer, shown while it is open: the slots take the colours as
    // SetColors does, and the colours they had before the first offer are kept until EndPreview
    // puts them back. Not a step of the history and no change of the file.
    void PreviewColors(const QList<QPair<int, TColor>> &colors);
    void EndPreview();
    bool Previewing() const { return !FBeforePreview.isEmpty(); }

signals:
    // The table was filled from a file or emptied.
    void Reset();
    // The colours of these slots changed (a step, its undo or redo, a preview, a file's change).
    void ColorsChanged(const QList<int> &slotNumbers);
    // The description or example of slot n changed.
    void TextsChanged(int n);

private:
    TSlotTable FTable;
    TSlotModel FModel{FTable};
    // The colours the previewed slots had, in the order they were first previewed.
    QList<QPair<int, TColor>> FBeforePreview;
};
