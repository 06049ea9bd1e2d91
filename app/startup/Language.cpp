// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace palinor {

namespace {

// Where the build embeds the catalogues (palinor_<lang>.qm and qtbase_<lang>.qm).
const QString kCatalogues = QStringLiteral(":/i18n");

QPointer<QTranslator> gProgram;
QPointer<QTranslator> gToolkit;

void removeInstalled()
{
    for (QPointer<QTranslator> *translator : {&gProgram, &gToolkit}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete translator->data();
        }
    }
}

} // namespace

QStringList TranslatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr")};
}

QString InstallTranslations(const QString &language)
{
    removeInstalled();
    // Without a choice: LANGUAGE's list in the user's order (read here too, as Qt reads it only on
    // Unix), then the system's languages.
    QStringList wanted{language};
    if (language.isEmpty()) {
        wanted = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        wanted += QLocale::system().uiLanguages();
    }
    for (const QString &name : wanted) {
        const QLocale::Language spoken = QLocale(name).language();
        // The program's own English, where the user puts it before any translated language.
        if (spoken == QLocale::English)
            return QStringLiteral("en");
        if (spoken == QLocale::C || spoken == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(spoken);
        auto *program = new QTranslator(QCoreApplication::instance());
        if (!program->load(QStringLiteral("palinor_") + code, kCatalogues)) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        gProgram = program;
        // Qt's catalogue for the same language: the embedded copy, else the installed Qt's.
        auto *toolkit = new QTranslator(QCoreApplication::instance());
        if (toolkit->load(QStringLiteral("qtbase_") + code, kCatalogues)
            || toolkit->load(QStringLiteral("qtbase_") + code,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(toolkit);
            gToolkit = toolkit;
        } else {
            delete toolkit;
        }
        return code;
    }
    return QStringLiteral("en");
}

} // namespace palinor
