// SPDX-License-Identifier: MIT
#pragma once
// One running copy per user, decided only by that user's own files. Start-ups are serialised
// by a lock file, and a running copy is found through a local socket that it starts listening
// on once it is past its own start-up. Both live in a private folder of the user (the runtime
// folder, or a folder of ours created with mode 0700 and checked before use); a folder, lock or
// socket of another user is never trusted, and a connected peer must be the same user.
//
// A later copy hands its file (or only "show yourself") to the running copy over the socket:
// one message of a 4-byte big-endian length and that many bytes of UTF-8 absolute path (length
// 0: raise only). The running copy answers one byte once the message is accepted.
//
// The lock is an flock(2) on the lock file, so the system lets it go when its holder ends in
// any way. The socket is a plain Unix socket watched by the event loop; nothing beyond Qt Core
// is loaded for it, which keeps the program's start-up short.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace palinor {

class TSingleInstance {
public:
    // Name shared by every copy: the lock file's base name.
    static constexpr const char *kMutexName = "DUZ_Palinor:Palinor";
    static constexpr int kWaitMs = 10000;
    // Longest file name that is handed over, in UTF-8 bytes.
    static constexpr int kMaxHandOverBytes = 4096;
    // Connections of later copies served at once; any beyond are closed as they come, so that
    // no number of connections can use up this copy's descriptors.
    static constexpr int kMaxPeers = 4;
    // How long the server stops accepting when the system has no descriptor left for a new
    // connection, instead of being woken for it again and again.
    static constexpr int kAcceptPauseMs = 250;

    TSingleInstance();
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance &) = delete;
    TSingleInstance &operator=(const TSingleInstance &) = delete;

    // Takes the start-up lock (waiting up to kWaitMs) and tells whether another copy of this
    // user is starting or running. A lock whose holder ended is free. Without a private folder
    // there is no way to find another copy and the answer is false.
    bool OtherInstanceRunning();

    // Asks the running copy that OtherInstanceRunning found to show itself and, when fileName
    // is not empty, to open that file (an absolute path). True when it accepted the message.
    bool HandOver(const QString &fileName);

    // Starts listening for later copies. Call while the lock is held.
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
    // Whether this copy has a private folder; without one it can find no other copy.
    bool HasPrivateFolder() const { return !FFolder.isEmpty(); }
    QString LockFilePath() const;
    QString ServerName() const;

    // Connections of later copies being served now (at most kMaxPeers), and whether the server
    // is pausing after running out of descriptors.
    int PeerCount() const { return FPeerCount; }
    bool AcceptPaused() const { return FAcceptPaused; }

    // Whether a message of a later copy is well formed: at most kMaxHandOverBytes of valid
    // UTF-8 without NUL, naming an absolute path (or empty). The decoded name goes to fileName.
    static bool DecodeHandOver(const QByteArray &payload, QString &fileName);
    // The whole message that hands fileName over (length and UTF-8 path); empty when
    // DecodeHandOver would refuse it.
    static QByteArray EncodeHandOver(const QString &fileName);

private:
    void AcceptPeers();
    void PauseAccepting();
    void CloseServer();

    struct TData; // what the system's implementation keeps
    QString FFolder;
    std::unique_ptr<TData> D;
    int FLockFd = -1;
    int FPeerFd = -1;   // connection to the running copy found by OtherInstanceRunning
    int FServerFd = -1; // this copy's listening socket
    bool FListening = false;
    int FPeerCount = 0;
    bool FAcceptPaused = false;
    std::unique_ptr<QObject> FContext; // owns the notifiers and timers of the server side
    QSocketNotifier *FServerNotifier = nullptr;
};

// Whether the process at the other end of a connected Unix socket runs as this user.
bool PeerIsSameUser(int socketFd);

// Connects a Unix stream socket to path, waiting up to timeoutMs; -1 when nobody answers there.
// The socket is blocking and closed on exec.
int ConnectLocalSocket(const QString &path, int timeoutMs);

} // namespace palinor
