#include "engine/exhaustive.h"

#include <string>
#include <utility>

#include "engine/run_state.h"
#include "engine/run_stopwatch.h"
#include "engine/tour_text.h"
#include "engine/window_services.h"

namespace quorvel {

namespace {

std::array<std::int32_t, MaxVertices + 1> Permutation {};
TourArray CurrentTour {}; // CurrentTour[1] = 0: no order taken yet in this run
TourArray CandidateTour {};

// The services installed when the run starts, which the whole search calls.
WindowServices* Services = nullptr;
// Every tour of a run holds vertices 1..N once and vertex 1 again, so all its texts have one length: the string is
// sized when the run starts, and each comparison writes its labels over the last ones, allocating and copying nothing.
std::string ShownText;

void Swap(std::int32_t& first, std::int32_t& second)
{
    std::swap(first, second);
}

void CopyTour(TourArray& target, const TourArray& source, std::int32_t vertexCount)
{
    for (std::int32_t position = 1; position <= vertexCount + 1; ++position)
        target[static_cast<std::size_t>(position)] = source[static_cast<std::size_t>(position)];
}

struct WalkResult {
    bool complete = true;
    std::int32_t cost = 0;
    bool stopped = false;
};

// Sums the tour's edges up to and including the first missing one, counting each lookup.
WalkResult WalkTour(const TourArray& tour, std::int32_t vertexCount)
{
    WalkResult walk;
    for (std::int32_t position = 1; position <= vertexCount; ++position) {
        if (StopRequested) {
            walk.stopped = true;
            return walk;
        }
        CountFlops(1);
        const std::int32_t from = tour[static_cast<std::size_t>(position)];
        const std::int32_t to = tour[static_cast<std::size_t>(position + 1)];
        const std::int32_t weight = Graph[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
        if (weight == NoEdge) {
            walk.complete = false;
            return walk;
        }
        walk.cost = WrappingSum(walk.cost, weight);
    }
    return walk;
}

void KeepIncumbent(std::int32_t cost, std::int32_t vertexCount)
{
    BestCost = cost;
    CopyTour(BestTour, CurrentTour, vertexCount);
}

void TakeCandidate(std::int32_t cost, std::int32_t vertexCount)
{
    BestCost = cost;
    CopyTour(CurrentTour, CandidateTour, vertexCount);
    CopyTour(BestTour, CandidateTour, vertexCount);
}

void CompareTours()
{
    if (StopRequested)
        return;
    const std::int32_t vertexCount = VertexCount;
    TourFound = true;
    const WalkResult incumbent = WalkTour(CurrentTour, vertexCount);
    if (incumbent.stopped)
        return;
    const WalkResult candidate = WalkTour(CandidateTour, vertexCount);
    if (candidate.stopped)
        return;
    CountFlops(1);

    if (incumbent.complete && (!candidate.complete || incumbent.cost <= candidate.cost))
        KeepIncumbent(incumbent.cost, vertexCount);
    else if (candidate.complete)
        TakeCandidate(candidate.cost, vertexCount);
    else
        TourFound = false;

    Services->PumpMessages();
    WriteTourText(ShownText.data(), CurrentTour, vertexCount);
    Services->ShowTour(ShownText, BestCost);
}

// Takes the order Permutation[1..N] holds: the first becomes the incumbent unseen, later ones are compared.
void NewTour()
{
    if (StopRequested)
        return;
    const std::int32_t vertexCount = VertexCount;
    const bool first = CurrentTour[1] == 0;
    TourArray& target = first ? CurrentTour : CandidateTour;
    for (std::int32_t position = 1; position <= vertexCount; ++position)
        target[static_cast<std::size_t>(position)] = Permutation[static_cast<std::size_t>(position)];
    target[static_cast<std::size_t>(vertexCount + 1)] = target[1];
    if (!first)
        CompareTours();
}

// One level of the enumeration by exchanges; started at level 1 it generates all N! orders.
void Permute(std::int32_t level)
{
    Services->PumpMessages();
    if (StopRequested)
        return;
    const std::int32_t vertexCount = VertexCount;
    if (level == vertexCount) {
        if (Permutation[1] == 1)
            NewTour();
        return;
    }
    Permute(level + 1);
    if (StopRequested)
        return;
    const auto here = static_cast<std::size_t>(level);
    for (std::int32_t other = level + 1; other <= vertexCount; ++other) {
        const auto there = static_cast<std::size_t>(other);
        Swap(Permutation[here], Permutation[there]);
        Permute(level + 1);
        // A stop leaves this exchange in place; the next run starts from a fresh order anyway.
        if (StopRequested)
            return;
        Swap(Permutation[here], Permutation[there]);
    }
}

void InitialiseOrders()
{
    for (std::int32_t position = 1; position <= MaxVertices; ++position) {
        Permutation[static_cast<std::size_t>(position)] = position;
        CurrentTour[static_cast<std::size_t>(position)] = 0;
    }
}

} // namespace

void RunExhaustive()
{
    StartRunStopwatch();
    Services = &CurrentWindowServices();
    ShownText.reserve(LongestTourText); // once for the process: no later run allocates for its text
    ShownText.resize(TourTextLength(VertexCount));
    InitialiseOrders();
    Permute(1);
    StoreRunSeconds();
}

} // namespace quorvel
