// SPDX-License-Identifier: MIT
// What the system's forms of the writer (AtomicWrite.cpp, AtomicWrite_win.cpp) share.
#include "AtomicWriteShared.h"

#include <QFileInfo>

namespace palinor {

// Holds the system-independent steps of reading and saving: describing what now stands in place of
// an expected file, reading to the end through a callback that supplies the raw reads, and
// reducing a checked write to a bool.
TWriteResult ExpectedFileMismatch(const QString &fileName, const TFileIdentity &expected,
                                  const TFileIdentity &current)
{
    TWriteResult result;
    result.Error = IdentityMismatch(expected, current);
    if (result.Error == TWriteError::None || result.Error == TWriteError::Vanished)
        return result;
    // Only Replaced gets here; if the name leads to nothing, it is a dangling link, so the link's
    // own target is reported.
    if (current.Exists)
        result.Detail = current.WasLink && !current.LinkTarget.isEmpty() ? current.LinkTarget
                                                                         : QFileInfo(fileName).absoluteFilePath();
    else
        result.Detail = QFileInfo(fileName).symLinkTarget();
    return result;
}

TReadError ReadToEnd(qint64 sizeHint, qint64 maxSize, const std::function<qint64(char *, qint64)> &readSome,
                     QByteArray &bytes)
{
    // The extra byte lets a file of the hinted size reach its end without the buffer growing.
    bytes.resize(qsizetype(qMin<qint64>(qMax<qint64>(sizeHint, 0), maxSize)) + 1);
    qsizetype got = 0;
    for (;;) {
        // A full buffer must grow first, since a read with no room could return 0 and pass for the
        // end. With sizeHint 10 and maxSize 100 it grows 11, 22, 44, 88, 101.
        if (got == bytes.size()) {
            if (got > maxSize)
                break;
            bytes.resize(qsizetype(qMin<qint64>(qint64(got) * 2, maxSize + 1)));
        }
        const qint64 n = readSome(bytes.data() + got, qint64(bytes.size() - got));
        if (n < 0) {
            bytes.clear();
            return TReadError::NoAccess;
        }
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    bytes.truncate(got);
    if (bytes.size() > maxSize) {
        bytes.clear();
        return TReadError::TooLarge;
    }
    return TReadError::None;
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    return WriteFileChecked(fileName, bytes).Ok();
}

} // namespace palinor
