// SPDX-License-Identifier: MIT
// Saves on Windows: the bytes go to a temporary file beside the target, are flushed to the disk,
// and the temporary file then takes the target's place with ReplaceFileW, which keeps the
// target's attributes, security and creation time (MoveFileExW for a new file). Windows keeps a
// rename in the folder without a separate sync, so there is no FolderSynced step.
#include "AtomicWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>

#include <windows.h>

namespace palinor {

namespace {

std::atomic<TAtomicWriteObserver> g_observer{nullptr};

constexpr int SuffixLength = 6;
constexpr char SuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

void report(TAtomicWriteStep step, const QString &path)
{
    if (const TAtomicWriteObserver observer = g_observer.load())
        observer(step, path);
}

const wchar_t *wide(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString targetOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? info.symLinkTarget() : canonical;
    }
    return info.absoluteFilePath();
}

QString prefixOf(const QString &target)
{
    return u'.' + QFileInfo(target).fileName() + QStringLiteral(".palinor-");
}

bool isOurTemporaryName(const QString &name, const QString &prefix)
{
    if (name.size() != prefix.size() + SuffixLength || !name.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// Removes what interrupted saves of this file left in the folder: plain files named exactly
// like ours. Nothing that fails here stops the save.
void removeStale(const QString &folder, const QString &prefix)
{
    WIN32_FIND_DATAW found;
    const QString pattern = native(folder + u'/' + prefix + u'*');
    HANDLE search = ::FindFirstFileW(wide(pattern), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    QStringList stale;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        const DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY;
        if (isOurTemporaryName(name, prefix) && (found.dwFileAttributes & notPlain) == 0)
            stale << name;
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    for (const QString &name : stale) {
        const QString path = folder + u'/' + name;
        if (::DeleteFileW(wide(native(path))))
            report(TAtomicWriteStep::StaleRemoved, path);
    }
}

bool writeAll(HANDLE file, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(file, p, chunk, &written, nullptr) || written == 0)
            return false; // ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL ...
        p += written;
        left -= written;
    }
    return true;
}

} // namespace

QString AtomicWriteTemporaryPrefix(const QString &fileName)
{
    return prefixOf(targetOf(fileName));
}

TAtomicWriteObserver SetAtomicWriteObserver(TAtomicWriteObserver observer)
{
    return g_observer.exchange(observer);
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    const QString target = targetOf(fileName);
    const QString folder = QFileInfo(target).absolutePath();
    const QString prefix = prefixOf(target);
    if (!QFileInfo(folder).isDir())
        return false;
    removeStale(folder, prefix);

    WIN32_FILE_ATTRIBUTE_DATA existing;
    const bool exists = ::GetFileAttributesExW(wide(native(target)), GetFileExInfoStandard, &existing);
    // Nothing replaces what is not a plain file, nor a file marked read-only.
    if (exists
        && (existing.dwFileAttributes
            & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE)))
        return false;

    QString temporaryPath;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < SuffixLength; ++i)
            name += QLatin1Char(SuffixLetters[QRandomGenerator::global()->bounded(int(sizeof SuffixLetters - 1))]);
        temporaryPath = folder + u'/' + name;
        // Not shared with anyone while it is written: no other program opens a half-made file.
        file = ::CreateFileW(wide(native(temporaryPath)), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS
            && ::GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    if (file == INVALID_HANDLE_VALUE)
        return false;
    report(TAtomicWriteStep::TemporaryCreated, temporaryPath);

    const bool written = writeAll(file, bytes) && ::FlushFileBuffers(file);
    const bool closed = ::CloseHandle(file);
    if (!written || !closed) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(wide(native(temporaryPath)));
        ::SetLastError(error);
        return false;
    }
    report(TAtomicWriteStep::DataSynced, temporaryPath);

    const bool replaced = exists
        ? ::ReplaceFileW(wide(native(target)), wide(native(temporaryPath)), nullptr,
                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
        : ::MoveFileExW(wide(native(temporaryPath)), wide(native(target)),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
        // ERROR_SHARING_VIOLATION and ERROR_UNABLE_TO_REMOVE_REPLACED: another program (the game)
        // holds the file open. The file is as it was; only the temporary file goes.
        const DWORD error = ::GetLastError();
        ::DeleteFileW(wide(native(temporaryPath)));
        ::SetLastError(error);
        return false;
    }
    if (exists) {
        // ReplaceFileW keeps them on Windows; some implementations of it (Wine's) do not.
        const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
            | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        const DWORD now = ::GetFileAttributesW(wide(native(target)));
        if (now != INVALID_FILE_ATTRIBUTES && (now & kept) != (existing.dwFileAttributes & kept))
            ::SetFileAttributesW(wide(native(target)), (now & ~kept) | (existing.dwFileAttributes & kept));
    }
    report(TAtomicWriteStep::Replaced, target);
    return true;
}

} // namespace palinor
