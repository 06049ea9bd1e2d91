// SPDX-License-Identifier: MIT
#include "RegistryFile.h"

#include "AtomicWrite.h"

#include "Exception.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

namespace palinor {

namespace {

// Holds a registry hive in Wine's text format as editable sections and lines, and turns typed
// values into that text and back. Loading cuts the content at the section headers and keeps the
// bodies as bytes; a section's body is parsed when a lookup or change first needs its lines. Lines
// keep their raw bytes beside the parsed value, and Content joins those raw bytes, so what was not
// changed is written as it was read. Changes set a modified flag and stay in memory until Save,
// which refuses a file that was unreadable or had a different first line.
const QByteArray kHeader = QByteArrayLiteral("WINE REGISTRY Version 2");

// Seconds between 1601-01-01 and 1970-01-01, the two epochs of the section time stamps.
constexpr qint64 kFileTimeEpochOffset = 11644473600LL;

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    return c.unicode() - 'A' + 10;
}

bool isOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

// Reads an escaped text from s at pos up to an unescaped endChar. On success pos is just past
// endChar; returns nullopt when endChar never comes.
std::optional<QString> parseEscaped(const QString &s, qsizetype &pos, QChar endChar)
{
    // Text is collected through a local index, and the caller's pos moves only at the very end, so
    // a failed parse leaves pos where it was.
    QString out;
    out.reserve(s.size() - pos);
    qsizetype p = pos;
    const qsizetype n = s.size();
    while (p < n && s.at(p) != endChar) {
        const QChar c = s.at(p);
        if (c != u'\\') {
            out += c;
            ++p;
            continue;
        }
        ++p;
        // A backslash as the last character has nothing to escape, so the text counts as
        // unterminated.
        if (p >= n)
            return std::nullopt;
        const QChar e = s.at(p);
        switch (e.unicode()) {
        case 'a':
            out += QChar(7);
            ++p;
            break;
        case 'b':
            out += QChar(8);
            ++p;
            break;
        case 'e':
            out += QChar(27);
            ++p;
            break;
        case 'f':
            out += QChar(12);
            ++p;
            break;
        case 'n':
            out += QChar(10);
            ++p;
            break;
        case 'r':
            out += QChar(13);
            ++p;
            break;
        case 't':
            out += QChar(9);
            ++p;
            break;
        case 'v':
            out += QChar(11);
            ++p;
            break;
        case 'x': {
            ++p;
            // Without a hex digit after it, "\x" stands for a plain x; the character that follows
            // is left for the next turn of the loop, since it may be the end delimiter or another
            // backslash.
            if (p >= n || !isHexDigit(s.at(p))) {
                out += u'x';
                break;
            }
            char16_t v = 0;
            // At most four digits are taken, so "\x00e9a" is U+00E9 followed by the letter a,
            // while "\xe9a" would be the single character U+0E9A. escape() relies on this limit
            // when it pads.
            for (int i = 0; i < 4 && p < n && isHexDigit(s.at(p)); ++i, ++p)
                v = char16_t(v * 16 + hexValue(s.at(p)));
            out += QChar(v);
            break;
        }
        default:
            if (isOctalDigit(e)) {
                char16_t v = 0;
                // Up to three octal digits form one character: "\0017" is character 1 followed by
                // the digit 7. The largest value, octal 777, is 511 and fits a code unit.
                for (int i = 0; i < 3 && p < n && isOctalDigit(s.at(p)); ++i, ++p)
                    v = char16_t(v * 8 + (s.at(p).unicode() - '0'));
                out += QChar(v);
            } else {
                // Another escaped character stands for itself, which is how an escaped backslash,
                // quote or bracket is read without ending the text.
                out += e;
                ++p;
            }
            break;
        }
    }
    if (p >= n)
        return std::nullopt;
    pos = p + 1;
    return out;
}

// The file's escaping: backslash and the two delimiters escaped with a backslash, control
// characters as C or octal escapes, everything above 127 as \x escapes, so the file stays ASCII.
QByteArray escape(const QString &s, char open, char close)
{
    // Indexed by the control character's code: a letter is the one written after the backslash, a
    // dot means that the character needs an octal escape. Index 10, the line feed, holds n. The
    // letters must agree with the cases in parseEscaped.
    static const char controlEscapes[33] = ".......abtnvfr.............e....";
    QByteArray out;
    out.reserve(s.size() + 8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        const bool hasNext = i + 1 < s.size();
        const char16_t next = hasNext ? s.at(i + 1).unicode() : 0;
        if (c > 127) {
            // A following hex digit would be read as part of the escape, so the number is then
            // padded to the four digits at which the reader stops. U+00E9 before "a" becomes
            // "\x00e9", before "z" just "\xe9".
            const bool nextIsHex = hasNext && next < 128 && isHexDigit(QChar(next));
            out += nextIsHex ? QByteArray::number(c, 16).rightJustified(4, '0').prepend("\\x")
                             : QByteArray("\\x") + QByteArray::number(c, 16);
        } else if (c < 32) {
            if (controlEscapes[c] != '.') {
                out += '\\';
                out += controlEscapes[c];
            } else {
                // The same precaution for octal, where the reader stops after three digits:
                // character 1 before "7" is written "\001", otherwise "\1".
                const bool nextIsOctal = hasNext && next >= '0' && next <= '7';
                out += '\\';
                out +=
                    nextIsOctal ? QByteArray::number(c, 8).rightJustified(3, '0') : QByteArray::number(c, 8);
            }
        } else {
            if (c == '\\' || c == open || c == close)
                out += '\\';
            out += char(c);
        }
    }
    return out;
}

QString folded(const QString &s)
{
    return s.toCaseFolded();
}

// A string value's bytes: the UTF-16 code units in little-endian order, a null after each text.
// Neither direction adds, drops or checks anything: no byte order mark is written, one at the
// start is kept as a character, lone surrogates pass as they are, and an odd last byte (a
// value that is not whole code units) is left out.
QByteArray utf16Bytes(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    QByteArray out = encoder(text);
    out += QByteArray(2, '\0');
    return out;
}

QString fromUtf16Bytes(const QByteArray &data)
{
    QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(data);
}

bool isStringType(quint32 type)
{
    // The types that serializeValue may write as quoted text; their data is UTF-16 with a closing
    // null.
    return type == RegType::String || type == RegType::ExpandString || type == RegType::MultiString;
}

// Splits raw bytes into physical lines, each keeping its line ending.
QList<QByteArray> physicalLines(const QByteArray &content)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        // The last line may have no line ending, and then runs to the end of the content. Joining
        // the pieces gives back the same bytes.
        end = end < 0 ? content.size() : end + 1;
        lines.append(content.mid(start, end - start));
        start = end;
    }
    return lines;
}

