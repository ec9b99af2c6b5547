/*
 * Counts nanoseconds on the monotonic clock, which setting the system time does not move.
 */
#include "base/performance_counter.h"

#include <time.h>

namespace quorvel {

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;

} // namespace

std::int64_t QueryPerformanceFrequency()
{
    return NanosecondsPerSecond;
}

std::int64_t QueryPerformanceCounter()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened first, so that the product is computed in 64 bits.
    return static_cast<std::int64_t>(now.tv_sec) * NanosecondsPerSecond + now.tv_nsec;
}

} // namespace quorvel
