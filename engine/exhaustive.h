#pragma once

#include <cstdint>
#include <string>

#include "engine/run_state.h"

namespace quorvel {

// Finds the cheapest closed tour from vertex 1 over all vertex orders, showing the best so far after every comparison.
void RunExhaustive();

// The tour's positions 1..N + 1 as concatenated labels: 1, 3, 2, 4, 1 reads a1a3a2a4a1.
std::string TourText(const TourArray& tour, std::int32_t vertexCount);

} // namespace quorvel
