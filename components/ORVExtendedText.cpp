// SPDX-License-Identifier: MIT
#include "ORVExtendedText.h"

#include "CNumber.h"
#include "ORVText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "the writer takes the x87 80-bit format apart");

namespace {

using TUInt128 = unsigned __int128;
using TUInt64 = std::uint64_t;

constexpr int kDigits = kMaxSignificantDigits; // significant digits of an evaluator's result text

// The decimal digits of the largest extended value (1.18973149535723176502E4932): a text may
// not round beyond them.
constexpr int kLargestExponent = 4932;
constexpr char kLargestDigits[] = "118973149535723176502";

constexpr auto kPow10 = [] {
    std::array<TUInt128, 39> table{};
    table[0] = 1;
    for (std::size_t i = 1; i < table.size(); ++i)
        table[i] = table[i - 1] * 10;
    return table;
}();

// Powers of ten that long double holds exactly.
constexpr int kExactPow10 = 27;
constexpr auto kPow10Extended = [] {
    std::array<long double, kExactPow10 + 1> table{};
    table[0] = 1;
    for (int i = 1; i <= kExactPow10; ++i)
        table[std::size_t(i)] = table[std::size_t(i - 1)] * 10;
    return table;
}();

// w * 10^e correctly rounded, for w < 2^64 and |e| <= kExactPow10: one rounding of two exact
// values, as every correctly rounded conversion of the same decimal gives.
long double scaleExact(TUInt64 w, int e)
{
    const auto m = static_cast<long double>(w);
    return e >= 0 ? m * kPow10Extended[std::size_t(e)] : m / kPow10Extended[std::size_t(-e)];
}

int bitLength(TUInt128 v)
{
    const TUInt64 hi = TUInt64(v >> 64);
    if (hi != 0)
        return 128 - __builtin_clzll(hi);
    const TUInt64 lo = TUInt64(v);
    return lo == 0 ? 0 : 64 - __builtin_clzll(lo);
}

// floor(m * 2^e2 / 10^k), with how the rest compares with half a unit.
struct TQuotient {
    TUInt128 quotient = 0;
    int half = 0;       // -1 below half a unit, 0 exactly half, 1 above
    bool exact = false; // the rest is zero
};

// Exact division in fixed-width integers; false when the numbers would not fit.
bool dividePow10(TUInt64 m, int e2, int k, TQuotient &out)
{
    if (k >= 0) {
        if (k >= int(kPow10.size()))
            return false;
        TUInt128 num = m;
        TUInt128 den = kPow10[std::size_t(k)];
        if (e2 >= 0) {
            if (e2 > 63)
                return false;
            num <<= e2;
        } else {
            if (bitLength(den) - e2 > 127)
                return false;
            den <<= -e2;
        }
        out.quotient = num / den;
        const TUInt128 rest = num % den;
        const TUInt128 twice = rest * 2; // den < 2^127, so no overflow
        out.exact = rest == 0;
        out.half = twice < den ? -1 : twice == den ? 0 : 1;
        return true;
    }
    // k < 0: m * 10^t / 2^s, the product held in three 64-bit words.
    const int t = -k;
    const int s = -e2;
    if (t >= int(kPow10.size()) || s <= 0 || s >= 192)
        return false;
    const TUInt128 p = kPow10[std::size_t(t)];
    const TUInt128 lo = TUInt128(m) * TUInt64(p);
    const TUInt128 hi = TUInt128(m) * TUInt64(p >> 64);
    const TUInt128 mid = (lo >> 64) + TUInt64(hi);
    const TUInt64 w[3] = {TUInt64(lo), TUInt64(mid), TUInt64(hi >> 64) + TUInt64(mid >> 64)};
    const auto word = [&w](int i) -> TUInt64 { return i >= 0 && i < 3 ? w[i] : 0; };
    const int ws = s / 64;
    const int bs = s % 64;
    const auto shifted = [&](int i) -> TUInt64 {
        const TUInt64 a = word(i + ws);
        return bs == 0 ? a : (a >> bs) | (word(i + ws + 1) << (64 - bs));
    };
    if (shifted(2) != 0)
        return false;
    out.quotient = (TUInt128(shifted(1)) << 64) | shifted(0);
    // The rest is the low s bits: compare with 2^(s-1).
    const int top = s - 1;
    const bool topBit = (w[top / 64] >> (top % 64)) & 1u;
    bool lowerZero = true;
    for (int i = 0; i < top / 64; ++i)
        lowerZero = lowerZero && w[i] == 0;
    if (top % 64 != 0)
        lowerZero = lowerZero && (w[top / 64] & ((TUInt64(1) << (top % 64)) - 1)) == 0;
    out.exact = !topBit && lowerZero;
    out.half = !topBit ? -1 : lowerZero ? 0 : 1;
    return true;
}

// The digit finding below is inlined into its callers, so that the evaluator's fixed 18 digits
// fold into constants there (it runs for every operator the evaluator applies).

// A positive value as d * 10^(exponent - (significant - 1)) with d of exactly `significant`
// digits, rounded to nearest with ties to even; exact tells whether nothing was rounded away.
// False for values outside the range the fixed-width arithmetic covers and for denormal values.
[[gnu::always_inline]] inline bool exactDigits(long double ax, int significant, TUInt64 &d, int &exponent,
                                               bool &exact)
{
    const auto low = TUInt64(kPow10[std::size_t(significant - 1)]);
    const auto high = TUInt64(kPow10[std::size_t(significant)]);
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &ax, sizeof ax);
    TUInt64 m = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&m, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    const int biased = signExponent & 0x7fff;
    if (biased == 0 || biased == 0x7fff || (m >> 63) == 0)
        return false;
    const int b = biased - 16383; // 2^b <= ax < 2^(b+1), so 10^q <= ax < 10^(q+2)
    const int e2 = b - 63;
    int q = (b * 78913) >> 18; // floor(b * log10(2)); 78913 / 2^18 is a little below log10(2)
    TQuotient r;
    if (!dividePow10(m, e2, q - (significant - 1), r))
        return false;
    if (r.quotient < low) { // the estimate was one too high (never for the range covered)
        --q;
        if (!dividePow10(m, e2, q - (significant - 1), r))
            return false;
    }
    if (r.quotient >= high) {
        // One digit more: the last one joins the rest that is rounded away.
        if (r.quotient >= TUInt128(high) * 10)
            return false;
        const auto last = int(r.quotient % 10);
        r.quotient /= 10;
        ++q;
        if (last != 0 || !r.exact) {
            r.half = last < 5 ? -1 : last > 5 ? 1 : r.exact ? 0 : 1;
            r.exact = false;
        }
    }
    if (r.quotient < low || r.quotient >= high)
        return false;
    d = TUInt64(r.quotient);
    if (r.half > 0 || (r.half == 0 && (d & 1u))) {
        if (++d == high) {
            d = low;
            ++q;
        }
    }
    exponent = q;
    exact = r.exact;
    return true;
}

