// SPDX-License-Identifier: MIT
#pragma once
// Number text in the "C" conventions, whatever the process's locale.

#include <charconv>

namespace palinor {

// std::from_chars for a long double in its general format, alike on every system (MinGW's
// libstdc++ 12 reads a long double through double and loses its extra digits). Out of range,
// the value is left as it was, as std::from_chars does.
std::from_chars_result FromCharsLongDouble(const char *first, const char *last, long double &value);

// strtold of an ASCII decimal text with '.' as its decimal point, in the "C" locale.
long double StrToLongDoubleC(const char *text);

} // namespace palinor
