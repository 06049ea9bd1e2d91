// SPDX-License-Identifier: MIT
// What the system's forms of the writer (AtomicWrite.cpp, AtomicWrite_win.cpp) share.
#include "AtomicWrite.h"

#include <QFileInfo>

namespace palinor {

TWriteResult ExpectedFileMismatch(const QString &fileName, const TFileIdentity &expected,
                                  const TFileIdentity &current)
{
    TWriteResult result;
    result.Error = IdentityMismatch(expected, current);
    if (result.Error == TWriteError::None || result.Error == TWriteError::Vanished)
        return result;
    if (current.Exists)
        result.Detail = current.WasLink && !current.LinkTarget.isEmpty() ? current.LinkTarget
                                                                         : QFileInfo(fileName).absoluteFilePath();
    else
        result.Detail = QFileInfo(fileName).symLinkTarget();
    return result;
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    return WriteFileChecked(fileName, bytes).Ok();
}

} // namespace palinor
