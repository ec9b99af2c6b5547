#pragma once

// Graphs the engine tests and the engine benchmark run on, written into the engine's run state. Plain C++, so the
// benchmark can use them without linking a test framework.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/run_state.h"

namespace quorvel::test {

// An edge between two vertices with the same cost both ways.
struct Edge {
    std::int32_t from;
    std::int32_t to;
    std::int32_t cost;
};

// N vertices with no edges at all.
inline void UseVertices(std::int32_t vertexCount)
{
    VertexCount = vertexCount;
    for (auto& row : Graph)
        row.fill(NoEdge);
}

// N vertices, each pair joined both ways with the same cost.
inline void UseCompleteGraph(std::int32_t vertexCount, std::int32_t cost)
{
    UseVertices(vertexCount);
    for (std::int32_t from = 1; from <= vertexCount; ++from) {
        for (std::int32_t to = 1; to <= vertexCount; ++to) {
            if (from != to)
                Graph[from][to] = cost;
        }
    }
}

// N vertices joined by the given edges only.
inline void UseEdges(std::int32_t vertexCount, const std::vector<Edge>& edges)
{
    UseVertices(vertexCount);
    for (const Edge& edge : edges) {
        Graph[edge.from][edge.to] = edge.cost;
        Graph[edge.to][edge.from] = edge.cost;
    }
}

// A symmetric graph with random costs 6..999, as the window generates them.
inline void UseRandomCompleteGraph(std::int32_t vertexCount, std::uint32_t seed)
{
    UseVertices(vertexCount);
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::int32_t> cost(6, 999);
    for (std::int32_t from = 1; from <= vertexCount; ++from) {
        for (std::int32_t to = from + 1; to <= vertexCount; ++to) {
            Graph[from][to] = cost(generator);
            Graph[to][from] = Graph[from][to];
        }
    }
}

// The nearest-neighbour walk takes 1, 3, 2, 4 and closes at cost 70; the cheapest tours cost 70 too.
inline void UseKnownFourVertexGraph()
{
    UseEdges(4, { { 1, 2, 10 }, { 1, 3, 10 }, { 1, 4, 20 }, { 2, 3, 15 }, { 2, 4, 25 }, { 3, 4, 30 } });
}

} // namespace quorvel::test
