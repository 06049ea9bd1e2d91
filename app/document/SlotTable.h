// SPDX-License-Identifier: MIT
#pragma once
// The colour slot table of the open document. Entry 0 is a placeholder so that entry n is
// slot n; while no document is open the table is empty and SlotCount() is 0. The open document
// (TSlotDocument) owns the table and is the only code that changes it.

#include "ORVColor.h"

#include <QList>
#include <QString>

class TSlotTable {
public:
    struct TEntry {
        QString Text; // description, the character with code 1, example
        TColor Color = 0;
    };

    // Rebuilds the table for count slots with the given texts (texts[i] is slot i + 1's
    // description/example pair); every colour starts as 0.
    void Rebuild(int count, const QList<QPair<QString, QString>> &texts);
    void Clear();

    // Follows the entries: Rebuild and Clear are the only ways it changes.
    int SlotCount() const { return FSlots.isEmpty() ? 0 : int(FSlots.size()) - 1; }
    QList<TEntry> FSlots;

    TColor SlotColor(int n) const;
    void SetSlotColor(int n, TColor color);
    QString SlotDescription(int n) const;
    QString SlotExample(int n) const;
    void SetSlotTexts(int n, const QString &description, const QString &example);
    // Packs the channels (each clamped to 0..255) into a colour with a zero high byte.
    void SetSlotRGB(int n, int red, int green, int blue);
};
