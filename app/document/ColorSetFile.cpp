// SPDX-License-Identifier: MIT
#include "ColorSetFile.h"

#include "Exception.h"
#include "ORVUtils.h"
#include "SlotTable.h"
#include "TextColors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The translated form of a user-visible text of this file.
QString trColorSet(const char *text)
{
    return QCoreApplication::translate("ColorSetFile", text);
}

QString shown(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

} // namespace

QString SettingsFileProblem(const palinor::TProfileFile &file, bool missingIsFine)
{
    using Status = palinor::TProfileFile::TReadStatus;
    const QString name = shown(file.FileName());
    switch (file.ReadStatus()) {
    case Status::Read:
        return {};
    case Status::Missing:
        return missingIsFine ? QString() : trColorSet("%1 does not exist").arg(name);
    case Status::NotAFile:
        // The reader gives one status for folders and devices alike, so the path is looked up
        // again just to choose the wording.
        if (QFileInfo(file.FileName()).isDir())
            return trColorSet("%1 is a folder, not a text settings file").arg(name);
        return trColorSet("%1 is not a file (it is a device, a pipe or a socket)").arg(name);
    case Status::NoAccess:
        return trColorSet("%1 cannot be read: access denied").arg(name);
    case Status::TooLarge:
        return trColorSet("%1 is too large for a text settings file (more than %2 MB)")
            .arg(name)
            .arg(palinor::TProfileFile::MaxFileSize / (1024 * 1024));
    case Status::Utf16:
        return trColorSet("%1 uses UTF-16 text; save it as ANSI or UTF-8 text and open it again").arg(name);
    case Status::Binary:
        return trColorSet("%1 is not a text settings file").arg(name);
    }
    // Reached for a status without a case above. Callers take an empty text as success, so a
    // status that has no wording of its own must still return one.
    return trColorSet("%1 cannot be read").arg(name);
}

QString NoTextColorsMessage(const QString &fileName)
{
    return trColorSet("%1 holds no chat colors: it has no [TextColors] section").arg(shown(fileName));
}

void ExportColorSet(const QString &fileName, const TSlotTable &table)
{
    palinor::TProfileFile ini(fileName);
    // A missing file passes because the save creates it. Other problems throw here, before a
    // colour is written, so an unreadable file is not replaced.
    const QString problem = SettingsFileProblem(ini, true);
    if (!problem.isEmpty())
        throw palinor::Exception(problem);
    for (int n = 1; n <= table.SlotCount(); ++n)
        TextColors::WriteColor(ini, n, table.SlotColor(n));
    ini.Save();
}

QList<QPair<int, TColor>> ReadColorSet(const QString &fileName)
{
    const palinor::TProfileFile ini(fileName);
    // Unlike in ExportColorSet, missingIsFine stays false: there is nothing to import from a file
    // that does not exist.
    const QString problem = SettingsFileProblem(ini);
    if (!problem.isEmpty())
        throw palinor::Exception(problem);
    // A file can be read without trouble and still lack the section, so this needs its own check
    // and message after the status check.
    if (!ini.SectionExists(TextColors::Section()))
        throw palinor::Exception(NoTextColorsMessage(fileName));
    const int count = TextColors::SlotCount(ini);
    QList<QPair<int, TColor>> colors;
    colors.reserve(count);
    // Slots count from 1 while list positions count from 0: the pair for slot 1 is at index 0, and
    // the last one at count - 1.
    for (int n = 1; n <= count; ++n)
        colors.append({n, TextColors::ReadColor(ini, n)});
    return colors;
}
