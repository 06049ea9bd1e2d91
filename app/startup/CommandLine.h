// SPDX-License-Identifier: MIT
#pragma once
// The program's command line: "palinor [options] [file]". Parsed from the raw arguments, before
// the application object exists, so that --help, --version and a wrong option are answered
// without a display. The toolkit's own options (-platform, -style, -session...) are let
// through for the application object to take.

#include <QString>
#include <QStringList>

#include <optional>

namespace palinor {

struct TCommandLine {
    enum class TAction { Run, ShowHelp, ShowVersion, Error };
    TAction Action = TAction::Run;
    // The game settings file to open at start; empty when none was given.
    QString File;
    // The language asked for with --lang ("de", "fr", "en"...); empty when the system decides.
    QString Language;
    // What was wrong (Action Error), one line without the program's name.
    QString ErrorText;
};

// arguments: the whole command line, the program's name first.
TCommandLine ParseCommandLine(const QStringList &arguments);

// The texts printed for --help and --version.
QString CommandLineUsage();
QString VersionText();

// Answers --help and --version on standard output and a wrong command line with the usage on
// standard error. Returns the exit code when the program ends here (0, or 2 for a wrong command
// line), nothing when it goes on to start.
std::optional<int> HandleCommandLine(int argc, char *argv[]);

} // namespace palinor
