// SPDX-License-Identifier: MIT
#include "SchemeLibrary.h"

#include "ColorSetFile.h"
#include "Exception.h"
#include "SlotTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Keeps color schemes as ".ini" files in one folder, where the file name carries the scheme's
// name: FileNameFor encodes it and NameOf decodes it. Nothing is cached: List reads the folder on
// each call, and Contains, NameProblem and Find work from what it returns. Load, Rename and Delete
// first let Find turn a name into a path, and Save does so when it replaces a scheme. Given names
// are compared trimmed and without letter case, though Find prefers an exact match. NameProblem
// returns its text, which Save and Rename throw as palinor::Exception.
QString trLibrary(const char *text)
{
    return QCoreApplication::translate("SchemeLibrary", text);
}

// FileNameFor appends this, NameOf takes it off and List filters by it, so a changed suffix would
// hide the schemes already saved.
const QString kSuffix = QStringLiteral(".ini");
// What a file name may hold in bytes on the usual file systems (255), with room to spare.
constexpr qsizetype kMaxFileNameBytes = 240;

// The names Windows keeps for devices, in any letter case and with any extension.
bool reservedDeviceName(const QString &fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList devices{QStringLiteral("CON"),    QStringLiteral("PRN"),
                                     QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                     QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (devices.contains(stem))
        return true;
    if (stem.size() != 4 || !(stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return false;
    const char16_t last = stem.at(3).unicode();
    return (last >= u'0' && last <= u'9') || last == u'\u00b9' || last == u'\u00b2' || last == u'\u00b3';
}

bool unsafeChar(QChar c)
{
    const char16_t u = c.unicode();
    // "%" is in the set because it starts an escape: a scheme named "%41" is stored as "%2541.ini"
    // and reads back as "%41", where an unescaped one would come back as "A".
    return u < 0x20 || u == 0x7F || QStringLiteral("<>:\"/\\|?*%").contains(c);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A file name that no scheme's name gives (its name starts with a dot): where a scheme that
// replaces another is written before it takes the other's place.
QString temporaryPath(const QString &folder)
{
    return QDir(folder).filePath(
        QStringLiteral(".palinor-scheme-%1.tmp").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

// A failed save's message, naming the scheme before the writer's reason.
QString notSaved(const QString &name, const QString &reason)
{
    return trLibrary("The scheme \"%1\" was not saved. %2").arg(name, reason);
}

} // namespace

TSchemeLibrary::TSchemeLibrary(QString folder)
    : FFolder(QDir::cleanPath(std::move(folder)))
{
}

QString TSchemeLibrary::FileNameFor(const QString &name)
{
    QList<bool> encode(name.size(), false);
    for (qsizetype i = 0; i < name.size(); ++i)
        encode[i] = unsafeChar(name.at(i));
    // Hidden files, "." and ".." start with a dot; Windows drops trailing dots and blanks.
    if (!name.isEmpty() && name.at(0) == QLatin1Char('.'))
        encode[0] = true;
    for (qsizetype i = name.size() - 1;
         i >= 0 && (name.at(i) == QLatin1Char('.') || name.at(i) == QLatin1Char(' ')); --i)
        encode[i] = true;
    // Escaping one letter is enough to stop the match: "nul.txt" becomes "%6Eul.txt.ini", whose
    // part before the first dot is no longer a device.
    if (reservedDeviceName(name) && !name.isEmpty())
        encode[0] = true;
    QString out;
    out.reserve(name.size() + kSuffix.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        // The width of 2 pads small codes with a zero, since NameOf reads exactly two digits: a
        // tab, code 9, is written "%09".
        if (encode[i])
            out += QStringLiteral("%%1").arg(int(name.at(i).unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += name.at(i);
    }
    return out + kSuffix;
}

QString TSchemeLibrary::NameOf(const QString &fileName)
{
    QString stem = QFileInfo(fileName).fileName();
    if (stem.endsWith(kSuffix, Qt::CaseInsensitive))
        stem.chop(kSuffix.size());
    QString name;
    name.reserve(stem.size());
    for (qsizetype i = 0; i < stem.size(); ++i) {
        // A "%" without two hexadecimal digits after it stays as it is, so a file put here by hand
        // as "50%.ini" is listed as "50%".
        if (stem.at(i) == QLatin1Char('%') && i + 2 < stem.size() && hexValue(stem.at(i + 1)) >= 0
            && hexValue(stem.at(i + 2)) >= 0) {
            name += QChar(char16_t(hexValue(stem.at(i + 1)) * 16 + hexValue(stem.at(i + 2))));
            // Steps past both digits so that decoded text is not decoded again: "%2541" gives
            // "%41".
            i += 2;
        } else {
            name += stem.at(i);
        }
    }
    return name;
}

QList<TSchemeLibrary::TEntry> TSchemeLibrary::List() const
{
    QList<TEntry> entries;
    const QDir dir(FFolder);
    if (!dir.exists())
        return entries;
    const QStringList files =
        dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &file : files) {
        if (file.startsWith(QLatin1Char('.')))
            continue;
        entries.append({NameOf(file), dir.filePath(file)});
    }
    // Names that compare equal keep the file name order from entryList, so their order does not
    // vary between calls.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry &a, const TEntry &b) {
        return QString::localeAwareCompare(a.Name, b.Name) < 0;
    });
    return entries;
}

bool TSchemeLibrary::Contains(const QString &name) const
{
    const QString wanted = name.trimmed();
    const QList<TEntry> entries = List();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const TEntry &e) { return e.Name.compare(wanted, Qt::CaseInsensitive) == 0; });
}

QString TSchemeLibrary::NameProblem(const QString &name, const QString &except) const
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return trLibrary("Give the scheme a name.");
    // The byte limit applies to the escaped name with its suffix: 80 question marks pass the first
    // test, but each becomes "%3F", and 240 bytes plus 4 for ".ini" exceed 240.
    if (wanted.size() > MaxNameLength || FileNameFor(wanted).toUtf8().size() > kMaxFileNameBytes)
        return trLibrary("A scheme's name can have at most %1 characters.").arg(MaxNameLength);
    // Returns before the folder is searched, so a scheme can be renamed to its own name in other
    // letter case.
    if (!except.isEmpty() && wanted.compare(except.trimmed(), Qt::CaseInsensitive) == 0)
        return {};
    for (const TEntry &e : List())
        if (e.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return trLibrary("A scheme named \"%1\" already exists. Choose another name.").arg(e.Name);
    return {};
}

TSchemeLibrary::TEntry TSchemeLibrary::Find(const QString &name) const
{
    const QList<TEntry> entries = List();
    // The exact spelling goes first because a case-sensitive file system can hold both "Soft.ini"
    // and "soft.ini"; the looser pass below returns whichever is listed first.
    for (const TEntry &e : entries)
        if (e.Name == name)
            return e;
    for (const TEntry &e : entries)
        if (e.Name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return e;
    throw palinor::Exception(trLibrary("There is no scheme named \"%1\" in %2").arg(name, shown(FFolder)));
}

QList<QPair<int, TColor>> TSchemeLibrary::Load(const QString &name) const
{
    return ReadColorSet(Find(name).FileName);
}

void TSchemeLibrary::MakeFolder() const
{
    if (QFileInfo(FFolder).isDir())
        return;
    if (!QDir().mkpath(FFolder))
        throw palinor::Exception(
            trLibrary("Unable to create the folder %1 for your schemes. Check that you may write there.")
                .arg(shown(FFolder)));
}

QString TSchemeLibrary::Save(const QString &name, const QList<TColor> &colors, bool overwrite)
{
    const QString wanted = name.trimmed();
    const bool exists = Contains(wanted);
    // Replacing a scheme skips the name checks, as its name is meant to be in use. Past this block
    // either the scheme is new or overwrite is set, which is why the branch below tests exists
    // alone.
    if (!(exists && overwrite)) {
        const QString problem = NameProblem(wanted);
        if (!problem.isEmpty())
            throw palinor::Exception(problem);
    }
    // Comes after the checks, so a refused name creates no folder.
    MakeFolder();
    TSlotTable table;
    table.Rebuild(int(colors.size()), QList<QPair<QString, QString>>(colors.size()));
    for (qsizetype i = 0; i < colors.size(); ++i)
        table.SetSlotColor(int(i + 1), colors.at(i));
    if (!exists) {
        // A new file: written whole in one atomic step, or not at all.
        try {
            ExportColorSet(QDir(FFolder).filePath(FileNameFor(wanted)), table);
        } catch (const palinor::Exception &e) {
            throw palinor::Exception(notSaved(wanted, e.Message()));
        }
        return wanted;
    }
    // The new colours replace the old file whole (it may hold slots the new scheme has not): a
    // new file beside it takes its place in one step.
    const TEntry old = Find(wanted);
    // Lies in the same folder, so the later rename stays within one file system and can replace
    // the old file without copying.
    const QString temporary = temporaryPath(FFolder);
    try {
        ExportColorSet(temporary, table);
    } catch (const palinor::Exception &e) {
        QFile::remove(temporary);
        // The reason may quote the temporary path; the player is shown the scheme's own file
        // instead.
        throw palinor::Exception(
            notSaved(old.Name, QString(e.Message()).replace(shown(temporary), shown(old.FileName))));
    }
    // This rename replaces an existing target, which QFile::rename refuses to do, and with an
    // error code it reports failure without throwing.
    std::error_code error;
    // Paths from UTF-16, which the standard converts to the system's own form on every system.
    std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                            std::filesystem::path(old.FileName.toStdU16String()), error);
    if (error) {
        QFile::remove(temporary);
        throw palinor::Exception(
            notSaved(old.Name,
                     trLibrary("Unable to write to %1: %2")
                         .arg(shown(old.FileName), QString::fromLocal8Bit(error.message()))));
    }
    // The stored spelling is returned: saving "soft" over "Soft" gives "Soft", as the file keeps
    // its name.
    return old.Name;
}

QString TSchemeLibrary::Rename(const QString &name, const QString &newName)
{
    const TEntry old = Find(name);
    const QString wanted = newName.trimmed();
    const QString problem = NameProblem(wanted, old.Name);
    if (!problem.isEmpty())
        throw palinor::Exception(problem);
    const QString target = QDir(FFolder).filePath(FileNameFor(wanted));
    // Paths are compared, not names: a file put here as "Soft.INI" and renamed to "Soft" still
    // moves to "Soft.ini".
    if (target == old.FileName)
        return wanted;
    QFile file(old.FileName);
    // A change of letter case only goes through another name first: a file system that ignores
    // case would otherwise keep the old spelling.
    const bool caseOnly = target.compare(old.FileName, Qt::CaseInsensitive) == 0;
    // "Soft.ini" goes through "soft.ini.renaming" to "soft.ini"; the middle name does not end in
    // the suffix, so List would not show it.
    const QString step = caseOnly ? target + QStringLiteral(".renaming") : target;
    if (!file.rename(step) || (caseOnly && !file.rename(target)))
        throw palinor::Exception(trLibrary("Unable to rename the scheme \"%1\" to \"%2\" in %3: %4")
                                     .arg(old.Name, wanted, shown(FFolder), file.errorString()));
    return wanted;
}

void TSchemeLibrary::Delete(const QString &name)
{
    // Find also matches other letter case, so deleting "SOFT" removes "Soft" when no scheme has
    // the exact spelling.
    const TEntry entry = Find(name);
    QFile file(entry.FileName);
    if (!file.remove())
        throw palinor::Exception(trLibrary("Unable to delete the scheme \"%1\" (%2): %3")
                                     .arg(entry.Name, shown(entry.FileName), file.errorString()));
}
