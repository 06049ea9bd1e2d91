// SPDX-License-Identifier: MIT
#pragma once
// One running copy per user, decided only by that user's own files. Start-ups are serialised
// by a lock file, and a running copy is found through a local server that it starts listening
// on once it is past its own start-up. Both live in a private folder of the user (the runtime
// folder, or a folder of ours created with mode 0700 and checked before use); a folder, lock or
// socket of another user is never trusted, and a connected peer must be the same user.
//
// A later copy hands its file (or only "show yourself") to the running copy over the server:
// one message of a 4-byte big-endian length and that many bytes of UTF-8 absolute path (length
// 0: raise only). The running copy answers one byte once the message is accepted.

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

namespace palinor {

class TSingleInstance {
public:
    // Name shared by every copy: the lock file's base name.
    static constexpr const char *kMutexName = "DUZ_Palinor:Palinor";
    static constexpr int kWaitMs = 10000;
    // Longest file name that is handed over, in UTF-8 bytes.
    static constexpr int kMaxHandOverBytes = 4096;

    TSingleInstance();
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance &) = delete;
    TSingleInstance &operator=(const TSingleInstance &) = delete;

    // Takes the start-up lock (waiting up to kWaitMs) and tells whether another copy of this
    // user is starting or running. A lock held by a copy that died is taken over. Without a
    // private folder there is no way to find another copy and the answer is false.
    bool OtherInstanceRunning();

    // Asks the running copy to show itself and, when fileName is not empty, to open that file
    // (an absolute path). True when the running copy accepted the message.
    bool HandOver(const QString &fileName);

    // Starts the server that later copies look for. Call while the lock is held.
    bool Announce();

    // Releases the start-up lock (if held).
    void ReleaseLock();

    // What the running copy does with a message of a later copy: an absolute file name to open,
    // or an empty text (show the window only). Called from the event loop.
    std::function<void(const QString &fileName)> OnHandOver;

    // The user's private folder for the lock and the socket, empty when none can be had: the
    // runtime folder when it is a real folder of ours with mode 0700, else a folder palinor-<uid>
    // in the temporary folder, else in the user's cache folder (created 0700 and checked).
    static QString PrivateFolder();
    QString lockFilePath() const;
    QString serverName() const;

    // Whether a message of a later copy is well formed: at most kMaxHandOverBytes of valid
    // UTF-8 without NUL, naming an absolute path (or empty). The decoded name goes to fileName.
    static bool DecodeHandOver(const QByteArray &payload, QString &fileName);

private:
    void acceptPeer(QLocalSocket *peer);
    void readPeer(QLocalSocket *peer);

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    // The connection to the running copy that OtherInstanceRunning found.
    std::unique_ptr<QLocalSocket> m_peer;
    QLocalServer m_server;
};

// Whether the process at the other end of a connected local socket runs as this user.
bool PeerIsSameUser(const QLocalSocket &socket);

} // namespace palinor