// The `count` digits of d, most significant first; in 32-bit halves, which divide faster.
[[gnu::always_inline]] inline void decimalDigits(TUInt64 d, int count, char *digits)
{
    auto low = std::uint32_t(d % 1000000000u);
    auto high = std::uint32_t(d / 1000000000u);
    int i = count - 1;
    for (; i >= 0 && i >= count - 9; --i) {
        digits[i] = char('0' + low % 10);
        low /= 10;
    }
    for (; i >= 0; --i) {
        digits[i] = char('0' + high % 10);
        high /= 10;
    }
}

// The digits of positive finite ax; whole is d of exactDigits, or 0 when the standard library
// gave the digits.
struct TDigits {
    char Digits[kMaxSignificantDigits];
    int Count = 0;
    int Exponent = 0;
    TUInt64 Whole = 0;
    bool Exact = false;
};

[[gnu::always_inline]] inline void findDigits(long double ax, int significant, TDigits &out)
{
    out.Count = significant;
    if (exactDigits(ax, significant, out.Whole, out.Exponent, out.Exact)) {
        decimalDigits(out.Whole, significant, out.Digits);
        return;
    }
    out.Whole = 0;
    out.Exact = false;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, significant - 1);
    // buf is d[.ddd]e[+-]x...
    int count = 0;
    out.Digits[count++] = buf[0];
    const char *p = buf + 1;
    if (*p == '.')
        ++p;
    while (*p != 'e')
        out.Digits[count++] = *p++;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, out.Exponent);
    // Rounded up beyond the largest value, the text would not read back: cut the digits there.
    if (out.Exponent == kLargestExponent
        && std::memcmp(out.Digits, kLargestDigits, std::size_t(significant)) > 0)
        std::memcpy(out.Digits, kLargestDigits, std::size_t(significant));
}

