// SPDX-License-Identifier: MIT
#pragma once
// How a slot list draws one line of the slot model: from the left the hard-to-read mark (and
// the look-alike mark under a simulated colour vision), a swatch of the slot's colour (marked as
// the game's default for 0,0,0), the slot number, the name in the slot's own colour where that
// reads on the list (else in the list's ink) and the game channel's name. A selected line keeps
// its colours: the selection is a tinted band with an outline behind the text, in the highlight
// colour while the view has the focus and in the inactive one otherwise.
//
// Everything comes from the style option and the model: the background is the option's base
// colour, focus and selection its state, the line's height follows its font. The colour vision
// and whether black is drawn white are properties of the view (option.widget), named below.
// Painting reads the model and changes nothing.

#include "ColorVision.h"
#include "ORVColor.h"

#include <QFont>
#include <QStyledItemDelegate>

class QFontMetrics;

class TSlotDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TSlotDelegate(QObject *parent = nullptr);

    // The view's properties the delegate reads: the colour vision every colour is shown
    // through (an int, ColorVision::Index; the look-alike column shows with any vision but the
    // normal one), and whether black is drawn white (a bool: on the game's chat window, which
    // draws 0,0,0 in the game's default colour, or on the dark preview background).
    static constexpr const char *VisionProperty = "VisionIndex";
    static constexpr const char *BlackAsWhiteProperty = "BlackAsWhite";

    // A slot colour as the preview and the list draw it: black drawn white where blackAsWhite (on
    // the dark preview background), then as the vision sees it.
    static TColor ShownColor(TColor color, bool blackAsWhite, TColorVision vision);

    // The height of a line for text of this font and its metrics: 16 pixels for an 11-pixel
    // font, in proportion for any other, and never less than the text's own height.
    static int RowHeight(const QFont &font, const QFontMetrics &metrics);
    // The line's layout: the size of its marks, where the number column starts and how wide it
    // is, and where the name starts, from the line's left edge.
    struct TLayout {
        int Mark = 0;   // the size of a mark and of the swatch
        int Swatch = 0;
        int Number = 0;
        int NumberWidth = 0;
        int Name = 0;
    };
    static TLayout Layout(const QFont &font, int lineHeight, bool lookAlikeColumn);
    // The width of a line that shows the name whole, with its right margin.
    static int LineWidth(const QFont &font, int lineHeight, const QString &name);
    // Below this contrast with the list's background the name is drawn in the list's ink.
    static constexpr double NameInColorFrom = 3.0;
    // A swatch of color in box; the game's default is drawn half white, half black.
    static void DrawSwatch(QPainter &painter, const QRect &box, const QColor &color, bool gameDefault);
    // The band behind a selected line, over the list's background back.
    static QColor SelectionBand(const QColor &highlight, TColor back);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Paints one line of the list.
    void lbxDrawItem(QPainter &Canvas, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};
