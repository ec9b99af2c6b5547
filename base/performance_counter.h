#pragma once

#include <cstdint>

namespace quorvel {

// Ticks per second of the performance counter (10^9: it counts nanoseconds).
std::int64_t QueryPerformanceFrequency();
// The current count of the monotonic performance counter.
std::int64_t QueryPerformanceCounter();

} // namespace quorvel
