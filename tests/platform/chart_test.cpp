// A chart as a widget: the look of its series, legend, titles and background, its fonts, focus, bars and picture.
#include <cmath>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <qcustomplot.h>

#include "chart_fixture.h"

namespace quorvel {
namespace {

// The index is the plottable's place in the plot, so the rows rely on the order in which the
// fixture adds its series. The first two rows expect markers without a line, the last two a line
// without markers.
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
        // The cast gives null when the index holds no plottable or one that is not a graph, and
        // the test stops here before it is used.
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->lineStyle(), c.line) << c.plottable;
        EXPECT_EQ(graph->scatterStyle().shape(), c.marker) << c.plottable;
        EXPECT_EQ(graph->pen().color(), c.colour) << c.plottable;
    }
}

// Four plottables are in the plot, as the test above shows, but two legend items are expected. The
// names are read through each item's plottable, so the order of the items is checked as well.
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

// A font as a window's layout gives it: a family and a weight, its size in pixels given beside it.
QFont LayoutFont(bool bold)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Arial") });
    font.setBold(bold);
    return font;
}

// The settings go in by property name. Qt takes an undeclared name without complaint and stores it
// as a dynamic property, so a misspelt name shows up only in the expectations that follow.
TEST(ChartTitles, TitlesAreShownAsSet)
{
    Chart chart;
    chart.setProperty("title", QStringLiteral("flop - N"));
    chart.setProperty("bottomAxisTitle", QStringLiteral("N"));
    chart.setProperty("leftAxisTitle", QStringLiteral("flop"));
    chart.setProperty("titleFontPixelSize", 12); // before the font it sizes, which keeps it
    chart.setProperty("titleFont", LayoutFont(true));
    chart.setProperty("titleColor", QColor(128, 0, 0));
    EXPECT_EQ(chart.Title(), "flop - N");
    EXPECT_EQ(chart.Plot()->xAxis->label(), "N");
    EXPECT_EQ(chart.Plot()->yAxis->label(), "flop");
    // A fresh plot keeps its axis rect in this cell. The cast gives null for anything but a text
    // element, so it succeeds only if the title has taken the top place.
    auto* title = qobject_cast<QCPTextElement*>(chart.Plot()->plotLayout()->element(0, 0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "flop - N");
    EXPECT_EQ(title->font().pixelSize(), 12);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(title->textColor(), QColor(128, 0, 0));
    // With no brush of its own the axis rect leaves the chart's background visible behind the
    // plot.
    EXPECT_EQ(chart.Plot()->axisRect()->backgroundBrush().style(), Qt::NoBrush);
}

// Here the font comes before its pixel size, the reverse of the title test, so the size has to
// reach a font that is already set. The third series is added after both, which makes three items:
// two that must be updated and one that must start out right.
TEST_F(PointChart, LegendWritesEveryItemInTheFontItIsGiven)
{
    chart.setProperty("legendFont", LayoutFont(false));
    chart.setProperty("legendFontPixelSize", 11);
    chart.AddSeries(PointSeries("LatePoint", "Late", clRed, PointMarker::Cross));
    QCPLegend* legend = chart.Plot()->legend;
    ASSERT_EQ(legend->itemCount(), 3);
    for (int i = 0; i < legend->itemCount(); ++i) {
        auto* item = qobject_cast<QCPAbstractLegendItem*>(legend->item(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->font().family(), QStringLiteral("Arial")) << i;
        EXPECT_EQ(item->font().pixelSize(), 11) << i << ": items made before and after the font take it";
    }
}

// The font of a chart's parent as a window's layout sets it, in pixels.
QFont WindowFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

// Checks four fonts, the title and the tick labels of both axes. Family and pixel size are
// compared and nothing else, so a difference in weight or slant would pass.
void ExpectAxesIn(const Chart& chart, const QFont& expected)
{
    for (QCPAxis* axis : { chart.Plot()->xAxis, chart.Plot()->yAxis }) {
        for (const QFont& font : { axis->labelFont(), axis->tickLabelFont() }) {
            EXPECT_EQ(font.family(), expected.family());
            EXPECT_EQ(font.pixelSize(), expected.pixelSize());
        }
    }
}

// Each block builds its own widgets, so no font carries over from one way of arrival to the next.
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
        // Declared after its parent, the chart is destroyed first and leaves the parent's list of
        // children, so the parent does not delete an object on the stack.
        Chart chart(&parent);
        ExpectAxesIn(chart, WindowFont(13));
    }
    {
        SCOPED_TRACE("inherited when its page is put into the window later");
        QWidget window;
        window.setFont(WindowFont(13));
        // The page starts without a parent, so the chart is built before the window's font can
        // reach it. Once reparented, the page belongs to the window, which deletes it and the
        // chart with it.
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
        // The chart was made with 13 pixels, so finding 16 shows that it follows a later change
        // and not just the font it started with.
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
    // A widget has the keyboard focus only in the active window; without this wait the focus
    // checks could fail for reasons outside the chart.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // The click goes to the plot inside the chart, yet the focus is expected on the chart itself.
    QTest::mouseClick(chart->Plot(), Qt::LeftButton, {}, chart->Plot()->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), chart);
    // The focus goes back to the line edit, so that Tab has to move it. Tab follows the order of
    // creation here: the line edit, then the chart.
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
    // Without this check two bar series in no group would pass the next line, since two null
    // pointers are equal.
    ASSERT_NE(redBars->barsGroup(), nullptr);
    EXPECT_EQ(redBars->barsGroup(), blueBars->barsGroup());
    // The width of one step of N on the screen. Staying under half of it keeps the two bars of a
    // pair nearer to each other than to the next N.
    const double pixelsPerN = std::abs(chart.Plot()->xAxis->coordToPixel(5) - chart.Plot()->xAxis->coordToPixel(4));
    for (int i = 0; i < 3; ++i) {
        const double redX = redBars->dataPixelPosition(i).x();
        const double blueX = blueBars->dataPixelPosition(i).x();
        EXPECT_LT(redX, blueX) << i;
        EXPECT_LT(blueX - redX, pixelsPerN / 2) << "both bars stay at their N";
    }
    EXPECT_EQ(chart.Plot()->legend->itemCount(), 2);
    // Together the two bounds pin the minimum to exactly 0, although the lowest bar is 100 high.
    EXPECT_GE(chart.LeftAxisMinimum(), 0) << "bars rise from 0";
    EXPECT_LE(chart.LeftAxisMinimum(), 0);
}

