// SPDX-License-Identifier: MIT
#include "CNumber.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace palinor {

std::from_chars_result FromCharsLongDouble(const char *first, const char *last, long double &value)
{
    // strtold also takes what std::from_chars refuses: leading blanks, a '+', hexadecimal.
    const std::string text(first, last);
    if (text.empty() || text[0] == ' ' || text[0] == '\t' || text[0] == '+'
        || text.find_first_of("xX") != std::string::npos)
        return {first, std::errc::invalid_argument};
    char *end = nullptr;
    errno = 0;
    const long double result = __mingw_strtold(text.c_str(), &end);
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char *stop = first + (end - text.c_str());
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = result;
    return {stop, std::errc()};
}

long double StrToLongDoubleC(const char *text)
{
    // MinGW's strtold is its own (long double is 80 bits there, unlike the C runtime's), and
    // reads '.' as the decimal point: the program never sets a C locale on Windows.
    return __mingw_strtold(text, nullptr);
}

} // namespace palinor
