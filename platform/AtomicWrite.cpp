// SPDX-License-Identifier: MIT
#include "AtomicWriteShared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <vector>

#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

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

// The file a save replaces: the final target of a symbolic link, else the path itself.
QString targetOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? info.symLinkTarget() : canonical;
    }
    return info.absoluteFilePath();
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The user and group that own a file, by name where the system knows them.
QString ownerName(uid_t uid, gid_t gid)
{
    QString user = QString::number(uid);
    QString groupName = QString::number(gid);
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd *pwFound = nullptr;
    if (::getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &pwFound) == 0 && pwFound)
        user = QString::fromLocal8Bit(pwFound->pw_name);
    struct group gr { };
    struct group *grFound = nullptr;
    if (::getgrgid_r(gid, &gr, buffer.data(), buffer.size(), &grFound) == 0 && grFound)
        groupName = QString::fromLocal8Bit(grFound->gr_name);
    return user + QLatin1Char(':') + groupName;
}

TWriteResult failure(TWriteError error, QString detail = {})
{
    TWriteResult result;
    result.Error = error;
    result.Detail = std::move(detail);
    return result;
}

// Closes a descriptor on every path out of a function.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// The mark that makes the system refuse every change to what fd is open on, whoever asks:
// "immutable" or "append-only" (chattr +i, +a); empty when there is none or none can be read.
QString unchangeableMark(int fd)
{
#ifdef FS_IOC_GETFLAGS
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        if (flags & FS_IMMUTABLE_FL)
            return QStringLiteral("immutable");
        if (flags & FS_APPEND_FL)
            return QStringLiteral("append-only");
    }
#else
    Q_UNUSED(fd);
#endif
    return {};
}

// The mark of a regular file in the folder (opened for reading only, never waiting).
QString unchangeableMarkAt(int dirFd, const QByteArray &name)
{
    const Fd file{::openat(dirFd, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC)};
    return unchangeableMark(file.fd);
}

// The step of a save that the system refused.
enum class TStep {
    CheckFile,     // asking whether this user may write the file
    MakeTemporary, // opening the folder, making the new file in it
    WriteData,     // writing and syncing the new file
    Rename,        // putting the new file in the old one's place
};

// Why the system refused a step, told apart as far as its answer and the marks allow. A file's
// mark is looked at first: it refuses root too, and it is what has to change.
TWriteResult refusal(int error, TStep step, int dirFd = -1, const QByteArray &name = {})
{
    switch (error) {
    case EROFS:
        return failure(TWriteError::ReadOnlyMedia, systemText(error));
    case ENOSPC:
    case EDQUOT:
        return failure(TWriteError::DiskFull, systemText(error));
    case EFBIG:
        return failure(step == TStep::WriteData ? TWriteError::SizeLimit : TWriteError::Failed, systemText(error));
    case EPERM:
    case EACCES: {
        if (step == TStep::WriteData)
            break;
        if (step != TStep::MakeTemporary) {
            const QString mark = unchangeableMarkAt(dirFd, name);
            if (!mark.isEmpty())
                return failure(TWriteError::Immutable, mark);
        }
        const QString folderMark = unchangeableMark(dirFd);
        if (!folderMark.isEmpty())
            return failure(TWriteError::FolderLocked, folderMark);
        // Asked whether the file may be written, the system says EPERM for an immutable file
        // only; a rename is refused so also in a folder with the sticky bit, by another's file.
        if (step == TStep::CheckFile && error == EPERM)
            return failure(TWriteError::Immutable, QStringLiteral("immutable"));
        if (step == TStep::CheckFile || (step == TStep::Rename && error == EPERM))
            return failure(TWriteError::NoPermission, systemText(error));
        return failure(TWriteError::FolderLocked);
    }
    default:
        break;
    }
    return failure(TWriteError::Failed, systemText(error));
}

QByteArray prefixOf(const QString &target)
{
    return '.' + QFile::encodeName(QFileInfo(target).fileName()) + ".palinor-";
}

bool isOurTemporaryName(const char *name, const QByteArray &prefix)
{
    const size_t length = std::strlen(name);
    if (length != size_t(prefix.size()) + SuffixLength
        || std::memcmp(name, prefix.constData(), prefix.size()) != 0)
        return false;
    for (const char *c = name + prefix.size(); *c; ++c) {
        const bool letter = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9');
        if (!letter)
            return false;
    }
    return true;
}

