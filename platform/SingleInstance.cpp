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
    struct stat st {};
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
    struct stat st {};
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
            pollfd p {fd, POLLOUT, 0};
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
    TPeer(int fd, QObject *parent) : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this) {}
    ~TPeer() override { closeFd(m_fd); }

    // Reads what has arrived. True when the message is complete and well formed (fileName is
    // then set); false while more is to come. A malformed message or a hang-up ends the peer.
    bool read(QString &fileName, bool &finished)
    {
        finished = false;
        char chunk[1024];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                m_buffer.append(chunk, n);
                if (m_buffer.size() > kHeaderBytes + TSingleInstance::kMaxHandOverBytes)
                    break; // more than any message may hold
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!complete())
                    return false;
                break;
            }
            break; // hang-up or error
        }
        finished = true;
        if (!complete())
            return false;
        const quint32 size = qFromBigEndian<quint32>(m_buffer.constData());
        if (m_buffer.size() != kHeaderBytes + qsizetype(size))
            return false;
        if (!TSingleInstance::DecodeHandOver(m_buffer.mid(kHeaderBytes), fileName))
            return false;
        ::send(m_fd, &kAccepted, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        return true;
    }

    QSocketNotifier &notifier() { return m_notifier; }

private:
    // The header is in and announces no more than a message may hold, and all of it is in.
    bool complete() const
    {
        if (m_buffer.size() < kHeaderBytes)
            return false;
        const quint32 size = qFromBigEndian<quint32>(m_buffer.constData());
        return size > quint32(TSingleInstance::kMaxHandOverBytes)
            || m_buffer.size() >= kHeaderBytes + qsizetype(size);
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
};

} // namespace

bool PeerIsSameUser(int socketFd)
{
    ucred cred {};
    socklen_t size = sizeof cred;
    return socketFd >= 0 && ::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0
        && size == sizeof cred && cred.uid == ::geteuid();
}

int ConnectLocalSocket(const QString &path, int timeoutMs)
{
    sockaddr_un address {};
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

TSingleInstance::TSingleInstance() : m_folder(PrivateFolder()) {}

TSingleInstance::~TSingleInstance()
{
    ReleaseLock();
    closeFd(m_peerFd);
    closeServer();
}

QString TSingleInstance::PrivateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString ours = QStringLiteral("palinor-%1").arg(::geteuid());
    QString folder = makePrivateFolder(QDir::tempPath(), ours);
    if (folder.isEmpty())
        folder = makePrivateFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), ours);
    return folder;
}

QString TSingleInstance::lockFilePath() const
{
    if (m_folder.isEmpty())
        return {};
    QString name = QString::fromLatin1(kMutexName);
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return QDir(m_folder).filePath(name + QStringLiteral(".lock"));
}

QString TSingleInstance::serverName() const
{
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(QStringLiteral("palinor.socket"));
}

