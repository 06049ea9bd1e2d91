// SPDX-License-Identifier: MIT
#include "Console.h"

#include <windows.h>

#include <shellapi.h>

namespace palinor {

// Takes the command line from the system as UTF-16 and offers text to one place after another: the
// standard handle, the parent process's console, then a message box. writeHandle tells whether a
// handle took the text, and WriteConsoleText moves on when it did not.
void PrepareProcess()
{
    // Windows has no signal for a file size limit; a failed write is reported by the save.
}

QStringList ProcessArguments(int, char *[])
{
    QStringList arguments;
    int count = 0;
    // The list and its strings are one block, so a single LocalFree releases them all once they
    // are copied.
    wchar_t **list = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!list)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(list[i]);
    ::LocalFree(list);
    return arguments;
}

namespace {

bool writeHandle(HANDLE handle, const QString &text)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0;
    // This succeeds only for a console, which takes UTF-16 directly; a file or pipe fails here and
    // goes on to the byte path.
    if (::GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        return ::WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr) != 0;
    }
    if (::GetFileType(handle) == FILE_TYPE_UNKNOWN)
        return false;
    // A file or a pipe gets UTF-8, as programs that read it expect.
    const QByteArray bytes = text.toUtf8();
    DWORD written = 0;
    return ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr) != 0;
}

} // namespace

void WriteConsoleText(const QString &text, bool error)
{
    const DWORD which = error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    if (writeHandle(::GetStdHandle(which), text))
        return;
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                       nullptr);
        // When CONOUT$ could not be opened, writeHandle refuses the invalid handle and the message
        // box still follows.
        const bool written = writeHandle(console, text);
        if (console != INVALID_HANDLE_VALUE)
            ::CloseHandle(console);
        if (written)
            return;
    }
    ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()), L"Palinor",
                  MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace palinor
