// SPDX-License-Identifier: MIT
#pragma once
// The program's command line: "palinor [options] [file]". Parsed from the raw arguments, before
// the application object exists, so that --help, --version, --check and a wrong option are
// answered without a display. The toolkit's own options (-platform, -style, -session...) are let
// through for the application object to take.

#include <QString>
#include <QStringList>

#include <optional>

namespace palinor {

struct TCommandLine {
    enum class TAction { Run, ShowHelp, ShowVersion, Check, Error };
    TAction Action = TAction::Run;
    // The game settings file to open at start, or (Check) the file to judge; empty when none
    // was given.
    QString File;
    // Check: the color vision named with --vision ("deuteranopia", "normal"); empty for every
    // vision.
    QString Vision;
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

// The verdict on the colors of a game settings file or a color set file (--check), printed on
// standard output: every slot hard to read in the game's chat window, with its contrast, and
// the look-alike pairs of the vision asked for (every vision when none was; "normal" judges
// readability only). Returns 0 when it found neither, 1 when it found either, 2 when the file
// cannot be read (the reason on standard error). Needs an application object, and no display.
int CheckColors(const TCommandLine &line);

// Answers --help, --version and --check on standard output and a wrong command line with the
// usage on standard error. Returns the exit code when the program ends here (0; for --check 0,
// 1 or 2; 2 for a wrong command line), nothing when it goes on to start.
std::optional<int> HandleCommandLine(int argc, char *argv[]);

} // namespace palinor
