// SPDX-License-Identifier: MIT
#pragma once
// What one line of the slot list shows: the slot's number, the name it is shown under (the
// user's description, or the game channel's name where the description is still the built-in
// placeholder), the channel's name beside it when that differs, and how readable the slot's
// colour is on the background it will be read on.

#include "ORVColor.h"

#include <QString>

struct TSlotLine {
    int N = 0;
    QString Number;  // "36"
    QString Name;    // what the line reads
    QString Channel; // the game's channel, when the name does not already say it; else empty
    double Ratio = 21;
    bool HardToRead = false; // below Contrast::MarkBelow
    QString ToolTip;        // built only when asked for (see MakeSlotLine)
    QString AccessibleText; // "Slot 36, Chat channel 1"
};

// What a line of the list shows: the slot's texts are built for every line, the tooltip only when
// withToolTip (drawing and filling the list leave it out: it is the most of the line's cost).
// backName says in words which background backColor is ("the light background").
enum class TSlotLineTip { Without, With };
TSlotLine MakeSlotLine(int n, const QString &description, TColor color, TColor backColor,
                       const QString &backName, TSlotLineTip tip = TSlotLineTip::With);

// The whole background description for tooltips: "<backName> (red, green, blue)".
QString BackgroundText(TColor backColor, const QString &backName);

class QPainter;
class QColor;
class QRect;

// A colour for secondary text (the number, the channel's name) that reads on the background.
QColor MutedTextColor(TColor backColor);
// The hard-to-read mark: a small warning triangle with an exclamation mark, within box.
void DrawHardToReadMark(QPainter &painter, const QRect &box);