QByteArray withoutEol(const QByteArray &line)
{
    // Takes off one LF and then one CR at most, so "\r\n" becomes empty and further line ends
    // before it would stay.
    qsizetype n = line.size();
    if (n > 0 && line.at(n - 1) == '\n')
        --n;
    if (n > 0 && line.at(n - 1) == '\r')
        --n;
    return line.left(n);
}

struct ParsedValue {
    QString name;
    TRegValue value;
};

// Where the data of a value line starts and of what type it is.
struct DataPrefix {
    enum Form { Text, DWord, Hex } form;
    quint32 type;
    // Characters from the start of the data to its payload, counting the opening quote of a text.
    // For str(2):" this is 8.
    qsizetype length;
};

// Recognizes the notation at pos without checking the payload after it. A plain quote or str:
// means a string, hex: means binary, and the forms with parentheses carry the type as a hex
// number, so hex(7): gives type 7. Unknown notation gives nullopt, and the line is then not
// treated as a value.
std::optional<DataPrefix> dataPrefix(const QString &s, qsizetype pos)
{
    const QStringView rest = QStringView(s).mid(pos);
    if (rest.startsWith(u'"'))
        return DataPrefix{DataPrefix::Text, RegType::String, 1};
    if (rest.startsWith(u"str:\""))
        return DataPrefix{DataPrefix::Text, RegType::String, 5};
    if (rest.startsWith(u"dword:"))
        return DataPrefix{DataPrefix::DWord, RegType::DWord, 6};
    if (rest.startsWith(u"hex:"))
        return DataPrefix{DataPrefix::Hex, RegType::Binary, 4};
    for (const auto &[tag, form] :
         {std::pair{u"str(", DataPrefix::Text}, std::pair{u"hex(", DataPrefix::Hex}}) {
        if (!rest.startsWith(tag))
            continue;
        const qsizetype close = rest.indexOf(u')');
        // The tag with its opening parenthesis is four characters, so a closing one before index 5
        // means that the type number is missing.
        if (close < 5)
            return std::nullopt;
        bool ok = false;
        const quint32 type = rest.mid(4, close - 4).toUInt(&ok, 16);
        if (!ok || close + 1 >= rest.size() || rest.at(close + 1) != u':')
            return std::nullopt;
        qsizetype length = close + 2;
        if (form == DataPrefix::Text) {
            if (length >= rest.size() || rest.at(length) != u'"')
                return std::nullopt;
            ++length;
        }
        return DataPrefix{form, type, length};
    }
    return std::nullopt;
}

