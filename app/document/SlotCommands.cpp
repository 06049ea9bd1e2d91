// SPDX-License-Identifier: MIT
// The document's readable and distinct colours: Make Readable, Make All Marked Readable and
// Make Distinct, each one undo step. The colours are judged as the slot model shows them: in
// the game's chat window the player reads them on, with the colour vision it simulates.

#include "ColorDocument.h"

#include "Contrast.h"

bool TColorDocument::MakeReadable(const QList<int> &slotNumbers)
{
    const TColor back = FSlots.Model().ReadingBack();
    QList<QPair<int, TColor>> colors;
    for (int n : slotNumbers) {
        if (!FSlots.HasSlot(n))
            continue;
        // The game's default is never marked, so never changed: only the player changes it.
        const TColor color = FSlots.SlotColor(n);
        if (Contrast::HardToRead(color, back))
            colors.append({n, Contrast::NearestReadable(color, back)});
    }
    return ChangeSlotColors(colors, TColorDocument::tr("Make Readable"));
}

bool TColorDocument::MakeAllReadable()
{
    return MakeReadable(FSlots.Model().HardToReadSlots());
}

Schemes::TRepair TColorDocument::DistinctRepair(const QList<int> &slotNumbers, bool familiesOnly) const
{
    Schemes::TRepairRequest request;
    const int count = FSlots.SlotCount();
    request.Colors.reserve(count);
    for (int n = 1; n <= count; ++n)
        request.Colors.append(FSlots.SlotColor(n));
    for (int n : slotNumbers)
        if (FSlots.HasSlot(n) && !request.Slots.contains(n))
            request.Slots.append(n);
    request.Vision = FSlots.Model().Vision();
    request.Reference = FSlots.Model().ReadingBack();
    request.FamiliesOnly = familiesOnly;
    return Schemes::MakeDistinct(request);
}

bool TColorDocument::ApplyRepair(const Schemes::TRepair &repair)
{
    // A repair is made for the colours the slots had then: a slot changed since keeps its colour.
    QList<QPair<int, TColor>> colors;
    for (const Schemes::TSlotChange &change : repair.Changes)
        if (FSlots.HasSlot(change.Slot) && FSlots.SlotColor(change.Slot) == change.From)
            colors.append({change.Slot, change.To});
    return ChangeSlotColors(colors, TColorDocument::tr("Make Distinct"));
}
