#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// A run time in seconds as the window shows it: rounded once at the coarser of the fourth significant digit
// and the fourth decimal, half away from zero, with four decimals (1.2350), or d.dddEx from 10000 on; the
// decimal mark is one character as UTF-8.
std::string TimeText(double seconds, std::string_view decimalMark);

// The same with the regional decimal mark.
std::string TimeText(double seconds);

} // namespace quorvel
