// SPDX-License-Identifier: MIT
// RoundDecimals on any digit count, negative ones included, and on any value: the first two
// bytes are the digit count (little-endian, signed), the rest a number text or, after a byte
// "#", the ten bytes of an extended value. A finite value must round to a finite one, and the
// result must be written and read back by the library's number text.

#include "ORVUtils.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3 || size > 256)
        return 0;
    const int digits = std::int16_t(std::uint16_t(data[0] | (data[1] << 8)));
    long double x = 0;
    if (data[2] == '#') {
        if (size < 3 + 10)
            return 0;
        std::memcpy(&x, data + 3, 10);
    } else if (!TextToExtended(QString::fromLatin1(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)),
                               u'.', x)) {
        return 0;
    }
    if (!std::isfinite(x))
        return 0;
    const long double r = RoundDecimals(digits, x);
    if (!std::isfinite(r))
        std::abort();
    long double back = 0;
    if (!TextToExtended(FloatToFullStr(r), u'.', back) && !TextToExtended(FloatToFullStr(r), u',', back))
        std::abort();
    return 0;
}
