// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "ColorSetFile.h"
#include "Console.h"
#include "Exception.h"
#include "Language.h"
#include "Verdict.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace palinor {

namespace {

// The translated form of a user-visible text of this file.
QString trCommandLine(const char *text)
{
    // The lookup context is "CommandLine". With no application object or no catalogue installed,
    // translate hands back the English source text, so a call made before InLanguage has set
    // things up still gives a usable string.
    return QCoreApplication::translate("CommandLine", text);
}

// Options that QGuiApplication and QApplication take out of the command line themselves, with
// and without a value. They are accepted here and left in place for the application object.
const char *const kToolkitOptionsWithValue[] = {
    "platform",      "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",       "geometry",           "title",         "name",   "visual",
    "qmljsdebugger",
};
// These take no value. Listed among the options with a value, "-sync colors.ini" would swallow the
// file name as the value of -sync.
const char *const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// An answer in the user's language. It comes before the application object exists: a
// short-lived one carries the catalogues for it.
template <typename F>
auto InLanguage(const QString &language, F &&text)
{
    // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so these
    // three locals are declared before app and outlive it.
    int argc = 1;
    char name[] = "palinor";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    InstallTranslations(language);
    // The text has to be built here, inside the call: the result is complete before app and its
    // catalogues go at the end of the scope. A string translated by the caller beforehand would
    // stay English.
    return text();
}

// The command line of --check: one file, and a vision that VisionFromName knows when one is
// named.
TCommandLine checkLine(TCommandLine result, const QString &file, const QString &vision, const QStringList &others)
{
    // Only receives the parsed vision. The name itself is kept as text in the result, and
    // CheckColors looks it up again.
    TColorVision seen = TColorVision::Normal;
    // Error is the starting point, so a branch that refuses the line only has to set its text; the
    // two accepting branches switch to Check.
    result.Action = TCommandLine::TAction::Error;
    // The parser itself refuses --check with nothing after it; this catches an empty argument, as
    // in --check "".
    if (file.isEmpty())
        result.ErrorText = trCommandLine("--check needs the file to check.");
    else if (!others.isEmpty())
        result.ErrorText = trCommandLine("Too many arguments: --check checks one file.");
    else if (vision.isNull())
        result.Action = TCommandLine::TAction::Check;
    else if (!Schemes::VisionFromName(vision, seen))
        result.ErrorText = trCommandLine("Unknown color vision '%1': use protanopia, deuteranopia, tritanopia, "
                                         "achromatopsia or normal.")
                               .arg(vision);
    else
        result.Action = TCommandLine::TAction::Check;
    if (result.Action == TCommandLine::TAction::Check) {
        result.File = file;
        result.Vision = vision;
    }
    return result;
}

} // namespace

