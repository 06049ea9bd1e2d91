// SPDX-License-Identifier: MIT
// The profile-file engine on arbitrary bytes: the input is written as a file, read, listed,
// written to and saved, and the result is read again.
//
// Invariants: an unreadable file (NUL bytes, a UTF-16 byte-order mark) reads as empty and is
// never written over; a readable file's content is its bytes; each write either changes text inside one line or adds
// whole lines, and the value written reads back exactly; Save writes exactly Content(), and a
// new object reading the saved file sees the same content and values.

#include "Exception.h"
#include "ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using palinor::TProfileFile;

namespace {

[[noreturn]] void broken(const char *what, int line)
{
    std::fprintf(stderr, "fuzz_profile: invariant broken at line %d: %s\n", line, what);
    std::abort();
}
#define CHECK(cond)                                                                                          \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            broken(#cond, __LINE__);                                                                         \
    } while (0)

const QString &scratchFile()
{
    // In memory where possible (Save syncs to disk), and no folder: libFuzzer may end the process
    // without running destructors, and the file is removed after every input.
    static const QString path =
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/fuzz_profile-%1.ini").arg(QCoreApplication::applicationPid());
    return path;
}

// Runs the checks on one input; the scratch file is removed whatever they return.
int run(const QByteArray &input);

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        broken("cannot write the scratch file", __LINE__);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        broken("cannot read the scratch file", __LINE__);
    return f.readAll();
}

bool blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QString trimBlanks(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool breaksLine(const QString &s)
{
    return s.contains(u'\n') || s.contains(u'\r') || s.contains(QChar(0));
}

bool writable(const QString &section, const QString &key, const QString &value)
{
    const QString s = trimBlanks(section);
    const QString k = trimBlanks(key);
    return !breaksLine(s) && !breaksLine(k) && !breaksLine(value) && !s.contains(u']') && !k.isEmpty()
        && !k.contains(u'=') && !k.startsWith(u'[') && !k.startsWith(u';');
}

// An independent reading of the integer rule, on the text ReadString gives.
std::optional<qint32> referenceInteger(const QString &text)
{
    QString s = text;
    bool negative = false;
    if (s.startsWith(u'+') || s.startsWith(u'-')) {
        negative = s.startsWith(u'-');
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(u'$')) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    if (s.isEmpty())
        return std::nullopt;
    // Leading zeros never change the value: drop them before the length limit below.
    qsizetype zeros = 0;
    while (zeros + 1 < s.size() && s[zeros] == u'0')
        ++zeros;
    s.remove(0, zeros);
    if (s.size() > 40)
        return std::nullopt;
    for (QChar c : s) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool hexLetter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!digit && !(base == 16 && hexLetter))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong v = s.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (base == 16) {
        if (v > 0xFFFFFFFFull)
            return std::nullopt;
        const quint32 bits = negative ? quint32(0u - quint32(v)) : quint32(v);
        return qint32(bits);
    }
    if (v > (negative ? 0x80000000ull : 0x7FFFFFFFull))
        return std::nullopt;
    return qint32(negative ? -qint64(v) : qint64(v));
}

// One write changed the text inside one line, or added whole lines (and perhaps the line end of
// an unterminated last line); nothing else moved.
void checkEdit(const QByteArray &before, const QByteArray &after)
{
    if (before == after)
        return;
    const qsizetype shortest = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shortest && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shortest - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArrayView oldPart = QByteArrayView(before).sliced(prefix, before.size() - prefix - suffix);
    const QByteArrayView newPart = QByteArrayView(after).sliced(prefix, after.size() - prefix - suffix);
    // A line ends at LF, CRLF or a lone CR.
    CHECK(!oldPart.contains('\n') && !oldPart.contains('\r'));
    if (oldPart.isEmpty()) {
        CHECK(newPart.count('\n') <= 3);
        CHECK(newPart.count('\r') <= 3);
    }
}