// Lays out the digits (trailing zeros already dropped) as the text form; returns the length.
[[gnu::always_inline]] inline int layOut(bool negative, const char *digits, int count, int exponent,
                                         int precision, int lowestPlainExponent, char16_t separator,
                                         char16_t *out)
{
    int len = 0;
    if (negative)
        out[len++] = u'-';
    if (exponent >= lowestPlainExponent && exponent < precision) {
        if (exponent >= 0) {
            for (int k = 0; k <= exponent; ++k)
                out[len++] = k < count ? char16_t(digits[k]) : u'0';
            if (count > exponent + 1) {
                out[len++] = separator;
                for (int k = exponent + 1; k < count; ++k)
                    out[len++] = char16_t(digits[k]);
            }
        } else {
            out[len++] = u'0';
            out[len++] = separator;
            for (int k = 0; k < -exponent - 1; ++k)
                out[len++] = u'0';
            for (int k = 0; k < count; ++k)
                out[len++] = char16_t(digits[k]);
        }
    } else {
        out[len++] = char16_t(digits[0]);
        if (count > 1) {
            out[len++] = separator;
            for (int k = 1; k < count; ++k)
                out[len++] = char16_t(digits[k]);
        }
        out[len++] = u'E';
        if (exponent < 0)
            out[len++] = u'-';
        char e[8];
        const auto r = std::to_chars(e, e + sizeof e, std::abs(exponent));
        for (const char *p = e; p != r.ptr; ++p)
            out[len++] = char16_t(*p);
    }
    return len;
}

int significantCount(const TDigits &d)
{
    int count = d.Count;
    while (count > 1 && d.Digits[count - 1] == '0')
        --count;
    return count;
}

int clampPrecision(int precision)
{
    return std::clamp(precision, 1, kMaxSignificantDigits);
}

// Text to extended through the standard library, for every form ReadShortNumber leaves.
bool readGeneral(QStringView s, QChar separator, long double &value)
{
    s = TrimControl(s);
    QVarLengthArray<char, 64> ascii;
    qsizetype i = 0;
    const qsizetype n = s.size();
    bool negative = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        if (negative)
            ascii.append('-'); // std::from_chars takes no "+"
        ++i;
    }
    // The decimal exponent of the first significant digit, before the written exponent; it
    // tells an overflow from an underflow.
    long long leadExponent = 0;
    bool significant = false;
    bool anyDigit = false;
    bool afterSeparator = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (IsDigitChar(c)) {
            anyDigit = true;
            ascii.append(char(c.unicode()));
            if (!significant && c != u'0') {
                significant = true;
                leadExponent = afterSeparator ? leadExponent - 1 : 0;
            } else if (!significant) {
                if (afterSeparator)
                    --leadExponent;
            } else if (!afterSeparator) {
                ++leadExponent;
            }
        } else if (c == separator && !afterSeparator) {
            afterSeparator = true;
            ascii.append('.');
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    long long writtenExponent = 0;
    if (i < n) {
        if (s[i] != u'E' && s[i] != u'e')
            return false;
        ascii.append('e');
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == u'-' || s[i] == u'+')) {
            negativeExponent = s[i] == u'-';
            ascii.append(char(s[i].unicode()));
            ++i;
        }
        if (i == n)
            return false;
        for (; i < n; ++i) {
            if (!IsDigitChar(s[i]))
                return false;
            ascii.append(char(s[i].unicode()));
            if (writtenExponent < 1000000000)
                writtenExponent = writtenExponent * 10 + (s[i].unicode() - u'0');
        }
        if (negativeExponent)
            writtenExponent = -writtenExponent;
    }
    if (!significant) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    long double result = 0;
    const auto [end, error] =
        palinor::FromCharsLongDouble(ascii.constData(), ascii.constData() + ascii.size(), result);
    if (error == std::errc::result_out_of_range) {
        // Too large fails.
        if (leadExponent + writtenExponent >= 0) {
            value = negative ? -HUGE_VALL : HUGE_VALL;
            return false;
        }
        // Too small becomes a denormal or zero. libstdc++ 12 reports every denormal result as
        // out of range and gives no value (the evaluator's read-back tests of denormals fail
        // with it), so this rare case alone goes through strtold in the "C" locale.
        ascii.append('\0');
        result = palinor::StrToLongDoubleC(ascii.constData());
    } else if (error != std::errc() || end != ascii.constData() + ascii.size()) {
        return false;
    }
    value = result;
    return std::isfinite(value);
}

} // namespace

void ExtendedDigits(long double x, int significant, char *digits, int &exponent)
{
    TDigits d;
    findDigits(std::fabs(x), clampPrecision(significant), d);
    std::memcpy(digits, d.Digits, std::size_t(d.Count));
    exponent = d.Exponent;
}

