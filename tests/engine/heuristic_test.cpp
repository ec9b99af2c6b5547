/*
 * Checks the nearest-neighbour walk from vertex 1: which vertex it takes on a tie, how it ends at
 * a dead end or a missing closing edge, and what a stop leaves behind. Small graphs with
 * hand-traced walks are written into the global run state, and the tests read back the partial or
 * full tour. Positions that still hold the fixture's mark show how far the walk wrote.
 */
#include <algorithm>

#include "engine/heuristic.h"
#include "engine/tour_text.h"
#include "tests/engine/engine_fixture.h"

namespace quorvel::test {
namespace {

using NearestNeighbour = EngineTest;

TEST_F(NearestNeighbour, TakesHighestNumberedVertexOnTieAndClosesTheTour)
{
    // From 1, vertices 2 and 3 both cost 10 and 3 wins. Then 2 costs 15 against 30 for 4, 4 costs
    // 25, and closing costs 20, which makes 70.
    UseKnownFourVertexGraph();
    RunHeuristic();

    EXPECT_TRUE(TourFound);
    EXPECT_EQ(BestCost, 70);
    EXPECT_EQ(FlopCount, 12);
    EXPECT_EQ(TourText(BestTour, 4), "a1a3a2a4a1");
    ASSERT_EQ(services.shown.size(), 1u);
    EXPECT_EQ(services.shown[0].text, "a1a3a2a4a1");
    EXPECT_EQ(services.shown[0].cost, 70);
    EXPECT_EQ(services.pumps, 4); // three steps and the display
}

TEST_F(NearestNeighbour, DeadEndLeavesTheWalkSoFarAndShowsNothing)
{
    // The walk goes to 2 for 10, and the only edge from there leads back to 1. The failed second
    // step still counts its 4 operations, hence 8.
    UseEdges(4, { { 1, 2, 10 }, { 1, 3, 20 }, { 1, 4, 30 }, { 3, 4, 5 } });
    StartEarlierAtTheFirstPump(1);
    RunHeuristic();

    EXPECT_FALSE(TourFound);
    EXPECT_EQ(BestCost, 10);
    EXPECT_EQ(FlopCount, 8);
    EXPECT_EQ(BestTour[1], 1);
    EXPECT_EQ(BestTour[2], 2);
    EXPECT_EQ(BestTour[3], PreviousRunMark);
    EXPECT_EQ(BestTour[5], PreviousRunMark);
    EXPECT_TRUE(services.shown.empty());
    EXPECT_GE(ElapsedSeconds, 1.0);
}

TEST_F(NearestNeighbour, MissingClosingEdgeEndsWithoutATourThoughOneExists)
{
    // The walk 1, 2, 3, 4 costs 10 + 30 + 50 = 90 and has no edge home, while 1, 2, 4, 3, 1 would
    // close at 120. The walk does not backtrack, and BestCost keeps the unclosed sum.
    UseEdges(4, { { 1, 2, 10 }, { 1, 3, 20 }, { 2, 3, 30 }, { 2, 4, 40 }, { 3, 4, 50 } });
    StartEarlierAtTheFirstPump(1);
    RunHeuristic();

    EXPECT_FALSE(TourFound);
    EXPECT_EQ(BestCost, 90);
    EXPECT_EQ(FlopCount, 12);
    EXPECT_EQ(BestTour[4], 4);
    EXPECT_EQ(BestTour[5], PreviousRunMark);
    EXPECT_TRUE(services.shown.empty());
    EXPECT_GE(ElapsedSeconds, 1.0);
}

TEST_F(NearestNeighbour, ReadsTheClosingEdgeInOneDirectionOnly)
{
    UseEdges(4, { { 1, 2, 10 }, { 1, 3, 20 }, { 2, 3, 30 }, { 2, 4, 40 }, { 3, 4, 50 } });
    // Edge 1 to 4 stays missing, so the walk is the same as without this line and closes at 90 +
    // 7.
    Graph[4][1] = 7; // only from 4 back to 1
    RunHeuristic();

    EXPECT_TRUE(TourFound);
    EXPECT_EQ(BestCost, 97);
    ASSERT_EQ(services.shown.size(), 1u);
    EXPECT_EQ(services.shown[0].text, "a1a2a3a4a1");
}

class NearestNeighbourEqualCosts : public EngineTest, public ::testing::WithParamInterface<std::int32_t> { };

TEST_P(NearestNeighbourEqualCosts, VisitsTheVerticesInDescendingOrder)
{
    const std::int32_t vertexCount = GetParam();
    UseCompleteGraph(vertexCount, 9);
    RunHeuristic();

    std::vector<std::int32_t> descending = { 1 };
    // Every step is a tie, so the highest vertex left is taken: five vertices give 1, 5, 4, 3, 2,
    // 1.
    for (std::int32_t vertex = vertexCount; vertex >= 2; --vertex)
        descending.push_back(vertex);
    descending.push_back(1);
    ASSERT_EQ(services.shown.size(), 1u);
    EXPECT_EQ(services.shown[0].text, Labels(descending));
    EXPECT_EQ(services.shown[0].cost, 9 * vertexCount);
    EXPECT_EQ(FlopCount, vertexCount * (vertexCount - 1));
    EXPECT_EQ(services.pumps, vertexCount);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NearestNeighbourEqualCosts, ::testing::Values(4, 5, 13, MaxVertices));

TEST_F(NearestNeighbour, LargestGraphFillsAllTourPositions)
{
    UseRandomCompleteGraph(MaxVertices, 5);
    for (std::int32_t vertex = 2; vertex <= MaxVertices; vertex += 7)
        Graph[vertex][vertex + 1 <= MaxVertices ? vertex + 1 : 1] = NoEdge; // missing edges count all the same
    RunHeuristic();

    ASSERT_TRUE(TourFound);
    EXPECT_TRUE(IsClosedTour(BestTour, MaxVertices));
    EXPECT_EQ(TourCost(BestTour, MaxVertices), BestCost);
    EXPECT_EQ(FlopCount, MaxVertices * (MaxVertices - 1));
    ASSERT_EQ(services.shown.size(), 1u);
    const std::string& text = services.shown[0].text;
    EXPECT_EQ(std::count(text.begin(), text.end(), 'a'), MaxVertices + 1);
}

TEST_F(NearestNeighbour, StopAtTheFirstStepLeavesNothing)
{
    UseCompleteGraph(5, 9);
    services.stopAtPump = 1;
    StartEarlierAtTheFirstPump(1);
    RunHeuristic();

    EXPECT_FALSE(TourFound);
    EXPECT_EQ(FlopCount, 0);
    EXPECT_EQ(BestCost, 0);
    // The start was moved back by a second, so a stored reading would be at least 1. Zero shows
    // that a stopped walk stores no time, unlike one that ends at a dead end.
    EXPECT_EQ(ElapsedSeconds, 0.0);
    EXPECT_TRUE(services.shown.empty());
}

TEST_F(NearestNeighbour, StopAlreadyRequestedEndsBeforeAnyStep)
{
    UseCompleteGraph(5, 9);
    StopRequested = true;
    RunHeuristic();

    EXPECT_EQ(services.pumps, 0);
    EXPECT_EQ(FlopCount, 0);
    // Vertex 1 is written before the stop is checked.
    EXPECT_EQ(BestTour[1], 1);
    EXPECT_EQ(BestTour[2], PreviousRunMark);
}

TEST_F(NearestNeighbour, StopAtALaterStepKeepsTheCompletedStepsOnly)
{
    constexpr std::int32_t vertexCount = 6;
    for (int stopAt = 2; stopAt < vertexCount; ++stopAt) {
        ResetRun();
        UseCompleteGraph(vertexCount, 9);
        services.stopAtPump = stopAt;
        StartEarlierAtTheFirstPump(1);
        RunHeuristic();

        SCOPED_TRACE(stopAt);
        // The pump comes first in a step, so the step in which the stop arrives does no work.
        // Stopping at pump 3 leaves 1, 6, 5 with cost 18 and 12 operations.
        const int completedSteps = stopAt - 1;
        EXPECT_EQ(services.pumps, stopAt);
        // True after a stop as well, so this flag alone does not mean that BestTour is closed.
        EXPECT_TRUE(TourFound);
        EXPECT_EQ(FlopCount, vertexCount * completedSteps);
        EXPECT_EQ(BestCost, 9 * completedSteps);
        EXPECT_EQ(BestTour[1 + completedSteps], vertexCount + 1 - completedSteps);
        EXPECT_EQ(BestTour[2 + completedSteps], PreviousRunMark);
        EXPECT_EQ(ElapsedSeconds, 0.0);
        EXPECT_TRUE(services.shown.empty());
    }
}

TEST_F(NearestNeighbour, StopDuringTheLastPumpStillShowsTheTour)
{
    UseKnownFourVertexGraph();
    // Pumps 1 to 3 belong to the steps and the fourth to the display, when the tour is already
    // complete.
    services.stopAtPump = 4;
    StartEarlierAtTheFirstPump(1);
    RunHeuristic();

    EXPECT_TRUE(StopRequested);
    ASSERT_EQ(services.shown.size(), 1u);
    EXPECT_EQ(services.shown[0].text, "a1a3a2a4a1");
    EXPECT_GE(ElapsedSeconds, 1.0);
}

TEST_F(NearestNeighbour, RefillsItsWorkingCopyOnEveryRun)
{
    UseKnownFourVertexGraph();
    RunHeuristic();
    ResetRun();
    // ResetRun emptied the graph, so it has to be filled again. Vertices used up by the first run
    // must be available to the second.
    UseKnownFourVertexGraph();
    RunHeuristic();

    EXPECT_TRUE(TourFound);
    EXPECT_EQ(BestCost, 70);
    ASSERT_EQ(services.shown.size(), 1u);
    EXPECT_EQ(services.shown[0].text, "a1a3a2a4a1");
}

} // namespace
} // namespace quorvel::test
