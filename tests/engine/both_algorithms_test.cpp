/*
 * Runs both engines through the same checks, covering the stored closed tour, an operation count
 * that adds up and wraps, an early stop, and runs without edges or without a window. Each test
 * prepares the global run state through the fixture, calls the engine's run function and reads the
 * results back from that same state.
 */
#include <cstdint>
#include <limits>

#include "engine/exhaustive.h"
#include "engine/heuristic.h"
#include "engine/tour_text.h"
#include "tests/engine/engine_fixture.h"

namespace quorvel::test {
namespace {

struct Algorithm {
    const char* name;
    void (*run)();
    std::int32_t (*completeGraphFlops)(std::int32_t vertexCount);
};

// One order serves as the starting best, so (N - 1)! - 1 comparisons remain, each counting 2N + 1
// operations on a complete graph. For N = 4 that is (6 - 1) * 9 = 45.
std::int32_t ExhaustiveFlops(std::int32_t vertexCount)
{
    std::int32_t orders = 1;
    for (std::int32_t factor = 2; factor < vertexCount; ++factor)
        orders *= factor;
    return (orders - 1) * (2 * vertexCount + 1);
}

// N - 1 steps count N operations each, so N = 4 gives 12.
std::int32_t HeuristicFlops(std::int32_t vertexCount)
{
    return vertexCount * (vertexCount - 1);
}

class BothAlgorithms : public EngineTest, public ::testing::WithParamInterface<Algorithm> { };

TEST_P(BothAlgorithms, ShowTheClosedTourTheyStoreOnCompleteGraphs)
{
    for (std::int32_t vertexCount = 4; vertexCount <= 7; ++vertexCount) {
        ResetRun();
        UseRandomCompleteGraph(vertexCount, static_cast<std::uint32_t>(vertexCount));
        GetParam().run();

        SCOPED_TRACE(vertexCount);
        EXPECT_TRUE(TourFound);
        EXPECT_TRUE(IsClosedTour(BestTour, vertexCount));
        EXPECT_EQ(TourCost(BestTour, vertexCount), BestCost);
        ASSERT_FALSE(services.shown.empty());
        EXPECT_EQ(services.shown.back().text, TourText(BestTour, vertexCount));
        EXPECT_EQ(services.shown.back().cost, BestCost);
        EXPECT_GT(ElapsedSeconds, 0.0);
    }
}

TEST_P(BothAlgorithms, AddToTheOperationCountAndWrapPastItsLargestValue)
{
    for (std::int32_t start : { 1000, std::numeric_limits<std::int32_t>::max() - 5 }) {
        for (std::int32_t vertexCount = 4; vertexCount <= 7; ++vertexCount) {
            ResetRun();
            UseRandomCompleteGraph(vertexCount, 99);
            // Set after ResetRun, which zeroes the count. The smallest amount added here is 12, so
            // a start 5 below the maximum passes it in each case.
            FlopCount = start;
            GetParam().run();
            EXPECT_EQ(FlopCount, WrappingSum(start, GetParam().completeGraphFlops(vertexCount)))
                << "N = " << vertexCount << ", from " << start;
        }
    }
}

TEST_P(BothAlgorithms, StopBeforeTheFirstStepCountsAndShowsNothing)
{
    UseRandomCompleteGraph(6, 4);
    StopRequested = true;
    GetParam().run();

    EXPECT_EQ(FlopCount, 0);
    EXPECT_FALSE(TourFound);
    EXPECT_TRUE(services.shown.empty());
    EXPECT_TRUE(StopRequested);
}

TEST_P(BothAlgorithms, FindNoTourOnAGraphWithoutEdges)
{
    UseVertices(5);
    GetParam().run();

    EXPECT_FALSE(TourFound);
    EXPECT_EQ(BestCost, 0);
    // Position 1 is left out because the heuristic writes vertex 1 there before its first step.
    EXPECT_EQ(BestTour[2], PreviousRunMark);
}

TEST_P(BothAlgorithms, RunWithoutAttachedWindow)
{
    // SetUp has already attached the recorder, so it has to be detached here.
    SetWindowServices(nullptr);
    UseCompleteGraph(5, 3);
    GetParam().run();

    EXPECT_TRUE(TourFound);
    EXPECT_EQ(BestCost, 15);
}

INSTANTIATE_TEST_SUITE_P(Engine, BothAlgorithms,
    ::testing::Values(Algorithm { "Exhaustive", RunExhaustive, ExhaustiveFlops },
        Algorithm { "Heuristic", RunHeuristic, HeuristicFlops }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvel::test
