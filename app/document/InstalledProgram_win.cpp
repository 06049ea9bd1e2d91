// SPDX-License-Identifier: MIT
#include "InstalledProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The name of the uninstaller that the installer puts beside the program.
static const QLatin1StringView kUninstaller("Uninstall Palinor.exe");

bool IsInstalledProgram(const QString &appDirectory)
{
    const QString app = QDir::cleanPath(QFileInfo(appDirectory).absoluteFilePath());
    if (QFileInfo(QDir(app).filePath(kUninstaller)).isFile())
        return true;
    // ProgramFiles depends on whether the process is 32-bit or 64-bit, so the other two names are
    // tried as well.
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString root = QDir::cleanPath(QDir::fromNativeSeparators(qEnvironmentVariable(variable)));
        // An unset variable gives an empty root; the prefix tested below would then be "/", which
        // matches network paths such as //server/share.
        if (root.isEmpty())
            continue;
        // The added slash keeps C:/Program Files Extra from matching C:/Program Files. Case is
        // ignored, as Windows paths do.
        if (app.compare(root, Qt::CaseInsensitive) == 0
            || app.startsWith(root + u'/', Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString UserConfigFolder()
{
    // Tests never touch the user's real settings.
    if (QStandardPaths::isTestModeEnabled())
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    if (appData.isEmpty())
        appData = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    return QDir(appData).filePath(QStringLiteral("Palinor"));
}
