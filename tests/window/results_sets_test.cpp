// Filing results in one algorithm's set and emptying it: the list, the three source series and their lines.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "base/decimal_mark.h"
#include "engine/run_state.h"
#include "window/results_sets.h"
#include "window/time_text.h"

namespace quorvel {
namespace {

// A line series passes the name of a point series as its source and is expected to show that
// series' values; point and bar series pass none.
SeriesSettings Settings(const QString& name, SeriesKind kind, const QString& source = {})
{
    SeriesSettings settings;
    settings.name = name;
    settings.kind = kind;
    settings.dataSource = source;
    return settings;
}

// Keeps the order in which the series holds its points, so a comparison with the result checks
// their sorting as well as their values.
std::vector<double> XValues(const ChartSeries& series)
{
    std::vector<double> values;
    for (const ChartSeries::Point& point : series.Points())
        values.push_back(point.x);
    return values;
}

std::vector<double> YValues(const ChartSeries& series)
{
    std::vector<double> values;
    for (const ChartSeries::Point& point : series.Points())
        values.push_back(point.y);
    return values;
}

// A blue set as the window builds it, its reset button enabled by every row inserted.
class ResultsSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The decimal mark is shared by the whole program, so it is fixed here; otherwise expected
        // texts such as "0.1235" would depend on the region or on an earlier test.
        SetDecimalMark(".");
        set.list = &list;
        set.resetButton = &resetButton;
        set.flopPoint = flopChart.AddSeries(Settings("FlopPoint", SeriesKind::Point));
        set.flopLine = flopChart.AddSeries(Settings("FlopLine", SeriesKind::Line, "FlopPoint"));
        set.timePoint = timeChart.AddSeries(Settings("TimePoint", SeriesKind::Point));
        set.timeLine = timeChart.AddSeries(Settings("TimeLine", SeriesKind::Line, "TimePoint"));
        set.costBar = costChart.AddSeries(Settings("CostBar", SeriesKind::Bar));
        set.colour = clBlue;
        resetButton.setEnabled(false);
        // The button starts disabled, so finding it enabled later proves that a row was really
        // inserted. Passing the button as context ends the connection when either object is
        // destroyed.
        QObject::connect(&list, &ResultsList::Inserted, &resetButton, [this] { resetButton.setEnabled(true); });
    }

    std::vector<const ChartSeries*> AllSeries() const
    {
        return { set.flopPoint, set.flopLine, set.timePoint, set.timeLine, set.costBar };
    }

    ResultsList list;
    BitButton resetButton;
    Chart flopChart;
    Chart timeChart;
    Chart costChart;
    // Holds plain pointers to the members above, so it is declared after them and destroyed before
    // them.
    ResultsSet set;
};

TEST_F(ResultsSets, FirstResultAddsOneRowAndOnePointToEverySeries)
{
    FileResult(set, 9, 692141, 0.123456789, 2871);
    ASSERT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(list.RowTexts(0), (QStringList { "9", "692141", "0.1235", "2871" }));
    for (const ChartSeries* series : AllSeries()) {
        ASSERT_EQ(series->Count(), 1) << series->Settings().name.toStdString();
        EXPECT_EQ(series->XValue(0), 9.0);
        EXPECT_EQ(series->Points()[0].colour, clBlue);
        EXPECT_TRUE(series->Points()[0].label.isEmpty());
    }
    EXPECT_EQ(set.flopPoint->YValue(0), 692141.0);
    EXPECT_EQ(set.timePoint->YValue(0), 0.123456789) << "the time point keeps the time unrounded";
    EXPECT_EQ(set.costBar->YValue(0), 2871.0);
    EXPECT_TRUE(resetButton.isEnabled());
}

// The third call files 4 again between other data: its row and points must change in place while
// those of 10 stay. The captions read "10", "4" because text order compares "1" with "4", whereas
// the points lie at 4 and then 10.
TEST_F(ResultsSets, SameVertexCountAgainReplacesTheRowAndThePointsEverywhere)
{
    FileResult(set, 4, 45, 0.5, 100);
    FileResult(set, 10, 1000, 2.0, 300);
    FileResult(set, 4, 12, 0.25, 70);
    ASSERT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.Captions(), (QStringList { "10", "4" }));
    EXPECT_EQ(list.RowTexts(1), (QStringList { "4", "12", "0.2500", "70" }));
    EXPECT_EQ(YValues(*set.flopPoint), (std::vector<double> { 12, 1000 }));
    EXPECT_EQ(YValues(*set.flopLine), (std::vector<double> { 12, 1000 }));
    EXPECT_EQ(YValues(*set.timePoint), (std::vector<double> { 0.25, 2.0 }));
    EXPECT_EQ(YValues(*set.timeLine), (std::vector<double> { 0.25, 2.0 }));
    EXPECT_EQ(YValues(*set.costBar), (std::vector<double> { 70, 300 }));
}

