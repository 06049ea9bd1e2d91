// SPDX-License-Identifier: MIT
#pragma once
// Number text in the "C" conventions, whatever the process's locale.

#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

#include <charconv>
#include <optional>
#include <type_traits>

namespace palinor {

// The one integer grammar of profile values and of the component library's StrToInt: an
// optional sign, then decimal digits, or hexadecimal digits after "$", "0x" or "0X"; no blanks,
// nothing else. A decimal value must lie in -2147483648..2147483647; a hexadecimal one may use
// all 32 bits (at most 0xFFFFFFFF) and is a bit pattern, which a "-" negates ("$FFFFFFFF" is -1).
template <typename Char>
std::optional<qint32> ParseInt32(const Char *p, const Char *end)
{
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    unsigned base = 10;
    if (p != end && *p == '$') {
        base = 16;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    if (p == end)
        return std::nullopt;
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 value = 0;
    for (; p != end; ++p) {
        // Through an unsigned code: a byte above 127 is no digit, whatever the sign of char.
        const char32_t c = char32_t(std::make_unsigned_t<Char>(*p));
        unsigned digit = 0;
        if (c >= U'0' && c <= U'9')
            digit = unsigned(c - U'0');
        else if (base == 16 && (c | 0x20) >= U'a' && (c | 0x20) <= U'f')
            digit = unsigned((c | 0x20) - U'a') + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    const quint32 bits = negative ? 0u - quint32(value) : quint32(value);
    return qint32(bits);
}

inline std::optional<qint32> ParseInt32(QStringView text)
{
    return ParseInt32(text.utf16(), text.utf16() + text.size());
}

inline std::optional<qint32> ParseInt32(QByteArrayView text)
{
    return ParseInt32(text.data(), text.data() + text.size());
}

// std::from_chars for a long double in its general format, alike on every system (MinGW's
// libstdc++ 12 reads a long double through double and loses its extra digits). Out of range,
// the value is left as it was, as std::from_chars does.
std::from_chars_result FromCharsLongDouble(const char *first, const char *last, long double &value);

// strtold of an ASCII decimal text with '.' as its decimal point, in the "C" locale.
long double StrToLongDoubleC(const char *text);

} // namespace palinor
