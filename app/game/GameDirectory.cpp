// SPDX-License-Identifier: MIT
#include "GameDirectory.h"
#include "GameDirectorySystem.h"

#include "Exception.h"
#include "ORVUtils.h"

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

} // namespace

// A const at namespace scope is local to its source file by default; the extern declaration in the
// header is what lets the system-specific sources link to it.
const QString kAppPathsKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Everquest.exe");

QString AppPathsValueText(const std::optional<palinor::TRegValue> &value)
{
    // A missing value is an ordinary case and gives an empty text; only a value of the wrong type
    // throws.
    if (!value)
        return QString();
    const auto kind = value->Kind();
    if (kind != palinor::TRegValueKind::String && kind != palinor::TRegValueKind::ExpandString)
        throw palinor::Exception(trGameDirectory("Invalid data type for 'Path'"));
    return value->ToString();
}

namespace {

QString withTrailingSeparator(const QString &dir)
{
    // Converting first lets the test below look for one kind of separator: "/games/eq" becomes
    // "/games/eq/", and a path that already ends in one is not doubled.
    QString native = QDir::toNativeSeparators(dir);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

// The entry of folder that is named name, exactly when one is, else without regard to case.
QString matchEntry(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // On a case-sensitive file system two entries may differ only in case; the exact one has to
    // win.
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    // Sorted by name, so that among several entries differing only in case the choice does not
    // depend on the disk's order.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

// Walks down one component at a time, carrying the real spelling along: from "/p/drive_c",
// "program files" may lead to "/p/drive_c/Program Files", where the next name is looked up.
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
        // Stops at the first missing component, since an empty folder name would make the next
        // lookup search the current directory.
        if (path.isEmpty())
            return QString();
    }
    return path;
}

// The ini file must be a regular file, so an empty leftover install folder does not count.
bool holdsClientIni(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    const QString ini = matchEntry(folder, QStringLiteral("eqclient.ini"));
    return !ini.isEmpty() && QFileInfo(ini).isFile();
}

} // namespace

TGameDirectoryPlaces TGameDirectoryPlaces::Defaults()
{
    return ForHome(QDir::homePath(), ::AppDirectory());
}

TGameDirectoryPlaces TGameDirectoryPlaces::ForHome(const QString &home, const QString &appDirectory)
{
    // Filled by position: all three fields are strings, so a swapped order would still compile.
    return {home, QDir(home).filePath(QStringLiteral(".wine")), appDirectory};
}

QString WinePathToLocal(const QString &winePrefix, const QString &windowsPath)
{
    const QString path = windowsPath.trimmed();
    // The size is tested before the characters are read. isLetter() also accepts letters beyond
    // ASCII, which the last test rules out.
    if (path.size() < 2 || !path.at(0).isLetter() || path.at(1) != u':' || path.at(0).unicode() > 127)
        return QString();
    // "C:" alone means the drive's root, while "C:Games", relative to a current directory on that
    // drive, is refused.
    if (path.size() > 2 && path.at(2) != u'\\' && path.at(2) != u'/')
        return QString();
    const QChar drive = path.at(0).toLower();
    QString root = QDir(winePrefix).filePath(QStringLiteral("dosdevices/") + drive + u':');
    if (!QFileInfo(root).isDir()) {
        // Only drive C has a second place to look, the prefix's own drive_c folder.
        if (drive != u'c')
            return QString();
        root = QDir(winePrefix).filePath(QStringLiteral("drive_c"));
        if (!QFileInfo(root).isDir())
            return QString();
    }
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    // mid(2) drops the drive, so "C:\Games\EQ" leaves "Games" and "EQ"; skipping empty parts
    // removes the one before the first separator.
    return resolveComponents(root, path.mid(2).split(separators, Qt::SkipEmptyParts));
}

QString GameDirectory(const TGameDirectoryPlaces &places)
{
    // A registered folder only has to exist, with no ini file asked for. An exception about the
    // value's type passes on to the caller, and the known places are then not tried.
    const QString registered = RegisteredGameFolder(places);
    if (!registered.isEmpty() && QFileInfo(registered).isDir())
        return withTrailingSeparator(registered);
    for (const auto &[base, below] : KnownGamePlaces(places)) {
        // The folders' spelling varies between installers; match them without case.
        const QString local = resolveComponents(base, below.split(u'/', Qt::SkipEmptyParts));
        if (!local.isEmpty() && holdsClientIni(local))
            return withTrailingSeparator(local);
    }
    // Returned as it is, because this field already carries its trailing separator.
    return places.AppDirectory;
}
