// New random graphs: the order cells are written in, the values a pair can take, and fresh draws every time.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/run_state.h"
#include "window/random_graph.h"

namespace quorvel {
namespace {

struct Cell {
    int column;
    int row;
    std::int32_t value;
    bool operator==(const Cell&) const = default;
};

std::vector<Cell> GenerateCells(std::int32_t n)
{
    std::vector<Cell> cells;
    GenerateGraph(n, [&cells](int column, int row, std::int32_t value) { cells.push_back({ column, row, value }); });
    return cells;
}

// The generator's rule for a pair: no edge for a draw divisible by 21, else the draw plus 5.
bool IsPossiblePairValue(std::int32_t value)
{
    if (value == NoEdge)
        return true;
    return value >= 6 && value <= 999 && (value - 5) % 21 != 0;
}

class RandomGraph : public ::testing::Test {
protected:
    void SetUp() override { Graph = {}; }
    void TearDown() override { Graph = {}; }
};

TEST_F(RandomGraph, FourVerticesWriteEachDiagonalBeforeItsRowsPairsAndEachPairTwice)
{
    const std::vector<Cell> cells = GenerateCells(4);
    // (column, row) of every cell in the order written; a pair (r, c) writes (c, r) and then (r, c).
    const std::vector<std::pair<int, int>> expected { { 1, 1 }, { 2, 1 }, { 1, 2 }, { 3, 1 }, { 1, 3 }, { 4, 1 },
        { 1, 4 }, { 2, 2 }, { 3, 2 }, { 2, 3 }, { 4, 2 }, { 2, 4 }, { 3, 3 }, { 4, 3 }, { 3, 4 }, { 4, 4 } };
    ASSERT_EQ(cells.size(), expected.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(std::make_pair(cells[i].column, cells[i].row), expected[i]) << "cell " << i;
        EXPECT_EQ(cells[i].value, Graph[cells[i].row][cells[i].column]) << "cell " << i;
    }
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        if (cells[i].column > cells[i].row) {
            EXPECT_EQ(cells[i + 1].value, cells[i].value) << "both cells of a pair show its one value";
        }
    }
}

TEST_F(RandomGraph, IsSymmetricWithNoEdgeOnTheDiagonalAndOnlyPossibleCosts)
{
    for (int graph = 0; graph < 5; ++graph) {
        GenerateGraph(MaxVertices, [](int, int, std::int32_t) {});
        for (int row = 1; row <= MaxVertices; ++row) {
            ASSERT_EQ(Graph[row][row], NoEdge) << row;
            for (int column = row + 1; column <= MaxVertices; ++column) {
                ASSERT_EQ(Graph[row][column], Graph[column][row]) << row << ", " << column;
                ASSERT_TRUE(IsPossiblePairValue(Graph[row][column])) << Graph[row][column];
            }
        }
    }
}

TEST_F(RandomGraph, DrawsEveryPossibleCostAndMissesAboutFivePercentOfEdges)
{
    std::set<std::int32_t> costs;
    long pairs = 0;
    long missing = 0;
    for (int graph = 0; graph < 5; ++graph) {
        GenerateGraph(MaxVertices, [](int, int, std::int32_t) {});
        for (int row = 1; row <= MaxVertices; ++row) {
            for (int column = row + 1; column <= MaxVertices; ++column) {
                ++pairs;
                if (Graph[row][column] == NoEdge)
                    ++missing;
                else
                    costs.insert(Graph[row][column]);
            }
        }
    }
    // About 100 draws of each cost in 99500 pairs: every one of the 947 shows up, and nothing else.
    EXPECT_EQ(costs.size(), 947u);
    EXPECT_EQ(*costs.begin(), 6);
    EXPECT_EQ(*costs.rbegin(), 999);
    EXPECT_FALSE(costs.count(26) || costs.count(992));
    EXPECT_NEAR(static_cast<double>(missing) / static_cast<double>(pairs), 47.0 / 994.0, 0.005);
}

TEST_F(RandomGraph, LeavesEntriesOutsideTheVertexCountAlone)
{
    Graph[5][1] = 1234;
    Graph[1][5] = 4321;
    Graph[5][5] = 77;
    GenerateGraph(4, [](int, int, std::int32_t) {});
    EXPECT_EQ(Graph[5][1], 1234);
    EXPECT_EQ(Graph[1][5], 4321);
    EXPECT_EQ(Graph[5][5], 77);
}

TEST_F(RandomGraph, TwentyGraphsBackToBackAllDiffer)
{
    std::set<std::vector<std::int32_t>> graphs;
    for (int graph = 0; graph < 20; ++graph) {
        std::vector<std::int32_t> values;
        for (const Cell& cell : GenerateCells(10))
            values.push_back(cell.value);
        graphs.insert(values);
    }
    EXPECT_EQ(graphs.size(), 20u) << "reseeded from the time of day before every graph, yet never the same graph";
}

} // namespace
} // namespace quorvel
