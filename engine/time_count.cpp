#include "engine/time_count.h"

#include "base/decimal_mark.h"
#include "base/number_text.h"
#include "base/performance_counter.h"

namespace quorvel {

void TCounter::Start()
{
    Frequency = QueryPerformanceFrequency();
    StartCount = QueryPerformanceCounter();
}

std::string TCounter::ElapsedText() const
{
    const std::int64_t now = QueryPerformanceCounter();
    // Wrapping subtraction: a signed 64-bit difference without undefined behaviour.
    const auto ticks
        = static_cast<std::int64_t>(static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(StartCount));
    // Without a high-resolution counter there is nothing to divide by, so the run reads as taking no time.
    if (Frequency == 0)
        return FormatGeneral(0.0L, DecimalMark());
    const long double seconds = static_cast<long double>(ticks) / static_cast<long double>(Frequency);
    return FormatGeneral(seconds, DecimalMark());
}

} // namespace quorvel
