/*
 * Pins down how the exhaustive search behaves step by step: the sequence in which it offers
 * orders, which one survives a tie, what it counts and shows, and where a stop takes effect. The
 * tests fill the global graph, run the search and compare the recorded tours, pump count and run
 * state with figures worked out by hand or by a separate enumeration. ResetRun replaces the
 * recorder and clears the graph, so within a test the graph, stop point and clock shift are set
 * after it.
 */
#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include "engine/exhaustive.h"
#include "engine/tour_text.h"
#include "tests/engine/engine_fixture.h"

namespace quorvel::test {
namespace {

using Order = std::vector<std::int32_t>;

// The modulo adds the edge from the last vertex back to the first: 1, 2, 3, 4 sums 1-2, 2-3, 3-4
// and 4-1. Missing edges are not detected, so the orders passed in must be complete.
std::int64_t DirectedCost(const Order& order)
{
    std::int64_t cost = 0;
    for (std::size_t index = 0; index < order.size(); ++index)
        cost += Graph[order[index]][order[(index + 1) % order.size()]];
    return cost;
}

// The labels of the closed tour that the order forms.
std::string OrderLabels(const Order& order)
{
    return Labels(order) + "a1";
}

class Exhaustive : public EngineTest {
protected:
    // Fills Graph with directed costs under which every listed order is cheaper than the one before, so each
    // comparison takes the order just offered and the tours shown replay the offers.
    void UseGraphFavouringLaterOffers(const std::vector<Order>& offers)
    {
        const auto vertexCount = static_cast<std::int32_t>(offers.front().size());
        std::mt19937 generator(1);
        std::uniform_int_distribution<std::int32_t> cost(6, 999);
        // Draws whole graphs until one fits. The offers must be distinct: a repeated order costs
        // the same as before, never strictly less, and the loop would not end.
        for (;;) {
            UseVertices(vertexCount);
            for (std::int32_t from = 1; from <= vertexCount; ++from) {
                for (std::int32_t to = 1; to <= vertexCount; ++to) {
                    if (from != to)
                        Graph[from][to] = cost(generator);
                }
            }
            bool decreasing = true;
            for (std::size_t index = 1; index < offers.size() && decreasing; ++index)
                decreasing = DirectedCost(offers[index]) < DirectedCost(offers[index - 1]);
            if (decreasing)
                return;
        }
    }

    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const ShownTour& shown : services.shown)
            texts.push_back(shown.text);
        return texts;
    }
};

TEST_F(Exhaustive, OffersOrdersOfFourVerticesInExchangeOrder)
{
    // Orders arise by swapping places, not alphabetically. Swapping 2 and 4 in 1, 2, 3, 4 gives 1,
    // 4, 3, 2, so that order comes before 1, 4, 2, 3.
    const std::vector<Order> offers
        = { { 1, 2, 3, 4 }, { 1, 2, 4, 3 }, { 1, 3, 2, 4 }, { 1, 3, 4, 2 }, { 1, 4, 3, 2 }, { 1, 4, 2, 3 } };
    UseGraphFavouringLaterOffers(offers);
    RunExhaustive();

    std::vector<std::string> expected;
    // The first order is the starting best and is not shown by itself, so six orders give five
    // shown tours.
    for (std::size_t index = 1; index < offers.size(); ++index)
        expected.push_back(OrderLabels(offers[index]));
    EXPECT_EQ(ShownTexts(), expected);
    EXPECT_EQ(BestCost, DirectedCost(offers.back()));
}

TEST_F(Exhaustive, OffersOrdersOfFiveVerticesInExchangeOrder)
{
    // These are the first 7 of 24 orders, up to the first one whose second vertex changes. The
    // costs of the other 17 are not constrained, so only the start of the recording is compared
    // and the final cost is left unchecked.
    const std::vector<Order> offers = { { 1, 2, 3, 4, 5 }, { 1, 2, 3, 5, 4 }, { 1, 2, 4, 3, 5 }, { 1, 2, 4, 5, 3 },
        { 1, 2, 5, 4, 3 }, { 1, 2, 5, 3, 4 }, { 1, 3, 2, 4, 5 } };
    UseGraphFavouringLaterOffers(offers);
    RunExhaustive();

    ASSERT_GE(services.shown.size(), offers.size() - 1);
    for (std::size_t index = 1; index < offers.size(); ++index)
        EXPECT_EQ(services.shown[index - 1].text, OrderLabels(offers[index])) << "comparison " << index;
}

// Comparisons are (N - 1)! - 1 and flops are that times 2N + 1. The Permute calls in the pump
// figures follow calls(N) = N * calls(N - 1) + 1 from calls(1) = 1, which gives 3, 10, 41, 206 and
// 1237.
struct CompleteRunCase {
    std::int32_t vertexCount;
    std::int32_t flops;
    int comparisons;
    int pumps; // one per Permute call and one per comparison
};

class ExhaustiveCompleteRun : public Exhaustive, public ::testing::WithParamInterface<CompleteRunCase> { };

