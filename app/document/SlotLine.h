// SPDX-License-Identifier: MIT
#pragma once
// What one line of the slot list shows: the slot's number, the name it is shown under (the
// user's description, or the game channel's name where the description is still the built-in
// placeholder), the channel's name beside it when that differs, and how readable the slot's
// colour is in the game's chat window, and which slots it is mistaken for under a simulated
// colour vision.

#include "ORVColor.h"

#include <QString>
#include <QStringList>

struct TSlotLine {
    int N = 0;
    QString Number;  // "36"
    QString Name;    // what the line reads
    QString Channel; // the game's channel, when the name does not already say it; else empty
    double Ratio = 21;
    bool GameDefault = false; // 0,0,0: the game's default colour for the channel
    bool HardToRead = false;  // below Contrast::MarkBelow (never the game's default)
    bool LookAlike = false;  // mistaken for another slot under the simulated vision
    QString ToolTip;        // built only when asked for (see MakeSlotLine)
    QString AccessibleText; // "Slot 36, Chat channel 1"
};

// What a line of the list shows: the slot's texts are built for every line, the tooltip only when
// withToolTip (drawing and filling the list leave it out: it is the most of the line's cost).
// reference is the colour of the game's chat window the slot is read on; lookAlikes names the
// slots it is mistaken for ("slot 19 Guild") with the vision named by visionName.
enum class TSlotLineTip { Without, With };
TSlotLine MakeSlotLine(int n, const QString &description, TColor color, TColor reference,
                       const QStringList &lookAlikes = {}, const QString &visionName = {},
                       TSlotLineTip tip = TSlotLineTip::With);

// How a slot is named where another slot's texts mention it: "slot 19 Guild".
QString SlotReference(int n, const QString &description);

class QColor;

// A colour for secondary text (the number, the channel's name) that reads on the background.
QColor MutedTextColor(TColor backColor);
