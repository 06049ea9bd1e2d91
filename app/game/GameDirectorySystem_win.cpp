// SPDX-License-Identifier: MIT
#include "GameDirectorySystem.h"

#include "Registry.h"

#include <QDir>

// Locates the game on Windows from the machine's registry and from install folders named by
// environment variables. The places argument goes unused in both functions, and paths are handed
// back with forward slashes, which GameDirectory() splits on and later turns native again.
QString RegisteredGameFolder(const TGameDirectoryPlaces &)
{
    const QString registered =
        AppPathsValueText(palinor::ReadMachineValue(kAppPathsKey, QStringLiteral("Path")));
    return QDir::fromNativeSeparators(registered.trimmed());
}

QList<std::pair<QString, QString>> KnownGamePlaces(const TGameDirectoryPlaces &)
{
    const auto folder = [](const char *variable) {
        return QDir::fromNativeSeparators(qEnvironmentVariable(variable));
    };
    QList<std::pair<QString, QString>> places;
    const auto add = [&places](const QString &base, const char *below) {
        // An unset variable reads as empty, and an empty base would be looked up in the current
        // directory.
        if (!base.isEmpty())
            places.append({base, QString::fromLatin1(below)});
    };
    add(folder("PUBLIC"), "Daybreak Game Company/Installed Games/EverQuest");
    add(folder("ProgramFiles(x86)"), "Sony/EverQuest");
    add(folder("ProgramFiles"), "Sony/EverQuest");
    add(folder("ProgramFiles(x86)"), "Steam/steamapps/common/Everquest F2P");
    add(folder("ProgramFiles"), "Steam/steamapps/common/Everquest F2P");
    return places;
}
