// SPDX-License-Identifier: MIT
#pragma once
// The slots of the open document as an item model: one row per slot (row n - 1 is slot n), the
// one source that the slot list, the preview and the chat view all read. Besides the slot's own
// values (number, name, channel, colour, example) each row carries how readable its colour is in
// the game's chat window and which slots it is mistaken for under the simulated colour vision.
//
// The table and this model belong to the open document (TSlotDocument), which changes the table
// (colour steps, the live colour dialog, texts, a new file) and tells the model which slots
// changed; the model emits dataChanged for exactly those rows, plus the rows whose look-alike
// partners changed with them.

#include "ColorVision.h"
#include "ORVColor.h"
#include "SlotLine.h"

#include <QAbstractListModel>
#include <QList>

class TSlotDocument;
class TSlotTable;

class TSlotModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum TRole {
        // Qt::DisplayRole: the name the slot is shown under; Qt::ToolTipRole and
        // Qt::AccessibleTextRole: its tooltip and what assistive technology reads.
        NumberRole = Qt::UserRole + 1, // int, the slot's number
        DescriptionRole,               // QString, the user's description as stored
        ChannelRole,                   // QString, the channel's name where the name does not say it
        ColorRole,                     // uint (TColor), the colour as stored
        ExampleRole,                   // QString, the example line the preview and the chat view show
        ContrastRole,                  // double, the contrast in the game's chat window (the game's
                                       // default read as the game draws it)
        HardToReadRole,                // bool, below Contrast::MarkBelow (never the game's default)
        LookAlikesRole,                // QList<int>, the slots it is mistaken for (empty under normal vision)
        GameDefaultRole,               // bool, the colour is 0,0,0: the game's default for the channel
    };
    Q_ENUM(TRole)

    explicit TSlotModel(const TSlotTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Slot n's row (invalid outside 1..SlotCount()), and the slot of a row (0 for none).
    QModelIndex IndexOf(int n) const;
    static int SlotOf(const QModelIndex &index);
    int SlotCount() const;

    // The colour text is read on in the game's chat window; every readability verdict uses it.
    TColor ReadingBack() const { return FReadingBack; }
    void SetReadingBack(TColor color);
    // The simulated colour vision the look-alikes are found for.
    TColorVision Vision() const { return FVision; }
    void SetVision(TColorVision vision);

    // What slot n's list line shows; the tooltip only when asked for.
    TSlotLine Line(int n, TSlotLineTip tip = TSlotLineTip::With) const;
    QList<int> LookAlikesOf(int n) const;
    // The slots whose colour is marked as hard to read, in slot order.
    QList<int> HardToReadSlots() const;

private:
    // The document's notices, the only ones: the whole table was rebuilt or emptied; the colours
    // of these slots changed; the description or example of slot n changed.
    friend class TSlotDocument;
    void Reset();
    void ColorsChanged(const QList<int> &slotNumbers);
    void TextsChanged(int n);

    // Finds the look-alike partners of every slot again; returns the slots whose partners changed.
    QList<int> UpdateLookAlikes();
    void EmitRows(QList<int> slotNumbers, const QList<int> &roles);

    const TSlotTable &FTable;
    TColor FReadingBack = 0;
    TColorVision FVision = TColorVision::Normal;
    QList<QList<int>> FLookAlikes; // index n: slot n's partners; empty under normal vision
};
