// SPDX-License-Identifier: MIT
#include "ProfileFile.h"

#include "AnsiText.h"
#include "AtomicWrite.h"
#include "CNumber.h"
#include "Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <vector>

namespace palinor {

namespace {

enum Eol : quint8 { NoEol, Lf, CrLf, Cr };

QByteArrayView eolBytes(quint8 eol)
{
    switch (eol) {
    case Lf:
        return "\n";
    case CrLf:
        return "\r\n";
    case Cr:
        return "\r";
    default:
        return {};
    }
}

// The blanks that the profile functions strip around names and values.
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

inline char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

QStringView trimmedName(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    auto blank = [](QChar c) { return c.unicode() < 0x80 && isBlank(char(c.unicode())); };
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

bool isAscii(QByteArrayView v)
{
    for (char c : v) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Files written on old Windows systems hold ANSI text; anything that is not UTF-8 is read as that
// (DecodeAnsiText), so that every byte maps to some character and nothing is lost on reading.
QString decode(QByteArrayView v)
{
    if (isAscii(v))
        return QString::fromLatin1(v);
    if (v.isValidUtf8()) { // strict: overlong forms, surrogates and cut sequences fail
        // A value may begin with U+FEFF; only the file's first bytes are a byte-order mark.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8(v);
    }
    return DecodeAnsiText(v);
}

// Names compare without case. A name's canonical bytes are its own bytes when it is ASCII
// (compared and hashed with ASCII case folded), else the UTF-8 of its Unicode case folding.
// qstrnicmp folds Latin-1 letters too; on canonical bytes that is the same as ASCII folding, as
// they are ASCII or valid UTF-8, where a byte it would fold (C0-DE, E0-FE) is a lead byte and the
// two bytes of such a pair begin sequences of different lengths.
inline bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
}

// A name's hash, eight bytes at a time (the last eight overlap the ones before), with the bit
// that tells ASCII letters' case set in every byte, so that names that differ only in case hash
// alike; the comparison decides the rest. Hashing one case-folded byte at a time cost a tenth of
// reading a file.
inline quint32 nameHash(QByteArrayView name)
{
    constexpr quint64 caseBits = 0x2020202020202020ull;
    const qsizetype n = name.size();
    const char *p = name.data();
    quint64 h = quint64(n) * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](quint64 word) {
        h = (h ^ (word | caseBits)) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 31;
    };
    quint64 word = 0;
    if (n < 8) {
        if (n > 0)
            std::memcpy(&word, p, size_t(n));
        mix(word);
    } else {
        for (qsizetype i = 0; i + 8 < n; i += 8) {
            std::memcpy(&word, p + i, 8);
            mix(word);
        }
        std::memcpy(&word, p + n - 8, 8);
        mix(word);
    }
    return quint32(h >> 32) ^ quint32(h);
}

// Canonical bytes against a name given to the API, true only when that name is ASCII.
inline bool sameAsciiName(QByteArrayView a, QStringView b)
{
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    const char *x = a.data();
    const char16_t *y = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        if (y[i] >= 0x80)
            return false;
        if (x[i] != char(y[i]) && asciiLower(x[i]) != asciiLower(char(y[i])))
            return false;
    }
    return true;
}

QByteArray foldedUtf8(QStringView name)
{
    return name.toString().toCaseFolded().toUtf8();
}

// Calls f with the canonical bytes of a name given to the API, without allocating for the
// short ASCII names that every caller uses.
template <class F>
auto withCanonical(QStringView name, F &&f)
{
    constexpr qsizetype Small = 128;
    if (name.size() <= Small) {
        char buffer[Small];
        qsizetype i = 0;
        for (; i < name.size() && name[i].unicode() < 0x80; ++i)
            buffer[i] = char(name[i].unicode());
        if (i == name.size())
            return f(QByteArrayView(buffer, i));
    }
    for (QChar c : name) {
        if (c.unicode() >= 0x80) {
            const QByteArray folded = foldedUtf8(name);
            return f(QByteArrayView(folded));
        }
    }
    const QByteArray latin = name.toLatin1();
    return f(QByteArrayView(latin));
}

// Line numbers by name: open addressing over a power-of-two array, each name once.
struct NameTable {
    std::vector<int> cells; // line numbers; -1 is free
    int count = 0;

