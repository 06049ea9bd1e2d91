// SPDX-License-Identifier: MIT
#pragma once
// Whether the program runs from an installed prefix (<prefix>/bin beside <prefix>/share with
// its desktop entry), as `cmake --install` and the Debian package lay it out, rather than from
// a build folder or a folder of its own.

#include <QString>

// appDirectory: the program's folder (AppDirectory()).
bool IsInstalledProgram(const QString &appDirectory);
