#include "engine/heuristic.h"

#include "engine/run_state.h"
#include "engine/run_stopwatch.h"
#include "engine/tour_text.h"
#include "engine/window_services.h"

namespace quorvel {

namespace {

constexpr std::int32_t StoppedStep = -1;

// The services installed when the run starts, which the whole walk calls.
WindowServices* Services = nullptr;

// The walk's copy of Graph: the column of every vertex left is struck out, so it is never a candidate again.
CostMatrix WorkGraph {};

void CopyGraph(std::int32_t vertexCount)
{
    for (std::int32_t row = 1; row <= vertexCount; ++row) {
        for (std::int32_t column = 1; column <= vertexCount; ++column) {
            WorkGraph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                = Graph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        }
    }
}

void StrikeOutColumn(std::int32_t column, std::int32_t vertexCount)
{
    for (std::int32_t row = 1; row <= vertexCount; ++row)
        WorkGraph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = NoEdge;
}

// One step from the current vertex: the unvisited vertex with the cheapest edge, the highest-numbered among
// equals; -1 on a stop request, vertex 1 (with TourFound false) when there is none.
std::int32_t NearestVertex(std::int32_t current)
{
    Services->PumpMessages();
    if (StopRequested)
        return StoppedStep;

    const std::int32_t vertexCount = VertexCount;
    const auto& row = WorkGraph[static_cast<std::size_t>(current)];
    // Column 1 of the current row is always NoEdge, so vertex 1 stands for "no candidate yet".
    std::int32_t best = 1;
    TourFound = false;
    for (std::int32_t vertex = 1; vertex <= vertexCount; ++vertex) {
        if (vertex == current)
            continue;
        CountFlops(1);
        const std::int32_t cost = row[static_cast<std::size_t>(vertex)];
        if (cost == NoEdge)
            continue;
        const std::int32_t bestCost = row[static_cast<std::size_t>(best)];
        if (bestCost == NoEdge || cost <= bestCost) {
            best = vertex;
            TourFound = true;
        }
    }
    CountFlops(1);
    if (!TourFound)
        return best;

    BestCost = WrappingSum(BestCost, row[static_cast<std::size_t>(best)]);
    StrikeOutColumn(current, vertexCount);
    return best;
}

void CloseTour(std::int32_t last, std::int32_t vertexCount)
{
    // Graph, not WorkGraph: the first step struck out column 1 there.
    const std::int32_t closing = Graph[static_cast<std::size_t>(last)][1];
    if (closing == NoEdge) {
        TourFound = false;
        return;
    }
    BestCost = WrappingSum(BestCost, closing);
    BestTour[static_cast<std::size_t>(vertexCount + 1)] = 1;
    Services->PumpMessages();
    Services->ShowTour(TourText(BestTour, vertexCount), BestCost);
}

// Walks from vertex 1 and closes the tour; false when a stop request ended the walk.
bool WalkAndClose(std::int32_t vertexCount)
{
    CopyGraph(vertexCount);
    BestTour[1] = 1;
    std::int32_t current = 1;
    for (std::int32_t position = 2; position <= vertexCount; ++position) {
        if (StopRequested)
            return false;
        const std::int32_t next = NearestVertex(current);
        if (next == StoppedStep)
            return false;
        if (!TourFound)
            return true;
        BestTour[static_cast<std::size_t>(position)] = next;
        current = next;
    }
    CloseTour(current, vertexCount);
    return true;
}

} // namespace

void RunHeuristic()
{
    StartRunStopwatch();
    Services = &CurrentWindowServices();
    // A walk ended by a stop request stores no time.
    if (WalkAndClose(VertexCount))
        StoreRunSeconds();
}

} // namespace quorvel
