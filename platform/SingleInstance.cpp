// SPDX-License-Identifier: MIT
#include "SingleInstance.h"

#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace palinor {

namespace {

constexpr int kConnectMs = 2000;
// How long each side waits for the other's half of the hand-over.
constexpr int kHandOverMs = 5000;
// How often a waiting start-up tries the lock again.
constexpr int kLockPollMs = 20;
constexpr char kAccepted = 'A';
constexpr int kHeaderBytes = 4;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// A folder that only this user can enter: a real folder (not a link to one), owned by us,
// with no access for anyone else.
bool isPrivateFolder(const QString &path)
{
    struct stat st { };
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || ::lstat(nativePath(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

// Creates the folder with mode 0700 where it is missing, then checks it as any found folder.
QString makePrivateFolder(const QString &parent, const QString &name)
{
    if (parent.isEmpty() || !QDir::isAbsolutePath(parent))
        return {};
    QDir().mkpath(parent);
    const QString path = QDir(parent).filePath(name);
    if (::mkdir(nativePath(path).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(path) ? path : QString();
}

bool ownedByUs(const QString &path, mode_t kind)
{
    struct stat st { };
    return ::lstat(nativePath(path).constData(), &st) == 0 && (st.st_mode & S_IFMT) == kind
        && st.st_uid == ::geteuid();
}

bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray native = nativePath(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || native.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool sendAll(int fd, const QByteArray &data, QDeadlineTimer deadline)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, int(deadline.remainingTime())) > 0)
                continue;
        }
        return false;
    }
    return true;
}

// One connection of a later copy, until its message is complete (or it is dropped).
class TPeer : public QObject {
public:
    TPeer(int fd, QObject *parent)
        : QObject(parent)
        , FSocketFd(fd)
        , FNotifier(fd, QSocketNotifier::Read, this)
    {
    }
    ~TPeer() override { closeFd(FSocketFd); }

    // Reads what has arrived. True when the message is complete and well formed (fileName is
    // then set); false while more is to come. A malformed message or a hang-up ends the peer.
    bool Read(QString &fileName, bool &finished)
    {
        finished = false;
        char chunk[1024];
        for (;;) {
            const ssize_t n = ::recv(FSocketFd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                FBuffer.append(chunk, n);
                if (FBuffer.size() > kHeaderBytes + TSingleInstance::kMaxHandOverBytes)
                    break; // more than any message may hold
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!Complete())
                    return false;
                break;
            }
            break; // hang-up or error
        }
        finished = true;
        if (!Complete())
            return false;
        const quint32 size = qFromBigEndian<quint32>(FBuffer.constData());
        if (FBuffer.size() != kHeaderBytes + qsizetype(size))
            return false;
        if (!TSingleInstance::DecodeHandOver(FBuffer.mid(kHeaderBytes), fileName))
            return false;
        ::send(FSocketFd, &kAccepted, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        return true;
    }

    QSocketNotifier &Notifier() { return FNotifier; }

private:
    // The header is in and announces no more than a message may hold, and all of it is in.
    bool Complete() const
    {
        if (FBuffer.size() < kHeaderBytes)
            return false;
        const quint32 size = qFromBigEndian<quint32>(FBuffer.constData());
        return size > quint32(TSingleInstance::kMaxHandOverBytes)
            || FBuffer.size() >= kHeaderBytes + qsizetype(size);
    }

    int FSocketFd;
    QSocketNotifier FNotifier;
    QByteArray FBuffer;
};

} // namespace

bool PeerIsSameUser(int socketFd)
{
    ucred cred{};
    socklen_t size = sizeof cred;
    return socketFd >= 0 && ::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0
        && size == sizeof cred && cred.uid == ::geteuid();
}

int ConnectLocalSocket(const QString &path, int timeoutMs)
{
    sockaddr_un address{};
    if (!socketAddress(path, address))
        return -1;
    const QDeadlineTimer deadline(timeoutMs);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            break;
        if (errno == EINTR)
            continue;
        // A full backlog: the running copy is busy for a moment.
        if (errno == EAGAIN && !deadline.hasExpired()) {
            QThread::msleep(10);
            continue;
        }
        closeFd(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

struct TSingleInstance::TData {
};

TSingleInstance::TSingleInstance()
    : FFolder(PrivateFolder())
    , D(std::make_unique<TData>())
{
}

TSingleInstance::~TSingleInstance()
{
    ReleaseLock();
    closeFd(FPeerFd);
    CloseServer();
}

QString TSingleInstance::PrivateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString ours = QStringLiteral("palinor-%1").arg(::geteuid());
    QString folder = makePrivateFolder(QDir::tempPath(), ours);
    if (folder.isEmpty())
        folder =
            makePrivateFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), ours);
    return folder;
}

QString TSingleInstance::LockFilePath() const
{
    if (FFolder.isEmpty())
        return {};
    QString name = QString::fromLatin1(kMutexName);
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return QDir(FFolder).filePath(name + QStringLiteral(".lock"));
}

QString TSingleInstance::ServerName() const
{
    return FFolder.isEmpty() ? QString() : QDir(FFolder).filePath(QStringLiteral("palinor.socket"));
}

