// SPDX-License-Identifier: MIT
#include "InstalledProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool IsInstalledProgram(const QString &appDirectory)
{
#ifdef PALINOR_APP_ID
    // The path is relative to the program's folder: from /usr/bin it leads to
    // /usr/share/applications. An entry that is a folder does not count.
    const QString entry = QStringLiteral("../share/applications/" PALINOR_APP_ID ".desktop");
    return QFileInfo(QDir(appDirectory).filePath(entry)).isFile();
#else
    Q_UNUSED(appDirectory);
    return false;
#endif
}

QString UserConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}
