// SPDX-License-Identifier: MIT
// Reading and saving files on Windows. A save writes a temporary file beside the target, flushes
// it to the disk, and then the temporary file takes the target's place with ReplaceFileW, which
// keeps the target's attributes and security (owner and access rights included), or MoveFileExW
// for a new file. Windows keeps a rename in the folder without a separate sync, so there is no
// FolderSynced step. A file that another program holds open without delete sharing (the game,
// while it runs) cannot be replaced: the save says so and the file stays as it was.
#include "AtomicWriteShared.h"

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

class THandle {
public:
    explicit THandle(HANDLE h = INVALID_HANDLE_VALUE) : FHandle(h) {}
    ~THandle() { Close(); }
    THandle(const THandle &) = delete;
    THandle &operator=(const THandle &) = delete;
    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE && FHandle != nullptr; }
    HANDLE Get() const { return FHandle; }
    void Reset(HANDLE h)
    {
        Close();
        FHandle = h;
    }
    bool Close()
    {
        const bool ok = !Valid() || ::CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE FHandle;
};

QString systemText(DWORD error)
{
    return qt_error_string(int(error));
}

TWriteResult failure(TWriteError error, QString detail = {})
{
    TWriteResult result;
    result.Error = error;
    result.Detail = std::move(detail);
    return result;
}

bool inUse(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
        || error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_USER_MAPPED_FILE;
}

// Why the system refused a step. inFolder: the step made a new file in the folder, so a refused
// access is the folder's, not the file's.
TWriteResult writeFailure(DWORD error, bool inFolder = false)
{
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL || error == 1295 /* ERROR_DISK_QUOTA_EXCEEDED */)
        return failure(TWriteError::DiskFull);
    if (inUse(error))
        return failure(TWriteError::InUse);
    if (error == ERROR_WRITE_PROTECT)
        return failure(TWriteError::ReadOnlyMedia, systemText(error));
    if (error == ERROR_ACCESS_DENIED)
        return failure(inFolder ? TWriteError::FolderLocked : TWriteError::NoPermission, systemText(error));
    return failure(TWriteError::Failed, systemText(error));
}

// A name that leads to a device or a pipe rather than to a file on a volume ("\\.\pipe\x",
// "\\?\GLOBALROOT\Device\..."): never opened, since opening one may do something.
bool isDevicePath(const QString &fileName)
{
    const QString n = native(fileName);
    return n.startsWith(QLatin1String("\\\\.\\")) || n.startsWith(QLatin1String("\\\\?\\GLOBALROOT"), Qt::CaseInsensitive);
}

// Opens what the name leads to, following links, without access to its content.
HANDLE openForQuery(const QString &fileName)
{
    return ::CreateFileW(wide(native(fileName)), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

void fillIdentity(HANDLE handle, TFileIdentity &identity)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(handle, &info))
        return;
    identity.Exists = true;
    identity.IsFile = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0
        && ::GetFileType(handle) == FILE_TYPE_DISK;
    identity.Device = quint64(info.dwVolumeSerialNumber);
    identity.FileId = (quint64(info.nFileIndexHigh) << 32) | quint64(info.nFileIndexLow);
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
    HANDLE search = ::FindFirstFileW(wide(native(folder + u'/' + prefix + u'*')), &found);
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
        if (!::WriteFile(file, p, chunk, &written, nullptr))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        p += written;
        left -= written;
    }
    return true;
}

int g_reserveHeld = 0;

} // namespace

TFileIdentity FileIdentityOf(const QString &fileName)
{
    TFileIdentity identity;
    if (fileName.isEmpty() || isDevicePath(fileName))
        return identity;
    const DWORD attributes = ::GetFileAttributesW(wide(native(fileName)));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // A link whose target is gone still has attributes of its own; this is nothing at all.
        return identity;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        identity.WasLink = true;
        identity.LinkTarget = QFileInfo(fileName).canonicalFilePath();
    }
    THandle handle(openForQuery(fileName));
    if (handle.Valid())
        fillIdentity(handle.Get(), identity);
    return identity;
}

TReadResult ReadRegularFile(const QString &fileName, qint64 maxSize)
{
    TReadResult result;
    if (isDevicePath(fileName)) {
        result.Error = TReadError::NotAFile;
        return result;
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (fileName.isEmpty() || !::GetFileAttributesExW(wide(native(fileName)), GetFileExInfoStandard, &data)) {
        result.Error = TReadError::Missing;
        return result;
    }
    result.Error = TReadError::NotAFile;
    if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) || isDevicePath(fileName))
        return result;
    result.Error = TReadError::TooLarge;
    if ((qint64(data.nFileSizeHigh) << 32 | data.nFileSizeLow) > maxSize)
        return result;
    result.Error = TReadError::NoAccess;
    TFileIdentity identity = FileIdentityOf(fileName);
    // Shared for everything, as the game may hold the file open while it runs.
    THandle file(::CreateFileW(wide(native(fileName)), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return result;
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) {
        result.Error = TReadError::NotAFile;
        return result;
    }
    fillIdentity(file.Get(), identity);
    if (!identity.IsFile) {
        result.Error = TReadError::NotAFile;
        return result;
    }
    result.Identity = identity;
    LARGE_INTEGER size;
    const qint64 sizeHint = ::GetFileSizeEx(file.Get(), &size) ? qint64(size.QuadPart) : 0;
    result.Error = ReadToEnd(sizeHint, maxSize,
                             [&file](char *buffer, qint64 room) {
                                 DWORD n = 0;
                                 if (!::ReadFile(file.Get(), buffer, DWORD(qMin<qint64>(room, 1 << 20)), &n, nullptr))
                                     return qint64(-1);
                                 return qint64(n);
                             },
                             result.Bytes);
    return result;
}

