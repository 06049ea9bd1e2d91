// SPDX-License-Identifier: MIT
#pragma once
// Colour sets that players share: a file that holds only a [TextColors] section in the game's
// own format, and the colours read back from such a file or from any game settings file. Also
// the words the program uses for a settings file that cannot be read.

#include "ORVColor.h"
#include "ProfileFile.h"

#include <QList>
#include <QPair>
#include <QString>

class TSlotTable;

// What is wrong with a settings file that was not read, naming the file; empty when it was read
// (or is missing and missingIsFine).
QString SettingsFileProblem(const palinor::TProfileFile &file, bool missingIsFine = false);
// The message for a readable file without a [TextColors] section.
QString NoTextColorsMessage(const QString &fileName);

// Writes the colours of slots 1 to the table's SlotCount() into [TextColors] of the file in one atomic save:
// a new file holds only that section (CRLF line ends, as the game writes); in an existing file
// only those keys change. Throws palinor::Exception with a message naming the file.
void ExportColorSet(const QString &fileName, const TSlotTable &table);

// The colours a document of the file would show (slot n for n from 1 to the file's slot count,
// read as opening the file reads them). Throws palinor::Exception naming the file when it cannot
// be read or has no [TextColors] section.
QList<QPair<int, TColor>> ReadColorSet(const QString &fileName);
