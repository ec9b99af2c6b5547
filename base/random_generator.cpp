#include "base/random_generator.h"

#include <chrono>
#include <random>

namespace quorvel {

namespace {

std::mt19937 Generator;
std::uint32_t SeedsTaken = 0;

} // namespace

void Randomize()
{
    const auto microseconds
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
    const auto ticks = static_cast<std::uint64_t>(microseconds);
    // The count of seeds taken keeps two reseeds within the same microsecond apart.
    std::seed_seq seed { static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32), ++SeedsTaken };
    Generator.seed(seed);
}

std::int32_t Random(std::int32_t bound)
{
    if (bound <= 1)
        return 0;
    std::uniform_int_distribution<std::int32_t> draw(0, bound - 1);
    return draw(Generator);
}

} // namespace quorvel
