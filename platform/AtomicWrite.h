// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing whole files safely: the one reader of files that come from outside the
// program (game settings files, the options file, the Wine registry hive), and the one writer
// of every save. Nothing here shows a message: callers turn the results into texts.

#include <QByteArray>
#include <QString>

namespace palinor {

// Which file a name led to when it was opened, so that a save can tell whether the name still
// leads there. Filled by the system's implementation; compared by the writer only.
struct TFileIdentity {
    bool Exists = false;  // the name led to something (else the other fields are empty)
    bool IsFile = false;  // a regular file (not a folder, device, pipe or socket)
    quint64 Device = 0;   // the volume the file is on
    quint64 FileId = 0;   // the file's number on that volume (inode, file index)
    bool WasLink = false; // the name was a symbolic link (or a chain of them)
    QString LinkTarget;   // when WasLink: the absolute path the link led to, every link resolved

    // The same file on disk (both exist, same kind, same volume, same number).
    bool SameFile(const TFileIdentity &other) const
    {
        return Exists && other.Exists && IsFile == other.IsFile && Device == other.Device
            && FileId == other.FileId;
    }
};

// The identity of what fileName leads to now; Exists is false when it leads nowhere.
TFileIdentity FileIdentityOf(const QString &fileName);

// Why a read gave no bytes.
enum class TReadError {
    None,
    Missing,  // no such file (also a link that leads nowhere)
    NotAFile, // a folder, a device, a pipe or a socket: never opened, so nothing waits or acts
    NoAccess, // exists but could not be opened or read (permissions, an I/O error)
    TooLarge, // larger than the caller's limit
};

struct TReadResult {
    TReadError Error = TReadError::None;
    QByteArray Bytes;       // the whole file when Error is None
    TFileIdentity Identity; // of the file that was read (filled when it was opened)
};

// Reads a regular file whole, at most maxSize bytes. Only a regular file is opened; the open
// never waits (a name swapped for a pipe in between is found out on the opened file) and a file
// that grows while it is read past maxSize is TooLarge.
TReadResult ReadRegularFile(const QString &fileName, qint64 maxSize);

// Why a write did not happen, or did not complete.
enum class TWriteError {
    None,
    Failed,       // the system refused a step (Detail: the system's text); the file is as it was
    NotAFile,     // the name leads to a folder, a device, a pipe or a socket
    Replaced,     // the name no longer leads to the expected file (Detail: where it leads now)
    Vanished,     // the expected file no longer exists
    ReadOnly,     // the file has no write permission for anyone: never written, also not by root
    Immutable,    // the file is marked unchangeable (Detail: "immutable" or "append-only"); the
                  // system refuses to replace it, whoever asks
    NoPermission, // this user may not write or replace the file
    FolderLocked, // no new file can be made in the file's folder (no permission there; Detail:
                  // "immutable" or "append-only" when the folder is marked so)
    ReadOnlyMedia, // the volume is read-only (mounted so, or write-protected)
    OwnerNotKept, // the new file could not get the owner and group of the file it replaces
                  // (Detail: the owner's name); nothing was written
    DiskFull,     // the volume (or the user's quota) is full
    SizeLimit,    // the process's file size limit was reached
    TooLarge,     // the content, or the file, passes the caller's own size limit (never reported by
                  // the writer; Detail: what is too large, when it is not the content)
    InUse,        // another program holds the file open and lets nobody replace it (Windows: the
                  // game while it runs); nothing was written
    NotSynced,    // the file holds the new bytes, but the folder could not be synced after the
                  // rename, so a power cut may bring back the old file
};

struct TWriteResult {
    TWriteError Error = TWriteError::None;
    QString Detail;
    TFileIdentity Written; // the file's identity after a write that replaced it

