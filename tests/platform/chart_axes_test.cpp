// A chart's axes: how they scale themselves, their ticks and labels, the logarithmic left axis, zoom and scroll.
#include <cmath>
#include <utility>
#include <vector>

#include <QApplication>
#include <QWheelEvent>

#include "chart_fixture.h"

namespace quorvel {
namespace {

// The bounds pin the margin from both sides: each end must lie beyond the outermost point, but by
// less than one vertex below or less than 5 above. The points come from two series, so the axes
// must take in both.
TEST_F(PointChart, AxesScaleThemselvesToThePointsWithASmallMargin)
{
    exhaustive->AddXY(4, 10, QString(), clRed);
    heuristic->AddXY(12, 50, QString(), clBlue);
    const QCPRange bottom = chart.Plot()->xAxis->range();
    EXPECT_LT(bottom.lower, 4);
    EXPECT_GT(bottom.lower, 3);
    EXPECT_GT(bottom.upper, 12);
    EXPECT_LT(bottom.upper, 13);
    EXPECT_LT(chart.LeftAxisMinimum(), 10);
    EXPECT_GE(chart.LeftAxisMinimum(), 0) << "points all >= 0 keep the axis at or above 0";
    EXPECT_GT(chart.LeftAxisMaximum(), 50);
    EXPECT_LT(chart.LeftAxisMaximum(), 55);

    // With a point below 0 the axis is no longer held at 0, and both axes adjust as soon as the
    // point is added.
    heuristic->AddXY(20, -30, QString(), clBlue);
    EXPECT_LT(chart.LeftAxisMinimum(), -30);
    EXPECT_GT(chart.Plot()->xAxis->range().upper, 20);
}

TEST_F(PointChart, LogarithmicSwitchesOnAndOffAndUsesBaseTen)
{
    exhaustive->AddXY(4, 10, QString(), clRed);
    exhaustive->AddXY(5, 1000, QString(), clRed);
    chart.SetLeftAxisLogarithmic(true);
    EXPECT_TRUE(chart.LeftAxisLogarithmic());
    QCPAxis* left = chart.Plot()->yAxis;
    EXPECT_EQ(left->scaleType(), QCPAxis::stLogarithmic);
    // The dynamic cast gives null for any other ticker, so it tells here that the logarithmic one
    // is in place and further down that it is gone.
    auto logTicker = left->ticker().dynamicCast<QCPAxisTickerLog>();
    ASSERT_TRUE(logTicker);
    EXPECT_EQ(logTicker->logBase(), 10);
    // Zero has no logarithm, so the lower end must stay above it.
    EXPECT_GT(chart.LeftAxisMinimum(), 0);
    EXPECT_LT(chart.LeftAxisMinimum(), 10);
    EXPECT_GT(chart.LeftAxisMaximum(), 1000);

    chart.SetLeftAxisLogarithmic(false);
    EXPECT_FALSE(chart.LeftAxisLogarithmic());
    EXPECT_EQ(left->scaleType(), QCPAxis::stLinear);
    EXPECT_FALSE(left->ticker().dynamicCast<QCPAxisTickerLog>());
    EXPECT_FALSE(chart.IsZoomed()) << "switching the scale is no zoom";
}

// The labels of an axis as laid out for the picture, each with the tick it stands at.
std::vector<std::pair<double, QString>> TickLabels(const Chart& chart, QCPAxis* axis)
{
    // The plot works out ticks and labels when it is laid out for drawing. Without a picture
    // first, both lists could still belong to an earlier range.
    chart.Picture();
    std::vector<std::pair<double, QString>> labels;
    // If there are fewer labels than ticks, value gives an empty string, which the callers see as
    // a missing label.
    for (int i = 0; i < axis->tickVector().size(); ++i)
        labels.emplace_back(axis->tickVector().at(i), axis->tickVectorLabels().value(i));
    return labels;
}

TEST_F(PointChart, LogarithmicLabelsReadAsTheirTicksOverWideAndNarrowRanges)
{
    struct Case {
        const char* name;
        std::vector<XY> points;
    };
    // The ranges run from part of a decade to more than six. A narrow range such as 100 to 169 may
    // hold only one power of ten, and tiny times show whether a label keeps enough digits.
    const Case cases[] = {
        { "empty chart", {} },
        { "heuristic counts within a decade", { { 10, 100 }, { 11, 121 }, { 12, 144 }, { 13, 169 } } },
        { "one small time", { { 4, 0.0000123 } } },
        { "counts over six decades", { { 4, 24 }, { 10, 3628800 } } },
        { "times over five decades", { { 4, 0.0000006 }, { 10, 0.036 } } },
    };
    chart.SetLeftAxisLogarithmic(true);
    for (const Case& c : cases) {
        // The axis stays logarithmic throughout, so it must also cope with an empty series between
        // two cases.
        exhaustive->Clear();
        for (const XY& point : c.points)
            exhaustive->AddXY(point.x, point.y, QString(), clRed);
        const auto labels = TickLabels(chart, chart.Plot()->yAxis);
        // A single label would not let a reader tell the scale of the axis.
        ASSERT_GE(labels.size(), 2u) << c.name;
        for (const auto& [tick, label] : labels) {
            bool isNumber = false;
            const double read = label.toDouble(&isNumber);
            EXPECT_TRUE(isNumber) << c.name << ": " << label.toStdString();
            // The comparison is by ratio because the ticks span many powers of ten. A tick at
            // 0.00002 labelled 0 would pass an absolute tolerance of 0.0001, but gives a ratio of
            // 0 here.
            EXPECT_NEAR(read / tick, 1, 1e-6) << c.name << ": " << tick << " reads " << label.toStdString();
        }
    }
}

TEST_F(PointChart, BottomAxisTicksOnlyWholeNumbersOfVertices)
{
    // One point leaves the axis without a natural width, and 4 to 5 is so short that fractional
    // steps would suggest themselves. 4 to 13 and 4 to 200 need wider steps.
    const std::vector<std::vector<XY>> cases = {
        { { 4, 10 } },
        { { 4, 10 }, { 5, 20 } },
        { { 4, 10 }, { 13, 20 } },
        { { 4, 10 }, { 200, 20 } },
    };
    for (const std::vector<XY>& points : cases) {
        exhaustive->Clear();
        for (const XY& point : points)
            exhaustive->AddXY(point.x, point.y, QString(), clRed);
        const auto labels = TickLabels(chart, chart.Plot()->xAxis);
        EXPECT_FALSE(labels.empty()) << points.back().x;
        // A whole number equals its own rounding exactly, so no tolerance is needed.
        for (const auto& [tick, label] : labels)
            EXPECT_EQ(tick, std::round(tick)) << points.back().x << ": " << label.toStdString();
    }
}

TEST_F(PointChart, LogarithmicAcceptsRangesThatStayAtOrAboveZero)
{
    struct Case {
        const char* name;
        std::vector<XY> points;
    };
    // The rule refuses only values below 0. A point at exactly 0 has no place on a logarithmic
    // axis, yet it must not prevent the switch.
    const Case cases[] = {
        { "empty chart", {} },
        { "a point at 0", { { 4, 0 }, { 5, 20 } } },
        { "only zeros", { { 4, 0 } } },
        { "small times", { { 4, 0.0001 }, { 5, 0.002 } } },
    };
    for (const Case& c : cases) {
        exhaustive->Clear();
        // Switching off first makes the later call a real change; assigning true twice would skip
        // what this test is after.
        chart.SetLeftAxisLogarithmic(false);
        for (const XY& point : c.points)
            exhaustive->AddXY(point.x, point.y, QString(), clRed);
        EXPECT_NO_THROW(chart.SetLeftAxisLogarithmic(true)) << c.name;
        EXPECT_TRUE(chart.LeftAxisLogarithmic()) << c.name;
    }
}

TEST_F(PointChart, LogarithmicIsRefusedForAPointBelowZeroAndTheAxisStaysLinear)
{
    exhaustive->AddXY(13, -1500000000.0, QString(), clRed);
    heuristic->AddXY(13, 200, QString(), clBlue);
    const QCPRange before = chart.Plot()->yAxis->range();
    // A plain try block is used because the text of the exception matters as well as its type.
    try {
        chart.SetLeftAxisLogarithmic(true);
        FAIL() << "no refusal";
    } catch (const AxisException& refusal) {
        EXPECT_STREQ(refusal.what(), "Logarithmic Axis Min and Max values should be >= 0");
    }
    EXPECT_FALSE(chart.LeftAxisLogarithmic());
    EXPECT_EQ(chart.Plot()->yAxis->scaleType(), QCPAxis::stLinear);
    // The refusal must come before anything is altered, so scale, flag and range are all as they
    // were.
    EXPECT_EQ(chart.Plot()->yAxis->range(), before);
    EXPECT_NO_THROW(chart.SetLeftAxisLogarithmic(false)) << "switching off is never refused";
}

TEST_F(PointChart, AssigningThePresentStateChangesNothing)
{
    chart.SetLeftAxisLogarithmic(true);
    exhaustive->AddXY(13, -5, QString(), clRed); // a wrapped count, filed while the axis is logarithmic
    exhaustive->AddXY(14, 50, QString(), clRed);
    const QCPRange before = chart.Plot()->yAxis->range();
    // The axis is already logarithmic, so the point at -5 is not checked again and nothing is
    // thrown. The same call is refused below, where it is a real change.
    EXPECT_NO_THROW(chart.SetLeftAxisLogarithmic(true));
    EXPECT_TRUE(chart.LeftAxisLogarithmic());
    EXPECT_EQ(chart.Plot()->yAxis->range(), before);

    // Back on the linear scale the axis takes in the point at -5, which is what makes the next
    // switch fail.
    chart.SetLeftAxisLogarithmic(false);
    EXPECT_THROW(chart.SetLeftAxisLogarithmic(true), AxisException) << "the linear range now reaches below 0";
}

TEST_F(PointChart, UserScrollMarksTheChartZoomedAndStopsTheAxesScalingThemselves)
{
    exhaustive->AddXY(4, 10, QString(), clRed);
    exhaustive->AddXY(8, 50, QString(), clRed);
    Show();
    EXPECT_FALSE(chart.IsZoomed());
    const QCPRange automatic = chart.Plot()->yAxis->range();

    // Moving the content up by 250 pixels, most of the chart's height of 369, pushes the lower end
    // of the left axis below 0.
    test::Drag(chart, QPoint(0, -250));
    EXPECT_TRUE(chart.IsZoomed());
    ASSERT_LT(chart.LeftAxisMinimum(), 0) << "the scroll brings values below 0 into view";
    const QCPRange scrolled = chart.Plot()->yAxis->range();
    // The value 500 is ten times the highest so far, so an axis that still scaled itself would
    // surely move.
    exhaustive->AddXY(10, 500, QString(), clRed);
    EXPECT_EQ(chart.Plot()->yAxis->range(), scrolled);

    // All points are above 0 here. The refusal comes from the scrolled range, so the range in view
    // counts and not only the data.
    EXPECT_THROW(chart.SetLeftAxisLogarithmic(true), AxisException);
    EXPECT_FALSE(chart.LeftAxisLogarithmic());

    chart.UndoZoom();
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_GT(chart.LeftAxisMaximum(), 500) << "automatic again, the axis takes in the new point";
    // Index 2 is the point at x = 10. Without it the same two points remain as at the start, so
    // the same range must come back.
    exhaustive->Delete(2);
    EXPECT_EQ(chart.Plot()->yAxis->range(), automatic);
    EXPECT_NO_THROW(chart.SetLeftAxisLogarithmic(true));
}

TEST_F(PointChart, WheelZoomsBothAxesAndADoubleClickUndoesIt)
{
    exhaustive->AddXY(4, 10, QString(), clRed);
    exhaustive->AddXY(8, 50, QString(), clRed);
    Show();
    QCustomPlot* plot = chart.Plot();
    const QCPRange bottom = plot->xAxis->range();
    const QCPRange left = plot->yAxis->range();
    const QPointF centre = plot->axisRect()->rect().center();
    // An angle of 120 is one notch of an ordinary wheel, turned away from the user, which zooms
    // in.
    QWheelEvent wheel(centre, plot->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the ranges can be read on the next line without waiting for
    // the event loop.
    QApplication::sendEvent(plot, &wheel);
    EXPECT_TRUE(chart.IsZoomed());
    EXPECT_LT(plot->xAxis->range().size(), bottom.size());
    EXPECT_LT(plot->yAxis->range().size(), left.size());

    QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_FALSE(chart.IsZoomed());
    // Undoing brings back the exact ranges, since the points have not changed in between.
    EXPECT_EQ(plot->xAxis->range(), bottom);
    EXPECT_EQ(plot->yAxis->range(), left);
}

} // namespace
} // namespace quorvel