    void reserve(int names)
    {
        size_t size = 16;
        while (size < size_t(names) * 2)
            size *= 2;
        if (size > cells.size())
            cells.assign(size, -1);
    }
};

QByteArrayView unquoted(QByteArrayView v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.sliced(1, v.size() - 2);
    return v;
}

} // namespace

ESaveFailed::ESaveFailed(const QString &fileName, TWriteResult result)
    : Exception(WriteFailureMessage(fileName, result))
    , FResult(std::move(result))
{
}

QString WriteFailureMessage(const QString &fileName, const TWriteResult &result)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    const QString unable = QCoreApplication::translate("palinor", "Unable to write to %1").arg(shown);
    auto because = [&unable](const QString &reason) { return unable + QStringLiteral(": ") + reason; };
    // Each reason ends with what the user can do next.
    switch (result.Error) {
    case TWriteError::Replaced: {
        const QString now = result.Detail.isEmpty()
            ? QString()
            : QDir::toNativeSeparators(QFileInfo(result.Detail).absoluteFilePath());
        if (now.isEmpty() || now == shown)
            return QCoreApplication::translate("palinor",
                                               "%1 is no longer the file that was opened: another "
                                               "file has taken its place. Nothing was written")
                .arg(shown);
        return QCoreApplication::translate("palinor",
                                           "%1 is no longer the file that was opened: the name now "
                                           "leads to %2. Nothing was written")
            .arg(shown, now);
    }
    case TWriteError::Vanished:
        return QCoreApplication::translate("palinor", "%1 no longer exists").arg(shown);
    case TWriteError::ReadOnly:
        return because(QCoreApplication::translate("palinor",
                                                   "the file is read-only. Make it writable, or save the "
                                                   "colors to another file with File \u203A Save As\u2026"));
    case TWriteError::Immutable:
        return because(QCoreApplication::translate("palinor",
                                                   "the file is marked unchangeable (%1). Save the colors "
                                                   "to another file with File \u203A Save As\u2026")
                           .arg(result.Detail.isEmpty() ? QStringLiteral("immutable") : result.Detail));
    case TWriteError::NoPermission:
        return because(QCoreApplication::translate("palinor",
                                                   "you have no permission to change the file. Ask its owner "
                                                   "for write permission, or save the colors to another file "
                                                   "with File \u203A Save As\u2026"));
    case TWriteError::FolderLocked:
        if (!result.Detail.isEmpty())
            return because(QCoreApplication::translate("palinor",
                                                       "its folder is marked unchangeable (%1), so no new file "
                                                       "can be made there. Save the colors to another folder "
                                                       "with File \u203A Save As\u2026")
                               .arg(result.Detail));
        return because(QCoreApplication::translate("palinor",
                                                   "you have no permission to make files in its folder. Ask "
                                                   "the folder's owner for write permission, or save the "
                                                   "colors to another folder with File \u203A Save As\u2026"));
    case TWriteError::ReadOnlyMedia:
        return because(QCoreApplication::translate("palinor",
                                                   "the disk it is on is read-only (write-protected, or "
                                                   "mounted read-only). Make the disk writable (remount "
                                                   "it), or save the colors to another disk with "
                                                   "File \u203A Save As\u2026"));
    case TWriteError::OwnerNotKept:
        return because(QCoreApplication::translate("palinor",
                                                   "it belongs to %1, and saving it would give it to another "
                                                   "owner. Ask %1 to save it, or save the colors to another "
                                                   "file with File \u203A Save As\u2026")
                           .arg(result.Detail));
    case TWriteError::DiskFull:
        return because(QCoreApplication::translate("palinor",
                                                   "the disk is full (or your disk quota is used up). Free "
                                                   "some space and save again"));
    case TWriteError::TooLarge:
        return because(QCoreApplication::translate("palinor",
                                                   "%1. Save the colors to another file with "
                                                   "File \u203A Save As\u2026")
                           .arg(!result.Detail.isEmpty()
                                    ? result.Detail
                                    : QCoreApplication::translate("palinor", "the file would be larger than %1 MB")
                                          .arg(TProfileFile::MaxFileSize / (1024 * 1024))));
    case TWriteError::InUse:
        return because(QCoreApplication::translate("palinor",
                                                   "another program has it open (is the game running?). "
                                                   "Close that program and save again"));
    case TWriteError::SizeLimit:
        return because(QCoreApplication::translate("palinor",
                                                   "the file would pass the size limit set for "
                                                   "this program. Raise the limit (ulimit -f) and save again"));
    case TWriteError::NotAFile:
        return because(QCoreApplication::translate("palinor",
                                                   "the name belongs to a folder or to something else that "
                                                   "is not a file. Save the colors under another name with "
                                                   "File \u203A Save As\u2026"));
    case TWriteError::NotSynced:
        return because(QCoreApplication::translate("palinor",
                                                   "the colors were written, but the system could not confirm "
                                                   "that they are safe on the disk (%1), so a power cut may "
                                                   "bring back the old file. Save again")
                           .arg(result.Detail));
    case TWriteError::Failed:
        return because(QCoreApplication::translate("palinor",
                                                   "%1. Save the colors to another file with "
                                                   "File \u203A Save As\u2026")
                           .arg(result.Detail));
    case TWriteError::None:
        break;
    }
    return unable;
}

