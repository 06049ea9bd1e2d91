// SPDX-License-Identifier: MIT
#pragma once
// ORVUtils: stateless helper functions of the component library.
// Positions in texts are 1-based (the first character is position 1); 0 means "not found".

#include "ORVColor.h"

#include <QString>

// Colour channels, after a system colour has been resolved to its current RGB value.
int RedOf(TColor color);
int GreenOf(TColor color);
int BlueOf(TColor color);

// Directory of the running executable, with exactly one trailing separator.
QString AppDirectory();

// Pos(subStr, s); when subStr is absent or empty, the length of s plus 1.
int PosOrAfterEnd(const QString &subStr, const QString &s);

// With strip true: "&&" stands for a literal ampersand, every other "&" is removed.
QString StripAmpersands(const QString &caption, bool strip);

// Splits a caption at its accelerator marker (the last single "&"). With keepMarkers the
// ampersands stay in caption form ("&&" literal, accel "&c"); without, they become plain text.
void SplitAtAccel(const QString &caption, QString &before, QString &accel, QString &after,
                  bool keepMarkers);