// Works out one action and prints nothing. The first match wins: a parser error, then help,
// version, --check, and last a plain start. "--version --help" is therefore ShowHelp. RunPalinor
// calls it again on the arguments the application object has left.
TCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-help" and "--help" alike, as the toolkit reads "-style" and "--style" alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // A value name as third argument is what makes an option take a value. The description stays
    // empty because CommandLineUsage writes the help by hand, so a new option has to be added
    // there too.
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("language"));
    const QCommandLineOption check(QStringLiteral("check"), QString(), QStringLiteral("file"));
    const QCommandLineOption vision(QStringLiteral("vision"), QString(), QStringLiteral("name"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    parser.addOption(check);
    parser.addOption(vision);
    // Without these entries the parser would refuse the toolkit's options as unknown. Knowing
    // which take a value also keeps that value from counting as a file: "-platform offscreen
    // eqclient.ini" leaves one positional argument, eqclient.ini.
    for (const char *name : kToolkitOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : kToolkitFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    TCommandLine result;
    // An empty list still has a program name to skip.
    const QStringList args = arguments.isEmpty() ? QStringList(QStringLiteral("palinor")) : arguments;
    // Unlike process(), parse() reports a wrong line through its result and neither prints nor
    // ends the program.
    const bool parsed = parser.parse(args);
    // The language is known also for a wrong command line, whose usage is shown in it.
    result.Language = parser.value(lang);
    // This comes before the help test, so an unknown option next to --help is still an error.
    if (!parsed) {
        result.Action = TCommandLine::TAction::Error;
        result.ErrorText = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.Action = TCommandLine::TAction::ShowHelp;
        return result;
    }
    if (parser.isSet(version)) {
        result.Action = TCommandLine::TAction::ShowVersion;
        return result;
    }
    // The value of --check is not among these. In "--check a.ini b.ini" the list holds b.ini
    // alone, and checkLine refuses it.
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(check))
        return checkLine(result, parser.value(check), parser.isSet(vision) ? parser.value(vision) : QString(), files);
    if (parser.isSet(vision)) {
        result.Action = TCommandLine::TAction::Error;
        result.ErrorText = trCommandLine("--vision goes with --check: palinor --check <file> --vision <name>");
        return result;
    }
    if (files.size() > 1) {
        result.Action = TCommandLine::TAction::Error;
        result.ErrorText = trCommandLine("Too many arguments: only one file can be opened.");
        return result;
    }
    // Action still has its default, Run; without a file, File stays empty.
    if (!files.isEmpty())
        result.File = files.constFirst();
    return result;
}

// Not translated, which is why HandleCommandLine prints it without InLanguage.
QString VersionText()
{
    return QStringLiteral("Palinor %1\n").arg(QStringLiteral(PALINOR_VERSION));
}

QString CommandLineUsage()
{
    // Each of the two blocks is one lookup key in the catalogues. Changing a single character of a
    // block loses its translation until the catalogues are brought in line.
    return trCommandLine("Usage: palinor [options] [file]\n"
                         "Edit the chat text colors ([TextColors]) of the EverQuest client's eqclient.ini.\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help     Show this help and exit.\n"
                         "  -v, --version  Show the program's name and version and exit.\n"
                         "  --lang <lang>  Show the program in this language: de (German), fr (French) or\n"
                         "                 en (English). Without it the system's language is used.\n"
                         "\n"
                         "Arguments:\n"
                         "  file           A game settings file (eqclient.ini) to open at start.\n")
        + trCommandLine("\n"
                        "Checking the colors of a file, without a window:\n"
                        "  palinor --check <file> [--vision <name>]\n"
                        "  --check <file>   Print the slots of a game settings file or a color set file\n"
                        "                   that are hard to read in the game's chat window, with their\n"
                        "                   contrast, and the pairs of slots that look alike with a color\n"
                        "                   vision deficiency, and exit: 0 when it finds neither, 1 when it\n"
                        "                   finds either, 2 when the file cannot be read.\n"
                        "  --vision <name>  With --check, the one color vision to check: protanopia,\n"
                        "                   deuteranopia, tritanopia, achromatopsia, or normal\n"
                        "                   (readability only). Without it every one is checked.\n");
}

int CheckColors(const TCommandLine &line)
{
    QList<TColorVision> visions = Schemes::AllVisions();
    TColorVision named = TColorVision::Normal;
    // checkLine has already refused unknown names. "normal" leaves a list with Normal alone, which
    // Judge skips, so the verdict has no look-alike entries.
    if (!line.Vision.isEmpty() && Schemes::VisionFromName(line.Vision, named))
        visions = {named};
    QList<TColor> colors;
    try {
        for (const auto &[n, c] : ReadColorSet(line.File)) {
            // Grows the list to the highest slot seen, whatever the order of the entries. Slots 1
            // and 4 alone give four entries, with 2 and 3 holding a default TColor. The index n -
            // 1 relies on slot numbers starting at 1.
            if (colors.size() < n)
                colors.resize(n);
            colors[n - 1] = c;
        }
    } catch (const palinor::Exception &e) {
        // The second argument picks standard error, which keeps the reason out of the printed
        // verdict.
        WriteConsoleText(QStringLiteral("palinor: %1\n").arg(e.Message()), true);
        return 2;
    }
    const Schemes::TVerdict verdict = Schemes::Judge(colors, visions);
    // Taken from the verdict and not from visions, so the heading names just the visions that were
    // judged.
    QStringList judged;
    for (const Schemes::TVisionLookAlikes &v : verdict.LookAlikes)
        judged << ColorVision::Name(v.Vision);
    const int n = verdict.SlotCount;
    QStringList lines;
    // English has no catalogue to supply plural forms, so the code picks singular or plural
    // itself: 1 gives "1 slot checked", 5 gives "5 slots checked". The n passed to translate fills
    // in %n and lets a catalogue choose its own form.
    if (judged.isEmpty())
        lines << QCoreApplication::translate("CommandLine",
                                             n == 1 ? QT_TRANSLATE_N_NOOP("CommandLine", "%n slot checked for contrast in the game's chat window.")
                                                    : QT_TRANSLATE_N_NOOP("CommandLine", "%n slots checked for contrast in the game's chat window."),
                                             nullptr, n);
    else
        lines << QCoreApplication::translate("CommandLine",
                                             n == 1 ? QT_TRANSLATE_N_NOOP("CommandLine", "%n slot checked for contrast in the game's chat window "
                                                                                         "and for look-alikes with %1.")
                                                    : QT_TRANSLATE_N_NOOP("CommandLine", "%n slots checked for contrast in the game's chat window "
                                                                                         "and for look-alikes with %1."),
                                             nullptr, n)
                     .arg(judged.join(QStringLiteral(", ")));
    lines << Schemes::VerdictLines(verdict);
    WriteConsoleText(lines.join(u'\n') + u'\n', false);
    return verdict.Clean() ? 0 : 1;
}

std::optional<int> HandleCommandLine(int argc, char *argv[])
{
    const QStringList arguments = ProcessArguments(argc, argv);
    // No catalogue is installed yet, so an ErrorText from this parse is in English.
    const TCommandLine line = ParseCommandLine(arguments);
    switch (line.Action) {
    // Nothing is printed, and RunPalinor goes on to create the application object.
    case TCommandLine::TAction::Run:
        return std::nullopt;
    case TCommandLine::TAction::ShowHelp:
        WriteConsoleText(InLanguage(line.Language, [] { return CommandLineUsage(); }), false);
        return 0;
    case TCommandLine::TAction::ShowVersion:
        WriteConsoleText(VersionText(), false);
        return 0;
    case TCommandLine::TAction::Check:
        // The whole check runs inside InLanguage, as CheckColors translates while it prints; its
        // exit code is passed on unchanged.
        return InLanguage(line.Language, [&line] { return CheckColors(line); });
    case TCommandLine::TAction::Error:
        // Parsed again with the catalogues in: the parser's complaint is Qt's own text.
        WriteConsoleText(
            InLanguage(line.Language,
                       [&arguments] {
                           return QStringLiteral("palinor: %1\n").arg(ParseCommandLine(arguments).ErrorText)
                               + CommandLineUsage();
                       }),
            true);
        // The same code as for a file that cannot be read, so 1 keeps the sole meaning that a
        // check found something.
        return 2;
    }
    return std::nullopt;
}

} // namespace palinor