struct TProfileFile::Data {
    enum State { Missing, Unreadable, Read };
    using Status = TProfileFile::TReadStatus;

    struct Line {
        qint32 start = 0; // of the text in original, while the line is not owned (files are < 2 GB)
        qint32 length = 0;
        bool isHeader = false;
        bool isKey = false;
        bool first = false; // a key that is its section's first of its name (it is in the index)
        quint8 eol = NoEol;
        // Relative to the text: a header's or key's name, a key's value (blanks excluded; an
        // empty value sits where a new one goes).
        qint32 nameStart = 0, nameEnd = 0, valueStart = 0, valueEnd = 0;
        int next = -1;
        int own = -1;     // text of a rewritten or added line, in owned
        int folded = -1;  // the canonical bytes of a non-ASCII name, in folded; -1 when ASCII
        int section = -1; // a header's section, when it is the section's first occurrence
        quint32 hash = 0; // of the name's canonical bytes, once the name is in a table
    };

    // The first occurrence of a section. Its key index is built when the section is first
    // looked into: most sections of a game settings file never are.
    struct Section {
        int header = -1;
        int lastKey = -1;
        mutable bool indexed = false;
        mutable std::vector<int> keys; // first occurrence of each name, in file order
        mutable NameTable index;       // name -> line of its first occurrence
    };

    QString fileName;
    TFileIdentity identity;
    State state = Missing;
    Status status = Status::Missing;
    QByteArray original; // the bytes read; lines and names borrow from it
    QByteArray baseline; // the content as read or last saved
    qsizetype bodyStart = 0;
    std::vector<Line> lines; // in reading order; the file order is the chain of next
    int head = -1;
    int tail = -1;
    quint8 lastEol = CrLf; // for a line added after an unterminated last line
    std::vector<Section> sections;
    NameTable sectionIndex; // name -> header line of its first occurrence
    std::vector<QByteArray> owned;
    std::vector<QByteArray> folded;
    bool dirty = false;

    QByteArrayView text(const Line &l) const
    {
        return l.own >= 0 ? QByteArrayView(owned[size_t(l.own)])
                          : QByteArrayView(original.constData() + l.start, l.length);
    }
    QByteArrayView name(const Line &l) const { return text(l).sliced(l.nameStart, l.nameEnd - l.nameStart); }
    QByteArrayView value(const Line &l) const
    {
        return text(l).sliced(l.valueStart, l.valueEnd - l.valueStart);
    }
    QByteArrayView canonical(const Line &l) const
    {
        return l.folded >= 0 ? QByteArrayView(folded[size_t(l.folded)]) : name(l);
    }
    // Gives the line's name its canonical form and hash.
    void prepareName(Line &l, QByteArrayView raw);
    void prepareName(Line &l, QStringView given);
    template <class Name>
    int lookup(const NameTable &table, Name name, quint32 hash) const;
    int lookupName(const NameTable &table, QStringView name) const;
    // Adds the line under its name unless the name is there already; false then.
    bool insert(NameTable &table, int line) const;

