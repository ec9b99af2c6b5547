// A chart's series: their colours, the order of their points and the lines that follow them.
#include <stdexcept>
#include <vector>

#include "chart_fixture.h"

namespace quorvel {
namespace {

// The third case tells the bytes apart: 0x00804020 has red 0x20 in the low byte, green 0x40 above
// it and blue 0x80 above that. Pure black or a single colour could not show all three places.
TEST(ChartColour, RedSitsInTheLowByte)
{
    struct Case {
        TColor colour;
        QColor expected;
    };
    const Case cases[] = {
        { clRed, QColor(255, 0, 0) },
        { clBlue, QColor(0, 0, 255) },
        { 0x00804020, QColor(0x20, 0x40, 0x80) },
        { 0x00000000, QColor(0, 0, 0) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToQColor(c.colour), c.expected) << std::hex << c.colour;
}

TEST_F(PointChart, AddKeepsXAscendingAndPutsAnEqualXAfterTheEarlierOne)
{
    struct Step {
        double x;
        double y;
        int expectedIndex;
    };
    // The second 10 arrives when the list is 4, 10, 12, 200 and goes behind the first 10, at index
    // 2. The second 4 then goes behind the first, at index 1. The y values tell the equal ones
    // apart.
    const Step steps[] = { { 10, 1, 0 }, { 4, 2, 0 }, { 200, 3, 2 }, { 12, 4, 2 }, { 10, 5, 2 }, { 4, 6, 1 } };
    for (const Step& step : steps)
        EXPECT_EQ(exhaustive->AddXY(step.x, step.y, QString(), clRed), step.expectedIndex) << step.x;
    const std::vector<XY> expected { { 4, 2 }, { 4, 6 }, { 10, 1 }, { 10, 5 }, { 12, 4 }, { 200, 3 } };
    EXPECT_EQ(PointsOf(*exhaustive), expected);
    EXPECT_EQ(exhaustive->XValue(5), 200);
    EXPECT_EQ(exhaustive->YValue(0), 2);
}

TEST_F(PointChart, LineFollowsEveryAdditionDeletionAndClearingOfItsSource)
{
    // The points are added in falling order of x, so the line must match the sorted list and not
    // the order of arrival.
    exhaustive->AddXY(5, 50, QString(), clRed);
    exhaustive->AddXY(4, 40, QString(), clRed);
    EXPECT_EQ(PointsOf(*exhaustiveLine), PointsOf(*exhaustive));
    EXPECT_EQ(exhaustiveLine->Points().at(0).colour, clRed);

    // Index 0 is the point at x = 4, because that is its place after sorting.
    exhaustive->Delete(0);
    EXPECT_EQ(PointsOf(*exhaustiveLine), (std::vector<XY> { { 5, 50 } }));

    heuristic->AddXY(7, 70, QString(), clBlue);
    EXPECT_EQ(PointsOf(*heuristicLine), (std::vector<XY> { { 7, 70 } }));
    EXPECT_EQ(exhaustiveLine->Count(), 1) << "a line follows its own source only";

    exhaustive->Clear();
    EXPECT_EQ(exhaustiveLine->Count(), 0);
    EXPECT_EQ(heuristicLine->Count(), 1);

    // The line of the heuristic series was added fourth, so it has index 3. The cast gives null if
    // the plottable is not a graph.
    auto* plotted = qobject_cast<QCPGraph*>(chart.Plot()->plottable(3));
    ASSERT_NE(plotted, nullptr);
    EXPECT_EQ(plotted->dataCount(), 1) << "the plot shows the line's points at once";
}

TEST_F(PointChart, LineAddedAfterItsSourceHasPointsStartsWithThem)
{
    exhaustive->AddXY(4, 1, QString(), clRed);
    // A line copies the points its source already has, not only those added later.
    ChartSeries* late = chart.AddSeries(LineSeries("Late", clRed, "ExhaustivePoint"));
    EXPECT_EQ(PointsOf(*late), PointsOf(*exhaustive));
}

TEST_F(PointChart, BadIndexOrSourceIsRefusedWithoutHarm)
{
    exhaustive->AddXY(4, 1, QString(), clRed);
    // With one point, 0 is the only valid index. Delete passes over 1 and -1 quietly, while
    // reading a value at a bad index throws.
    exhaustive->Delete(1);
    exhaustive->Delete(-1);
    EXPECT_EQ(exhaustive->Count(), 1);
    EXPECT_THROW(exhaustive->XValue(1), std::out_of_range);
    EXPECT_THROW(chart.AddSeries(LineSeries("Orphan", clRed, "Nobody")), std::invalid_argument);
    // The refused series must not stay in the list, which still holds the four from the fixture.
    EXPECT_EQ(chart.AllSeries().size(), 4);
}

} // namespace
} // namespace quorvel