// Removes the temporary files that interrupted saves of this file left in the folder: regular
// files of this user named exactly like ours. Nothing that fails here stops the save.
void removeStale(int dirFd, const QString &folder, const QByteArray &prefix)
{
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    QList<QByteArray> stale;
    while (const dirent *entry = ::readdir(dir)) {
        if (!isOurTemporaryName(entry->d_name, prefix))
            continue;
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid()) {
            stale.append(QByteArray(entry->d_name));
        }
    }
    ::closedir(dir);
    for (const QByteArray &name : stale) {
        if (::unlinkat(dirFd, name.constData(), 0) == 0)
            report(TAtomicWriteStep::StaleRemoved, folder + QLatin1Char('/') + QFile::decodeName(name));
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, p, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false; // EFBIG, ENOSPC, EIO ...
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        p += written;
        left -= written;
    }
    return true;
}

} // namespace

TFileIdentity FileIdentityOf(const QString &fileName)
{
    TFileIdentity identity;
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st;
    if (path.isEmpty() || ::lstat(path.constData(), &st) != 0)
        return identity;
    if (S_ISLNK(st.st_mode)) {
        identity.WasLink = true;
        char *resolved = ::realpath(path.constData(), nullptr);
        if (resolved) {
            identity.LinkTarget = QFile::decodeName(resolved);
            std::free(resolved);
        }
        if (::stat(path.constData(), &st) != 0)
            return identity; // a link that leads nowhere
    }
    identity.Exists = true;
    identity.IsFile = S_ISREG(st.st_mode);
    identity.Device = quint64(st.st_dev);
    identity.FileId = quint64(st.st_ino);
    return identity;
}

