// SPDX-License-Identifier: MIT
#pragma once
// Whether the program runs from an installed place rather than from a build folder or a folder
// of its own, and where an installed program keeps the user's settings.
//
// Linux: installed when <prefix>/bin sits beside <prefix>/share with its desktop entry, as
// `cmake --install` and the Debian package lay it out; settings in the user's configuration
// folder (~/.config/Palinor/Palinor). Windows: installed when the folder is under Program Files
// or holds the installer's uninstaller; settings in %APPDATA%\Palinor.

#include <QString>

// appDirectory: the program's folder (AppDirectory()).
bool IsInstalledProgram(const QString &appDirectory);

// The user's own folder for the program's settings.
QString UserConfigFolder();
