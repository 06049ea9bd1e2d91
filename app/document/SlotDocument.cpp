// SPDX-License-Identifier: MIT
#include "SlotDocument.h"

#include <QSet>

#include <algorithm>
#include <utility>

// Keeps a slot table, the model that shows it and the signals in step: a change is written to
// FTable first, then FModel is told, and the signal goes out last, so a receiver already finds the
// new values. Load and Clear drop a running preview's saved colors without putting them back.
// Previews store through SetColors, so they repaint like other color changes.
TSlotDocument::TSlotDocument(QObject *parent)
    : QObject(parent)
{
    FModel.setObjectName(QStringLiteral("slotModel"));
}

TColor TSlotDocument::SlotColor(int n) const
{
    return HasSlot(n) ? FTable.SlotColor(n) : TColor(0);
}

QString TSlotDocument::SlotDescription(int n) const
{
    return HasSlot(n) ? FTable.SlotDescription(n) : QString();
}

QString TSlotDocument::SlotExample(int n) const
{
    return HasSlot(n) ? FTable.SlotExample(n) : QString();
}

void TSlotDocument::Load(const QList<TColor> &colors, const QList<QPair<QString, QString>> &texts)
{
    const int count = int(colors.size());
    // Fits the texts to the colors: surplus pairs are cut and absent ones become empty, so 3
    // colors with 1 text give two slots without texts.
    QList<QPair<QString, QString>> all = texts.mid(0, count);
    all.resize(count);
    FBeforePreview.clear();
    FTable.Rebuild(count, all);
    for (int n = 1; n <= count; ++n)
        FTable.SetSlotColor(n, colors.at(n - 1));
    FModel.Reset();
    emit Reset();
}

void TSlotDocument::Clear()
{
    FBeforePreview.clear();
    FTable.Clear();
    FModel.Reset();
    emit Reset();
}

QList<int> TSlotDocument::SetColors(const QList<QPair<int, TColor>> &colors)
{
    QList<int> changed;
    QSet<int> seen;
    for (const auto &[n, color] : colors) {
        if (!HasSlot(n) || seen.contains(n))
            continue;
        // Marked before the color is compared, so the first entry counts even when it changes
        // nothing: a red slot given red and then blue stays red.
        seen.insert(n);
        if (FTable.SlotColor(n) == color)
            continue;
        FTable.SetSlotColor(n, color);
        changed.append(n);
    }
    if (!changed.isEmpty()) {
        // Only the rows of the slots that changed repaint, in every view.
        FModel.ColorsChanged(changed);
        emit ColorsChanged(changed);
    }
    return changed;
}

void TSlotDocument::SetTexts(int n, const QString &description, const QString &example)
{
    if (!HasSlot(n))
        return;
    FTable.SetSlotTexts(n, description, example);
    FModel.TextsChanged(n);
    emit TextsChanged(n);
}

void TSlotDocument::PreviewColors(const QList<QPair<int, TColor>> &colors)
{
    for (const auto &[n, color] : colors) {
        if (!HasSlot(n))
            continue;
        // A later offer must not replace the saved color: after offers B and C, a slot that had A
        // still gets A back.
        const bool kept =
            std::any_of(FBeforePreview.cbegin(), FBeforePreview.cend(),
                        [n = n](const QPair<int, TColor> &before) { return before.first == n; });
        if (!kept)
            FBeforePreview.append({n, FTable.SlotColor(n)});
    }
    SetColors(colors);
}

void TSlotDocument::EndPreview()
{
    // Emptied before the colors go back, so Previewing() is already false when ColorsChanged is
    // emitted.
    const QList<QPair<int, TColor>> before = std::exchange(FBeforePreview, {});
    SetColors(before);
}
