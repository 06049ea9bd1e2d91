// SPDX-License-Identifier: MIT
#include "GameDirectory.h"

#include "Exception.h"
#include "ORVUtils.h"
#include "RegistryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

namespace {

// The translated form of a user-visible text of this file.
QString trGameDirectory(const char *text)
{
    return QCoreApplication::translate("GameDirectory", text);
}

// In a Wine prefix system.reg holds HKEY_LOCAL_MACHINE, so the key is named without that root.
const QString kAppPathsKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Everquest.exe");

QString withTrailingSeparator(const QString &dir)
{
    QString native = QDir::toNativeSeparators(dir);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

// The entry of folder that is named name, exactly when one is, else without regard to case.
QString matchEntry(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    // Hidden and system entries are listed too, and the order by name settles which entry wins
    // when several differ only in case.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

// Walks down from path one component at a time and gives an empty string at the first one that is
// missing. Matching each level on its own lets a Windows spelling such as "program files" find
// "Program Files" on a case-sensitive file system. With no components the result is path itself.
QString resolveComponents(QString path, const QStringList &components)
{
    for (const QString &c : components) {
        if (c == QLatin1String("."))
            continue;
        if (c == QLatin1String("..")) {
            path = QFileInfo(path).path();
            continue;
        }
        path = matchEntry(path, c);
        if (path.isEmpty())
            return QString();
    }
    return path;
}

bool holdsClientIni(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    const QString ini = matchEntry(folder, QStringLiteral("eqclient.ini"));
    return !ini.isEmpty() && QFileInfo(ini).isFile();
}

// The "Path" of the App Paths entry, or empty when the hive, the key or the value is missing.
QString registryPath(const TGameDirectoryPlaces &places)
{
    const palinor::TRegistryFile hive(QDir(places.WinePrefix).filePath(QStringLiteral("system.reg")));
    const auto value = hive.ReadValue(kAppPathsKey, QStringLiteral("Path"));
    if (!value)
        return QString();
    // A value of another type is an error, not a missing entry: the exception passes through
    // GameDirectory, and the known places are not tried.
    const auto kind = value->Kind();
    if (kind != palinor::TRegValueKind::String && kind != palinor::TRegValueKind::ExpandString)
        throw palinor::Exception(trGameDirectory("Invalid data type for 'Path'"));
    return value->ToString();
}

} // namespace

TGameDirectoryPlaces TGameDirectoryPlaces::Defaults()
{
    return ForHome(QDir::homePath(), ::AppDirectory());
}

TGameDirectoryPlaces TGameDirectoryPlaces::ForHome(const QString &home, const QString &appDirectory)
{
    return {home, QDir(home).filePath(QStringLiteral(".wine")), appDirectory};
}

QString WinePathToLocal(const QString &winePrefix, const QString &windowsPath)
{
    const QString path = windowsPath.trimmed();
    // Accepts a drive letter from A to Z and a colon, followed by nothing or by a separator:
    // C:\Games passes, while C:Games, \\server\share and an empty value give an empty string. The
    // limit of 127 is needed because isLetter also takes letters outside ASCII.
    if (path.size() < 2 || !path.at(0).isLetter() || path.at(1) != u':' || path.at(0).unicode() > 127)
        return QString();
    if (path.size() > 2 && path.at(2) != u'\\' && path.at(2) != u'/')
        return QString();
    // Wine names the drive links in dosdevices in lower case, as c:, so the letter must be lowered
    // first. Only drive C has a second place to look, the folder drive_c.
    const QChar drive = path.at(0).toLower();
    QString root = QDir(winePrefix).filePath(QStringLiteral("dosdevices/") + drive + u':');
    if (!QFileInfo(root).isDir()) {
        if (drive != u'c')
            return QString();
        root = QDir(winePrefix).filePath(QStringLiteral("drive_c"));
        if (!QFileInfo(root).isDir())
            return QString();
    }
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return resolveComponents(root, path.mid(2).split(separators, Qt::SkipEmptyParts));
}

namespace {

// Known install folders as (base folder, path below it), in the order tried; each counts when
// it holds an eqclient.ini.
QList<std::pair<QString, QString>> knownPlaces(const TGameDirectoryPlaces &places)
{
    return {
        {places.WinePrefix,
         QStringLiteral("drive_c/users/Public/Daybreak Game Company/Installed Games/EverQuest")},
        {places.WinePrefix, QStringLiteral("drive_c/Program Files (x86)/Sony/EverQuest")},
        {places.WinePrefix, QStringLiteral("drive_c/Program Files/Sony/EverQuest")},
        {places.Home, QStringLiteral(".steam/steam/steamapps/common/Everquest F2P")},
        {places.Home, QStringLiteral(".local/share/Steam/steamapps/common/Everquest F2P")},
    };
}

} // namespace

QString GameDirectory(const TGameDirectoryPlaces &places)
{
    // A registered folder needs only to exist, while a known place must also hold an eqclient.ini.
    // When neither is found, the program's own folder is returned just as it was given, with no
    // separator added.
    const QString registered = registryPath(places);
    if (!registered.isEmpty()) {
        const QString local = WinePathToLocal(places.WinePrefix, registered);
        if (!local.isEmpty() && QFileInfo(local).isDir())
            return withTrailingSeparator(local);
    }
    for (const auto &[base, below] : knownPlaces(places)) {
        // The folders' spelling varies between installers; match them without case.
        const QString local = resolveComponents(base, below.split(u'/', Qt::SkipEmptyParts));
        if (!local.isEmpty() && holdsClientIni(local))
            return withTrailingSeparator(local);
    }
    return places.AppDirectory;
}
