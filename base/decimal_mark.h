#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The regional decimal mark as last read: one character, as UTF-8; a point until it has been read or when it
// cannot be.
std::string DecimalMark();

// Reads the decimal mark again, the first character of the separator of the C locale that the application
// object has set up.
void ReadDecimalMark();

// Sets the decimal mark directly (one character as UTF-8), for tests that need a regional setting of their own.
void SetDecimalMark(std::string_view mark);

} // namespace quorvel
