// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace palinor {

// Replaces the file's content in one step: the bytes go to a temporary file beside it, which is
// synced and renamed over the file, and then the folder is synced so that the rename survives a
// power cut. A symbolic link is followed and the target's permissions are kept; a new file gets
// the usual permissions (0666 less the umask).
//
// The temporary file is named ".<name>.palinor-XXXXXX" (six letters or digits). A save first
// removes what an interrupted save of the same file left: the regular files owned by this user
// whose names match that pattern for this file exactly; nothing else is touched.
//
// Returns false, with the file untouched, when any part before the rename fails: a short write
// (full disk, file size limit) included. A failed sync of the folder after the rename also
// returns false: the file then holds the new bytes, but they may not survive a power cut.
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes);

// The prefix of the temporary files of fileName's saves (".<name>.palinor-").
QString AtomicWriteTemporaryPrefix(const QString &fileName);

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
