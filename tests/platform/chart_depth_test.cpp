// A chart's 3-D view.
#include <QImage>

#include "chart_fixture.h"

namespace quorvel {
namespace {

TEST(ChartPicture, ShowsTheThreeDimensionalViewAndTurnsFlatAgain)
{
    Chart chart;
    // A fixed size is needed because the pictures are compared whole and the width of the plot is
    // measured in pixels.
    chart.resize(472, 369);
    ChartSeries* red = chart.AddSeries(BarSeries("ExhaustiveCostBar", "Exhaustive", clRed));
    ChartSeries* blue = chart.AddSeries(BarSeries("HeuristicCostBar", "Heuristic", clBlue));
    red->AddXY(4, 150, QString(), clRed);
    blue->AddXY(4, 180, QString(), clBlue);
    EXPECT_EQ(chart.Chart3DPercent(), 20);
    const QImage flat = chart.Picture();

    chart.SetView3D(true);
    EXPECT_TRUE(chart.View3D());
    const QImage deep = chart.Picture();
    EXPECT_NE(deep, flat);
    // The rectangle is read after the deep picture was drawn. The front must be narrower than 372
    // of the 472 pixels.
    const QRect front = chart.Plot()->axisRect()->rect();
    EXPECT_LT(front.width(), flat.width() - 100) << "the plot makes room for the depth";

    chart.SetView3D(false);
    EXPECT_FALSE(chart.View3D());
    // The whole picture must match the first one, so the 3-D view may leave neither margins nor
    // drawn parts behind.
    EXPECT_EQ(chart.Picture(), flat);
}

} // namespace
} // namespace quorvel
