#pragma once

#include <cstdint>
#include <functional>

namespace quorvel {

// Reseeds the generator from the time of day and draws a new symmetric graph for n vertices into Graph,
// pair by pair: (1, 2), (1, 3), ..., (n - 1, n), each diagonal entry just before its row's pairs. Every value
// stored is passed to showCell(column, row, value) in the order the grid writes it.
void GenerateGraph(std::int32_t n, const std::function<void(int column, int row, std::int32_t value)>& showCell);

} // namespace quorvel