    void load();
    void parse();
    int insertAfter(int anchor, QByteArray text);
    int findSection(QStringView section) const;
    int findSection(const QString &section) const;
    // The last section looked up (most reads are of one section); -2 when none.
    mutable QString lastSectionName;
    mutable int lastSection = -2;
    // The last key found and its section: callers read a section's keys in file order, so the
    // next key is tried before the index (-1 when none).
    mutable int lastKeySection = -1;
    mutable int lastKeyLine = -1;
    const Section &indexed(int section) const;
    int findKey(int section, QStringView key) const;
    int keyLine(const QString &section, QStringView key) const;
    void write(QStringView section, QStringView key, const QByteArray &value);
    [[noreturn]] void fail() const;
    [[noreturn]] void fail(TWriteError error, const QString &detail = QString()) const;
};

void TProfileFile::Data::load()
{
    TReadResult read = ReadRegularFile(fileName, MaxFileSize);
    identity = read.Identity;
    switch (read.Error) {
    case TReadError::None:
        break;
    case TReadError::Missing:
        state = Missing;
        status = Status::Missing;
        return;
    case TReadError::NotAFile:
        state = Unreadable;
        status = Status::NotAFile;
        return;
    case TReadError::TooLarge:
        state = Unreadable;
        status = Status::TooLarge;
        return;
    case TReadError::NoAccess:
        state = Unreadable;
        status = Status::NoAccess;
        return;
    }
    state = Unreadable;
    QByteArray &bytes = read.Bytes;
    // UTF-16 text: a byte-order mark, or NUL bytes of ASCII text whose every other byte is NUL.
    const bool bom = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (bom || bytes.contains('\0')) {
        const bool alternating = bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0');
        status = (bom || alternating) ? Status::Utf16 : Status::Binary;
        return;
    }
    original = std::move(bytes);
    baseline = original;
    state = Read;
    status = Status::Read;
    parse();
}