// Hex bytes "01,ab, 3" with an optional trailing continuation backslash (already joined).
std::optional<QByteArray> parseHex(QStringView s)
{
    QByteArray out;
    qsizetype p = 0;
    while (p < s.size()) {
        const QChar c = s.at(p);
        // Blanks and commas are skipped in whatever number they come, which also passes over the
        // indentation left from joined continuation lines.
        if (c.isSpace() || c == u',') {
            ++p;
            continue;
        }
        if (!isHexDigit(c))
            return std::nullopt;
        int v = hexValue(c);
        ++p;
        // A byte may have one digit or two: "1,ab, 3" gives the bytes 01, ab and 03.
        if (p < s.size() && isHexDigit(s.at(p))) {
            v = v * 16 + hexValue(s.at(p));
            ++p;
        }
        out += char(v);
    }
    return out;
}

// The name of a value line ("Name"=data or @=data) and where its data starts.
std::optional<std::pair<QString, qsizetype>> valueName(const QString &line)
{
    // The name stays empty for a line starting with "@", the key's default value; serializeValue
    // turns an empty name back into "@".
    QString name;
    qsizetype p = 0;
    if (line.startsWith(u'@')) {
        p = 1;
    } else if (line.startsWith(u'"')) {
        p = 1;
        const auto parsed = parseEscaped(line, p, u'"');
        if (!parsed)
            return std::nullopt;
        name = *parsed;
    } else {
        return std::nullopt;
    }
    while (p < line.size() && line.at(p).isSpace())
        ++p;
    if (p >= line.size() || line.at(p) != u'=')
        return std::nullopt;
    ++p;
    while (p < line.size() && line.at(p).isSpace())
        ++p;
    // The position may be the end of the line when nothing follows "="; dataPrefix then finds no
    // notation and the line is rejected.
    return std::pair{name, p};
}

// Looks at the name and notation only, because the first physical line of a long value does not
// hold the whole data yet. The answer decides whether a backslash at the end of the line joins the
// next one.
bool isHexValueLine(const QString &line)
{
    const auto named = valueName(line);
    if (!named)
        return false;
    const auto prefix = dataPrefix(line, named->second);
    return prefix && prefix->form == DataPrefix::Hex;
}

// A value line; the line is the logical line (continuations joined) without its line ending.
std::optional<ParsedValue> parseValueLine(const QString &line)
{
    const auto named = valueName(line);
    if (!named)
        return std::nullopt;
    ParsedValue result;
    result.name = named->first;
    qsizetype p = named->second;
    const auto prefix = dataPrefix(line, p);
    if (!prefix)
        return std::nullopt;
    p += prefix->length;
    result.value.Type = prefix->type;
    switch (prefix->form) {
    case DataPrefix::Text: {
        const auto text = parseEscaped(line, p, u'"');
        if (!text)
            return std::nullopt;
        // The closing null is not part of the quoted text and is added here; serializeValue takes
        // exactly one off, so the two stay a matching pair.
        result.value.Data = utf16Bytes(*text);
        break;
    }
    case DataPrefix::DWord: {
        const QStringView digits = QStringView(line).mid(p).trimmed();
        // Eight hex digits fill 32 bits, and fewer are accepted: "dword:1f" is 31. More than eight
        // or none makes the line no value.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        bool ok = false;
        const quint32 v = digits.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        result.value = TRegValue::FromDWord(v);
        break;
    }
    case DataPrefix::Hex: {
        const auto bytes = parseHex(QStringView(line).mid(p));
        if (!bytes)
            return std::nullopt;
        result.value.Data = *bytes;
        break;
    }
    }
    return result;
}

