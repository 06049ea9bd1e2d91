// SPDX-License-Identifier: MIT
// The document's readable and distinct colours: Make Readable, Make All Marked Readable and
// Make Distinct, each one undo step. The colours are judged as the slot model shows them: in
// the game's chat window the player reads them on, with the colour vision it simulates.

#include "ColorDocument.h"

#include "Contrast.h"

namespace {

// The nearest readable colour of each of the slots that is hard to read on back.
QList<QPair<int, TColor>> readableColors(const TSlotDocument &document, const QList<int> &slotNumbers,
                                         TColor back)
{
    QList<QPair<int, TColor>> colors;
    for (int n : slotNumbers) {
        if (!document.HasSlot(n))
            continue;
        // The game's default is never marked, so never changed: only the player changes it.
        const TColor color = document.SlotColor(n);
        if (Contrast::HardToRead(color, back))
            colors.append({n, Contrast::NearestReadable(color, back)});
    }
    return colors;
}

} // namespace

// Each step is named as its command is.
bool TColorDocument::MakeReadable(const QList<int> &slotNumbers)
{
    return ChangeSlotColors(readableColors(FSlots, slotNumbers, FSlots.Model().ReadingBack()),
                            TColorDocument::tr("Make Readable"));
}

bool TColorDocument::MakeAllReadable()
{
    return ChangeSlotColors(
        readableColors(FSlots, FSlots.Model().HardToReadSlots(), FSlots.Model().ReadingBack()),
        TColorDocument::tr("Make All Marked Readable"));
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
