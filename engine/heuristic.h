#pragma once

namespace quorvel {

// Builds the nearest-neighbour tour from vertex 1 and shows it once, when it closes.
void RunHeuristic();

} // namespace quorvel
