/*
 * Gives the chart tests ready-made series settings, a plain point type to compare with, and a
 * fixture holding a chart with four series. Tests add points through the fixture's series pointers
 * and read the result from the series, the axes or a picture. The chart lives inside the fixture,
 * so each test starts with a new one.
 */
#pragma once

// Series settings as the window's layout gives them, and a chart set up as the window's flop and time charts are.

#include <vector>

#include <gtest/gtest.h>

#include <QTest>

#include <qcustomplot.h>

#include "platform/chart.h"
#include "tests/qt_test_support.h"

namespace quorvel {

struct XY {
    double x;
    double y;
};

// Exact comparison of doubles is right here, since the tests expect coordinates to come back as
// they were given.
inline bool operator==(const XY& a, const XY& b)
{
    return a.x == b.x && a.y == b.y;
}

// Keeps only the coordinates, so a line and its source compare equal whatever else their points
// carry.
inline std::vector<XY> PointsOf(const ChartSeries& series)
{
    std::vector<XY> points;
    for (const ChartSeries::Point& point : series.Points())
        points.push_back({ point.x, point.y });
    return points;
}

inline SeriesSettings PointSeries(const QString& name, const QString& title, TColor colour, PointMarker marker)
{
    SeriesSettings settings;
    settings.name = name;
    settings.kind = SeriesKind::Point;
    settings.title = title;
    settings.colour = colour;
    settings.marker = marker;
    return settings;
}

// The source is given by name, and a series of that name must already be in the chart; otherwise
// AddSeries throws.
inline SeriesSettings LineSeries(const QString& name, TColor colour, const QString& source)
{
    SeriesSettings settings;
    settings.name = name;
    settings.kind = SeriesKind::Line;
    settings.title = name;
    settings.colour = colour;
    settings.inLegend = false;
    settings.dataSource = source;
    return settings;
}

inline SeriesSettings BarSeries(const QString& name, const QString& title, TColor colour)
{
    SeriesSettings settings;
    settings.name = name;
    settings.kind = SeriesKind::Bar;
    settings.title = title;
    settings.colour = colour;
    return settings;
}

// A chart set up as the window's flop and time charts are: two point series, each followed by a line.
class PointChart : public ::testing::Test {
protected:
    // The order matters: each line is added after the points it follows, and a test that picks
    // plottable 3 counts on the heuristic line being fourth.
    void SetUp() override
    {
        chart.resize(472, 369);
        exhaustive = chart.AddSeries(PointSeries("ExhaustivePoint", "Exhaustive", clRed, PointMarker::Cross));
        heuristic = chart.AddSeries(PointSeries("HeuristicPoint", "Heuristic", clBlue, PointMarker::DiagCross));
        exhaustiveLine = chart.AddSeries(LineSeries("ExhaustiveLine", clRed, "ExhaustivePoint"));
        heuristicLine = chart.AddSeries(LineSeries("HeuristicLine", clBlue, "HeuristicPoint"));
    }

    // Needed by tests that send mouse or wheel events, which require a window on screen with its
    // axes laid out. If the window does not appear, the ASSERT records a failure and leaves only
    // this method, not the test.
    void Show()
    {
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        chart.Plot()->replot();
    }

    Chart chart;
    // AddSeries hands these out and the fixture never deletes them.
    ChartSeries* exhaustive = nullptr;
    ChartSeries* heuristic = nullptr;
    ChartSeries* exhaustiveLine = nullptr;
    ChartSeries* heuristicLine = nullptr;
};

} // namespace quorvel
