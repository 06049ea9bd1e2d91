// SPDX-License-Identifier: MIT
#pragma once
// What GameDirectory asks of the system it runs on: the game's App Paths entry and the usual
// install folders. Linux reads the Wine prefix (GameDirectorySystem.cpp), Windows its own
// registry and folders (GameDirectorySystem_win.cpp).

#include "GameDirectory.h"
#include "RegistryFile.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// HKEY_LOCAL_MACHINE's key of the game's App Paths entry.
extern const QString kAppPathsKey;

// The text of the entry's "Path" value, empty when there is none. Throws palinor::Exception
// "Invalid data type for 'Path'" for a value that is not a string.
QString AppPathsValueText(const std::optional<palinor::TRegValue> &value);

// The local folder the App Paths entry names, empty when there is none.
QString RegisteredGameFolder(const TGameDirectoryPlaces &places);

// Known install folders as (base folder, path below it, '/'-separated), in the order tried; each
// counts when it holds an eqclient.ini.
QList<std::pair<QString, QString>> KnownGamePlaces(const TGameDirectoryPlaces &places);
