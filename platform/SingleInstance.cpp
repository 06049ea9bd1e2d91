// SPDX-License-Identifier: MIT
#include "SingleInstance.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace palinor {

namespace {

constexpr int kConnectMs = 2000;
// How long each side waits for the other's half of the hand-over.
constexpr int kHandOverMs = 5000;
constexpr char kAccepted = 'A';
constexpr qsizetype kHeaderBytes = 4;

// A folder that only this user can enter: a real folder (not a link to one), owned by us,
// with no access for anyone else.
bool isPrivateFolder(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || !QDir::isAbsolutePath(path)
        || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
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
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(path) ? path : QString();
}

// Whether a file in the private folder was put there by this user and is of the expected kind.
bool ownedByUs(const QString &path, mode_t kind)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & S_IFMT) == kind
        && st.st_uid == ::geteuid();
}

bool exists(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

bool PeerIsSameUser(const QLocalSocket &socket)
{
    ucred cred {};
    socklen_t size = sizeof cred;
    const qintptr fd = socket.socketDescriptor();
    return fd >= 0 && ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0
        && size == sizeof cred && cred.uid == ::geteuid();
}

TSingleInstance::TSingleInstance() : m_folder(PrivateFolder()) {}

TSingleInstance::~TSingleInstance()
{
    ReleaseLock();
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
    // A full path: QLocalServer and QLocalSocket then use it as it stands.
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(QStringLiteral("palinor.socket"));
}

bool TSingleInstance::OtherInstanceRunning()
{
    if (m_folder.isEmpty())
        return false; // no private place: this copy cannot be found and finds no other

    const QString lockPath = lockFilePath();
    // Only a lock file that this user wrote counts; anything else in its place is removed.
    if (exists(lockPath) && !ownedByUs(lockPath, S_IFREG))
        QFile::remove(lockPath);
    m_lock = std::make_unique<QLockFile>(lockPath);
    // A lock is never stale by age (a copy that hangs while starting keeps it); it is stale
    // when the copy holding it no longer exists, which QLockFile checks by process id.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(kWaitMs)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return true; // another copy is starting and does not let go
        // The lock could not be created at all: the lookup alone decides.
    }

    const QString socketPath = serverName();
    if (!ownedByUs(socketPath, S_IFSOCK))
        return false;
    m_peer = std::make_unique<QLocalSocket>();
    m_peer->connectToServer(socketPath);
    if (m_peer->waitForConnected(kConnectMs) && PeerIsSameUser(*m_peer))
        return true;
    m_peer.reset();
    return false;
}

bool TSingleInstance::HandOver(const QString &fileName)
{
    if (!m_peer || m_peer->state() != QLocalSocket::ConnectedState)
        return false;
    const QByteArray payload = fileName.toUtf8();
    QString check;
    if (!DecodeHandOver(payload, check))
        return false;
    QByteArray message(kHeaderBytes, '\0');
    qToBigEndian(quint32(payload.size()), message.data());
    message += payload;
    m_peer->write(message);
    if (!m_peer->waitForBytesWritten(kHandOverMs))
        return false;
    while (m_peer->bytesAvailable() < 1) {
        if (!m_peer->waitForReadyRead(kHandOverMs))
            return false;
    }
    char answer = 0;
    const bool accepted = m_peer->getChar(&answer) && answer == kAccepted;
    m_peer->disconnectFromServer();
    m_peer.reset();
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
    if (m_folder.isEmpty())
        return false;
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
        while (QLocalSocket *peer = m_server.nextPendingConnection())
            acceptPeer(peer);
    });
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString socketPath = serverName();
    if (m_server.listen(socketPath))
        return true;
    // A copy that was killed leaves its socket behind; nobody answered on it, and nobody but
    // this user can write in the private folder, so it is ours to replace.
    QLocalServer::removeServer(socketPath);
    return m_server.listen(socketPath);
}

void TSingleInstance::acceptPeer(QLocalSocket *peer)
{
    if (!PeerIsSameUser(*peer)) {
        peer->abort();
        peer->deleteLater();
        return;
    }
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, &m_server, [this, peer] { readPeer(peer); });
    // A peer that connects and never finishes its message does not stay.
    QTimer::singleShot(kHandOverMs, peer, [peer] {
        peer->abort();
        peer->deleteLater();
    });
    readPeer(peer);
}

void TSingleInstance::readPeer(QLocalSocket *peer)
{
    if (peer->bytesAvailable() < kHeaderBytes)
        return;
    const QByteArray header = peer->peek(kHeaderBytes);
    const quint32 size = qFromBigEndian<quint32>(header.constData());
    if (size > quint32(kMaxHandOverBytes)) {
        peer->abort();
        peer->deleteLater();
        return;
    }
    if (peer->bytesAvailable() < kHeaderBytes + qint64(size))
        return;
    peer->skip(kHeaderBytes);
    const QByteArray payload = peer->read(size);
    QString fileName;
    if (!DecodeHandOver(payload, fileName)) {
        peer->abort();
        peer->deleteLater();
        return;
    }
    QObject::disconnect(peer, &QLocalSocket::readyRead, &m_server, nullptr);
    peer->putChar(kAccepted);
    peer->flush();
    peer->disconnectFromServer();
    // The window's work (a save prompt, an error box) runs after this handler has returned.
    QTimer::singleShot(0, &m_server, [this, fileName] {
        if (OnHandOver)
            OnHandOver(fileName);
    });
}

void TSingleInstance::ReleaseLock()
{
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
    m_lock.reset();
}

} // namespace palinor
