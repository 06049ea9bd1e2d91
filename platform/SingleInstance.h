// SPDX-License-Identifier: MIT
#pragma once
// One running copy per user. Start-ups are serialised by a lock file in the system's temporary
// folder; a running copy is found through a per-user local server that it starts listening on
// once it is past its own start-up.

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <memory>

namespace palinor {

class TSingleInstance {
public:
    // Name shared by every copy: the lock file's base name.
    static constexpr const char *kMutexName = "DUZ_Palinor:Palinor";
    static constexpr int kWaitMs = 10000;

    TSingleInstance();
    ~TSingleInstance();

    // Takes the start-up lock (waiting up to kWaitMs) and tells whether another copy is
    // starting or running. A lock held by a copy that died is taken over.
    bool OtherInstanceRunning();

    // Starts the server that later copies look for. Call while the lock is held.
    bool Announce();

    // Releases the start-up lock (if held).
    void ReleaseLock();

    QString lockFilePath() const;
    QString serverName() const;

private:
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};

} // namespace palinor
