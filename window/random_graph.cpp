#include "window/random_graph.h"

#include "base/random_generator.h"
#include "engine/run_state.h"

namespace quorvel {

namespace {

// Draws until the value is not 0, so that it is uniform over 1..994.
std::int32_t DrawNonZero()
{
    std::int32_t drawn = 0;
    do
        drawn = Random(995);
    while (drawn == 0);
    return drawn;
}

// One pair's value: no edge for the 47 multiples of 21, else a cost from 6 to 999.
std::int32_t PairValue(std::int32_t drawn)
{
    return drawn % 21 == 0 ? NoEdge : drawn + 5;
}

} // namespace

void GenerateGraph(std::int32_t n, const std::function<void(int column, int row, std::int32_t value)>& showCell)
{
    Randomize();
    for (std::int32_t row = 1; row <= n; ++row) {
        for (std::int32_t column = 1; column <= n; ++column) {
            if (row == column) {
                Graph[row][row] = NoEdge;
                showCell(row, row, NoEdge);
            } else if (row < column) {
                const std::int32_t value = PairValue(DrawNonZero());
                Graph[row][column] = value;
                Graph[column][row] = value;
                showCell(column, row, value);
                showCell(row, column, value);
            }
        }
    }
}

} // namespace quorvel
