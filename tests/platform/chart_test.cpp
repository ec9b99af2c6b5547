#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <qcustomplot.h>

#include "platform/chart.h"

namespace quorvel {
namespace {

struct XY {
    double x;
    double y;
};

std::vector<XY> PointsOf(const ChartSeries& series)
{
    std::vector<XY> points;
    for (const ChartSeries::Point& point : series.Points())
        points.push_back({ point.x, point.y });
    return points;
}

bool operator==(const XY& a, const XY& b)
{
    return a.x == b.x && a.y == b.y;
}

SeriesSettings PointSeries(const QString& name, const QString& title, TColor colour, PointMarker marker)
{
    SeriesSettings settings;
    settings.name = name;
    settings.kind = SeriesKind::Point;
    settings.title = title;
    settings.colour = colour;
    settings.marker = marker;
    return settings;
}

SeriesSettings LineSeries(const QString& name, TColor colour, const QString& source)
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

SeriesSettings BarSeries(const QString& name, const QString& title, TColor colour)
{
    SeriesSettings settings;
    settings.name = name;
    settings.kind = SeriesKind::Bar;
    settings.title = title;
    settings.colour = colour;
    return settings;
}

// A chart set up as the window's flop and time charts are: two point series, each followed by a line.
class PointChart : public testing::Test {
protected:
    void SetUp() override
    {
        chart.resize(472, 369);
        exhaustive = chart.AddSeries(PointSeries("ExhaustivePoint", "Exhaustive", clRed, PointMarker::Cross));
        heuristic = chart.AddSeries(PointSeries("HeuristicPoint", "Heuristic", clBlue, PointMarker::DiagCross));
        exhaustiveLine = chart.AddSeries(LineSeries("ExhaustiveLine", clRed, "ExhaustivePoint"));
        heuristicLine = chart.AddSeries(LineSeries("HeuristicLine", clBlue, "HeuristicPoint"));
    }

    void Show()
    {
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        chart.Plot()->replot();
    }

    // Drags the plot with the left button from its centre by the given pixels, as a user scrolls it.
    void Drag(int dx, int dy)
    {
        QCustomPlot* plot = chart.Plot();
        const QPoint from = plot->axisRect()->rect().center();
        QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plot, from + QPoint(dx / 2, dy / 2));
        QTest::mouseMove(plot, from + QPoint(dx, dy));
        QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, dy));
    }

    Chart chart;
    ChartSeries* exhaustive = nullptr;
    ChartSeries* heuristic = nullptr;
    ChartSeries* exhaustiveLine = nullptr;
    ChartSeries* heuristicLine = nullptr;
};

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
    exhaustive->AddXY(5, 50, QString(), clRed);
    exhaustive->AddXY(4, 40, QString(), clRed);
    EXPECT_EQ(PointsOf(*exhaustiveLine), PointsOf(*exhaustive));
    EXPECT_EQ(exhaustiveLine->Points().at(0).colour, clRed);

    exhaustive->Delete(0);
    EXPECT_EQ(PointsOf(*exhaustiveLine), (std::vector<XY> { { 5, 50 } }));

    heuristic->AddXY(7, 70, QString(), clBlue);
    EXPECT_EQ(PointsOf(*heuristicLine), (std::vector<XY> { { 7, 70 } }));
    EXPECT_EQ(exhaustiveLine->Count(), 1) << "a line follows its own source only";

    exhaustive->Clear();
    EXPECT_EQ(exhaustiveLine->Count(), 0);
    EXPECT_EQ(heuristicLine->Count(), 1);

    auto* plotted = qobject_cast<QCPGraph*>(chart.Plot()->plottable(3));
    ASSERT_NE(plotted, nullptr);
    EXPECT_EQ(plotted->dataCount(), 1) << "the plot shows the line's points at once";
}

TEST_F(PointChart, LineAddedAfterItsSourceHasPointsStartsWithThem)
{
    exhaustive->AddXY(4, 1, QString(), clRed);
    ChartSeries* late = chart.AddSeries(LineSeries("Late", clRed, "ExhaustivePoint"));
    EXPECT_EQ(PointsOf(*late), PointsOf(*exhaustive));
}

