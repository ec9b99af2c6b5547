#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run_state.h"
#include "engine/window_services.h"

namespace quorvel::test {

struct ShownTour {
    std::string text;
    std::int32_t cost = 0;
};

// Records every tour shown and counts message pumps; can request a stop at a chosen pump.
class RecordingServices final : public WindowServices {
public:
    void ShowTour(const std::string& tourText, std::int32_t cost) override { shown.push_back({ tourText, cost }); }

    void PumpMessages() override
    {
        ++pumps;
        if (onPump)
            onPump(pumps);
        if (pumps == stopAtPump)
            StopRequested = true;
    }

    std::vector<ShownTour> shown;
    int pumps = 0;
    int stopAtPump = 0; // 0: never
    std::function<void(int pump)> onPump;
};

// An edge between two vertices with the same cost both ways.
struct Edge {
    std::int32_t from;
    std::int32_t to;
    std::int32_t cost;
};

// Resets the run state the way the window does before a run, and supplies the stopwatch and services.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRun(); }

    void TearDown() override
    {
        SetWindowServices(nullptr);
        Counter = nullptr;
        StopRequested = false;
    }

    // Clears the run state, the recordings and the graph, for one more run within a test.
    void ResetRun()
    {
        services = RecordingServices {};
        StopRequested = false;
        TourFound = false;
        FlopCount = 0;
        BestCost = 0;
        ElapsedSeconds = 0.0;
        BestTour.fill(PreviousRunMark);
        Counter = &counter_;
        SetWindowServices(&services);
        UseVertices(MinVertices);
    }

    // N vertices with no edges at all.
    void UseVertices(std::int32_t vertexCount)
    {
        VertexCount = vertexCount;
        for (auto& row : Graph)
            row.fill(NoEdge);
    }

    // N vertices, each pair joined both ways with the same cost.
    void UseCompleteGraph(std::int32_t vertexCount, std::int32_t cost)
    {
        UseVertices(vertexCount);
        for (std::int32_t from = 1; from <= vertexCount; ++from) {
            for (std::int32_t to = 1; to <= vertexCount; ++to) {
                if (from != to)
                    Graph[from][to] = cost;
            }
        }
    }

    void UseEdges(std::int32_t vertexCount, const std::vector<Edge>& edges)
    {
        UseVertices(vertexCount);
        for (const Edge& edge : edges) {
            Graph[edge.from][edge.to] = edge.cost;
            Graph[edge.to][edge.from] = edge.cost;
        }
    }

    // A symmetric graph with random costs 6..999, as the window generates them.
    void UseRandomCompleteGraph(std::int32_t vertexCount, std::uint32_t seed)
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
    void UseKnownFourVertexGraph()
    {
        UseEdges(4, { { 1, 2, 10 }, { 1, 3, 10 }, { 1, 4, 20 }, { 2, 3, 15 }, { 2, 4, 25 }, { 3, 4, 30 } });
    }

    // Moves the stopwatch's start back at the first pump, once the engine has started it, so the run's
    // reading is at least that many seconds.
    void StartEarlierAtTheFirstPump(std::int64_t seconds)
    {
        services.onPump = [this, seconds](int pump) {
            if (pump == 1)
                counter_.StartCount -= seconds * counter_.Frequency;
        };
    }

    static constexpr std::int32_t PreviousRunMark = 77;
    RecordingServices services;

private:
    TCounter counter_;
};

// The labels of the given vertices, one after another.
inline std::string Labels(const std::vector<std::int32_t>& vertices)
{
    std::string text;
    for (std::int32_t vertex : vertices) {
        text += 'a';
        text += std::to_string(vertex);
    }
    return text;
}

// The cost of the closed tour held in positions 1..N + 1, or -1 when an edge is missing.
inline std::int64_t TourCost(const TourArray& tour, std::int32_t vertexCount)
{
    std::int64_t cost = 0;
    for (std::int32_t position = 1; position <= vertexCount; ++position) {
        const std::int32_t weight = Graph[tour[position]][tour[position + 1]];
        if (weight == NoEdge)
            return -1;
        cost += weight;
    }
    return cost;
}

// True when positions 1..N + 1 start and end at vertex 1 and visit every vertex once.
inline bool IsClosedTour(const TourArray& tour, std::int32_t vertexCount)
{
    if (tour[1] != 1 || tour[vertexCount + 1] != 1)
        return false;
    std::vector<bool> seen(static_cast<std::size_t>(vertexCount) + 1, false);
    for (std::int32_t position = 1; position <= vertexCount; ++position) {
        const std::int32_t vertex = tour[position];
        if (vertex < 1 || vertex > vertexCount || seen[vertex])
            return false;
        seen[vertex] = true;
    }
    return true;
}

} // namespace quorvel::test
