// SPDX-License-Identifier: MIT
#include "SlotTable.h"

namespace {

// Divides the description from the example inside the one stored string. The first occurrence
// counts, so a description must not contain this character itself.
constexpr QChar kSeparator(1);

QString joinTexts(const QString &description, const QString &example)
{
    return description + kSeparator + example;
}

} // namespace

void TSlotTable::Rebuild(int count, const QList<QPair<QString, QString>> &texts)
{
    FSlots.clear();
    FSlots.reserve(count + 1);
    FSlots.append(TEntry{});
    for (int n = 1; n <= count; ++n) {
        // texts must hold at least count pairs, since at() requires an index that exists.
        const auto &t = texts.at(n - 1);
        FSlots.append(TEntry{joinTexts(t.first, t.second), 0});
    }
}

void TSlotTable::Clear()
{
    FSlots.clear();
}

TColor TSlotTable::SlotColor(int n) const
{
    return FSlots.at(n).Color;
}

void TSlotTable::SetSlotColor(int n, TColor color)
{
    FSlots[n].Color = color;
}

QString TSlotTable::SlotDescription(int n) const
{
    const QString &text = FSlots.at(n).Text;
    const qsizetype at = text.indexOf(kSeparator);
    // A text without the separator is all description, and SlotExample then returns an empty
    // string.
    return at < 0 ? text : text.left(at);
}

QString TSlotTable::SlotExample(int n) const
{
    const QString &text = FSlots.at(n).Text;
    const qsizetype at = text.indexOf(kSeparator);
    // For "Guild", the separator and "Hello", the separator is at 5 and the example starts at 6.
    return at < 0 ? QString() : text.mid(at + 1);
}

void TSlotTable::SetSlotTexts(int n, const QString &description, const QString &example)
{
    FSlots[n].Text = joinTexts(description, example);
}

void TSlotTable::SetSlotRGB(int n, int red, int green, int blue)
{
    FSlots[n].Color = RGBColor(red, green, blue);
}
