#include "window/time_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/decimal_mark.h"
#include "base/number_text.h"

namespace quorvel {

namespace {

// The magnitude is held as its first 18 significant digits, rounded to nearest, before it is rounded once.
constexpr int HeldDigits = 18;
constexpr int KeptSignificantDigits = 4;
constexpr int Decimals = 4;
constexpr std::int64_t DecimalUnitsPerOne = 10'000; // one unit is 10^-Decimals

// A rounded value: count units of 10^place.
struct RoundedValue {
    std::int64_t count = 0;
    int place = 0;
};

// Rounds once, half away from zero, at the coarser of the fourth significant digit and the fourth decimal.
RoundedValue RoundOnce(const DecimalDigits& held)
{
    RoundedValue rounded;
    rounded.place = std::max(held.exponent - (KeptSignificantDigits - 1), -Decimals);
    const int keptDigits = held.exponent - rounded.place + 1;
    for (int index = 0; index < keptDigits; ++index)
        rounded.count = rounded.count * 10 + (held.digits[static_cast<std::size_t>(index)] - '0');
    // Below the rounding place by more than one digit the first dropped digit is a leading zero.
    const int firstDropped = keptDigits;
    if (firstDropped >= 0 && firstDropped < HeldDigits && held.digits[static_cast<std::size_t>(firstDropped)] >= '5')
        rounded.count += 1;
    return rounded;
}

// Compares count times 10^place with 10^4 in integers. 9999.6 arrives as 10000 at place 0 and
// passes, so it becomes 1E4 and not 10000.0000.
bool AtLeastTenThousand(const RoundedValue& rounded)
{
    if (rounded.place >= 4)
        return rounded.count > 0;
    std::int64_t scale = 1;
    for (int place = rounded.place; place < 4; ++place)
        scale *= 10;
    return rounded.count >= scale;
}

std::string FixedText(const RoundedValue& rounded, std::string_view decimalMark)
{
    std::int64_t units = rounded.count;
    for (int place = rounded.place; place > -Decimals; --place)
        units *= 10;
    std::string decimals = std::to_string(units % DecimalUnitsPerOne);
    decimals.insert(0, static_cast<std::size_t>(Decimals) - decimals.size(), '0');
    std::string text = std::to_string(units / DecimalUnitsPerOne);
    text += decimalMark;
    return text + decimals;
}

std::string ScientificText(const RoundedValue& rounded, std::string_view decimalMark)
{
    const std::string digits = std::to_string(rounded.count);
    const int exponent = rounded.place + static_cast<int>(digits.size()) - 1;
    std::string following = digits.substr(1);
    while (!following.empty() && following.back() == '0')
        following.pop_back();
    std::string text(1, digits[0]);
    if (!following.empty()) {
        text += decimalMark;
        text += following;
    }
    return text + 'E' + std::to_string(exponent);
}

std::string MagnitudeText(double magnitude, std::string_view decimalMark)
{
    if (magnitude == 0.0)
        return FixedText(RoundedValue {}, decimalMark);
    const RoundedValue rounded = RoundOnce(RoundToSignificant(magnitude, HeldDigits));
    return AtLeastTenThousand(rounded) ? ScientificText(rounded, decimalMark) : FixedText(rounded, decimalMark);
}

} // namespace

std::string TimeText(double seconds, std::string_view decimalMark)
{
    if (std::isnan(seconds))
        return "NAN";
    if (std::isinf(seconds))
        return seconds < 0 ? "-INF" : "INF";
    const std::string magnitude = MagnitudeText(std::fabs(seconds), decimalMark);
    return seconds < 0 ? "-" + magnitude : magnitude;
}

std::string TimeText(double seconds)
{
    return TimeText(seconds, DecimalMark());
}

} // namespace quorvel
