// SPDX-License-Identifier: MIT
#include "CNumber.h"

#include <cstdlib>
#include <locale.h>

namespace palinor {

long double StrToLongDoubleC(const char *text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtold_l(text, nullptr, cLocale);
}

} // namespace palinor
