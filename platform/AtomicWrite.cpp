// SPDX-License-Identifier: MIT
#include "AtomicWrite.h"

#include <QSaveFile>

namespace palinor {

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered QSaveFile loses a short write that happens while it flushes and
    // commits a truncated file (seen with Qt 6.4 on a full disk). Unbuffered, write() reports it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size())
        return false; // the destructor drops the temporary file
    return file.commit();
}

} // namespace palinor
