#pragma once

// One row of the benchmark table that scripts/bench.sh prints: a figure of ours beside its stock baseline,
// measured in the same run, with their ratio and the goal set for it.
#include <cstdio>

namespace quorvel::bench {

// Prints "| figure | ours | baseline | ours / baseline | goal |"; the figures are in the unit given.
inline void PrintRow(const char* figure, double ours, double baseline, const char* unit, const char* goal)
{
    std::printf("| %s | %.3f %s | %.3f %s | %.3f | %s |\n", figure, ours, unit, baseline, unit,
        baseline != 0 ? ours / baseline : 0.0, goal);
    std::fflush(stdout);
}

} // namespace quorvel::bench
