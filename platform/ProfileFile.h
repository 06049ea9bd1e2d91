// SPDX-License-Identifier: MIT
#pragma once
// A profile (INI) file with the semantics of the Windows profile functions, used for the game
// settings file and the options file. The file is read once when the object is made; writes
// change the content in memory and Save() writes the whole file once, atomically. Every byte
// that no write touched stays as it was.
//
// Reading: section and key names compare without case (exactly, no prefix match); the first
// occurrence of a section or key is the one read and written; a file that cannot be read
// (missing, not a regular file, no permission, larger than MaxFileSize, UTF-16, binary) reads as
// an empty file, and ReadStatus() says why. Only regular files are opened.
// Names given to the functions below are taken without their leading and trailing blanks.
//
// Lines: a header is a line whose first non-blank character is "["; its name ends at the first
// "]" (or the end of the line) and the rest of the line is ignored. A line whose first non-blank
// character is ";" is a comment. A key line holds "=" after a non-empty name; other lines are
// neither keys nor headers. Keys before the first header belong to no section. A line ends at
// LF, CRLF or a lone CR, and keeps its own ending when written: a changed value keeps the line's
// ending, a line added after another takes that line's ending.
//
// Bytes and text: a name or value is decoded as UTF-8 when it is valid UTF-8, else as Latin-1;
// what is written is encoded as UTF-8. A UTF-8 byte-order mark is kept.
//
// Disk: the object never re-reads the file. Save() writes the content computed from what was
// read plus the writes, also when the file changed on disk in between (the last writer wins, as
// with the Windows functions), unless it is told which file it must find (Save(expected)). A
// file that exists but could not be read is never written over.

#include "AtomicWrite.h"
#include "Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace palinor {

// A save that did not happen (or did not complete), with the writer's reason. The message says
// which file and why, as every error of the program does.
class ESaveFailed : public Exception {
public:
    ESaveFailed(const QString &fileName, TWriteResult result);
    const TWriteResult &Result() const { return FResult; }

private:
    TWriteResult FResult;
};

// The text of a write that failed for the given reason: "Unable to write to <full path>", with
// what the user can act on after it ("the file is read-only", "the disk is full", ...). A file
// that was replaced or has vanished is named with what stands there now.
QString WriteFailureMessage(const QString &fileName, const TWriteResult &result);

class TProfileFile {
public:
    // Files larger than this are not read (game settings files are about 20 KB) and not written.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    explicit TProfileFile(const QString &fileName);
    TProfileFile(const TProfileFile &other);
    TProfileFile &operator=(const TProfileFile &other);
    TProfileFile(TProfileFile &&other) noexcept;
    TProfileFile &operator=(TProfileFile &&other) noexcept;
    ~TProfileFile();

    QString FileName() const;
    // True when the file existed and was read; false when it was missing or could not be read.
    bool WasRead() const;
    // Why the file was or was not read: Read, or the first reason found that it could not be.
    enum class TReadStatus {
        Read,
        Missing,  // no such file
        NotAFile, // a folder, a device, a pipe or a socket
        NoAccess, // exists but could not be opened or read (permissions, I/O error)
        TooLarge, // larger than MaxFileSize
        Utf16,    // starts with a UTF-16 byte-order mark, or holds the NUL bytes of UTF-16 text
        Binary,   // holds NUL bytes
    };
    TReadStatus ReadStatus() const;
    // The file that was read (or last saved): Exists is false when none was.
    const TFileIdentity &Identity() const;

    // True when the section holds at least one key line.
    bool SectionExists(const QString &section) const;
    // Names of the sections in file order, each name once (its first occurrence).
    QStringList ReadSections() const;
    // Key names of the section in file order, each name once (its first occurrence).
    QStringList ReadSection(const QString &section) const;
    // Number of distinct key names of the section whose value is not empty.
    int NonEmptyKeyCount(const QString &section) const;

    // The value without its surrounding blanks and without a matching outer pair of double or
    // single quotes; def when the key is missing (an empty value gives an empty string).
    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    // Decimal with optional sign, or hexadecimal after "0x", "0X" or "$" (optionally signed,
    // at most 0xFFFFFFFF, taken as a 32-bit pattern); anything else (missing, empty, invalid,
    // outside 32 bits) gives def.
    qint32 ReadInteger(const QString &section, const QString &key, qint32 def) const;

    // Replaces the value text of the key's line, or adds the key after the last key line of its
    // section, or adds the section at the end of the file. A value that would not read back as
    // itself (leading or trailing blanks, a matching outer pair of quotes) is written inside
    // double quotes. Throws palinor::Exception ("Unable to write to <full path>") for a name or
    // value that a profile file cannot hold (a line break or NUL, "=" in a key name, "]" in a
    // section name, an empty key name, a key name starting with "[" or ";"); nothing changes then.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, qint32 value);

    // True when the content differs from what was read or last saved.
    bool IsModified() const;
    // Writes the content to the file in one atomic step (WriteFileChecked: following a symbolic
    // link, keeping the target's owner and permissions; a missing file is created). Does nothing
    // when the content has not changed. Throws ESaveFailed (WriteFailureMessage) when that fails,
    // when the file exists but could not be read, and when the content would be larger than
    // MaxFileSize; the file is then left as it was. With expected, the write happens only into
    // that file (see WriteFileChecked).
    void Save(const TFileIdentity *expected = nullptr);

    // The current content as bytes (what Save() writes).
    QByteArray Content() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace palinor
