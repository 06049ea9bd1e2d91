// SPDX-License-Identifier: MIT
#pragma once
// The process's command line and its text output before any window exists.

#include <QString>
#include <QStringList>

namespace palinor {

// Settings of the process that must be made before anything else runs. POSIX: a write past
// the file size limit fails with an error the save reports, instead of ending the process.
void PrepareProcess();

// The program's arguments as the system gave them, the program's name first. Windows passes
// them as UTF-16 (argv holds them in the ANSI code page, which loses characters).
QStringList ProcessArguments(int argc, char *argv[]);

// Writes text to the standard output (or, with error set, the standard error). A Windows
// window program has no console of its own: the text goes where its standard handles lead, else
// to the console of the program that started it, else into a message box.
void WriteConsoleText(const QString &text, bool error);

} // namespace palinor