// Windows gives a process handles by the thousands and has no per-process limit like POSIX's
// descriptors: there is nothing to hold back, and the reserve only keeps its count.
void KeepDescriptorReserve()
{
    g_reserveHeld = kDescriptorReserve;
}

void ReleaseDescriptorReserve()
{
    g_reserveHeld = 0;
}

int DescriptorReserveHeld()
{
    return g_reserveHeld;
}

QString AtomicWriteTemporaryPrefix(const QString &fileName)
{
    const TFileIdentity identity = FileIdentityOf(fileName);
    return prefixOf(identity.WasLink && !identity.LinkTarget.isEmpty() ? identity.LinkTarget : fileName);
}

TAtomicWriteObserver SetAtomicWriteObserver(TAtomicWriteObserver observer)
{
    return g_observer.exchange(observer);
}

TWriteResult WriteFileChecked(const QString &fileName, const QByteArray &bytes, const TFileIdentity *expected)
{
    const TFileIdentity current = FileIdentityOf(fileName);
    if (expected) {
        TWriteResult mismatch = ExpectedFileMismatch(fileName, *expected, current);
        if (!mismatch.Ok())
            return mismatch;
    }
    if (isDevicePath(fileName))
        return failure(TWriteError::NotAFile);

    const QString target = current.WasLink && !current.LinkTarget.isEmpty()
        ? current.LinkTarget
        : QFileInfo(fileName).absoluteFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    const QString prefix = prefixOf(target);
    if (!QFileInfo(folder).isDir()) {
        if (expected && expected->Exists)
            return failure(TWriteError::Vanished);
        return failure(TWriteError::Failed, systemText(ERROR_PATH_NOT_FOUND));
    }
    removeStale(folder, prefix);

    WIN32_FILE_ATTRIBUTE_DATA existing;
    const bool exists = ::GetFileAttributesExW(wide(native(target)), GetFileExInfoStandard, &existing);
    if (exists) {
        // The name was resolved to a file above; a link here now was put there in between.
        if (existing.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return failure(TWriteError::Replaced, target);
        if (existing.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
            return failure(TWriteError::NotAFile);
        if (expected) {
            const TFileIdentity now = FileIdentityOf(target);
            if (!expected->Exists || !now.SameFile(*expected))
                return failure(TWriteError::Replaced, target);
        }
        // What its owner marked read-only stays so, whoever runs the program.
        if (existing.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            return failure(TWriteError::ReadOnly);
        // Whether this user may replace it, and whether another program holds it: asked before
        // anything is written.
        THandle probe(::CreateFileW(wide(native(target)), GENERIC_WRITE | DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!probe.Valid())
            return writeFailure(::GetLastError());
    } else if (expected && expected->Exists) {
        return failure(TWriteError::Vanished);
    }

    QString temporaryPath;
    THandle file;
    for (int attempt = 0; attempt < 100 && !file.Valid(); ++attempt) {
        QString name = prefix;
        for (int i = 0; i < SuffixLength; ++i)
            name += QLatin1Char(SuffixLetters[QRandomGenerator::global()->bounded(int(sizeof SuffixLetters - 1))]);
        temporaryPath = folder + u'/' + name;
        // Not shared with anyone while it is written: no other program opens a half-made file.
        file.Reset(::CreateFileW(wide(native(temporaryPath)), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        const DWORD error = ::GetLastError();
        if (!file.Valid() && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return writeFailure(error, true);
    }
    if (!file.Valid())
        return failure(TWriteError::Failed, systemText(ERROR_FILE_EXISTS));
    report(TAtomicWriteStep::TemporaryCreated, temporaryPath);
    auto drop = [&](TWriteResult result) {
        file.Close();
        ::DeleteFileW(wide(native(temporaryPath)));
        return result;
    };

    if (!writeAll(file.Get(), bytes) || !::FlushFileBuffers(file.Get()))
        return drop(writeFailure(::GetLastError()));
    if (!file.Close())
        return drop(writeFailure(::GetLastError()));
    report(TAtomicWriteStep::DataSynced, temporaryPath);

    const bool replaced = exists
        ? ::ReplaceFileW(wide(native(target)), wide(native(temporaryPath)), nullptr,
                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
        : ::MoveFileExW(wide(native(temporaryPath)), wide(native(target)), MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
        const DWORD error = ::GetLastError();
        if (!exists && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS))
            return drop(failure(TWriteError::Replaced, target)); // made by someone in between
        return drop(writeFailure(error));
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

    TWriteResult result;
    result.Written = FileIdentityOf(target);
    result.Written.WasLink = current.WasLink;
    result.Written.LinkTarget = current.WasLink ? target : QString();
    return result;
}

} // namespace palinor