bool TSingleInstance::OtherInstanceRunning()
{
    if (FFolder.isEmpty())
        return false; // no private place: this copy cannot be found and finds no other

    const QByteArray lockPath = nativePath(LockFilePath());
    for (int attempt = 0; attempt < 2 && FLockFd < 0; ++attempt) {
        FLockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct stat st { };
        if (FLockFd >= 0
            && (::fstat(FLockFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
            // Only a lock file that this user made counts; anything else in its place goes.
            closeFd(FLockFd);
            ::unlink(lockPath.constData());
        } else if (FLockFd < 0 && errno == ELOOP) {
            ::unlink(lockPath.constData());
        }
    }
    if (FLockFd >= 0) {
        const QDeadlineTimer deadline(kWaitMs);
        while (::flock(FLockFd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                closeFd(FLockFd); // the lock cannot be taken at all: the lookup alone decides
                break;
            }
            if (deadline.hasExpired()) {
                closeFd(FLockFd);
                return true; // another copy is starting and does not let go
            }
            QThread::msleep(kLockPollMs);
        }
    }

    const QString socketPath = ServerName();
    if (!ownedByUs(socketPath, S_IFSOCK))
        return false;
    FPeerFd = ConnectLocalSocket(socketPath, kConnectMs);
    if (FPeerFd >= 0 && PeerIsSameUser(FPeerFd))
        return true;
    closeFd(FPeerFd);
    return false;
}

bool TSingleInstance::HandOver(const QString &fileName)
{
    if (FPeerFd < 0)
        return false;
    const QByteArray message = EncodeHandOver(fileName);
    bool accepted = false;
    if (!message.isEmpty()) {
        const QDeadlineTimer deadline(kHandOverMs);
        if (sendAll(FPeerFd, message, deadline)) {
            pollfd p{FPeerFd, POLLIN, 0};
            char answer = 0;
            accepted = ::poll(&p, 1, int(deadline.remainingTime())) > 0 && ::recv(FPeerFd, &answer, 1, 0) == 1
                && answer == kAccepted;
        }
    }
    closeFd(FPeerFd);
    return accepted;
}

bool TSingleInstance::Announce()
{
    sockaddr_un address{};
    if (FFolder.isEmpty() || FServerFd >= 0 || !socketAddress(ServerName(), address))
        return false;
    FServerFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (FServerFd < 0)
        return false;
    // A copy that was killed leaves its socket behind; nobody answered on it (or it is not ours
    // to trust), and nobody but this user can write in the private folder.
    ::unlink(address.sun_path);
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(FServerFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(FServerFd, 16) != 0) {
        CloseServer();
        return false;
    }
    FListening = true;
    FContext = std::make_unique<QObject>();
    FServerNotifier = new QSocketNotifier(FServerFd, QSocketNotifier::Read, FContext.get());
    QObject::connect(FServerNotifier, &QSocketNotifier::activated, FContext.get(), [this] { AcceptPeers(); });
    return true;
}

void TSingleInstance::PauseAccepting()
{
    // The waiting connection stays in the queue and would wake the notifier at once, for ever:
    // it is left alone for a moment, while the window goes on (and its saves can free or find
    // descriptors).
    if (!FServerNotifier || FAcceptPaused)
        return;
    FAcceptPaused = true;
    FServerNotifier->setEnabled(false);
    QTimer::singleShot(kAcceptPauseMs, FContext.get(), [this] {
        FAcceptPaused = false;
        if (FServerNotifier)
            FServerNotifier->setEnabled(true);
    });
}

void TSingleInstance::AcceptPeers()
{
    for (;;) {
        int fd = ::accept4(FServerFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                PauseAccepting();
            return;
        }
        // A later copy needs one short exchange; more at once than a few is not a copy starting.
        if (FPeerCount >= kMaxPeers || !PeerIsSameUser(fd)) {
            closeFd(fd);
            continue;
        }
        auto *peer = new TPeer(fd, FContext.get());
        ++FPeerCount;
        QObject::connect(peer, &QObject::destroyed, FContext.get(), [this] { --FPeerCount; });
        // A peer that connects and never finishes its message does not stay.
        QTimer::singleShot(kHandOverMs, peer, [peer] { peer->deleteLater(); });
        QObject::connect(&peer->Notifier(), &QSocketNotifier::activated, peer, [this, peer] {
            QString fileName;
            bool finished = false;
            const bool accepted = peer->Read(fileName, finished);
            if (!finished)
                return;
            peer->Notifier().setEnabled(false);
            peer->deleteLater();
            if (!accepted)
                return;
            // The window's work (a save prompt, an error box) runs after this handler.
            QTimer::singleShot(0, FContext.get(), [this, fileName] {
                if (OnHandOver)
                    OnHandOver(fileName);
            });
        });
    }
}

void TSingleInstance::CloseServer()
{
    FContext.reset();
    FPeerCount = 0;
    FAcceptPaused = false;
    FServerNotifier = nullptr;
    closeFd(FServerFd);
    if (FListening && ownedByUs(ServerName(), S_IFSOCK))
        ::unlink(nativePath(ServerName()).constData());
    FListening = false;
}

void TSingleInstance::ReleaseLock()
{
    // The file stays: removing it could let two copies lock two different files.
    closeFd(FLockFd);
}

} // namespace palinor