QByteArray serializeValue(const QString &name, const TRegValue &value, const QByteArray &eol)
{
    QByteArray out = name.isEmpty() ? QByteArray("@=") : '"' + escape(name, '"', '"') + "\"=";
    const QByteArray &d = value.Data;
    // Quoted text can stand only for whole code units that end in a null, since reading it back
    // adds one. Data of a string type without that ending is written as hex(type) instead, which
    // keeps its bytes exactly.
    if (isStringType(value.Type) && d.size() >= 2 && d.size() % 2 == 0 && d.at(d.size() - 1) == 0
        && d.at(d.size() - 2) == 0) {
        if (value.Type != RegType::String)
            out += "str(" + QByteArray::number(value.Type, 16) + "):";
        out += '"' + escape(fromUtf16Bytes(d.left(d.size() - 2)), '"', '"') + '"' + eol;
        return out;
    }
    // Data of this type with a size other than four falls through to the hex form, because the
    // dword notation could not show its real length.
    if (value.Type == RegType::DWord && d.size() == 4) {
        out += "dword:" + QByteArray::number(value.ToDWord(), 16).rightJustified(8, '0') + eol;
        return out;
    }
    out += value.Type == RegType::Binary ? QByteArray("hex:")
                                         : "hex(" + QByteArray::number(value.Type, 16) + "):";
    // Lines of at most about 80 characters, continued with a backslash, as Wine writes them.
    int count = int(out.size());
    for (qsizetype i = 0; i < d.size(); ++i) {
        out += QByteArray::number(quint8(d.at(i)), 16).rightJustified(2, '0');
        count += 2;
        if (i < d.size() - 1) {
            out += ',';
            // The count starts with the name and notation, and a byte with its comma adds three.
            // After "a"=hex: (8 characters) the first break comes after 23 bytes, at 77; a
            // continuation line starts at 2 and takes 25. The last byte has no comma and no break,
            // so the data does not end in a dangling backslash.
            if (++count > 76) {
                out += '\\' + eol + "  ";
                count = 2;
            }
        }
    }
    out += eol;
    return out;
}

} // namespace