void TProfileFile::Data::parse()
{
    const char *p = original.constData();
    const qsizetype n = original.size();
    qsizetype pos = 0;
    if (n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        pos = 3;
    bodyStart = pos;
    // Room for every line at once: growing the array on the way (a 17 KB file has about 900
    // lines) made reading such a file twice as slow, as each read ended with the heap handing the
    // grown memory back to the system and the next one faulting it in again.
    lines.reserve(size_t(std::count(p + pos, p + n, '\n')) + 2);
    sectionIndex.reserve(32);
    int current = -1; // the section that keys go to; -1 before the first header and in repeats
    // The next LF at or after pos (n when there is none): found once, not once per line, so that
    // a file whose lines end in CR alone is not searched again for every line.
    qsizetype nextLf = -1;
    while (pos < n) {
        if (nextLf < pos) {
            const auto *nl = static_cast<const char *>(std::memchr(p + pos, '\n', size_t(n - pos)));
            nextLf = nl ? nl - p : n;
        }
        // A line ends at the first CR or LF; a CR right before an LF belongs to a CRLF ending.
        const auto *cr = static_cast<const char *>(std::memchr(p + pos, '\r', size_t(nextLf - pos)));
        Line line;
        line.start = qint32(pos);
        qsizetype textEnd;
        if (cr) {
            textEnd = cr - p;
            if (textEnd + 1 == nextLf && nextLf < n) {
                line.eol = CrLf;
                pos = textEnd + 2;
            } else {
                line.eol = Cr;
                pos = textEnd + 1;
            }
            lastEol = line.eol;
        } else if (nextLf < n) {
            textEnd = nextLf;
            pos = textEnd + 1;
            line.eol = Lf;
            lastEol = line.eol;
        } else {
            textEnd = n;
            pos = n;
        }
        line.length = qint32(textEnd - line.start);
        const char *t = p + line.start;
        const qint32 len = line.length;
        qint32 first = 0;
        while (first < len && isBlank(t[first]))
            ++first;
        const int index = int(lines.size());
        if (first < len && t[first] == '[') {
            line.isHeader = true;
            const qint32 open = first + 1;
            const auto *close = static_cast<const char *>(std::memchr(t + open, ']', size_t(len - open)));
            const qint32 end = close ? qint32(close - t) : len;
            const QByteArrayView rawName = trimmed(QByteArrayView(t + open, end - open));
            line.nameStart = qint32(rawName.data() - t);
            line.nameEnd = line.nameStart + qint32(rawName.size());
            prepareName(line, rawName);
            line.next = -1;
            lines.push_back(std::move(line));
            if (index > 0)
                lines[size_t(index - 1)].next = index;
            if (insert(sectionIndex, index)) {
                current = int(sections.size());
                lines[size_t(index)].section = current;
                Section s;
                s.header = index;
                sections.push_back(std::move(s));
            } else {
                current = -1;
            }
            continue;
        } else if (first < len && t[first] != ';') {
            const auto *eqp = static_cast<const char *>(std::memchr(t + first, '=', size_t(len - first)));
            const qint32 eq = eqp ? qint32(eqp - t) : -1;
            qint32 nameEnd = eq;
            while (nameEnd > first && isBlank(t[nameEnd - 1]))
                --nameEnd;
            if (eq > first && nameEnd > first) {
                line.isKey = true;
                line.nameStart = first;
                line.nameEnd = nameEnd;
                qint32 vs = eq + 1;
                while (vs < len && isBlank(t[vs]))
                    ++vs;
                qint32 ve = len;
                while (ve > vs && isBlank(t[ve - 1]))
                    --ve;
                if (vs == ve) {
                    vs = eq + 1;
                    while (vs < len && (t[vs] == ' ' || t[vs] == '\t'))
                        ++vs;
                    ve = vs;
                }
                line.valueStart = vs;
                line.valueEnd = ve;
                if (current >= 0)
                    sections[size_t(current)].lastKey = index;
            }
        }
        line.next = -1;
        lines.push_back(std::move(line));
        if (index > 0)
            lines[size_t(index - 1)].next = index;
    }
    if (!lines.empty()) {
        head = 0;
        tail = int(lines.size()) - 1;
    }
}

int TProfileFile::Data::insertAfter(int anchor, QByteArray text)
{
    Line line;
    line.length = qint32(text.size());
    line.own = int(owned.size());
    owned.push_back(std::move(text));
    const int index = int(lines.size());
    if (anchor < 0) {
        // An empty file: the line becomes the only one.
        line.eol = CrLf;
        lines.push_back(std::move(line));
        head = tail = index;
        return index;
    }
    if (lines[size_t(anchor)].eol == NoEol)
        lines[size_t(anchor)].eol = lastEol;
    line.eol = lines[size_t(anchor)].eol;
    line.next = lines[size_t(anchor)].next;
    lines.push_back(std::move(line));
    lines[size_t(anchor)].next = index;
    if (tail == anchor)
        tail = index;
    return index;
}

void TProfileFile::Data::prepareName(Line &l, QByteArrayView raw)
{
    if (isAscii(raw)) {
        l.hash = nameHash(raw);
        return;
    }
    l.folded = int(folded.size());
    folded.push_back(decode(raw).toCaseFolded().toUtf8());
    l.hash = nameHash(folded.back());
}

void TProfileFile::Data::prepareName(Line &l, QStringView given)
{
    withCanonical(given, [&](QByteArrayView canon) {
        l.hash = nameHash(canon);
        if (!isAscii(canon)) {
            l.folded = int(folded.size());
            folded.emplace_back(canon.data(), canon.size());
        }
    });
}

template <class Name>
int TProfileFile::Data::lookup(const NameTable &table, Name name, quint32 hash) const
{
    if (table.cells.empty())
        return -1;
    const size_t mask = table.cells.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const int line = table.cells[i];
        if (line < 0)
            return -1;
        const Line &l = lines[size_t(line)];
        if (l.hash == hash && sameName(canonical(l), name))
            return line;
    }
}

