// SPDX-License-Identifier: MIT
#include "AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        if (written == 0)
            return false;
        p += written;
        left -= written;
    }
    return true;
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

} // namespace

QString AtomicWriteTemporaryPrefix(const QString &fileName)
{
    return QFile::decodeName(prefixOf(targetOf(fileName)));
}

TAtomicWriteObserver SetAtomicWriteObserver(TAtomicWriteObserver observer)
{
    return g_observer.exchange(observer);
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    const QString target = targetOf(fileName);
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    const QByteArray name = QFile::encodeName(targetInfo.fileName());
    const QByteArray prefix = prefixOf(target);

    Fd dir{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0)
        return false;
    removeStale(dir.fd, folder, prefix);

    struct stat existing;
    const bool exists = ::fstatat(dir.fd, name.constData(), &existing, 0) == 0;
    // Nothing replaces what is not a plain file, nor a file its owner made read-only.
    if (exists
        && (!S_ISREG(existing.st_mode) || ::faccessat(dir.fd, name.constData(), W_OK, AT_EACCESS) != 0))
        return false;

    // A fresh name: created here, never opened through a link or over another file.
    QByteArray temporary;
    Fd file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temporary = prefix;
        for (int i = 0; i < SuffixLength; ++i)
            temporary += SuffixLetters[QRandomGenerator::global()->bounded(int(sizeof SuffixLetters - 1))];
        file.fd = ::openat(dir.fd, temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST)
            return false;
    }
    if (file.fd < 0)
        return false;
    const QString temporaryPath = folder + QLatin1Char('/') + QFile::decodeName(temporary);
    report(TAtomicWriteStep::TemporaryCreated, temporaryPath);

    // The target's permissions are set before any byte is written, so that the content is never
    // readable by more people than the file it replaces.
    const bool ok = (!exists || ::fchmod(file.fd, existing.st_mode & 07777) == 0) && writeAll(file.fd, bytes)
        && ::fsync(file.fd) == 0 && ::close(file.release()) == 0;
    if (!ok) {
        ::unlinkat(dir.fd, temporary.constData(), 0);
        return false;
    }
    report(TAtomicWriteStep::DataSynced, temporaryPath);

    if (::renameat(dir.fd, temporary.constData(), dir.fd, name.constData()) != 0) {
        ::unlinkat(dir.fd, temporary.constData(), 0);
        return false;
    }
    report(TAtomicWriteStep::Replaced, target);

    // The rename lives in the folder: without this a power cut may bring back the old file.
    // File systems that cannot sync a folder say EINVAL; there is nothing more to do on them.
    if (::fsync(dir.fd) != 0 && errno != EINVAL)
        return false;
    report(TAtomicWriteStep::FolderSynced, folder);
    return true;
}

} // namespace palinor
