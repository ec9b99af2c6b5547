#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run_state.h"
#include "engine/window_services.h"
#include "tests/engine/test_graphs.h"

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