TEST_F(PointChart, BadIndexOrSourceIsRefusedWithoutHarm)
{
    exhaustive->AddXY(4, 1, QString(), clRed);
    exhaustive->Delete(1);
    exhaustive->Delete(-1);
    EXPECT_EQ(exhaustive->Count(), 1);
    EXPECT_THROW(exhaustive->XValue(1), std::out_of_range);
    EXPECT_THROW(chart.AddSeries(LineSeries("Orphan", clRed, "Nobody")), std::invalid_argument);
    EXPECT_EQ(chart.AllSeries().size(), 4);
}

TEST_F(PointChart, SeriesLookLikeTheirSettings)
{
    struct Case {
        int plottable;
        QCPGraph::LineStyle line;
        QCPScatterStyle::ScatterShape marker;
        QColor colour;
    };
    const Case cases[] = {
        { 0, QCPGraph::lsNone, QCPScatterStyle::ssPlus, Qt::red },
        { 1, QCPGraph::lsNone, QCPScatterStyle::ssCross, Qt::blue },
        { 2, QCPGraph::lsLine, QCPScatterStyle::ssNone, Qt::red },
        { 3, QCPGraph::lsLine, QCPScatterStyle::ssNone, Qt::blue },
    };
    for (const Case& c : cases) {
        auto* graph = qobject_cast<QCPGraph*>(chart.Plot()->plottable(c.plottable));
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->lineStyle(), c.line) << c.plottable;
        EXPECT_EQ(graph->scatterStyle().shape(), c.marker) << c.plottable;
        EXPECT_EQ(graph->pen().color(), c.colour) << c.plottable;
    }
}

TEST_F(PointChart, LegendListsOnlyTheSeriesMarkedForIt)
{
    QCPLegend* legend = chart.Plot()->legend;
    ASSERT_EQ(legend->itemCount(), 2);
    QStringList titles;
    for (int i = 0; i < legend->itemCount(); ++i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
        ASSERT_NE(item, nullptr);
        titles << item->plottable()->name();
    }
    EXPECT_EQ(titles, (QStringList { "Exhaustive", "Heuristic" }));
    EXPECT_TRUE(legend->visible());
}

TEST(ChartTitles, TitlesAreShownAsSet)
{
    Chart chart;
    chart.setProperty("title", QStringLiteral("flop - N"));
    chart.setProperty("bottomAxisTitle", QStringLiteral("N"));
    chart.setProperty("leftAxisTitle", QStringLiteral("flop"));
    EXPECT_EQ(chart.Title(), "flop - N");
    EXPECT_EQ(chart.Plot()->xAxis->label(), "N");
    EXPECT_EQ(chart.Plot()->yAxis->label(), "flop");
    auto* title = qobject_cast<QCPTextElement*>(chart.Plot()->plotLayout()->element(0, 0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "flop - N");
    EXPECT_EQ(title->font().pixelSize(), 12);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->textColor(), QColor(128, 0, 0));
    EXPECT_EQ(chart.Plot()->axisRect()->backgroundBrush().style(), Qt::NoBrush);
}

// The font of a chart's parent as a window's layout sets it, in pixels.
QFont WindowFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

void ExpectAxesIn(const Chart& chart, const QFont& expected)
{
    for (QCPAxis* axis : { chart.Plot()->xAxis, chart.Plot()->yAxis }) {
        for (const QFont& font : { axis->labelFont(), axis->tickLabelFont() }) {
            EXPECT_EQ(font.family(), expected.family());
            EXPECT_EQ(font.pixelSize(), expected.pixelSize());
        }
    }
}

TEST(ChartFont, AxisTitlesAndTickLabelsFollowTheWidgetFontHoweverItArrives)
{
    {
        SCOPED_TRACE("set on the chart");
        Chart chart;
        chart.setFont(WindowFont(13));
        ExpectAxesIn(chart, WindowFont(13));
    }
    {
        SCOPED_TRACE("inherited from the parent it is made in");
        QWidget parent;
        parent.setFont(WindowFont(13));
        Chart chart(&parent);
        ExpectAxesIn(chart, WindowFont(13));
    }
    {
        SCOPED_TRACE("inherited when its page is put into the window later");
        QWidget window;
        window.setFont(WindowFont(13));
        auto* page = new QWidget;
        auto* chart = new Chart(page);
        page->setParent(&window);
        ExpectAxesIn(*chart, WindowFont(13));
    }
    {
        SCOPED_TRACE("the parent's font changed afterwards");
        QWidget parent;
        parent.setFont(WindowFont(13));
        Chart chart(&parent);
        parent.setFont(WindowFont(16));
        ExpectAxesIn(chart, WindowFont(16));
    }
}