    bool Ok() const { return Error == TWriteError::None; }
};

// How a file that the caller opened differs from what its name leads to now: None when it is
// the same file, reached the same way; Vanished when it existed and is gone; Replaced when it is
// another file, when the name has become a link or stopped being one, when its link now leads
// elsewhere, or when something now stands where a file that did not exist was expected.
inline TWriteError IdentityMismatch(const TFileIdentity &expected, const TFileIdentity &current)
{
    if (!expected.Exists)
        return current.Exists || current.WasLink ? TWriteError::Replaced : TWriteError::None;
    if (!current.Exists)
        return current.WasLink && !expected.WasLink ? TWriteError::Replaced : TWriteError::Vanished;
    if (current.WasLink != expected.WasLink || (current.WasLink && current.LinkTarget != expected.LinkTarget)
        || !current.SameFile(expected))
        return TWriteError::Replaced;
    return TWriteError::None;
}

// The result of a write into fileName when expected is the file the caller opened and current
// is where the name leads now: Ok when they are the same file reached the same way, else the
// refusal (Vanished, or Replaced with what stands there now as its Detail).
TWriteResult ExpectedFileMismatch(const QString &fileName, const TFileIdentity &expected,
                                  const TFileIdentity &current);

// Replaces the file's content in one step: the bytes go to a temporary file beside it, which is
// synced and renamed over the file, and then the folder is synced so that the rename survives a
// power cut. Saving thus replaces the file with a new one: other hard links to the old file keep
// the old bytes, and only the name written to gets the new ones.
//
// A symbolic link is followed to the file it leads to, which is the one replaced. The folder is
// opened once and every later step acts relative to it, so no name is looked up twice. The new
// file gets the owner, group and permissions of the file it replaces before any byte is written;
// when the owner or group cannot be given to it (another user's file, when not run by root) the
// write is refused rather than the file taken over. A file with no write permission for anyone
// is never replaced, whoever asks. A new file gets the usual permissions (0666 less the umask).
//
// expected, when given, is the file the caller opened (FileIdentityOf or a read's Identity): the
// write happens only when the name still leads to that file in the same way: Vanished when it
// existed and is gone; Replaced when it is another file, when the name has become a link or
// stopped being one, or when its link now leads elsewhere. An expected identity that does not
// exist means a file that must still not exist.
//
// The temporary file is named ".<name>.palinor-XXXXXX" (six letters or digits). A write first
// removes what an interrupted write of the same file left: the regular files owned by this user
// whose names match that pattern for this file exactly; nothing else is touched.
//
// Before the rename every failure leaves the file untouched: a short write (full disk, file
// size limit) included.
TWriteResult WriteFileChecked(const QString &fileName, const QByteArray &bytes,
                              const TFileIdentity *expected = nullptr);

// WriteFileChecked without an expected file; true when it succeeded.
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes);

// The prefix of the temporary files of fileName's saves (".<name>.palinor-").
QString AtomicWriteTemporaryPrefix(const QString &fileName);

// A few descriptors (handles) the process keeps back for its own messages: a save that fails
// because the process has used up its descriptors must still be able to show why, and showing a
// window needs some. KeepDescriptorReserve takes them where they are not held (quietly taking
// fewer, or none, when none are free); ReleaseDescriptorReserve gives them back to the system.
static constexpr int kDescriptorReserve = 8;
void KeepDescriptorReserve();
void ReleaseDescriptorReserve();
// How many of them are held now.
int DescriptorReserveHeld();

// Steps of a save, reported to an observer that tests install to see what happened on disk.
enum class TAtomicWriteStep {
    StaleRemoved,     // path: a temporary file left by an interrupted save, now removed
    TemporaryCreated, // path: the new temporary file
    DataSynced,       // path: the temporary file, its bytes written and synced
    Replaced,         // path: the file, renamed over
    FolderSynced,     // path: the folder, synced after the rename
};
using TAtomicWriteObserver = void (*)(TAtomicWriteStep step, const QString &path);
// Installs the observer (nullptr removes it); returns the one installed before.
TAtomicWriteObserver SetAtomicWriteObserver(TAtomicWriteObserver observer);

} // namespace palinor