bool TSingleInstance::OtherInstanceRunning()
{
    if (m_folder.isEmpty())
        return false; // no private place: this copy cannot be found and finds no other

    const QByteArray lockPath = nativePath(lockFilePath());
    for (int attempt = 0; attempt < 2 && m_lockFd < 0; ++attempt) {
        m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct stat st {};
        if (m_lockFd >= 0 && (::fstat(m_lockFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
            // Only a lock file that this user made counts; anything else in its place goes.
            closeFd(m_lockFd);
            ::unlink(lockPath.constData());
        } else if (m_lockFd < 0 && errno == ELOOP) {
            ::unlink(lockPath.constData());
        }
    }
    if (m_lockFd >= 0) {
        const QDeadlineTimer deadline(kWaitMs);
        while (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                closeFd(m_lockFd); // the lock cannot be taken at all: the lookup alone decides
                break;
            }
            if (deadline.hasExpired()) {
                closeFd(m_lockFd);
                return true; // another copy is starting and does not let go
            }
            QThread::msleep(kLockPollMs);
        }
    }

    const QString socketPath = serverName();
    if (!ownedByUs(socketPath, S_IFSOCK))
        return false;
    m_peerFd = ConnectLocalSocket(socketPath, kConnectMs);
    if (m_peerFd >= 0 && PeerIsSameUser(m_peerFd))
        return true;
    closeFd(m_peerFd);
    return false;
}

bool TSingleInstance::HandOver(const QString &fileName)
{
    if (m_peerFd < 0)
        return false;
    const QByteArray payload = fileName.toUtf8();
    QString check;
    bool accepted = false;
    if (DecodeHandOver(payload, check)) {
        QByteArray message(kHeaderBytes, '\0');
        qToBigEndian(quint32(payload.size()), message.data());
        message += payload;
        const QDeadlineTimer deadline(kHandOverMs);
        if (sendAll(m_peerFd, message, deadline)) {
            pollfd p {m_peerFd, POLLIN, 0};
            char answer = 0;
            accepted = ::poll(&p, 1, int(deadline.remainingTime())) > 0
                && ::recv(m_peerFd, &answer, 1, 0) == 1 && answer == kAccepted;
        }
    }
    closeFd(m_peerFd);
    return accepted;
}

bool TSingleInstance::DecodeHandOver(const QByteArray &payload, QString &fileName)
{
    fileName.clear();
    if (payload.isEmpty())
        return true;
    if (payload.size() > kMaxHandOverBytes || payload.contains('\0')
        || !QByteArrayView(payload).isValidUtf8())
        return false;
    const QString name = QString::fromUtf8(payload);
    if (!QDir::isAbsolutePath(name))
        return false;
    fileName = name;
    return true;
}

bool TSingleInstance::Announce()
{
    sockaddr_un address {};
    if (m_folder.isEmpty() || m_serverFd >= 0 || !socketAddress(serverName(), address))
        return false;
    m_serverFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_serverFd < 0)
        return false;
    // A copy that was killed leaves its socket behind; nobody answered on it (or it is not ours
    // to trust), and nobody but this user can write in the private folder.
    ::unlink(address.sun_path);
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(m_serverFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(m_serverFd, 16) != 0) {
        closeServer();
        return false;
    }
    m_listening = true;
    m_context = std::make_unique<QObject>();
    m_serverNotifier = new QSocketNotifier(m_serverFd, QSocketNotifier::Read, m_context.get());
    QObject::connect(m_serverNotifier, &QSocketNotifier::activated, m_context.get(), [this] { acceptPeers(); });
    return true;
}

void TSingleInstance::acceptPeers()
{
    for (;;) {
        int fd = ::accept4(m_serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (!PeerIsSameUser(fd)) {
            closeFd(fd);
            continue;
        }
        auto *peer = new TPeer(fd, m_context.get());
        // A peer that connects and never finishes its message does not stay.
        QTimer::singleShot(kHandOverMs, peer, [peer] { peer->deleteLater(); });
        QObject::connect(&peer->notifier(), &QSocketNotifier::activated, peer, [this, peer] {
            QString fileName;
            bool finished = false;
            const bool accepted = peer->read(fileName, finished);
            if (!finished)
                return;
            peer->notifier().setEnabled(false);
            peer->deleteLater();
            if (!accepted)
                return;
            // The window's work (a save prompt, an error box) runs after this handler.
            QTimer::singleShot(0, m_context.get(), [this, fileName] {
                if (OnHandOver)
                    OnHandOver(fileName);
            });
        });
    }
}

void TSingleInstance::closeServer()
{
    m_context.reset();
    m_serverNotifier = nullptr;
    closeFd(m_serverFd);
    if (m_listening && ownedByUs(serverName(), S_IFSOCK))
        ::unlink(nativePath(serverName()).constData());
    m_listening = false;
}

void TSingleInstance::ReleaseLock()
{
    // The file stays: removing it could let two copies lock two different files.
    closeFd(m_lockFd);
}

} // namespace palinor
