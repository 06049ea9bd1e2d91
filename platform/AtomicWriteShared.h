// SPDX-License-Identifier: MIT
#pragma once
// What the system's forms of the reader and writer (AtomicWrite.cpp, AtomicWrite_win.cpp) share,
// beyond what AtomicWrite.h offers everyone.

#include "AtomicWrite.h"

#include <QByteArray>

#include <functional>

namespace palinor {

// Reads an opened file from where it stands to its end into bytes. sizeHint is its size when it
// was opened; the size may change while it is read, so reading goes on to the end, but never
// more than one byte past maxSize. readSome(buffer, room) reads at most room bytes and returns
// how many it read, 0 at the end, or -1 when reading failed. Returns None, NoAccess (bytes then
// empty) or TooLarge (bytes then empty).
TReadError ReadToEnd(qint64 sizeHint, qint64 maxSize, const std::function<qint64(char *, qint64)> &readSome,
                     QByteArray &bytes);

} // namespace palinor
