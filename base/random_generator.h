#pragma once

#include <cstdint>

namespace quorvel {

// Reseeds the pseudo-random generator from the time of day.
void Randomize();

// A uniform integer from 0 to bound - 1.
std::int32_t Random(std::int32_t bound);

} // namespace quorvel
