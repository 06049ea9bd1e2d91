// SPDX-License-Identifier: MIT
#include "CNumber.h"

#include <cstdlib>
#include <locale.h>

namespace palinor {

// Parses long doubles with std::from_chars or with strtold_l, neither of which follows the
// process's current locale.
std::from_chars_result FromCharsLongDouble(const char *first, const char *last, long double &value)
{
    return std::from_chars(first, last, value);
}

long double StrToLongDoubleC(const char *text)
{
    // Made on the first call and kept while the process runs.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtold_l(text, nullptr, cLocale);
}

} // namespace palinor
