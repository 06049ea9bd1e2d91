// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace palinor {

// Replaces the file's content in one step: the bytes go to a temporary file beside it, which is
// synced and renamed over the file (a symbolic link is followed and the target's permissions are
// kept). Returns false, with the file untouched, when any part fails: a short write (full disk,
// file size limit) included.
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes);

} // namespace palinor
