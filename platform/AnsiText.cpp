// SPDX-License-Identifier: MIT
#include "AnsiText.h"

namespace palinor {

QString DecodeAnsiText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace palinor