int TProfileFile::Data::lookupName(const NameTable &table, QStringView name) const
{
    return withCanonical(name, [&](QByteArrayView canon) { return lookup(table, canon, nameHash(canon)); });
}

bool TProfileFile::Data::insert(NameTable &table, int line) const
{
    if (size_t(table.count + 1) * 2 > table.cells.size()) {
        // Grow and place every entry again.
        std::vector<int> old;
        old.swap(table.cells);
        table.cells.assign(qMax<size_t>(16, old.size() * 2), -1);
        const size_t mask = table.cells.size() - 1;
        for (int entry : old) {
            if (entry < 0)
                continue;
            size_t i = lines[size_t(entry)].hash & mask;
            while (table.cells[i] >= 0)
                i = (i + 1) & mask;
            table.cells[i] = entry;
        }
    }
    const Line &l = lines[size_t(line)];
    const QByteArrayView name = canonical(l);
    const size_t mask = table.cells.size() - 1;
    size_t i = l.hash & mask;
    for (; table.cells[i] >= 0; i = (i + 1) & mask) {
        const Line &other = lines[size_t(table.cells[i])];
        if (other.hash == l.hash && sameName(canonical(other), name))
            return false;
    }
    table.cells[i] = line;
    ++table.count;
    return true;
}

int TProfileFile::Data::findSection(QStringView section) const
{
    if (lastSection != -2 && section == lastSectionName)
        return lastSection;
    const int header = lookupName(sectionIndex, trimmedName(section));
    lastSectionName = section.toString();
    lastSection = header < 0 ? -1 : lines[size_t(header)].section;
    return lastSection;
}

int TProfileFile::Data::findSection(const QString &section) const
{
    // Callers pass the same string for every key of a section: holding a reference to it keeps
    // its text from changing, so the same data is the same name.
    if (lastSection != -2 && section.constData() == lastSectionName.constData()
        && section.size() == lastSectionName.size())
        return lastSection;
    const int found = findSection(QStringView(section));
    lastSectionName = section;
    return found;
}

const TProfileFile::Data::Section &TProfileFile::Data::indexed(int section) const
{
    const Section &s = sections[size_t(section)];
    if (!s.indexed) {
        auto *self = const_cast<Data *>(this); // the index is a cache of what the lines hold
        s.index.reserve(s.lastKey > s.header ? s.lastKey - s.header : 0);
        for (int i = lines[size_t(s.header)].next; i >= 0 && !lines[size_t(i)].isHeader;
             i = lines[size_t(i)].next) {
            Line &l = self->lines[size_t(i)];
            if (!l.isKey)
                continue;
            self->prepareName(l, name(l));
            if (insert(s.index, i)) {
                s.keys.push_back(i);
                l.first = true;
            }
        }
        s.indexed = true;
    }
    return s;
}

int TProfileFile::Data::findKey(int section, QStringView key) const
{
    const Section &s = indexed(section);
    const QStringView name = trimmedName(key);
    if (lastKeySection == section) {
        // The first indexed key after the last one found, a few comment or repeated lines on at
        // most: when its name is the one asked for, it is the line the index would give.
        int steps = 0;
        for (int i = lines[size_t(lastKeyLine)].next; i >= 0 && steps < 8;
             i = lines[size_t(i)].next, ++steps) {
            const Line &l = lines[size_t(i)];
            if (l.isHeader)
                break;
            if (!l.first)
                continue;
            if (sameAsciiName(canonical(l), name)) {
                lastKeyLine = i;
                return i;
            }
            break;
        }
    }
    const int line = lookupName(s.index, name);
    if (line >= 0) {
        lastKeySection = section;
        lastKeyLine = line;
    }
    return line;
}

int TProfileFile::Data::keyLine(const QString &section, QStringView key) const
{
    const int s = findSection(section);
    return s < 0 ? -1 : findKey(s, key);
}

