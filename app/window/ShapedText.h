// SPDX-License-Identifier: MIT
#pragma once
// One line of text shaped once for a painter: its width and its drawing come from the same
// shaping. QPainter::drawText and QFontMetrics each shape their text anew, which is most of the
// cost of a line of a long list; a line that is measured and then drawn is shaped once here.
//
// Draw puts the text where QPainter::drawText(rect, Qt::AlignLeft | Qt::AlignTop |
// Qt::TextSingleLine, text) puts it, pixel for pixel, clipped to the rectangle in the same way.

#include <QStringList>
#include <QTextLayout>

class QPainter;
class QRect;

class TShapedLine {
public:
    // The text in the painter's font, for the painter's device.
    TShapedLine(const QString &text, const QPainter &painter);

    // The width of the text, unrounded; QFontMetrics::horizontalAdvance gives it rounded.
    qreal Width() const;
    // Draws the text at the top left of rect with the painter's pen.
    void Draw(QPainter &painter, const QRect &rect) const;

private:
    QTextLayout FLayout;
};

// Draws text as TShapedLine::Draw does at the top left of rect, shortened with an ellipsis where
// it is wider than room (the width it may take). Says how wide the drawn text is, rounded as
// QFontMetrics::horizontalAdvance rounds, and whether it was drawn whole. A text that fits is
// shaped once; one that does not is shaped again, shortened.
struct TFittedText {
    int Width = 0;
    bool Whole = true;
};
TFittedText DrawFitted(QPainter &painter, const QString &text, const QRect &rect, int room);

// The widest of texts in font, as the largest QFontMetrics::horizontalAdvance of them. Each text
// is first judged by the sum of its characters' widths, which needs no shaping; only those near
// the widest by that sum are shaped and measured. Kerning and ligatures make a shaped text
// narrower or wider than its sum by far less than the margin kept for them.
int WidestText(const QFont &font, const QStringList &texts);
