// SPDX-License-Identifier: MIT
#pragma once
// Number text in the "C" conventions, whatever the process's locale.

namespace palinor {

// strtold of an ASCII decimal text with '.' as its decimal point, in the "C" locale.
long double StrToLongDoubleC(const char *text);

} // namespace palinor