TEST(ChartPicture, IsTheClientAreaAtItsSizeDrawnOverTheGradient)
{
    Chart chart; // never shown: the picture still has the size the chart is laid out at
    chart.resize(472, 369);
    // The picture is 367 pixels high, so row 366 is its last: the bottom left corner, where the
    // gradient will later be darkest.
    EXPECT_EQ(chart.Picture().pixelColor(0, 366), QColor(Qt::white)) << "white until a background is given";
    QLinearGradient gradient(0, 0, 0, 1);
    // In object mode the coordinates run from 0 to 1 over the painted area, so the end point (0,
    // 1) is the bottom edge at whatever size the chart has.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(64, 128, 128));
    chart.setProperty("background", QBrush(gradient));
    const QImage picture = chart.Picture();
    // The picture is one pixel smaller than the widget on each side: 472 by 369 gives 470 by 367.
    EXPECT_EQ(picture.size(), QSize(470, 367));
    test::ExpectWhiteToTealGradient(picture);

    chart.resize(300, 200);
    const QImage smaller = chart.Picture();
    EXPECT_EQ(smaller.size(), QSize(298, 198));
    // The middle of the last of 198 rows lies at 197.5 / 198 of the way down, so red is about 255
    // - 191 * 0.9975 = 64.5 and not quite 64. The tolerance covers this.
    EXPECT_NEAR(smaller.pixelColor(0, smaller.height() - 1).red(), 64, 4) << "the gradient follows the size";
}

TEST_F(PointChart, PictureShowsTheUsersScroll)
{
    exhaustive->AddXY(4, 10, QString(), clRed);
    exhaustive->AddXY(8, 50, QString(), clRed);
    Show();
    const QImage automatic = chart.Picture();
    // Images are compared pixel by pixel, so the drag must change the picture and UndoZoom must
    // bring back exactly the one taken before it.
    test::Drag(chart, QPoint(120, 0));
    EXPECT_NE(chart.Picture(), automatic);
    chart.UndoZoom();
    EXPECT_EQ(chart.Picture(), automatic);
}

} // namespace
} // namespace quorvel
