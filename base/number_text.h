#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// A decimal value as its significant digits and the power of ten of the first.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// A finite value rounded to nearest at significantDigits (1 to 40) significant digits, exactly: its sign, that
// many digits with trailing zeros kept, and the power of ten of the first digit.
DecimalDigits RoundToSignificant(long double value, int significantDigits);

// "%g" text with 15 significant digits: fixed from 0.0001 up to 15 integer digits, else d.dddEx; no trailing zeros.
// The decimal mark is one character as UTF-8, of one byte or more.
std::string FormatGeneral(long double value, std::string_view decimalMark);

// Decimal text (as FormatGeneral writes it, or plain digits) back to the nearest double.
double ParseDecimal(const std::string& text, std::string_view decimalMark);

} // namespace quorvel
