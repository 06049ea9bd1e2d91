// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Console.h"
#include "Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>


namespace palinor {

namespace {

// The translated form of a user-visible text of this file.
QString trCommandLine(const char *text)
{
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
const char *const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// An answer in the user's language. It comes before the application object exists: a
// short-lived one carries the catalogues for it.
template <typename F>
QString InLanguage(const QString &language, F &&text)
{
    int argc = 1;
    char name[] = "palinor";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    InstallTranslations(language);
    return text();
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-help" and "--help" alike, as the toolkit reads "-style" and "--style" alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("language"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    for (const char *name : kToolkitOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : kToolkitFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    TCommandLine result;
    // An empty list still has a program name to skip.
    const QStringList args = arguments.isEmpty() ? QStringList(QStringLiteral("palinor")) : arguments;
    const bool parsed = parser.parse(args);
    // The language is known also for a wrong command line, whose usage is shown in it.
    result.Language = parser.value(lang);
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
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.Action = TCommandLine::TAction::Error;
        result.ErrorText = trCommandLine("Too many arguments: only one file can be opened.");
        return result;
    }
    if (!files.isEmpty())
        result.File = files.constFirst();
    return result;
}

QString VersionText()
{
    return QStringLiteral("Palinor %1\n").arg(QStringLiteral(PALINOR_VERSION));
}

QString CommandLineUsage()
{
    return trCommandLine("Usage: palinor [options] [file]\n"
                         "Edit the chat text colors ([TextColors]) of the Everquest client's eqclient.ini.\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help     Show this help and exit.\n"
                         "  -v, --version  Show the program's name and version and exit.\n"
                         "  --lang <lang>  Show the program in this language: de (German), fr (French) or\n"
                         "                 en (English). Without it the system's language is used.\n"
                         "\n"
                         "Arguments:\n"
                         "  file           A game settings file (eqclient.ini) to open at start.\n");
}

std::optional<int> HandleCommandLine(int argc, char *argv[])
{
    const QStringList arguments = ProcessArguments(argc, argv);
    const TCommandLine line = ParseCommandLine(arguments);
    switch (line.Action) {
    case TCommandLine::TAction::Run:
        return std::nullopt;
    case TCommandLine::TAction::ShowHelp:
        WriteConsoleText(InLanguage(line.Language, [] { return CommandLineUsage(); }), false);
        return 0;
    case TCommandLine::TAction::ShowVersion:
        WriteConsoleText(VersionText(), false);
        return 0;
    case TCommandLine::TAction::Error:
        // Parsed again with the catalogues in: the parser's complaint is Qt's own text.
        WriteConsoleText(
            InLanguage(line.Language,
                       [&arguments] {
                           return QStringLiteral("palinor: %1\n").arg(ParseCommandLine(arguments).ErrorText)
                               + CommandLineUsage();
                       }),
            true);
        return 2;
    }
    return std::nullopt;
}

} // namespace palinor
