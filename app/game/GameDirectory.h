// SPDX-License-Identifier: MIT
#pragma once
// The game's installation directory, where the open dialog starts.
//
// Windows keeps the game's folder as the value "Path" of its App Paths entry
// (HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Everquest.exe).
// Players on Linux run the game under Wine, so that entry is read from the default Wine
// prefix's system.reg, with a drive path such as C:\EverQuest mapped into the prefix. Wine's
// installer usually writes no such entry for the game; then the usual install folders (under
// Wine and under Steam) that hold an eqclient.ini are tried, and last the program's own folder.

#include <QString>

struct TGameDirectoryPlaces {
    QString Home;         // the user's home folder
    QString WinePrefix;   // the Wine prefix whose system.reg and drive_c are used
    QString AppDirectory; // the program's folder, with a trailing separator

    // The user's home, its ~/.wine and AppDirectory().
    static TGameDirectoryPlaces Defaults();
    // home and its ~/.wine; appDirectory as given.
    static TGameDirectoryPlaces ForHome(const QString &home, const QString &appDirectory);
};

// The game's directory with a trailing separator, else the program's directory. Throws
// palinor::Exception "Invalid data type for 'Path'" when the registry holds a "Path" value that
// is not a string.
QString GameDirectory(const TGameDirectoryPlaces &places = TGameDirectoryPlaces::Defaults());

// The local folder or file a Windows path ("C:\Program Files\Sony\EverQuest") names inside a Wine
// prefix: drive C is the prefix's drive_c, other drives follow the prefix's dosdevices links.
// Each component is matched without case when no exact match exists. Empty when the path is not
// a drive path or a component is missing.
QString WinePathToLocal(const QString &winePrefix, const QString &windowsPath);
