// SPDX-License-Identifier: MIT
#pragma once
// Acting as another local user in tests: root runs a program as uid/gid 65534 through setpriv,
// and gives files to that user.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

constexpr uid_t kOtherTestUid = 65534;

inline QString setprivProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

// Whether this process can run programs as kOtherTestUid (it runs as root and has setpriv).
inline bool canActAsOtherUser()
{
    return ::geteuid() == 0 && !setprivProgram().isEmpty();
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
    return ::lchown(QFile::encodeName(path).constData(), kOtherTestUid, kOtherTestUid) == 0;
}

inline bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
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
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_uid, st.st_gid, mode_t(st.st_mode & 07777)};
}