TReadResult ReadRegularFile(const QString &fileName, qint64 maxSize)
{
    // Only a regular file is opened: opening a pipe for reading waits for a writer, and opening
    // a device may do something. The descriptor is checked again, in case the name changed to
    // something else in between; O_NONBLOCK keeps even that open from waiting.
    TReadResult result;
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st;
    if (path.isEmpty() || ::stat(path.constData(), &st) != 0) {
        result.Error = TReadError::Missing;
        return result;
    }
    result.Error = TReadError::NotAFile;
    if (!S_ISREG(st.st_mode))
        return result;
    result.Error = TReadError::TooLarge;
    if (st.st_size > maxSize)
        return result;
    result.Error = TReadError::NoAccess;
    TFileIdentity identity = FileIdentityOf(fileName);
    Fd fd{::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (fd.fd < 0)
        return result;
    if (::fstat(fd.fd, &st) != 0)
        return result;
    if (!S_ISREG(st.st_mode)) {
        result.Error = TReadError::NotAFile;
        return result;
    }
    identity.Exists = true;
    identity.IsFile = true;
    identity.Device = quint64(st.st_dev);
    identity.FileId = quint64(st.st_ino);
    result.Identity = identity;
    result.Error = ReadToEnd(qint64(st.st_size), maxSize,
                             [&fd](char *buffer, qint64 room) {
                                 for (;;) {
                                     const ssize_t n = ::read(fd.fd, buffer, size_t(room));
                                     if (n >= 0 || errno != EINTR)
                                         return qint64(n);
                                 }
                             },
                             result.Bytes);
    return result;
}

namespace {
int g_reserve[kDescriptorReserve] = {-1, -1, -1, -1, -1, -1, -1, -1};
}

void KeepDescriptorReserve()
{
    for (int &fd : g_reserve) {
        if (fd < 0)
            fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
}

void ReleaseDescriptorReserve()
{
    for (int &fd : g_reserve) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

int DescriptorReserveHeld()
{
    int held = 0;
    for (int fd : g_reserve)
        held += fd >= 0 ? 1 : 0;
    return held;
}

QString AtomicWriteTemporaryPrefix(const QString &fileName)
{
    return QFile::decodeName(prefixOf(targetOf(fileName)));
}

TAtomicWriteObserver SetAtomicWriteObserver(TAtomicWriteObserver observer)
{
    return g_observer.exchange(observer);
}

TWriteResult WriteFileChecked(const QString &fileName, const QByteArray &bytes, const TFileIdentity *expected)
{
    // Where the name leads now, compared with where it led when the caller opened it.
    const TFileIdentity current = FileIdentityOf(fileName);
    if (expected) {
        TWriteResult mismatch = ExpectedFileMismatch(fileName, *expected, current);
        if (!mismatch.Ok())
            return mismatch;
    }

    // The name is resolved once, above: a link leads to the file found then.
    const QString target =
        current.WasLink && !current.LinkTarget.isEmpty() ? current.LinkTarget : targetOf(fileName);
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    const QByteArray name = QFile::encodeName(targetInfo.fileName());
    const QByteArray prefix = prefixOf(target);

    // The folder is opened once; every step below names the file relative to it.
    Fd dir{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) {
        const int error = errno;
        if (expected && expected->Exists && (error == ENOENT || error == ENOTDIR))
            return failure(TWriteError::Vanished);
        return refusal(error, TStep::MakeTemporary);
    }
    removeStale(dir.fd, folder, prefix);

    struct stat existing;
    const bool exists = ::fstatat(dir.fd, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists) {
        // The name was resolved to a file above; a link here now was put there in between.
        if (S_ISLNK(existing.st_mode))
            return failure(TWriteError::Replaced, target);
        if (!S_ISREG(existing.st_mode))
            return failure(TWriteError::NotAFile);
        if (expected
            && (!expected->Exists || quint64(existing.st_dev) != expected->Device
                || quint64(existing.st_ino) != expected->FileId))
            return failure(TWriteError::Replaced, target);
        // What its owner made read-only stays so, also for root, who passes every access check.
        // A mark of the system's says more than the permission bits: it is what has to change.
        if ((existing.st_mode & 0222) == 0) {
            const QString mark = unchangeableMarkAt(dir.fd, name);
            return mark.isEmpty() ? failure(TWriteError::ReadOnly) : failure(TWriteError::Immutable, mark);
        }
        if (::faccessat(dir.fd, name.constData(), W_OK, AT_EACCESS) != 0)
            return refusal(errno, TStep::CheckFile, dir.fd, name);
    } else if (expected && expected->Exists) {
        return failure(TWriteError::Vanished);
    }

    // A fresh name: created here, never opened through a link or over another file. It is
    // private until it has the owner and permissions of the file it replaces.
    QByteArray temporary;
    Fd file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temporary = prefix;
        for (int i = 0; i < SuffixLength; ++i)
            temporary += SuffixLetters[QRandomGenerator::global()->bounded(int(sizeof SuffixLetters - 1))];
        file.fd = ::openat(dir.fd, temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
        if (file.fd < 0 && errno != EEXIST)
            return refusal(errno, TStep::MakeTemporary, dir.fd);
    }
    if (file.fd < 0)
        return failure(TWriteError::Failed, systemText(EEXIST));
    const QString temporaryPath = folder + QLatin1Char('/') + QFile::decodeName(temporary);
    report(TAtomicWriteStep::TemporaryCreated, temporaryPath);
    auto drop = [&](TWriteResult result) {
        ::unlinkat(dir.fd, temporary.constData(), 0);
        return result;
    };

    struct stat made;
    if (::fstat(file.fd, &made) != 0)
        return drop(failure(TWriteError::Failed, systemText(errno)));
    if (exists) {
        // Owner first: a change of owner clears the set-id bits that the mode then restores.
        if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid)
            && ::fchown(file.fd, existing.st_uid, existing.st_gid) != 0)
            return drop(failure(TWriteError::OwnerNotKept, ownerName(existing.st_uid, existing.st_gid)));
        if (::fchmod(file.fd, existing.st_mode & 07777) != 0)
            return drop(failure(TWriteError::Failed, systemText(errno)));
    }
    if (!writeAll(file.fd, bytes) || ::fsync(file.fd) != 0)
        return drop(refusal(errno, TStep::WriteData));
    if (::close(file.release()) != 0)
        return drop(refusal(errno, TStep::WriteData));
    report(TAtomicWriteStep::DataSynced, temporaryPath);

    if (::renameat(dir.fd, temporary.constData(), dir.fd, name.constData()) != 0)
        return drop(refusal(errno, TStep::Rename, dir.fd, name));
    report(TAtomicWriteStep::Replaced, target);

    TWriteResult result;
    result.Written.Exists = true;
    result.Written.IsFile = true;
    result.Written.Device = quint64(made.st_dev);
    result.Written.FileId = quint64(made.st_ino);
    result.Written.WasLink = current.WasLink;
    result.Written.LinkTarget = current.WasLink ? target : QString();

    // The rename lives in the folder: without this a power cut may bring back the old file.
    // File systems that cannot sync a folder say EINVAL; there is nothing more to do on them.
    if (::fsync(dir.fd) != 0 && errno != EINVAL) {
        result.Error = TWriteError::NotSynced;
        result.Detail = systemText(errno);
        return result;
    }
    report(TAtomicWriteStep::FolderSynced, folder);
    return result;
}

} // namespace palinor
