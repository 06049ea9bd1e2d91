// SPDX-License-Identifier: MIT
#pragma once
// What the tests ask of the system they run on, in one form for POSIX and Windows.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
// windows.h makes ChooseColor a macro for its own colour dialog; the modal host has a member
// of that name.
#undef ChooseColor
#else
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Skips the rest of a test on Windows, saying why.
#ifdef Q_OS_WIN
#define SKIP_ON_WINDOWS(reason) QSKIP(reason)
#else
#define SKIP_ON_WINDOWS(reason) \
    do {                        \
    } while (false)
#endif

// Why the rows with symbolic links do not run on Windows.
#define NO_LINKS_ON_WINDOWS "symbolic links need a privilege on Windows, and QFile::link makes a shortcut there"
// Why the rows with permission bits of reading or of folders do not run on Windows.
#define NO_PERMISSION_BITS_ON_WINDOWS "Windows has no permission bits for reading or for folders (access control lists stand for them)"
// Why the rows with a named pipe in the file system do not run on Windows.
#define NO_FIFOS_ON_WINDOWS "Windows has no named pipes among the files of a folder"

// Whether the tests run with the rights of the system's administrator account that passes every
// permission check (root); on Windows no account does.
inline bool runsAsRoot()
{
#ifdef Q_OS_WIN
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// Makes a named pipe at path (POSIX only; false on Windows).
inline bool makeFifo(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}

// Renames from over to in one step, replacing what is there, as editors save.
inline bool renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return ::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                         reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                         MOVEFILE_REPLACE_EXISTING);
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}