TEST_F(ResultsSets, RowsSortAsTextWhilePointsLieInAscendingOrder)
{
    // Filed in neither text nor number order, so both sortings have work to do. Each value derives
    // from n, which shows whether it moved with its point: n = 12 gives a cost of 36, expected
    // third.
    for (std::int32_t n : { 100, 4, 200, 12, 10 })
        FileResult(set, n, n * 2, n / 100.0, n * 3);
    EXPECT_EQ(list.Captions(), (QStringList { "10", "100", "12", "200", "4" }));
    for (const ChartSeries* series : AllSeries())
        EXPECT_EQ(XValues(*series), (std::vector<double> { 4, 10, 12, 100, 200 }));
    EXPECT_EQ(YValues(*set.costBar), (std::vector<double> { 12, 30, 36, 300, 600 }));
}

TEST_F(ResultsSets, ARowIsReplacedOnlyByItsWholeCaption)
{
    // 40 goes in first on purpose: a search for "4" that accepted a matching beginning would find
    // "40" and overwrite it, leaving one row instead of two.
    FileResult(set, 40, 1, 1.0, 1);
    FileResult(set, 4, 2, 2.0, 2);
    EXPECT_EQ(list.Captions(), (QStringList { "4", "40" }));
    EXPECT_EQ(XValues(*set.flopPoint), (std::vector<double> { 4, 40 }));
}

TEST_F(ResultsSets, WrappedNegativeCountIsFiledAndPlottedAsItIs)
{
    // The minimum is -2147483648, so adding 5 gives the -2147483643 expected in the row. A double
    // holds every 32-bit integer exactly, which allows the points to be compared for equality.
    const std::int32_t wrapped = std::numeric_limits<std::int32_t>::min() + 5;
    FileResult(set, 13, wrapped, 12345.6, 900);
    EXPECT_EQ(list.RowTexts(0), (QStringList { "13", "-2147483643", "1.235E4", "900" }));
    EXPECT_EQ(set.flopPoint->YValue(0), static_cast<double>(wrapped));
    EXPECT_EQ(set.flopLine->YValue(0), static_cast<double>(wrapped));
}

TEST_F(ResultsSets, TimeColumnUsesTheRegionalDecimalMark)
{
    SetDecimalMark(",");
    // The time is rounded to four significant digits and then filled up to four decimals: 1.23456
    // becomes 1.235 and is shown as 1,2350.
    FileResult(set, 5, 20, 1.23456, 50);
    SetDecimalMark("\u066B"); // the mark of ps_AF, two bytes in UTF-8
    FileResult(set, 6, 20, 1.23456, 50);
    // Both rows are read after the mark has changed back, so they must have kept the text made
    // when they were filed.
    SetDecimalMark(".");
    EXPECT_EQ(list.RowTexts(0).at(2), QStringLiteral("1,2350"));
    EXPECT_EQ(list.RowTexts(1).at(2), QStringLiteral("1\u066B2350"));
}

TEST_F(ResultsSets, EveryVertexCountFromFourToTwoHundredHasItsRowAndPoints)
{
    // Counting down makes each new point the smallest so far, so it has to go in front of all the
    // earlier ones.
    for (std::int32_t n = MaxVertices; n >= MinVertices; --n)
        FileResult(set, n, n, n / 10.0, n);
    // Both ends of the range count, hence the plus 1: 4 to 200 gives 197.
    const int all = MaxVertices - MinVertices + 1;
    EXPECT_EQ(list.ItemCount(), all);
    for (const ChartSeries* series : AllSeries()) {
        ASSERT_EQ(series->Count(), all) << series->Settings().name.toStdString();
        EXPECT_EQ(series->XValue(0), MinVertices);
        EXPECT_EQ(series->XValue(all - 1), MaxVertices);
    }
}

TEST_F(ResultsSets, ResetEmptiesTheListAndAllFiveSeriesAndDisablesTheButton)
{
    FileResult(set, 4, 45, 0.5, 100);
    FileResult(set, 5, 90, 0.7, 120);
    ResetResults(set);
    EXPECT_EQ(list.ItemCount(), 0);
    for (const ChartSeries* series : AllSeries())
        EXPECT_EQ(series->Count(), 0) << series->Settings().name.toStdString();
    EXPECT_FALSE(resetButton.isEnabled());
    // Filing after a reset shows that the set remains usable: the signal still reaches the button
    // and the line still follows its emptied point series.
    FileResult(set, 6, 1, 1.0, 1);
    EXPECT_TRUE(resetButton.isEnabled()) << "the next result enables the button again";
    EXPECT_EQ(set.flopLine->Count(), 1);
}

} // namespace
} // namespace quorvel