QString nameKey(const QString &section, const QString &key)
{
    return trimBlanks(section).toCaseFolded() + QLatin1Char('\n') + trimBlanks(key).toCaseFolded();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    run(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QFile::remove(scratchFile());
    return 0;
}

namespace {

int run(const QByteArray &input)
{
    const qsizetype size = input.size();
    const QString &path = scratchFile();
    writeFile(path, input);

    TProfileFile p(path);
    const bool readable =
        !input.contains('\0') && !input.startsWith("\xFF\xFE") && !input.startsWith("\xFE\xFF");
    CHECK(p.WasRead() == readable);
    CHECK(p.Content() == (readable ? input : QByteArray()));
    CHECK(!p.IsModified());

    const QString missing = QStringLiteral("\x01missing");
    const QStringList sections = p.ReadSections();
    for (qsizetype i = 0; i < sections.size() && i < 32; ++i) {
        const QString &s = sections[i];
        const QStringList keys = p.ReadSection(s);
        CHECK(p.SectionExists(s) == !keys.isEmpty());
        bool ascii = true;
        for (QChar c : s)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            CHECK(p.ReadSection(s.toUpper()) == keys);
        int nonEmpty = 0;
        for (qsizetype k = 0; k < keys.size() && k < 64; ++k) {
            const QString v = p.ReadString(s, keys[k], missing);
            CHECK(v != missing);
            if (!v.isEmpty())
                ++nonEmpty;
            const std::optional<qint32> ref = referenceInteger(v);
            CHECK(p.ReadInteger(s, keys[k], -12345) == ref.value_or(-12345));
            CHECK(p.ReadInteger(s, keys[k], 777) == ref.value_or(777));
        }
        if (keys.size() <= 64)
            CHECK(p.NonEmptyKeyCount(s) == nonEmpty);
    }

    // Writes whose names and values come from the input.
    struct TWrite {
        QString Section, Key, Value;
    };
    QList<TWrite> writes;
    const QString firstSection = sections.isEmpty() ? QStringLiteral("TextColors") : sections.first();
    const QStringList firstKeys = p.ReadSection(firstSection);
    const QString middle = QString::fromLatin1(input.mid(input.size() / 2, 12));
    if (!firstKeys.isEmpty())
        writes.append({firstSection, firstKeys.first(), middle});
    writes.append(
        {firstSection, QStringLiteral("User_%1_Red").arg(size), QString::number(qint32(size) - 40)});
    writes.append({firstSection, QString::fromLatin1(input.left(6)), QString::fromLatin1(input.right(10))});
    writes.append({QString::fromLatin1(input.mid(3, 8)), QStringLiteral("Key"), middle});
    writes.append({QStringLiteral("Fuzz%1").arg(size % 7), QStringLiteral("k"), QStringLiteral(" \"v\" ")});
    if (!firstKeys.isEmpty())
        writes.append(
            {firstSection.toLower(), firstKeys.last().toUpper(), QStringLiteral("0x%1").arg(size, 0, 16)});

    QHash<QString, QString> written;
    for (const TWrite &w : writes) {
        const QByteArray before = p.Content();
        const bool valid = writable(w.Section, w.Key, w.Value);
        try {
            p.WriteString(w.Section, w.Key, w.Value);
            CHECK(valid);
        } catch (const palinor::Exception &) {
            CHECK(!valid);
            CHECK(p.Content() == before);
            continue;
        }
        checkEdit(before, p.Content());
        CHECK(p.ReadString(w.Section, w.Key, missing) == w.Value);
        CHECK(p.SectionExists(w.Section));
        written.insert(nameKey(w.Section, w.Key), w.Value);
    }
    // Each value written last reads back, whatever was written after it.
    for (const TWrite &w : writes) {
        const auto it = written.constFind(nameKey(w.Section, w.Key));
        if (it != written.constEnd())
            CHECK(p.ReadString(w.Section, w.Key, missing) == *it);
    }

    const bool modified = p.IsModified();
    const QByteArray content = p.Content();
    try {
        p.Save();
        CHECK(readable || !modified);
    } catch (const palinor::Exception &e) {
        CHECK(!readable && modified);
        CHECK(e.Message().startsWith(QLatin1String("Unable to write to ")));
        CHECK(readFile(path) == input);
        return 0;
    }
    CHECK(!p.IsModified());
    CHECK(readFile(path) == (modified ? content : input));
    if (!readable)
        return 0;

    const TProfileFile q(path);
    CHECK(q.Content() == content);
    for (const TWrite &w : writes) {
        const auto it = written.constFind(nameKey(w.Section, w.Key));
        if (it != written.constEnd())
            CHECK(q.ReadString(w.Section, w.Key, missing) == *it);
    }
    return 0;
}

} // namespace