TEST(ChartFocus, AClickOnThePlotFocusesTheChartAndTabReachesIt)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* chart = new Chart(&window);
    chart->setGeometry(0, 30, 300, 200);
    window.resize(300, 240);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::mouseClick(chart->Plot(), Qt::LeftButton, {}, chart->Plot()->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), chart);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chart);
}

TEST(ChartBars, TwoBarSeriesStandSideBySideAtTheSameN)
{
    Chart chart;
    chart.resize(472, 369);
    ChartSeries* red = chart.AddSeries(BarSeries("ExhaustiveCostBar", "Exhaustive", clRed));
    ChartSeries* blue = chart.AddSeries(BarSeries("HeuristicCostBar", "Heuristic", clBlue));
    for (double n : { 4.0, 5.0, 6.0 }) {
        red->AddXY(n, 100, QString(), clRed);
        blue->AddXY(n, 120, QString(), clBlue);
    }
    chart.Picture(); // lays the plot out at its size
    auto* redBars = qobject_cast<QCPBars*>(chart.Plot()->plottable(0));
    auto* blueBars = qobject_cast<QCPBars*>(chart.Plot()->plottable(1));
    ASSERT_TRUE(redBars && blueBars);
    ASSERT_NE(redBars->barsGroup(), nullptr);
    EXPECT_EQ(redBars->barsGroup(), blueBars->barsGroup());
    const double pixelsPerN = std::abs(chart.Plot()->xAxis->coordToPixel(5) - chart.Plot()->xAxis->coordToPixel(4));
    for (int i = 0; i < 3; ++i) {
        const double redX = redBars->dataPixelPosition(i).x();
        const double blueX = blueBars->dataPixelPosition(i).x();
        EXPECT_LT(redX, blueX) << i;
        EXPECT_LT(blueX - redX, pixelsPerN / 2) << "both bars stay at their N";
    }
    EXPECT_EQ(chart.Plot()->legend->itemCount(), 2);
    EXPECT_GE(chart.LeftAxisMinimum(), 0) << "bars rise from 0";
    EXPECT_LE(chart.LeftAxisMinimum(), 0);
}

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
    auto logTicker = left->ticker().dynamicCast<QCPAxisTickerLog>();
    ASSERT_TRUE(logTicker);
    EXPECT_EQ(logTicker->logBase(), 10);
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
    chart.Picture();
    std::vector<std::pair<double, QString>> labels;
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
    const Case cases[] = {
        { "empty chart", {} },
        { "heuristic counts within a decade", { { 10, 100 }, { 11, 121 }, { 12, 144 }, { 13, 169 } } },
        { "one small time", { { 4, 0.0000123 } } },
        { "counts over six decades", { { 4, 24 }, { 10, 3628800 } } },
        { "times over five decades", { { 4, 0.0000006 }, { 10, 0.036 } } },
    };
    chart.SetLeftAxisLogarithmic(true);
    for (const Case& c : cases) {
        exhaustive->Clear();
        for (const XY& point : c.points)
            exhaustive->AddXY(point.x, point.y, QString(), clRed);
        const auto labels = TickLabels(chart, chart.Plot()->yAxis);
        ASSERT_GE(labels.size(), 2u) << c.name;
        for (const auto& [tick, label] : labels) {
            bool isNumber = false;
            const double read = label.toDouble(&isNumber);
            EXPECT_TRUE(isNumber) << c.name << ": " << label.toStdString();
            EXPECT_NEAR(read / tick, 1, 1e-6) << c.name << ": " << tick << " reads " << label.toStdString();
        }
    }
}

