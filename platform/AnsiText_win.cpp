// SPDX-License-Identifier: MIT
#include "AnsiText.h"

#include <windows.h>

namespace palinor {

QString DecodeAnsiText(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    // The ANSI code pages map every byte to a character (cp1252's five unassigned bytes to the
    // C1 controls of the same number), so nothing is lost here either.
    const int size = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    QString text(size, Qt::Uninitialized);
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t *>(text.data()), size);
    return text;
}

} // namespace palinor
