#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// The high-resolution stopwatch with which both engine entries time a run.
class TCounter {
public:
    // Records the counter frequency, then the current count.
    void Start();
    // Seconds since the last Start as "%g" text with 15 significant digits and the regional decimal mark.
    std::string ElapsedText() const;

    std::int64_t Frequency = 0;
    std::int64_t StartCount = 0;
};

} // namespace quorvel
