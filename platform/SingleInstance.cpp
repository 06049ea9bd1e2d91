// SPDX-License-Identifier: MIT
#include "SingleInstance.h"

#include <QDir>
#include <QLocalSocket>

#include <unistd.h>

namespace palinor {

namespace {

constexpr int kConnectMs = 2000;

} // namespace

TSingleInstance::TSingleInstance() = default;

TSingleInstance::~TSingleInstance()
{
    ReleaseLock();
}

QString TSingleInstance::lockFilePath() const
{
    QString name = QString::fromLatin1(kMutexName);
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return QDir(QDir::tempPath()).filePath(name + QStringLiteral(".lock"));
}

QString TSingleInstance::serverName() const
{
    // Per user: the socket lives in the temporary folder and only its owner may connect.
    return QStringLiteral("Palinor-%1").arg(::getuid());
}

bool TSingleInstance::OtherInstanceRunning()
{
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // A lock is never stale by age (a copy that hangs while starting keeps it); it is stale
    // when the copy holding it no longer exists, which QLockFile checks by process id.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(kWaitMs)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return true; // another copy is starting and does not let go
        // The lock could not be created at all: the lookup alone decides.
    }

    QLocalSocket probe;
    probe.connectToServer(serverName());
    if (probe.waitForConnected(kConnectMs)) {
        probe.disconnectFromServer();
        return true;
    }
    return false;
}

bool TSingleInstance::Announce()
{
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
        while (QLocalSocket *peer = m_server.nextPendingConnection()) {
            peer->disconnectFromServer();
            peer->deleteLater();
        }
    });
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(serverName()))
        return true;
    // A copy that was killed leaves its socket file behind; nobody answered on it, so it is ours.
    QLocalServer::removeServer(serverName());
    return m_server.listen(serverName());
}

void TSingleInstance::ReleaseLock()
{
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
    m_lock.reset();
}

} // namespace palinor
