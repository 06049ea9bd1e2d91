// SPDX-License-Identifier: MIT
#pragma once
// A profile (INI) file with the semantics of the Windows profile functions, used for the game
// settings file and the options file. The file is read once when the object is made; writes
// change the content in memory and Save() writes the whole file once, atomically. Every byte
// that no write touched stays as it was.
//
// Reading: section and key names compare without case (exactly, no prefix match); the first
// occurrence of a section or key is the one read and written; a file that cannot be read
// (missing, a folder, no permission, binary) reads as an empty file.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace palinor {

class TProfileFile {
public:
    explicit TProfileFile(const QString &fileName);

    QString fileName() const;

    // True when the section holds at least one key line.
    bool SectionExists(const QString &section) const;
    // Key names of the section in file order, each name once (its first occurrence).
    QStringList ReadSection(const QString &section) const;
    // Number of distinct key names of the section whose value is not empty.
    int NonEmptyKeyCount(const QString &section) const;

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    // Decimal with optional sign, or hexadecimal after "0x", "0X" or "$"; anything else
    // (missing, empty, invalid, outside 32 bits) gives def.
    qint32 ReadInteger(const QString &section, const QString &key, qint32 def) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, qint32 value);

    // True when a write changed the content since it was read or last saved.
    bool IsModified() const;
    // Writes the content to the file in one atomic step (following a symbolic link, keeping the
    // target's permissions; a missing file is created). Throws palinor::Exception with
    // "Unable to write to <full path>" when that fails; the file is then left as it was.
    void Save();

    // The current content as bytes (what Save() writes).
    QByteArray content() const;
};

} // namespace palinor