TEST_F(PointChart, BottomAxisTicksOnlyWholeNumbersOfVertices)
{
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
    const Case cases[] = {
        { "empty chart", {} },
        { "a point at 0", { { 4, 0 }, { 5, 20 } } },
        { "only zeros", { { 4, 0 } } },
        { "small times", { { 4, 0.0001 }, { 5, 0.002 } } },
    };
    for (const Case& c : cases) {
        exhaustive->Clear();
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
    try {
        chart.SetLeftAxisLogarithmic(true);
        FAIL() << "no refusal";
    } catch (const AxisException& refusal) {
        EXPECT_STREQ(refusal.what(), "Logarithmic Axis Min and Max values should be >= 0");
    }
    EXPECT_FALSE(chart.LeftAxisLogarithmic());
    EXPECT_EQ(chart.Plot()->yAxis->scaleType(), QCPAxis::stLinear);
    EXPECT_EQ(chart.Plot()->yAxis->range(), before);
    EXPECT_NO_THROW(chart.SetLeftAxisLogarithmic(false)) << "switching off is never refused";
}

TEST_F(PointChart, AssigningThePresentStateChangesNothing)
{
    chart.SetLeftAxisLogarithmic(true);
    exhaustive->AddXY(13, -5, QString(), clRed); // a wrapped count, filed while the axis is logarithmic
    exhaustive->AddXY(14, 50, QString(), clRed);
    const QCPRange before = chart.Plot()->yAxis->range();
    EXPECT_NO_THROW(chart.SetLeftAxisLogarithmic(true));
    EXPECT_TRUE(chart.LeftAxisLogarithmic());
    EXPECT_EQ(chart.Plot()->yAxis->range(), before);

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

    Drag(0, -250);
    EXPECT_TRUE(chart.IsZoomed());
    ASSERT_LT(chart.LeftAxisMinimum(), 0) << "the scroll brings values below 0 into view";
    const QCPRange scrolled = chart.Plot()->yAxis->range();
    exhaustive->AddXY(10, 500, QString(), clRed);
    EXPECT_EQ(chart.Plot()->yAxis->range(), scrolled);

    EXPECT_THROW(chart.SetLeftAxisLogarithmic(true), AxisException);
    EXPECT_FALSE(chart.LeftAxisLogarithmic());

    chart.UndoZoom();
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_GT(chart.LeftAxisMaximum(), 500) << "automatic again, the axis takes in the new point";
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
    QWheelEvent wheel(centre, plot->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &wheel);
    EXPECT_TRUE(chart.IsZoomed());
    EXPECT_LT(plot->xAxis->range().size(), bottom.size());
    EXPECT_LT(plot->yAxis->range().size(), left.size());

    QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_EQ(plot->xAxis->range(), bottom);
    EXPECT_EQ(plot->yAxis->range(), left);
}

TEST(ChartPicture, IsTheClientAreaAtItsSizeDrawnOverTheGradient)
{
    Chart chart; // never shown: the picture still has the size the chart is laid out at
    chart.resize(472, 369);
    const QImage picture = chart.Picture();
    EXPECT_EQ(picture.size(), QSize(470, 367));
    const QColor top = picture.pixelColor(0, 0);
    const QColor bottom = picture.pixelColor(0, picture.height() - 1);
    EXPECT_GE(top.red(), 250);
    EXPECT_GE(top.green(), 250);
    EXPECT_GE(top.blue(), 250);
    EXPECT_NEAR(bottom.red(), 64, 4);
    EXPECT_NEAR(bottom.green(), 128, 4);
    EXPECT_NEAR(bottom.blue(), 128, 4);

    chart.resize(300, 200);
    const QImage smaller = chart.Picture();
    EXPECT_EQ(smaller.size(), QSize(298, 198));
    EXPECT_NEAR(smaller.pixelColor(0, smaller.height() - 1).red(), 64, 4) << "the gradient follows the size";
}

TEST(ChartPicture, ShowsTheThreeDimensionalViewAndTurnsFlatAgain)
{
    Chart chart;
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
    const QRect front = chart.Plot()->axisRect()->rect();
    EXPECT_LT(front.width(), flat.width() - 100) << "the plot makes room for the depth";

    chart.SetView3D(false);
    EXPECT_FALSE(chart.View3D());
    EXPECT_EQ(chart.Picture(), flat);
}

TEST_F(PointChart, PictureShowsTheUsersScroll)
{
    exhaustive->AddXY(4, 10, QString(), clRed);
    exhaustive->AddXY(8, 50, QString(), clRed);
    Show();
    const QImage automatic = chart.Picture();
    Drag(120, 0);
    EXPECT_NE(chart.Picture(), automatic);
    chart.UndoZoom();
    EXPECT_EQ(chart.Picture(), automatic);
}

} // namespace
} // namespace quorvel
