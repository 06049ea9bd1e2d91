// SPDX-License-Identifier: MIT
#pragma once
// Acting as another local user in tests: root runs a program as uid/gid 65534 through setpriv,
// and gives files to that user. POSIX only: on Windows no test acts as another user, and modes
// are the read-only attribute alone.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#ifdef Q_OS_WIN
#include <io.h>
using uid_t = int;
using gid_t = int;

#else
#include <unistd.h>
#endif

constexpr uid_t kOtherTestUid = 65534;

inline QString setprivProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

// Whether this process can run programs as kOtherTestUid (it runs as root and has setpriv).
inline bool canActAsOtherUser()
{
#ifdef Q_OS_WIN
    return false;
#else
    return ::geteuid() == 0 && !setprivProgram().isEmpty();
#endif
}

// Runs program as kOtherTestUid and returns its exit code (-1 when it could not run); its
// standard output goes to output when given.
inline int runAsOtherUser(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(setprivProgram(),
            QStringList{QStringLiteral("--reuid=%1").arg(kOtherTestUid),
                        QStringLiteral("--regid=%1").arg(kOtherTestUid), QStringLiteral("--clear-groups"), program}
                + args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitCode();
}

inline bool giveToOtherUser(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return ::lchown(QFile::encodeName(path).constData(), kOtherTestUid, kOtherTestUid) == 0;
#endif
}

inline bool setMode(const QString &path, mode_t mode)
{
#ifdef Q_OS_WIN
    // Folders have no write bits there; a file's owner write bit is its read-only attribute.
    if (QFileInfo(path).isDir())
        return true;
    return ::_wchmod(reinterpret_cast<const wchar_t *>(path.utf16()), (mode & 0200) ? _S_IREAD | _S_IWRITE : _S_IREAD) == 0;
#else
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
#endif
}

// The owner and permission bits of a file (not following a link); uid -1 when it is missing.
struct TOwnerAndMode {
    uid_t Uid = uid_t(-1);
    gid_t Gid = gid_t(-1);
    mode_t Mode = 0;
    bool operator==(const TOwnerAndMode &) const = default;
};

inline TOwnerAndMode ownerAndMode(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return {};
#else
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_uid, st.st_gid, mode_t(st.st_mode & 07777)};
#endif
}
