#pragma once

namespace quorvel {

// Finds the cheapest closed tour from vertex 1 over all vertex orders, showing the best so far after every comparison.
void RunExhaustive();

} // namespace quorvel
