// SPDX-License-Identifier: MIT
#pragma once
// How the slot list draws one line of the slot model: from the left the hard-to-read mark (and
// the look-alike mark under a simulated colour vision), the slot number, the name in the slot's
// own colour and the game channel's name. A selected line keeps its colours: the selection is a
// tinted band with an outline behind the text, in the highlight colour while the list has the
// focus and in the inactive one otherwise. Painting reads the model and changes nothing.

#include "ColorVision.h"
#include "ORVColor.h"

#include <QStyledItemDelegate>

class TSlotListBox;

class TSlotDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TSlotDelegate(TSlotListBox *list);

    // The colour vision every colour is shown through; the look-alike column shows with any
    // vision but the normal one.
    TColorVision Vision() const { return FVision; }
    void SetVision(TColorVision vision) { FVision = vision; }
    // Black is drawn white (the list stands on the dark preview background).
    bool BlackAsWhite() const { return FBlackAsWhite; }
    void SetBlackAsWhite(bool on) { FBlackAsWhite = on; }

    // The colour a slot colour is drawn in on the list.
    TColor TextColor(TColor color) const;
    // The band behind a selected line, over the list's background back.
    static QColor SelectionBand(const QColor &highlight, TColor back);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Paints one line of the list.
    void lbxDrawItem(QPainter &Canvas, const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    TSlotListBox *FList;
    TColorVision FVision = TColorVision::Normal;
    bool FBlackAsWhite = false;
};
