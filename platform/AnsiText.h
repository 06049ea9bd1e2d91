// SPDX-License-Identifier: MIT
#pragma once
// Text that old Windows programs wrote in the system's ANSI code page rather than in UTF-8.

#include <QByteArrayView>
#include <QString>

namespace palinor {

// The text of bytes that are not UTF-8. Windows: the ANSI code page, as the game writes it.
// Elsewhere: Latin-1, so that every byte maps to a character of its own and nothing is lost.
QString DecodeAnsiText(QByteArrayView bytes);

} // namespace palinor
