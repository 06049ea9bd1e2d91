// SPDX-License-Identifier: MIT
#pragma once
// The marks a slot's line carries before its swatch: the hard-to-read mark and, under a
// simulated colour vision, the look-alike mark. Their size follows the height of the text they
// stand beside, so they keep their proportion at any font size or scale.

#include "SlotLine.h"

class QPainter;
class QRect;

// The size of a mark (a square) beside text of the given line height.
int SlotMarkSize(int lineHeight);
// The hard-to-read mark: a small warning triangle with an exclamation mark, within box.
void DrawHardToReadMark(QPainter &painter, const QRect &box);
// The look-alike mark: two overlapping circles, within box.
void DrawLookAlikeMark(QPainter &painter, const QRect &box);
// The width the line's marks take: square boxes of the given size, the look-alike column only
// where lookAlikeColumn.
int SlotMarksWidth(int size, bool lookAlikeColumn);
// Draws the line's marks from box's left edge (square boxes of box's height, the look-alike mark
// only where lookAlikeColumn) and returns the width they take, drawn or not.
int DrawSlotMarks(QPainter &painter, const QRect &box, const TSlotLine &line, bool lookAlikeColumn);