void TProfileFile::Data::write(QStringView section, QStringView key, const QByteArray &value)
{
    const QStringView sectionName = trimmedName(section);
    const QStringView keyName = trimmedName(key);
    auto breaksLine = [](QStringView s) {
        for (QChar c : s) {
            if (c == u'\n' || c == u'\r' || c.unicode() == 0)
                return true;
        }
        return false;
    };
    if (breaksLine(sectionName) || breaksLine(keyName) || sectionName.contains(u']') || keyName.isEmpty()
        || keyName.contains(u'=') || keyName.startsWith(u'[') || keyName.startsWith(u';')) {
        fail();
    }

    auto addKey = [&](int sectionNo, int anchor) {
        const QByteArray keyBytes = keyName.toUtf8();
        QByteArray lineText;
        lineText.reserve(keyBytes.size() + 1 + value.size());
        lineText += keyBytes;
        lineText += '=';
        lineText += value;
        const int index = insertAfter(anchor, std::move(lineText));
        Line &l = lines[size_t(index)];
        l.isKey = true;
        l.nameStart = 0;
        l.nameEnd = qint32(keyBytes.size());
        l.valueStart = l.nameEnd + 1;
        l.valueEnd = l.length;
        prepareName(l, keyName);
        Section &s = sections[size_t(sectionNo)];
        s.lastKey = index;
        insert(s.index, index);
        s.keys.push_back(index);
        l.first = true;
    };

    int sectionNo = findSection(sectionName);
    if (sectionNo >= 0) {
        const int line = findKey(sectionNo, keyName); // builds the section's index
        if (line >= 0) {
            Line &l = lines[size_t(line)];
            const QByteArrayView t = text(l);
            if (t.sliced(l.valueStart, l.valueEnd - l.valueStart) == QByteArrayView(value))
                return;
            QByteArray lineText;
            lineText.reserve(t.size() - (l.valueEnd - l.valueStart) + value.size());
            lineText += t.first(l.valueStart);
            lineText += value;
            lineText += t.sliced(l.valueEnd);
            l.length = qint32(lineText.size());
            if (l.own >= 0) {
                owned[size_t(l.own)] = std::move(lineText);
            } else {
                l.own = int(owned.size());
                owned.push_back(std::move(lineText));
            }
            l.valueEnd = l.valueStart + qint32(value.size());
        } else {
            const Section &s = sections[size_t(sectionNo)];
            addKey(sectionNo, s.lastKey >= 0 ? s.lastKey : s.header);
        }
    } else {
        const QByteArray nameBytes = sectionName.toUtf8();
        const int header = insertAfter(tail, '[' + nameBytes + ']');
        Line &h = lines[size_t(header)];
        h.isHeader = true;
        h.nameStart = 1;
        h.nameEnd = 1 + qint32(nameBytes.size());
        prepareName(h, sectionName);
        sectionNo = int(sections.size());
        h.section = sectionNo;
        Section s;
        s.header = header;
        s.indexed = true;
        sections.push_back(std::move(s));
        insert(sectionIndex, header);
        lastSection = -2;
        addKey(sectionNo, header);
    }
    dirty = true;
}

void TProfileFile::Data::fail(TWriteError error, const QString &detail) const
{
    TWriteResult result;
    result.Error = error;
    result.Detail = detail;
    throw ESaveFailed(fileName, result);
}

void TProfileFile::Data::fail() const
{
    throw Exception(QStringLiteral("Unable to write to %1")
                        .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())));
}

TProfileFile::TProfileFile(const QString &fileName)
    : d(std::make_unique<Data>())
{
    d->fileName = fileName;
    d->load();
}

TProfileFile::TProfileFile(const TProfileFile &other)
    : d(std::make_unique<Data>(*other.d))
{
}

TProfileFile &TProfileFile::operator=(const TProfileFile &other)
{
    if (this != &other)
        d = std::make_unique<Data>(*other.d);
    return *this;
}

TProfileFile::TProfileFile(TProfileFile &&other) noexcept = default;
TProfileFile &TProfileFile::operator=(TProfileFile &&other) noexcept = default;
TProfileFile::~TProfileFile() = default;

QString TProfileFile::FileName() const
{
    return d->fileName;
}

TProfileFile::TReadStatus TProfileFile::ReadStatus() const
{
    return d->status;
}

const TFileIdentity &TProfileFile::Identity() const
{
    return d->identity;
}