int WriteNumberText(long double x, QChar separator, int precision, int lowestPlainExponent, char16_t *out)
{
    if (x == 0) {
        out[0] = u'0';
        return 1;
    }
    precision = clampPrecision(precision);
    TDigits d;
    findDigits(std::fabs(x), precision, d);
    return layOut(x < 0, d.Digits, significantCount(d), d.Exponent, precision, lowestPlainExponent,
                  separator.unicode(), out);
}

int WriteExtendedText(long double x, QChar separator, char16_t *out, long double *readBack)
{
    if (x == 0) {
        out[0] = u'0';
        if (readBack)
            *readBack = 0;
        return 1;
    }
    TDigits d;
    findDigits(std::fabs(x), kDigits, d);
    const int len =
        layOut(x < 0, d.Digits, significantCount(d), d.Exponent, kDigits, -4, separator.unicode(), out);
    if (!readBack)
        return len;
    if (d.Exact) {
        *readBack = x;
    } else if (d.Whole != 0 && std::abs(d.Exponent - (kDigits - 1)) <= kExactPow10) {
        const long double back = scaleExact(d.Whole, d.Exponent - (kDigits - 1));
        *readBack = x < 0 ? -back : back;
    } else {
        ReadExtendedText(QStringView(out, len), separator, *readBack);
    }
    return len;
}

long double ExtendedReadBack(long double x, QChar separator)
{
    if (x == 0)
        return 0;
    TUInt64 whole = 0;
    int exponent = 0;
    bool exact = false;
    if (exactDigits(std::fabs(x), kDigits, whole, exponent, exact)) {
        if (exact)
            return x;
        if (std::abs(exponent - (kDigits - 1)) <= kExactPow10) {
            const long double back = scaleExact(whole, exponent - (kDigits - 1));
            return x < 0 ? -back : back;
        }
    }
    char16_t out[kExtendedTextCapacity];
    long double back = 0;
    WriteExtendedText(x, separator, out, &back);
    return back;
}

QString ExtendedToText(long double x, QChar separator)
{
    char16_t out[kExtendedTextCapacity];
    const int len = WriteExtendedText(x, separator, out);
    return QString(reinterpret_cast<const QChar *>(out), len);
}

bool ReadShortNumber(QStringView text, QChar separator, long double &value)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = p + text.size();
    const char16_t point = separator.unicode();
    bool negative = false;
    if (p != end && (*p == u'-' || *p == u'+'))
        negative = *p++ == u'-';
    TUInt64 w = 0;
    int significant = 0;
    int exponent = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    for (; p != end; ++p) {
        const char16_t c = *p;
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (significant == 0 && c == u'0') {
                exponent -= afterPoint;
            } else if (significant < 19) {
                w = w * 10 + TUInt64(c - u'0');
                ++significant;
                exponent -= afterPoint;
            } else {
                return false;
            }
        } else if (c == point && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (p != end) {
        if (*p != u'E' && *p != u'e')
            return false;
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == u'-' || *p == u'+'))
            negativeExponent = *p++ == u'-';
        if (p == end)
            return false;
        int e = 0;
        for (; p != end; ++p) {
            if (*p < u'0' || *p > u'9' || e > 100000)
                return false;
            e = e * 10 + (*p - u'0');
        }
        exponent += negativeExponent ? -e : e;
    }
    if (w == 0) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    if (exponent < -kExactPow10 || exponent > kExactPow10)
        return false;
    const long double magnitude = scaleExact(w, exponent);
    value = negative ? -magnitude : magnitude;
    return true;
}

bool ReadExtendedText(QStringView text, QChar separator, long double &value)
{
    return ReadShortNumber(text, separator, value) || readGeneral(text, separator, value);
}

bool IsNumberText(QStringView text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *end = p + text.size();
    if (p == end)
        return false;
    if (*p <= 32 || end[-1] <= 32) {
        text = TrimControl(text);
        p = reinterpret_cast<const char16_t *>(text.utf16());
        end = p + text.size();
        if (p == end)
            return false;
    }
    if (*p == u'-' || *p == u'+') {
        if (++p == end)
            return false;
    }
    int separators = 0;
    const char16_t *const mantissa = p;
    for (; p != end && *p != u'E' && *p != u'e'; ++p) {
        const char16_t c = *p;
        if (c >= u'0' && c <= u'9')
            continue;
        if ((c != u'.' && c != u',') || ++separators > 1)
            return false;
    }
    if (p == mantissa)
        return false;
    if (p == end)
        return true;
    int signs = 0;
    for (++p; p != end; ++p) {
        const char16_t c = *p;
        if (c >= u'0' && c <= u'9')
            continue;
        if ((c != u'+' && c != u'-') || ++signs > 1)
            return false;
    }
    return true;
}
