#pragma once

namespace quorvel {

// The regional decimal mark as last read; a point until it has been read or when it cannot be.
char DecimalMark();

// Reads the decimal mark again from the C locale the application object has set up.
void ReadDecimalMark();

// Sets the decimal mark directly, for tests that need a regional setting of their own.
void SetDecimalMark(char mark);

} // namespace quorvel
