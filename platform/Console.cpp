// SPDX-License-Identifier: MIT
#include "Console.h"

#include <csignal>
#include <cstdio>

namespace palinor {

// Keeps SIGXFSZ from ending the process, decodes the arguments from the local 8-bit encoding and
// writes text out in that same encoding.
void PrepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

QStringList ProcessArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void WriteConsoleText(const QString &text, bool error)
{
    std::FILE *stream = error ? stderr : stdout;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // Flushed at once, so the text does not wait in stdout's buffer.
    std::fflush(stream);
}

} // namespace palinor