TEST_P(ExhaustiveCompleteRun, CountsWholeComparisonsAndPumpsAtEveryStep)
{
    const CompleteRunCase run = GetParam();
    UseRandomCompleteGraph(run.vertexCount, 7);
    RunExhaustive();

    EXPECT_EQ(FlopCount, run.flops);
    // A tour is shown after each comparison, whether or not the best one changed.
    EXPECT_EQ(static_cast<int>(services.shown.size()), run.comparisons);
    EXPECT_EQ(services.pumps, run.pumps);
    EXPECT_TRUE(TourFound);
    EXPECT_FALSE(StopRequested);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExhaustiveCompleteRun,
    ::testing::Values(CompleteRunCase { 4, 45, 5, 41 + 5 }, CompleteRunCase { 5, 253, 23, 206 + 23 },
        CompleteRunCase { 6, 119 * 13, 119, 1237 + 119 }));

struct TieCase {
    const char* name;
    std::vector<Edge> edges;
    std::string tour;
    std::int32_t cost;
};

class ExhaustiveTie : public Exhaustive, public ::testing::WithParamInterface<TieCase> { };

TEST_P(ExhaustiveTie, KeepsTheTourOfferedFirst)
{
    const TieCase& tie = GetParam();
    UseEdges(4, tie.edges);
    RunExhaustive();

    EXPECT_EQ(TourText(BestTour, 4), tie.tour);
    EXPECT_EQ(BestCost, tie.cost);
    ASSERT_FALSE(services.shown.empty());
    EXPECT_EQ(services.shown.back().text, tie.tour);
    EXPECT_EQ(services.shown.back().cost, tie.cost);
}

