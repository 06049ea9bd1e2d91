// SPDX-License-Identifier: MIT
#pragma once
// A registry hive kept in the text format Wine uses for its system.reg and user.reg:
//
//   WINE REGISTRY Version 2
//   ;; All keys relative to \\Machine
//   #arch=win64
//
//   [Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Everquest.exe] 1700000000
//   #time=1da1b2c3d4e5f60
//   @="C:\\EQ\\eqgame.exe"
//   "Path"="C:\\EQ"
//   "Count"=dword:0000002a
//   "Blob"=hex:01,02,03,04      (long hex data goes on over lines ending in a backslash)
//   "Env"=str(2):"%SystemRoot%\\x"
//
// The file is read once when the object is made; changes are made in memory and Save() writes
// the whole file once, atomically. Lines that no change touched (comments, "#time=" and other
// '#' lines, values of unknown form, the header) are written back byte for byte.
//
// Key paths are given below the hive's root, components separated by one backslash
// ("Software\Wine\Fonts"); leading and trailing backslashes are ignored. Key paths and value
// names compare without case. The default value of a key has the empty name.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace palinor {

// The registry's value type numbers.
namespace RegType {
constexpr quint32 None = 0;
constexpr quint32 String = 1;       // REG_SZ
constexpr quint32 ExpandString = 2; // REG_EXPAND_SZ
constexpr quint32 Binary = 3;       // REG_BINARY
constexpr quint32 DWord = 4;        // REG_DWORD (little endian)
constexpr quint32 DWordBigEndian = 5;
constexpr quint32 Link = 6;
constexpr quint32 MultiString = 7; // REG_MULTI_SZ
constexpr quint32 QWord = 11;
} // namespace RegType

// What a value holds, as far as a reader cares.
enum class TRegValueKind { String, ExpandString, DWord, Binary, MultiString, Other };

// A value as the registry stores it: a type number and raw bytes. Strings are UTF-16LE with a
// terminating null, a DWORD is 4 bytes little endian.
struct TRegValue {
    quint32 Type = RegType::None;
    QByteArray Data;

    static TRegValue FromString(const QString &text);
    static TRegValue FromExpandString(const QString &text);
    static TRegValue FromMultiString(const QStringList &texts);
    static TRegValue FromDWord(quint32 value);
    static TRegValue FromBinary(const QByteArray &bytes);

    TRegValueKind Kind() const;
    // String and ExpandString: the text up to the first null. MultiString: the strings joined
    // by '\n'. Any other kind: an empty text.
    QString ToString() const;
    QStringList ToStringList() const; // MultiString; a string kind gives one element
    // DWord: its value; any other kind: 0.
    quint32 ToDWord() const;

    bool operator==(const TRegValue &other) const = default;
};

// A key path as the hive keeps it: without leading or trailing backslashes, and with each run of
// backslashes taken as one separator ("\\Software\\\\Wine\\" gives "Software\\Wine").
QString NormalizedKeyPath(const QString &key);

class TRegistryFile {
public:
    enum class TStatus {
        Ok,         // read and parsed (also an empty file)
        Missing,    // no such file: starts empty, Save() creates it
        Unreadable, // exists but cannot be read (a folder, a pipe, no permission, too large)
        NotRegistry // does not start with "WINE REGISTRY Version 2"
    };

    // Hives larger than this are not read (Unreadable); a Wine prefix's system.reg is a few MB.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

    // Reads the file (ReadRegularFile: a regular file only, at most MaxFileSize). Unreadable and
    // NotRegistry files read as empty hives and refuse to be saved over, so nothing of them is
    // lost.
    explicit TRegistryFile(const QString &fileName);
    // A hive parsed from bytes (tests, fuzzing); Save() writes it to fileName.
    TRegistryFile(const QString &fileName, const QByteArray &content);
    ~TRegistryFile();
    TRegistryFile(TRegistryFile &&) noexcept;
    TRegistryFile &operator=(TRegistryFile &&) noexcept;

    QString FileName() const;
    TStatus Status() const;

    // True when a section names the key or one of its subkeys.
    bool KeyExists(const QString &key) const;
    // Names of the direct subkeys, each once, in file order, spelled as first seen.
    QStringList SubKeyNames(const QString &key) const;
    // Value names of the key in file order, spelled as in the file ("" for the default value).
    QStringList ValueNames(const QString &key) const;
    bool ValueExists(const QString &key, const QString &name) const;
    // The value, or nothing when the key or the value does not exist.
    std::optional<TRegValue> ReadValue(const QString &key, const QString &name) const;

    // Creates the key (and the sections of no parent: Wine reads parents as implied).
    void CreateKey(const QString &key);
    // Creates the key when needed; replaces a value of the same name in place.
    void WriteValue(const QString &key, const QString &name, const TRegValue &value);
    // Returns false when there was no such value.
    bool DeleteValue(const QString &key, const QString &name);
    // Deletes the key with all its subkeys; returns false when none of them existed.
    bool DeleteKey(const QString &key);

    // True when a change was made since the file was read or last saved.
    bool IsModified() const;
    // The content as Save() writes it.
    QByteArray Content() const;
    // Writes the whole file in one atomic step (QSaveFile; a missing file is created with the
    // format's header). Throws palinor::Exception "Unable to write to <full path>" when that
    // fails or when the file was Unreadable or NotRegistry; the file is then left as it was.
    void Save();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace palinor
