#pragma once

#include <string>

namespace quorvel {

// "%g" text with 15 significant digits: fixed from 0.0001 up to 15 integer digits, else d.dddEx; no trailing zeros.
std::string FormatGeneral(long double value, char decimalMark);

// Decimal text (as FormatGeneral writes it, or plain digits) back to the nearest double.
double ParseDecimal(const std::string& text, char decimalMark);

} // namespace quorvel
