// SPDX-License-Identifier: MIT
#include "CNumber.h"

#include <cstdlib>

namespace palinor {

long double StrToLongDoubleC(const char *text)
{
    // MinGW's strtold is its own (long double is 80 bits there, unlike the C runtime's), and
    // reads '.' as the decimal point: the program never sets a C locale on Windows.
    return __mingw_strtold(text, nullptr);
}

} // namespace palinor