// Gives the form in which paths are stored and compared: "\Software\\App\" becomes "Software\App",
// and a path of backslashes alone becomes empty, meaning the root. A path with nothing to remove
// is returned at once. Letter case is kept; folding is a separate step.
QString NormalizedKeyPath(const QString &key)
{
    if (!key.startsWith(u'\\') && !key.endsWith(u'\\') && !key.contains(QLatin1String("\\\\")))
        return key;
    return key.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

// ---------------------------------------------------------------------------------------------

TRegValue TRegValue::FromString(const QString &text)
{
    return {RegType::String, utf16Bytes(text)};
}

TRegValue TRegValue::FromExpandString(const QString &text)
{
    return {RegType::ExpandString, utf16Bytes(text)};
}

TRegValue TRegValue::FromMultiString(const QStringList &texts)
{
    QByteArray data;
    for (const QString &t : texts)
        data += utf16Bytes(t);
    // A further null ends the list after the one behind each text: a list holding just "a" takes
    // six bytes, an empty list two.
    data += QByteArray(2, '\0');
    return {RegType::MultiString, data};
}

TRegValue TRegValue::FromDWord(quint32 value)
{
    QByteArray data(4, '\0');
    // The byte order is fixed whatever the processor, as the data is stored and compared as bytes:
    // 1 becomes 01 00 00 00.
    qToLittleEndian(value, data.data());
    return {RegType::DWord, data};
}

TRegValue TRegValue::FromBinary(const QByteArray &bytes)
{
    return {RegType::Binary, bytes};
}

TRegValueKind TRegValue::Kind() const
{
    switch (Type) {
    case RegType::String:
        return TRegValueKind::String;
    case RegType::ExpandString:
        return TRegValueKind::ExpandString;
    case RegType::DWord:
        // Reporting a wrong size as Other keeps ToDWord, which asks Kind() first, from reading
        // four bytes out of shorter data.
        return Data.size() == 4 ? TRegValueKind::DWord : TRegValueKind::Other;
    case RegType::Binary:
        return TRegValueKind::Binary;
    case RegType::MultiString:
        return TRegValueKind::MultiString;
    default:
        return TRegValueKind::Other;
    }
}

QString TRegValue::ToString() const
{
    switch (Kind()) {
    case TRegValueKind::String:
    case TRegValueKind::ExpandString: {
        const QString all = fromUtf16Bytes(Data);
        const qsizetype nul = all.indexOf(QChar(0));
        // The text ends at the first null, so the stored terminator and whatever follows it are
        // left out; data without a null is taken whole.
        return nul < 0 ? all : all.left(nul);
    }
    case TRegValueKind::MultiString:
        return ToStringList().join(u'\n');
    default:
        return QString();
    }
}

QStringList TRegValue::ToStringList() const
{
    switch (Kind()) {
    case TRegValueKind::String:
    case TRegValueKind::ExpandString:
        return {ToString()};
    case TRegValueKind::MultiString: {
        QStringList list = fromUtf16Bytes(Data).split(QChar(0));
        // The list ends with two nulls; an empty string ends it early, as the registry reads it.
        const qsizetype end = list.indexOf(QString());
        // Splitting "a", null, "b", null, null gives a, b and two empty texts; the first empty one
        // is at index 2, so two entries remain.
        if (end >= 0)
            list.resize(end);
        return list;
    }
    default:
        return {};
    }
}

quint32 TRegValue::ToDWord() const
{
    // Zero is also what a value of another kind gives, so a caller that must tell the two apart
    // checks Kind() first.
    if (Kind() != TRegValueKind::DWord)
        return 0;
    return qFromLittleEndian<quint32>(Data.constData());
}

// ---------------------------------------------------------------------------------------------

struct TRegistryFile::Data {
    // For a value line, raw and value describe the same thing and must be changed together:
    // lookups use value, while Content writes raw. Comments, time stamps, blank lines and lines
    // that could not be parsed have just raw.
    struct Line {
        QByteArray raw; // as read (one or more physical lines) or as last written
        bool isValue = false;
        QString name; // value name
        QString foldedName;
        TRegValue value;
    };
    // A section's lines are parsed when the section is first used: a Wine hive holds tens of
    // thousands of keys and a lookup needs a few of them.
    struct Section {
        QByteArray header; // the "[key] time" line as read or written
        QString path;      // normalized key path
        QString foldedPath;
        // These three are mutable because the const lookups parse on first use. A read can
        // therefore change the object, so threads sharing one need a lock even for reading.
        mutable QByteArray pending; // the lines as read, not parsed yet
        mutable QList<Line> parsedLines;
        // True from the start for sections built in memory, which have no pending bytes; parse()
        // clears it for those that come from the content.
        mutable bool parsed = true;

        QList<Line> &lines() const;
    };

    QString fileName;
    TStatus status = TStatus::Ok;
    // The ending given to lines that are added or rewritten; untouched lines keep their own.
    QByteArray eol = "\n";
    // The first line of the hive and whatever stands before the first section.
    QList<QByteArray> preamble;
    QList<Section> sections;
    bool modified = false;

    void parse(const QByteArray &content);
    Section *firstSection(const QString &foldedPath);
    const Section *firstSection(const QString &foldedPath) const;
    Section &appendSection(const QString &path);
    void ensureTrailingEol();
    void ensureBlankLineAtEnd();
};

void TRegistryFile::Data::parse(const QByteArray &content)
{
    if (content.isEmpty()) {
        // An empty file is taken as a new hive: it gets the first line here, so that saving it
        // later gives content that parse() accepts.
        preamble.append(kHeader + eol);
        return;
    }
    const auto lineEnd = [&content](qsizetype from) {
        const qsizetype nl = content.indexOf('\n', from);
        return nl < 0 ? content.size() : nl + 1;
    };
    const qsizetype firstEnd = lineEnd(0);
    const QByteArray first = content.first(firstEnd);
    // The first line must match exactly. Otherwise nothing is loaded, and the status makes Save
    // refuse, since writing this empty object would destroy the file's content.
    if (withoutEol(first) != kHeader) {
        status = TStatus::NotRegistry;
        return;
    }
    if (first.endsWith("\r\n"))
        eol = "\r\n";
    preamble.append(first);

    // Only the section headers are parsed here; a section keeps its lines as bytes until used.
    Section *current = nullptr;
    qsizetype bodyStart = firstEnd;
    // Hands the bytes from bodyStart up to end to the section being read, or to the preamble while
    // there is none yet.
    const auto closeBody = [&](qsizetype end) {
        if (end <= bodyStart)
            return;
        const QByteArray body = content.sliced(bodyStart, end - bodyStart);
        if (current)
            current->pending = body;
        else
            preamble.append(physicalLines(body));
    };
    for (qsizetype at = firstEnd; at < content.size();) {
        const qsizetype end = lineEnd(at);
        // A header has its bracket in the first column. If the closing bracket is missing, the
        // line is not a header and stays in the body around it.
        if (content.at(at) == '[') {
            const QString text = QString::fromUtf8(withoutEol(content.sliced(at, end - at)));
            qsizetype p = 1;
            if (const auto key = parseEscaped(text, p, u']')) {
                // The previous body must be stored before the append below, which may move the
                // sections in memory and leave current pointing at the old place. That is also why
                // current is taken anew after it.
                closeBody(at);
                Section s;
                s.header = content.sliced(at, end - at);
                s.path = NormalizedKeyPath(*key);
                s.foldedPath = folded(s.path);
                s.parsed = false;
                sections.append(std::move(s));
                current = &sections.last();
                bodyStart = end;
            }
        }
        at = end;
    }
    // The last body has no header after it to close it.
    closeBody(content.size());
}

QList<TRegistryFile::Data::Line> &TRegistryFile::Data::Section::lines() const
{
    if (parsed)
        return parsedLines;
    parsed = true;
    // The pending bytes are moved out, so the text is not held twice once the lines own it. From
    // here on Content uses the parsed lines.
    const QList<QByteArray> raws = physicalLines(std::exchange(pending, {}));
    for (qsizetype i = 0; i < raws.size(); ++i) {
        QByteArray raw = raws.at(i);
        const QByteArray bare = withoutEol(raw);
        Line line;
        if (bare.startsWith('"') || bare.startsWith('@')) {
            // Hex data may continue on following lines after a trailing backslash.
            QString logical = QString::fromUtf8(bare);
            const bool hex = isHexValueLine(logical);
            while (hex && logical.endsWith(u'\\') && i + 1 < raws.size()) {
                logical.chop(1);
                ++i;
                raw += raws.at(i);
                logical += QString::fromUtf8(withoutEol(raws.at(i)));
            }
            // A line that does not parse stays as raw text: lookups pass over it, and saving keeps
            // it.
            if (const auto v = parseValueLine(logical)) {
                line.isValue = true;
                line.name = v->name;
                line.foldedName = folded(v->name);
                line.value = v->value;
            }
        }
        line.raw = raw;
        parsedLines.append(line);
    }
    return parsedLines;
}

// When a path occurs in more than one section, the first in the file is given. The argument must
// already be normalized and folded.
TRegistryFile::Data::Section *TRegistryFile::Data::firstSection(const QString &foldedPath)
{
    for (Section &s : sections)
        if (s.foldedPath == foldedPath)
            return &s;
    return nullptr;
}

const TRegistryFile::Data::Section *TRegistryFile::Data::firstSection(const QString &foldedPath) const
{
    for (const Section &s : sections)
        if (s.foldedPath == foldedPath)
            return &s;
    return nullptr;
}

void TRegistryFile::Data::ensureTrailingEol()
{
    QByteArray *last = nullptr;
    if (!sections.isEmpty()) {
        Section &s = sections.last();
        // A section without body lines ends with its header, so that is then the line to complete.
        last = s.lines().isEmpty() ? &s.header : &s.lines().last().raw;
    } else if (!preamble.isEmpty()) {
        last = &preamble.last();
    }
    if (last && !last->endsWith('\n'))
        *last += eol;
}

void TRegistryFile::Data::ensureBlankLineAtEnd()
{
    // Without this, a last line lacking its ending would swallow the blank line as its own line
    // ending.
    ensureTrailingEol();
    const QByteArray *last = nullptr;
    if (!sections.isEmpty()) {
        const Section &s = sections.last();
        last = s.lines().isEmpty() ? &s.header : &s.lines().last().raw;
    } else if (!preamble.isEmpty()) {
        last = &preamble.last();
    }
    if (!last || withoutEol(*last).trimmed().isEmpty())
        return;
    Line blank;
    blank.raw = eol;
    if (!sections.isEmpty())
        sections.last().lines().append(blank);
    else
        preamble.append(eol);
}

TRegistryFile::Data::Section &TRegistryFile::Data::appendSection(const QString &path)
{
    // This works on what is the last section so far, so it has to come before the new one is
    // appended.
    ensureBlankLineAtEnd();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 secs = now.toSecsSinceEpoch();
    // Counts steps of 100 nanoseconds since 1601: milliseconds since 1970, plus the offset in
    // milliseconds, times 10000. The start of 1970 gives 116444736000000000.
    const quint64 fileTime = quint64(now.toMSecsSinceEpoch() + kFileTimeEpochOffset * 1000) * 10000;
    Section s;
    s.path = path;
    s.foldedPath = folded(path);
    s.header = '[' + escape(path, '[', ']') + "] " + QByteArray::number(secs) + eol;
    Line time;
    time.raw = "#time=" + QByteArray::number(fileTime, 16) + eol;
    s.lines().append(time);
    sections.append(s);
    // The reference holds until the list of sections next changes.
    return sections.last();
}

// ---------------------------------------------------------------------------------------------

TRegistryFile::TRegistryFile(const QString &fileName)
    : d(std::make_unique<Data>())
{
    d->fileName = fileName;
    // The same reader as every file from outside: a regular file only (a pipe put in its place
    // is never opened, so nothing waits), and no larger than a hive can sensibly be.
    const TReadResult read = ReadRegularFile(fileName, MaxFileSize);
    // A missing file acts as an empty hive, and the first Save creates it. Other read errors leave
    // a status with which Save refuses to write.
    if (read.Error == TReadError::Missing) {
        d->status = TStatus::Missing;
        d->preamble.append(kHeader + d->eol);
        return;
    }
    if (read.Error != TReadError::None) {
        d->status = TStatus::Unreadable;
        return;
    }
    d->parse(read.Bytes);
}

// Parses the given bytes without reading the disk; the file name matters for Save and its message.
TRegistryFile::TRegistryFile(const QString &fileName, const QByteArray &content)
    : d(std::make_unique<Data>())
{
    d->fileName = fileName;
    d->parse(content);
}

TRegistryFile::~TRegistryFile() = default;
TRegistryFile::TRegistryFile(TRegistryFile &&) noexcept = default;
TRegistryFile &TRegistryFile::operator=(TRegistryFile &&) noexcept = default;

QString TRegistryFile::FileName() const
{
    return d->fileName;
}

TRegistryFile::TStatus TRegistryFile::Status() const
{
    return d->status;
}

bool TRegistryFile::KeyExists(const QString &key) const
{
    const QString f = folded(NormalizedKeyPath(key));
    // The root exists even in an empty hive.
    if (f.isEmpty())
        return true;
    // With the backslash added, "Software\App" is found through "Software\App\View" but not
    // through "Software\Apple". A parent thus exists as soon as something below it does, with no
    // section of its own.
    const QString prefix = f + u'\\';
    for (const auto &s : d->sections)
        if (s.foldedPath == f || s.foldedPath.startsWith(prefix))
            return true;
    return false;
}

QStringList TRegistryFile::SubKeyNames(const QString &key) const
{
    const QString path = NormalizedKeyPath(key);
    const QString f = folded(path);
    const qsizetype skip = f.isEmpty() ? 0 : f.size() + 1;
    QStringList names;
    QStringList foldedNames;
    for (const auto &s : d->sections) {
        if (!f.isEmpty() && !s.foldedPath.startsWith(f + u'\\'))
            continue;
        if (s.foldedPath.size() <= skip && !f.isEmpty())
            continue;
        // Takes the next component after the parent, spelled as in the file: under "Software", the
        // section "Software\App\View" gives "App". Deeper sections repeat that name, so repeats
        // are dropped below.
        const QString name = s.path.mid(skip).section(u'\\', 0, 0);
        if (name.isEmpty() || foldedNames.contains(folded(name)))
            continue;
        names.append(name);
        foldedNames.append(folded(name));
    }
    return names;
}

// Sections that repeat the same path are read as one key, and a name found twice is listed once,
// in its first spelling. The default value appears as an empty name.
QStringList TRegistryFile::ValueNames(const QString &key) const
{
    const QString f = folded(NormalizedKeyPath(key));
    QStringList names;
    QStringList foldedNames;
    for (const auto &s : d->sections) {
        if (s.foldedPath != f)
            continue;
        for (const auto &line : s.lines()) {
            if (!line.isValue || foldedNames.contains(line.foldedName))
                continue;
            names.append(line.name);
            foldedNames.append(line.foldedName);
        }
    }
    return names;
}

bool TRegistryFile::ValueExists(const QString &key, const QString &name) const
{
    return ReadValue(key, name).has_value();
}

// The first match in file order wins, also across repeated sections. WriteValue searches in the
// same order, so it changes the value that is read here.
std::optional<TRegValue> TRegistryFile::ReadValue(const QString &key, const QString &name) const
{
    const QString f = folded(NormalizedKeyPath(key));
    const QString fn = folded(name);
    for (const auto &s : d->sections) {
        if (s.foldedPath != f)
            continue;
        for (const auto &line : s.lines())
            if (line.isValue && line.foldedName == fn)
                return line.value;
    }
    return std::nullopt;
}

void TRegistryFile::CreateKey(const QString &key)
{
    const QString path = NormalizedKeyPath(key);
    // A key that exists just through its subkeys still gets a section of its own. Parents need
    // none, as KeyExists finds them through the longer path.
    if (path.isEmpty() || d->firstSection(folded(path)))
        return;
    d->appendSection(path);
    d->modified = true;
}

void TRegistryFile::WriteValue(const QString &key, const QString &name, const TRegValue &value)
{
    const QString path = NormalizedKeyPath(key);
    const QString f = folded(path);
    const QString fn = folded(name);
    for (auto &s : d->sections) {
        if (s.foldedPath != f)
            continue;
        for (auto &line : s.lines()) {
            if (!line.isValue || line.foldedName != fn)
                continue;
            // Writing an equal value changes nothing, so the line keeps its original bytes and the
            // hive is not marked as modified.
            if (line.value == value)
                return;
            line.value = value;
            // The name keeps the spelling it has in the file, even when the caller used other
            // letter case.
            line.raw = serializeValue(line.name, value, d->eol);
            d->modified = true;
            return;
        }
    }
    // Reached when no section of this path holds the name: the value goes into the first such
    // section, or a new one.
    Data::Section *s = d->firstSection(f);
    if (!s)
        s = &d->appendSection(path);
    // After the section's last non-blank line, so a blank line before the next section stays.
    QList<Data::Line> &lines = s->lines();
    qsizetype at = lines.size();
    while (at > 0 && withoutEol(lines.at(at - 1).raw).trimmed().isEmpty())
        --at;
    QByteArray &before = at > 0 ? lines[at - 1].raw : s->header;
    // The line before the new one may be the last of a file without a final line ending; the value
    // would otherwise be glued to it. This must precede the insert, which can move the lines that
    // before refers to.
    if (!before.endsWith('\n'))
        before += d->eol;
    Data::Line line;
    line.isValue = true;
    line.name = name;
    line.foldedName = fn;
    line.value = value;
    line.raw = serializeValue(name, value, d->eol);
    lines.insert(at, line);
    d->modified = true;
}

bool TRegistryFile::DeleteValue(const QString &key, const QString &name)
{
    const QString f = folded(NormalizedKeyPath(key));
    const QString fn = folded(name);
    bool found = false;
    for (auto &s : d->sections) {
        if (s.foldedPath != f)
            continue;
        // Removes repeats in all sections of this path too, as an older duplicate would otherwise
        // show up as the value.
        found |= s.lines().removeIf([&fn](const Data::Line &line) {
            return line.isValue && line.foldedName == fn;
        }) > 0;
    }
    d->modified |= found;
    return found;
}

bool TRegistryFile::DeleteKey(const QString &key)
{
    const QString f = folded(NormalizedKeyPath(key));
    // The root cannot be deleted, which keeps an empty path from clearing the hive.
    if (f.isEmpty())
        return false;
    const QString prefix = f + u'\\';
    const bool found = d->sections.removeIf([&](const Data::Section &s) {
        return s.foldedPath == f || s.foldedPath.startsWith(prefix);
    }) > 0;
    // Combined with the old flag, so that a deletion that finds nothing does not hide an earlier
    // unsaved change.
    d->modified |= found;
    return found;
}

bool TRegistryFile::IsModified() const
{
    return d->modified;
}

QByteArray TRegistryFile::Content() const
{
    QByteArray out;
    for (const QByteArray &line : d->preamble)
        out += line;
    for (const auto &s : d->sections) {
        out += s.header;
        // A section not used so far is copied as bytes, so saving does not parse the whole hive.
        if (!s.parsed) {
            out += s.pending;
            continue;
        }
        for (const auto &line : s.parsedLines)
            out += line.raw;
    }
    return out;
}

void TRegistryFile::Save()
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(d->fileName).absoluteFilePath());
    const auto fail = [&shown] { throw Exception(QStringLiteral("Unable to write to %1").arg(shown)); };
    // In these two states the object does not hold what is on disk, so writing it would lose the
    // file's content.
    if (d->status == TStatus::Unreadable || d->status == TStatus::NotRegistry)
        fail();
    if (!WriteFileAtomically(d->fileName, Content()))
        fail();
    // Reached only after a successful write: a file that was missing now exists, and a failed save
    // leaves the hive marked as modified.
    d->status = TStatus::Ok;
    d->modified = false;
}

} // namespace palinor
