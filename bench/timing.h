#pragma once

// How long a piece of work takes, and the median of several such figures; no Qt, so the engine's benchmark uses
// them too.
#include <algorithm>
#include <chrono>
#include <vector>

namespace quorvel::bench {

// The seconds that work() takes on a steady clock.
template <typename Work> double SecondsFor(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The milliseconds that work() takes on a steady clock.
template <typename Work> double MillisecondsFor(Work&& work)
{
    return SecondsFor(work) * 1e3;
}

// The middle one of the values, or the mean of the middle two; values must not be empty.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace quorvel::bench