// With equal costs all six orders cost 4 * 5 = 20 and the starting order stays. In the second case
// 1, 2, 4, 3 and its reverse 1, 3, 4, 2 both cost 4, and the former is offered first; the starting
// order costs 1 + 100 + 1 + 100 = 202.
INSTANTIATE_TEST_SUITE_P(Cases, ExhaustiveTie,
    ::testing::Values(
        TieCase { "AllCostsEqual", { { 1, 2, 5 }, { 1, 3, 5 }, { 1, 4, 5 }, { 2, 3, 5 }, { 2, 4, 5 }, { 3, 4, 5 } },
            "a1a2a3a4a1", 20 },
        TieCase { "CycleThroughTwoFourThree",
            { { 1, 2, 1 }, { 2, 4, 1 }, { 4, 3, 1 }, { 3, 1, 1 }, { 1, 4, 100 }, { 2, 3, 100 } }, "a1a2a4a3a1", 4 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exhaustive, TakesTheFirstCompleteOrderWhenTheFirstOfferedIsIncomplete)
{
    UseCompleteGraph(4, 10);
    Graph[2][3] = Graph[3][2] = NoEdge;
    RunExhaustive();

    // Summing an order stops at a missing edge, but that edge still counts. The offered orders
    // take 4 + 2 + 4 + 3 + 3 = 16, the best so far takes 2 + 4 * 4 = 18, and five comparisons add
    // 5.
    EXPECT_EQ(FlopCount, 39);
    EXPECT_TRUE(TourFound);
    EXPECT_EQ(TourText(BestTour, 4), "a1a2a4a3a1");
    EXPECT_EQ(BestCost, 40);
    // The first comparison takes 1, 2, 4, 3; the other complete order only ties with it, so the
    // same tour is shown five times.
    ASSERT_EQ(services.shown.size(), 5u);
    for (const ShownTour& shown : services.shown) {
        EXPECT_EQ(shown.text, "a1a2a4a3a1");
        EXPECT_EQ(shown.cost, 40);
    }
}

TEST_F(Exhaustive, WithoutAnyCompleteOrderShowsTheFirstOrderAndKeepsThePreviousTour)
{
    UseCompleteGraph(4, 10);
    for (std::int32_t other = 1; other <= 3; ++other)
        Graph[4][other] = Graph[other][4] = NoEdge;
    RunExhaustive();

    // The starting order stays best and breaks at its third edge each time, giving 5 * 3 = 15. The
    // offered orders add 2 + 3 + 2 + 1 + 1 = 9, and the comparisons 5.
    EXPECT_EQ(FlopCount, 29);
    EXPECT_FALSE(TourFound);
    EXPECT_EQ(BestCost, 0);
    EXPECT_TRUE(
        std::all_of(BestTour.begin(), BestTour.end(), [](std::int32_t entry) { return entry == PreviousRunMark; }));
    ASSERT_EQ(services.shown.size(), 5u);
    for (const ShownTour& shown : services.shown) {
        EXPECT_EQ(shown.text, "a1a2a3a4a1");
        EXPECT_EQ(shown.cost, 0);
    }
}

TEST_F(Exhaustive, StopAtTheFirstPumpOffersNothingButStoresTheTime)
{
    UseCompleteGraph(4, 10);
    services.stopAtPump = 1;
    // The recorder calls this hook before it requests the stop, so the shifted start is in place
    // when the time is taken, and no real waiting is needed.
    StartEarlierAtTheFirstPump(2);
    RunExhaustive();

    EXPECT_EQ(services.pumps, 1);
    EXPECT_EQ(FlopCount, 0);
    EXPECT_FALSE(TourFound);
    EXPECT_TRUE(services.shown.empty());
    EXPECT_GE(ElapsedSeconds, 2.0);
    EXPECT_LT(ElapsedSeconds, 60.0);
}

TEST_F(Exhaustive, StopAtAnyPumpCountsOnlyWholeComparisons)
{
    constexpr std::int32_t vertexCount = 5;
    constexpr int pumpsOfWholeRun = 206 + 23;
    for (int stopAt = 1; stopAt <= pumpsOfWholeRun; ++stopAt) {
        ResetRun();
        UseRandomCompleteGraph(vertexCount, 11);
        services.stopAtPump = stopAt;
        StartEarlierAtTheFirstPump(1);
        RunExhaustive();

        SCOPED_TRACE(stopAt);
        EXPECT_EQ(services.pumps, stopAt);
        // A comparison is worth 11 operations here, so a remainder would mean that a stop had cut
        // one short. The next check ties each counted comparison to one shown tour.
        EXPECT_EQ(FlopCount % (2 * vertexCount + 1), 0);
        EXPECT_EQ(static_cast<std::size_t>(FlopCount / (2 * vertexCount + 1)), services.shown.size());
        EXPECT_GE(ElapsedSeconds, 1.0);
    }
}

TEST_F(Exhaustive, StartsEachRunAfreshFromItsOwnOrders)
{
    UseRandomCompleteGraph(5, 3);
    // Leaves the search part of the way through its orders; the second run must still make all 23
    // comparisons.
    services.stopAtPump = 100;
    RunExhaustive();
    const std::int32_t stoppedCost = BestCost;

    ResetRun();
    UseRandomCompleteGraph(5, 3);
    RunExhaustive();
    EXPECT_EQ(FlopCount, 253);
    // Equality is allowed, since the stopped run may already have met the cheapest tour.
    EXPECT_LE(BestCost, stoppedCost);
    EXPECT_EQ(services.shown.size(), 23u);
}

// The cheapest closed tour from vertex 1 by plain enumeration, or nothing when no order closes.
std::optional<std::int64_t> CheapestTourByEnumeration(std::int32_t vertexCount)
{
    Order order(static_cast<std::size_t>(vertexCount));
    // next_permutation reaches every arrangement only from ascending order. Vertex 1 stays in
    // front, so (N - 1)! orders are tried, at most 5040 for the sizes used below.
    std::iota(order.begin(), order.end(), 1);
    std::optional<std::int64_t> cheapest;
    do {
        std::int64_t cost = 0;
        bool closed = true;
        for (std::size_t index = 0; index < order.size() && closed; ++index) {
            const std::int32_t weight = Graph[order[index]][order[(index + 1) % order.size()]];
            closed = weight != NoEdge;
            cost += weight;
        }
        // A sum that ran into a missing edge is meaningless and is dropped here through closed.
        if (closed && (!cheapest || cost < *cheapest))
            cheapest = cost;
    } while (std::next_permutation(order.begin() + 1, order.end()));
    return cheapest;
}

TEST_F(Exhaustive, AgreesWithPlainEnumerationOnGraphsWithMissingEdges)
{
    std::mt19937 generator(20240601);
    std::uniform_int_distribution<std::int32_t> size(4, 8);
    std::uniform_int_distribution<std::int32_t> cost(6, 999);
    std::bernoulli_distribution missing(0.35);
    for (int graph = 0; graph < 300; ++graph) {
        ResetRun();
        const std::int32_t vertexCount = size(generator);
        UseVertices(vertexCount);
        for (std::int32_t from = 1; from <= vertexCount; ++from) {
            for (std::int32_t to = 1; to <= vertexCount; ++to) {
                // Each direction is drawn separately, so an edge may exist one way only and a tour
                // may cost something else in reverse.
                if (from != to && !missing(generator))
                    Graph[from][to] = cost(generator);
            }
        }
        const std::optional<std::int64_t> cheapest = CheapestTourByEnumeration(vertexCount);
        RunExhaustive();

        SCOPED_TRACE(::testing::Message() << "graph " << graph << ", N = " << vertexCount);
        EXPECT_EQ(TourFound, cheapest.has_value());
        if (cheapest) {
            EXPECT_EQ(BestCost, *cheapest);
            EXPECT_TRUE(IsClosedTour(BestTour, vertexCount));
            EXPECT_EQ(TourCost(BestTour, vertexCount), *cheapest);
            ASSERT_FALSE(services.shown.empty());
            EXPECT_EQ(services.shown.back().text, TourText(BestTour, vertexCount));
        } else {
            EXPECT_EQ(BestCost, 0);
        }
    }
}

} // namespace
} // namespace quorvel::test
