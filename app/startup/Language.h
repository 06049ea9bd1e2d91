// SPDX-License-Identifier: MIT
#pragma once
// The program's language. Palinor is written in English and carries catalogues for the
// languages TranslatedLanguages() names, with Qt's own catalogue for each (message-box buttons,
// the colour and file dialogs), all embedded in the program.
//
// Without an explicit choice the system decides: the LANGUAGE variable's list, then the
// locale's (LC_ALL, LC_MESSAGES, LANG), the first language with a catalogue wins and English is
// the fallback. An explicit choice (the command line's --lang) overrides both.

#include <QString>
#include <QStringList>

namespace palinor {

// The languages with a catalogue of their own ("de", "fr"), English not included.
QStringList TranslatedLanguages();

// Installs the catalogues for language (a code such as "de" or "fr_CA"; empty: the system's
// choice) on the application object, which must exist, in place of any installed before.
// Returns the language now shown ("de", "fr", or "en" when no catalogue fits).
QString InstallTranslations(const QString &language = QString());

} // namespace palinor
