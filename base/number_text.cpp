/*
 * Turns floating-point values into decimal text and back without consulting the C locale: the
 * caller passes the decimal mark. FormatGeneral rounds first through RoundToSignificant, then
 * picks the layout from the rounded exponent and hands the digits to FixedText or ScientificText,
 * which write the magnitude alone; the sign goes on last. ParseDecimal goes the other way, putting
 * a point wherever the mark stands before it reads the number.
 */
#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace quorvel {

namespace {

constexpr int SignificantDigits = 15;
// Fixed notation holds from 10^-4 up to values with this many integer digits.
constexpr int SmallestFixedExponent = -4;

std::string FixedText(const DecimalDigits& parts, std::string_view decimalMark)
{
    // Digits "25" with exponent -3 get two zeros after the mark: 0.0025.
    if (parts.exponent < 0) {
        std::string text = "0";
        text += decimalMark;
        text.append(static_cast<std::size_t>(-parts.exponent - 1), '0');
        text += parts.digits;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(parts.exponent) + 1;
    std::string text = parts.digits.substr(0, integerDigits);
    // Digits "12" with exponent 3 are padded to 1200, and a whole number carries no mark.
    if (parts.digits.size() <= integerDigits) {
        text.append(integerDigits - parts.digits.size(), '0');
        return text;
    }
    text += decimalMark;
    text += parts.digits.substr(integerDigits);
    return text;
}

std::string ScientificText(const DecimalDigits& parts, std::string_view decimalMark)
{
    std::string text(1, parts.digits[0]);
    if (parts.digits.size() > 1) {
        text += decimalMark;
        text += parts.digits.substr(1);
    }
    text.push_back('E');
    text += std::to_string(parts.exponent);
    return text;
}

} // namespace

DecimalDigits RoundToSignificant(long double value, int significantDigits)
{
    // Room for 40 digits with both signs, the point, the 'e' and a four-digit exponent, 48
    // characters.
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    DecimalDigits parts;
    std::size_t position = 0;
    if (text[position] == '-') {
        parts.negative = true;
        ++position;
    }
    const std::size_t exponentMark = text.find('e');
    for (; position < exponentMark; ++position) {
        if (text[position] != '.')
            parts.digits.push_back(text[position]);
    }
    // from_chars accepts a minus but no plus, so the plus of "e+05" is stepped over.
    std::from_chars(text.data() + exponentMark + 1 + (text[exponentMark + 1] == '+' ? 1 : 0), text.data() + text.size(),
        parts.exponent);
    return parts;
}

std::string FormatGeneral(long double value, std::string_view decimalMark)
{
    // Negative zero compares equal to 0 as well, so it loses its sign here.
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    DecimalDigits parts = RoundToSignificant(value, SignificantDigits);
    // "%g" writes no trailing zeros.
    while (parts.digits.size() > 1 && parts.digits.back() == '0')
        parts.digits.pop_back();
    // Tested after rounding: 999999999999999.9 has by now become 1 with exponent 15, so it is
    // written 1E15.
    const bool fixed = parts.exponent >= SmallestFixedExponent && parts.exponent < SignificantDigits;
    const std::string magnitude = fixed ? FixedText(parts, decimalMark) : ScientificText(parts, decimalMark);
    return parts.negative ? "-" + magnitude : magnitude;
}

double ParseDecimal(const std::string& text, std::string_view decimalMark)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (!decimalMark.empty() && text.compare(at, decimalMark.size(), decimalMark) == 0) {
            plain.push_back('.');
            at += decimalMark.size();
        } else {
            plain.push_back(text[at++]);
        }
    }
    // Stays 0 when from_chars finds no number or one out of range; text after a number is ignored.
    double value = 0.0;
    const char* first = plain.data();
    if (first != plain.data() + plain.size() && *first == '+')
        ++first;
    std::from_chars(first, plain.data() + plain.size(), value, std::chars_format::general);
    return value;
}

} // namespace quorvel
