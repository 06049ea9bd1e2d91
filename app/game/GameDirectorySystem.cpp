// SPDX-License-Identifier: MIT
#include "GameDirectorySystem.h"

#include <QDir>

// Locates the game on Linux through a Wine prefix and the usual Steam folders.
// RegisteredGameFolder() reads the App Paths entry from the prefix's registry file and maps its
// Windows path to a local one; KnownGamePlaces() only lists candidates, which GameDirectory()
// checks when no registered folder exists.
QString RegisteredGameFolder(const TGameDirectoryPlaces &places)
{
    const palinor::TRegistryFile hive(QDir(places.WinePrefix).filePath(QStringLiteral("system.reg")));
    const QString registered = AppPathsValueText(hive.ReadValue(kAppPathsKey, QStringLiteral("Path")));
    return registered.isEmpty() ? QString() : WinePathToLocal(places.WinePrefix, registered);
}

QList<std::pair<QString, QString>> KnownGamePlaces(const TGameDirectoryPlaces &places)
{
    // Order is priority, as the first match wins.
    return {
        {places.WinePrefix,
         QStringLiteral("drive_c/users/Public/Daybreak Game Company/Installed Games/EverQuest")},
        {places.WinePrefix, QStringLiteral("drive_c/Program Files (x86)/Sony/EverQuest")},
        {places.WinePrefix, QStringLiteral("drive_c/Program Files/Sony/EverQuest")},
        {places.Home, QStringLiteral(".steam/steam/steamapps/common/Everquest F2P")},
        {places.Home, QStringLiteral(".local/share/Steam/steamapps/common/Everquest F2P")},
    };
}