bool TProfileFile::WasRead() const
{
    return d->state == Data::Read;
}

bool TProfileFile::SectionExists(const QString &section) const
{
    const int s = d->findSection(section);
    return s >= 0 && d->sections[size_t(s)].lastKey >= 0;
}

QStringList TProfileFile::ReadSections() const
{
    QStringList names;
    names.reserve(qsizetype(d->sections.size()));
    for (const Data::Section &s : d->sections)
        names.append(decode(d->name(d->lines[size_t(s.header)])));
    return names;
}

QStringList TProfileFile::ReadSection(const QString &section) const
{
    QStringList names;
    const int s = d->findSection(section);
    if (s >= 0) {
        const Data::Section &sec = d->indexed(s);
        names.reserve(qsizetype(sec.keys.size()));
        for (int line : sec.keys)
            names.append(decode(d->name(d->lines[size_t(line)])));
    }
    return names;
}

int TProfileFile::NonEmptyKeyCount(const QString &section) const
{
    int count = 0;
    const int s = d->findSection(section);
    if (s >= 0) {
        for (int line : d->indexed(s).keys) {
            if (!unquoted(d->value(d->lines[size_t(line)])).isEmpty())
                ++count;
        }
    }
    return count;
}

QString TProfileFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const int line = d->keyLine(section, key);
    if (line < 0)
        return def;
    return decode(unquoted(d->value(d->lines[size_t(line)])));
}

qint32 TProfileFile::ReadInteger(const QString &section, const QString &key, qint32 def) const
{
    const int line = d->keyLine(section, key);
    if (line < 0)
        return def;
    return ParseInt32(unquoted(d->value(d->lines[size_t(line)]))).value_or(def);
}

void TProfileFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    for (QChar c : value) {
        if (c == u'\n' || c == u'\r' || c.unicode() == 0)
            d->fail();
    }
    QByteArray bytes = value.toUtf8();
    // Quoted so that it reads back as itself: the reader drops outer blanks and one pair of quotes.
    if (!bytes.isEmpty()
        && (isBlank(bytes.front()) || isBlank(bytes.back()) || unquoted(bytes).size() != bytes.size())) {
        bytes.prepend('"');
        bytes.append('"');
    }
    d->write(section, key, bytes);
}

void TProfileFile::WriteInteger(const QString &section, const QString &key, qint32 value)
{
    d->write(section, key, QByteArray::number(value));
}

bool TProfileFile::IsModified() const
{
    return d->dirty && Content() != d->baseline;
}

void TProfileFile::Save(const TFileIdentity *expected)
{
    if (!d->dirty)
        return;
    const QByteArray data = Content();
    if (data == d->baseline) {
        d->dirty = false;
        return;
    }
    // What could not be read is not ours to replace.
    if (d->state == Data::Unreadable && d->status == Data::Status::TooLarge)
        d->fail(TWriteError::TooLarge,
                QCoreApplication::translate("palinor", "the file is larger than %1 MB")
                    .arg(MaxFileSize / (1024 * 1024)));
    if (d->state == Data::Unreadable && d->status == Data::Status::NotAFile)
        d->fail(TWriteError::NotAFile);
    if (d->state == Data::Unreadable)
        d->fail(TWriteError::Failed,
                QCoreApplication::translate("palinor", "the file could not be read as a settings file, so "
                                                       "it is not written over"));
    if (data.size() > MaxFileSize)
        d->fail(TWriteError::TooLarge);
    const TWriteResult result = WriteFileChecked(d->fileName, data, expected);
    if (!result.Ok())
        throw ESaveFailed(d->fileName, result);
    d->identity = result.Written;
    d->baseline = data;
    d->state = Data::Read;
    d->dirty = false;
}

QByteArray TProfileFile::Content() const
{
    QByteArray out;
    out.reserve(d->original.size() + 256);
    out.append(d->original.constData(), d->bodyStart);
    for (int i = d->head; i >= 0; i = d->lines[size_t(i)].next) {
        const Data::Line &l = d->lines[size_t(i)];
        out.append(d->text(l));
        out.append(eolBytes(l.eol));
    }
    return out;
}

} // namespace palinor
