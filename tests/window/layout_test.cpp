// The stored layout as the user meets it: controls, places, captions, fonts, states and series.
#include <cstdlib>

#include <QAbstractButton>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>

#include <qcustomplot.h>

#include "platform/chart.h"
#include "platform/link_label.h"
#include "tests/qt_test_support.h"
#include "window_fixture.h"

namespace quorvel {
namespace {

using test::WindowFixture;
using Layout = WindowFixture;

// Checks a freshly built main window, reached through the fixture's form and Ui(), against literal
// values. Most tests walk a table or list and put the current control's name in a trace, so a
// failure says which entry broke. Lookups that later lines dereference use ASSERT, which ends that
// test, while plain comparisons use EXPECT so that one run shows several differences. Tests that
// move the mouse, resize the window or switch pages act on their own window, since the framework
// builds a new fixture for each test.
struct Placement {
    const char* name;
    // Object name of the direct parent, not of an ancestor further up.
    const char* parent;
    // Relative to the parent: Label2 at (8, 95) in ResultBox, itself at (149, 0), stands at (157,
    // 95) in the window.
    QRect bounds;
};

// Every placed control with its parent and bounds; the link labels size themselves to their captions.
const Placement placements[] = {
    { "Label1", "TQuorvelForm", { 13, 176, 121, 16 } },
    { "LimitLabel", "TQuorvelForm", { 13, 192, 121, 16 } },
    { "AlgoGroup", "TQuorvelForm", { 5, 0, 137, 129 } },
    { "NumberSpinEdit", "TQuorvelForm", { 13, 216, 121, 26 } },
    { "StatusBar", "TQuorvelForm", { 0, 443, 821, 19 } },
    { "ResultBox", "TQuorvelForm", { 149, 0, 185, 156 } },
    { "SameGraphCheckBox", "TQuorvelForm", { 26, 136, 97, 17 } },
    { "Panel", "TQuorvelForm", { 5, 260, 329, 181 } },
    { "PageControl", "TQuorvelForm", { 339, 8, 480, 433 } },
    { "AutoCheckBox", "TQuorvelForm", { 285, 172, 49, 18 } },
    { "AddButton", "TQuorvelForm", { 149, 164, 131, 30 } },
    { "StartButton", "TQuorvelForm", { 149, 208, 185, 44 } },
    { "AlgoLabel", "ResultBox", { 8, 24, 169, 16 } },
    { "DiscLabel", "ResultBox", { 8, 48, 169, 16 } },
    { "Bevel", "ResultBox", { 8, 72, 169, 10 } },
    { "Label2", "ResultBox", { 8, 95, 41, 18 } },
    { "Label3", "ResultBox", { 8, 123, 41, 17 } },
    { "FlopEdit", "ResultBox", { 56, 92, 116, 24 } },
    { "TimeEdit", "ResultBox", { 56, 120, 116, 24 } },
    { "Image", "Panel", { 72, 100, 190, 71 } },
    { "Label5", "Panel", { 16, 72, 41, 16 } },
    { "Label4", "Panel", { 16, 48, 65, 16 } },
    { "TitleLabel", "Panel", { 16, 16, 305, 16 } },
    { "Label6", "GraphSheet", { 8, 347, 78, 16 } },
    { "Label7", "GraphSheet", { 56, 377, 31, 16 } },
    { "CostEdit", "GraphSheet", { 104, 374, 137, 24 } },
    { "TourEdit", "GraphSheet", { 104, 344, 361, 24 } },
    { "GraphGrid", "GraphSheet", { 0, 0, 472, 337 } },
    { "Label8", "ResultsSheet", { 0, 6, 233, 13 } },
    { "Label9", "ResultsSheet", { 240, 6, 233, 13 } },
    { "ExhaustiveView", "ResultsSheet", { 0, 24, 233, 344 } },
    { "HeuristicView", "ResultsSheet", { 240, 24, 233, 344 } },
    { "ResetExhaustiveButton", "ResultsSheet", { 0, 371, 233, 25 } },
    { "ResetHeuristicButton", "ResultsSheet", { 240, 371, 233, 25 } },
    { "FlopChart", "FlopSheet", { 0, 0, 472, 369 } },
    { "Log1CheckBox", "FlopSheet", { 8, 379, 89, 17 } },
    { "CopyButton1", "FlopSheet", { 216, 373, 115, 28 } },
    { "SaveButton1", "FlopSheet", { 349, 373, 115, 28 } },
    { "TimeChart", "TimeSheet", { 0, 0, 472, 369 } },
    { "Log2CheckBox", "TimeSheet", { 8, 379, 89, 17 } },
    { "CopyButton2", "TimeSheet", { 216, 373, 115, 28 } },
    { "SaveButton2", "TimeSheet", { 349, 373, 115, 28 } },
    { "CostChart", "CostSheet", { 0, 0, 472, 369 } },
    { "ViewCheckBox", "CostSheet", { 8, 379, 73, 17 } },
    { "CopyButton3", "CostSheet", { 216, 373, 115, 28 } },
    { "SaveButton3", "CostSheet", { 349, 373, 115, 28 } },
};

TEST_F(Layout, EveryControlStandsInItsParentAtItsBounds)
{
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        // The search goes through the whole tree below the form, so the name finds a control at
        // any depth and the parent has to be checked on its own.
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(placement.name));
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        EXPECT_EQ(control->parentWidget()->objectName().toStdString(), placement.parent);
        EXPECT_EQ(control->geometry(), placement.bounds);
    }
    // Controls left out of the table are pinned in part: the links by position, the radio buttons
    // by parent. A longer link caption may therefore widen its label without failing here.
    EXPECT_EQ(Ui().EmailLabel->pos(), QPoint(88, 72));
    EXPECT_EQ(Ui().WebSiteLabel->pos(), QPoint(88, 48));
    EXPECT_EQ(Ui().ExhaustiveRadioButton->parentWidget(), Ui().AlgoGroup);
    EXPECT_EQ(Ui().HeuristicRadioButton->parentWidget(), Ui().AlgoGroup);
}

TEST_F(Layout, StatusBarHasTwoCentredPanels)
{
    const std::pair<QLabel*, int> panels[] = { { Ui().StatusPanel0, 336 }, { Ui().StatusPanel1, 200 } };
    for (const auto& [panel, width] : panels) {
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_EQ(panel->parentWidget(), Ui().StatusBar);
        EXPECT_EQ(panel->width(), width);
        EXPECT_EQ(panel->alignment(), Qt::AlignCenter);
        // isVisible() is true only when the ancestors are shown too, so this needs the window on
        // the screen.
        EXPECT_TRUE(panel->isVisible());
    }
    // right() is the last column inside a rectangle: a panel 336 wide at x ends at x + 335. The
    // two positions can be compared because both panels have the status bar as parent.
    EXPECT_LE(Ui().StatusPanel0->geometry().right(), Ui().StatusPanel1->geometry().left());
}

// Works on the drawn pixels, since the shape of a frame says nothing about which of its edges gets
// the line. One column in the middle is sampled to stay clear of the ends.
TEST_F(Layout, BevelDrawsItsLineAlongTheBottomEdge)
{
    QFrame* bevel = Ui().Bevel;
    // grab() gives device pixels, while the coordinates below are widget units; the two agree at a
    // device pixel ratio of 1.
    const QImage drawn = bevel->grab().toImage();
    const QColor face = drawn.pixelColor(bevel->width() / 2, 1);
    // With the stored height of 10, rows 0 to 7 must match the colour of row 1, and row 8, the
    // first of the bottom two, must differ.
    for (int y = 0; y < bevel->height() - 2; ++y)
        EXPECT_EQ(drawn.pixelColor(bevel->width() / 2, y), face) << "row " << y;
    EXPECT_NE(drawn.pixelColor(bevel->width() / 2, bevel->height() - 2), face);
}

TEST_F(Layout, CaptionsReadAsStored)
{
    const std::pair<const char*, const char*> captions[] = {
        { "Label1", "Number of vertices :" },
        { "LimitLabel", "(4-200)" },
        { "ExhaustiveRadioButton", "&Exhaustive" },
        { "HeuristicRadioButton", "&Heuristic" },
        { "SameGraphCheckBox", "&Same Graph" },
        { "AutoCheckBox", "&Auto" },
        { "AddButton", "&Add to Results" },
        { "StartButton", "&Start" },
        { "AlgoLabel", "Welcome" },
        { "DiscLabel", "" },
        { "Label2", "flop:" },
        { "Label3", "time:" },
        { "FlopEdit", "0" },
        { "TimeEdit", "0 sec" },
        { "Label4", "Web Page:" },
        { "Label5", "E-Mail:" },
        { "EmailLabel", "quorvel@example.org" },
        { "WebSiteLabel", "https://quorvel.example.org/" },
        { "TitleLabel", "Quorvel - v 1.2" },
        { "Label6", "Optimal Tour:" },
        { "Label7", "Cost:" },
        { "TourEdit", "" },
        { "CostEdit", "" },
        { "Label8", "EXHAUSTIVE" },
        { "Label9", "HEURISTIC" },
        { "ResetExhaustiveButton", "&Reset" },
        { "ResetHeuristicButton", "&Reset" },
        { "Log1CheckBox", "&Logarithmic" },
        { "Log2CheckBox", "&Logarithmic" },
        { "ViewCheckBox", "3-D &View" },
        { "CopyButton1", "&Copy" },
        { "CopyButton2", "&Copy" },
        { "CopyButton3", "&Copy" },
        { "SaveButton1", "&Save as..." },
        { "SaveButton2", "&Save as..." },
        { "SaveButton3", "&Save as..." },
        { "StatusPanel1", "" },
    };
    // Labels, buttons and edit boxes share no class that has text(), so the caption is read
    // through the Qt property "text", which they all have. The ampersands of the shortcuts are
    // part of that text and must stand in the table. A control without the property would read as
    // an empty string and fail against a caption that is not empty.
    for (const auto& [name, caption] : captions) {
        SCOPED_TRACE(name);
        QObject* control = form->findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->property("text").toString().toStdString(), caption);
    }
    // This panel must say something at the start, but its wording is left open.
    EXPECT_FALSE(Ui().StatusPanel0->text().isEmpty());
    // A group box keeps its caption in the title property, so it can't be a row of the table.
    EXPECT_EQ(Ui().AlgoGroup->title(), QStringLiteral("Algorithm"));
    const QStringList tabs = { "Graph", "Results", "Graphic (flop - N)", "Graphic (time - N)", "Graphic (cost - N)" };
    // The count comes first because the loop runs over the expected captions and would not notice
    // an extra tab at the end.
    ASSERT_EQ(Ui().PageControl->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(Ui().PageControl->tabText(i), tabs[i]);
}

// A tab bar that is too narrow scrolls, which pushes some tabs outside its rectangle. Both the
// real tab rectangles and the width the bar asks for are checked, so a wider font or caption fails
// here.
TEST_F(Layout, AllFiveTabsFitSideBySide)
{
    QTabBar* tabs = Ui().PageControl->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
    EXPECT_LE(tabs->sizeHint().width(), Ui().PageControl->width());
}

// Compares pictures of the tab bar with and without the mouse over a tab. The changed pixels must
// lie inside the hovered tab, and some of them must have taken the highlight colour.
TEST_F(Layout, TabUnderTheMouseLightsUpItsCaption)
{
    QTabBar* tabs = Ui().PageControl->tabBar();
    // The pointer is moved off the tabs first, so that the reference picture holds no lit caption
    // wherever the mouse was before.
    QTest::mouseMove(Ui().Panel, QPoint(5, 5));
    const QImage unlit = tabs->grab().toImage();
    const QColor lit = tabs->palette().color(QPalette::Highlight);
    const QColor text = tabs->palette().color(QPalette::WindowText);
    // Sum of the differences in red, green and blue: (255, 0, 0) and (250, 10, 0) are 5 + 10 + 0 =
    // 15 apart.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // The tab on view lights up as well as the others.
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        const QRect hovered = tabs->tabRect(i);
        QTest::mouseMove(tabs, hovered.center());
        const QImage shown = tabs->grab().toImage();
        int changedInside = 0;
        int changedOutside = 0;
        int inLitColour = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Compared with the unlit picture, not with the one of the previous tab, so a
                // caption that stayed lit after the mouse moved on counts as a change outside.
                if (shown.pixel(x, y) == unlit.pixel(x, y))
                    continue;
                if (!hovered.contains(x, y)) {
                    ++changedOutside;
                    continue;
                }
                ++changedInside;
                // Smoothed letter edges are blends of text and background, so a pixel counts as
                // lit when it is nearer to the highlight colour than to the normal text colour. An
                // exact match could miss thin letters.
                if (distance(shown.pixelColor(x, y), lit) < distance(shown.pixelColor(x, y), text))
                    ++inLitColour;
            }
        }
        // Without this and the next check, a tab bar that ignores the mouse would pass, as nothing
        // would have changed outside either.
        EXPECT_GT(changedInside, 0);
        EXPECT_GT(inLitColour, 0);
        EXPECT_EQ(changedOutside, 0);
    }
    QTest::mouseMove(Ui().Panel, QPoint(5, 5));
    EXPECT_EQ(tabs->grab().toImage(), unlit) << "leaving the tabs puts every caption back";
}

// Ties the page size to the stored bounds of the controls on it, so a style that gives the tabs or
// the frame more room can't cut off the lower buttons.
TEST_F(Layout, EveryPageIsTheTabsClientAreaAndItsWideControlsFillIt)
{
    const std::pair<QWidget*, QWidget*> pages[] = {
        { Ui().GraphSheet, Ui().GraphGrid },
        { Ui().ResultsSheet, nullptr },
        { Ui().FlopSheet, Ui().FlopChart },
        { Ui().TimeSheet, Ui().TimeChart },
        { Ui().CostSheet, Ui().CostChart },
    };
    // The results page has no single control across its width, so its second entry is null and the
    // fill check is passed over.
    for (const auto& [page, wide] : pages) {
        SCOPED_TRACE(page->objectName().toStdString());
        // The stack inside a tab widget lays out the page on view, so a page has to be made
        // current before its size means anything.
        Ui().PageControl->setCurrentWidget(page);
        // The same 472 as the stored width of the grid and the three charts.
        EXPECT_EQ(page->width(), 472);
        // The page lies inside the page control's frame, below the tabs.
        const QRect inControl(page->mapTo(Ui().PageControl, QPoint(0, 0)), page->size());
        EXPECT_TRUE(Ui().PageControl->rect().contains(inControl));
        // mapTo() has put the page into the page control's coordinates, the ones the tab bar's
        // geometry is in.
        EXPECT_GE(inControl.top(), Ui().PageControl->tabBar()->geometry().bottom());
        // Direct children only, because geometry() is relative to the parent and deeper widgets
        // would be measured from another origin. The lowest are the copy and save buttons: 373 +
        // 28 - 1 = 400, so their pages need a height of at least 401.
        for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_LE(control->geometry().bottom(), page->rect().bottom()) << control->objectName().toStdString();
        if (wide) {
            EXPECT_EQ(wide->geometry().left(), 0);
            EXPECT_EQ(wide->width(), page->width());
        }
    }
}

// The plots draw their own text and don't take the window's font by themselves, so both fonts of
// both axes are compared with it.
TEST_F(Layout, ChartAxesAreInTheWindowTypeface)
{
    const QFont window = form->font();
    for (Chart* chart : { Ui().FlopChart, Ui().TimeChart, Ui().CostChart }) {
        SCOPED_TRACE(chart->objectName().toStdString());
        for (QCPAxis* axis : { chart->Plot()->xAxis, chart->Plot()->yAxis }) {
            for (const QFont& font : { axis->labelFont(), axis->tickLabelFont() }) {
                // family() is the name asked for, while QFontInfo gives the font really found.
                // Comparing the found font with the window's own lets the test pass on a machine
                // without Arial, where both fall back alike.
                EXPECT_EQ(font.family(), QStringLiteral("Arial"));
                // That the window's size is 13 is pinned in FontsAreFixedPixelSizes.
                EXPECT_EQ(font.pixelSize(), window.pixelSize());
                EXPECT_EQ(QFontInfo(font).family(), QFontInfo(window).family());
            }
        }
    }
}

TEST_F(Layout, ChartsWearTheWindowsLook)
{
    for (Chart* chart : { Ui().FlopChart, Ui().TimeChart, Ui().CostChart }) {
        SCOPED_TRACE(chart->objectName().toStdString());
        // The title must be in the top left cell of the plot's layout. The cast gives null when
        // that cell holds something else, such as the axis area of a plot without a title row.
        auto* title = qobject_cast<QCPTextElement*>(chart->Plot()->plotLayout()->element(0, 0));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(title->font().pixelSize(), 12);
        EXPECT_TRUE(title->font().bold());
        EXPECT_EQ(title->textColor(), QColor(128, 0, 0));
        QCPLegend* legend = chart->Plot()->legend;
        // One entry per algorithm: the flop and time charts have four series, but their two lines
        // are kept out of the legend.
        ASSERT_EQ(legend->itemCount(), 2);
        for (int i = 0; i < legend->itemCount(); ++i) {
            EXPECT_EQ(legend->item(i)->font().family(), QStringLiteral("Arial"));
            EXPECT_EQ(legend->item(i)->font().pixelSize(), 11);
            EXPECT_FALSE(legend->item(i)->font().bold());
        }
        // A gradient from white at the top to a grey teal at the bottom, over the whole client area.
        const QImage picture = chart->Picture();
        // Takes the picture from the chart itself rather than from a grab of the widget.
        test::ExpectWhiteToTealGradient(picture);
    }
}

TEST_F(Layout, WindowIsFixedWithoutMaximise)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_EQ(form->size(), QSize(821, 462));
    // Equal minimum and maximum sizes are what fixes the window; the resize below shows that they
    // hold against a call from code as well as against the mouse.
    EXPECT_EQ(form->minimumSize(), QSize(821, 462));
    EXPECT_EQ(form->maximumSize(), QSize(821, 462));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    form->resize(1000, 700);
    // Qt clamps the 1000 by 700 asked for to the maximum size.
    EXPECT_EQ(form->size(), QSize(821, 462));
    // windowIcon() falls back to the application's icon, so this holds when either of the two is
    // set.
    EXPECT_FALSE(form->windowIcon().isNull());
}

// pixelSize() is -1 for a font set in points, so these checks also prove that the sizes are in
// pixels. Text then keeps its size at other screen resolutions and goes on fitting the fixed
// bounds.
TEST_F(Layout, FontsAreFixedPixelSizes)
{
    EXPECT_EQ(form->font().pixelSize(), 13);
    EXPECT_EQ(form->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(Ui().StartButton->font().pixelSize(), 13);
    // The grid has its own size, one pixel below the window's.
    EXPECT_EQ(Ui().GraphGrid->font().pixelSize(), 12);
    for (QLabel* label : { Ui().AlgoLabel, Ui().DiscLabel }) {
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 13);
    }
    const QFont title = Ui().TitleLabel->font();
    EXPECT_EQ(title.pixelSize(), 15);
    EXPECT_TRUE(title.bold());
    EXPECT_TRUE(title.underline());
    EXPECT_EQ(Ui().TitleLabel->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    for (LinkLabel* link : { Ui().EmailLabel, Ui().WebSiteLabel }) {
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->font().pixelSize(), 13);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        // The links have no stored width, so the rule is that the label is at least as wide as its
        // caption needs, at whatever font was found.
        EXPECT_GE(link->width(), link->sizeHint().width());
    }
}

// Reads the window before anything has been clicked, so it also guards against code in the
// constructor that changes a stored setting. Settings that belong together, such as a check box
// and the chart state it stands for, are checked on both sides.
TEST_F(Layout, StateAtStartIsTheStoredOne)
{
    const auto& ui = Ui();
    EXPECT_EQ(ui.PageControl->currentWidget(), ui.GraphSheet);
    EXPECT_EQ(ui.GraphGrid->ColCount(), 5);
    EXPECT_EQ(ui.GraphGrid->RowCount(), 5);
    // Cell() takes the column first. All 25 cells are empty, the heading row and column included.
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 5; ++row)
            EXPECT_TRUE(ui.GraphGrid->Cell(column, row).isEmpty()) << column << "," << row;
    }
    // The range matches the "(4-200)" caption of LimitLabel, and the start value is its lower end.
    EXPECT_EQ(ui.NumberSpinEdit->value(), 4);
    EXPECT_EQ(ui.NumberSpinEdit->minimum(), 4);
    EXPECT_EQ(ui.NumberSpinEdit->maximum(), 200);
    EXPECT_TRUE(ui.NumberSpinEdit->isEnabled());
    EXPECT_EQ(Focused(), ui.NumberSpinEdit);
    EXPECT_TRUE(ui.HeuristicRadioButton->isChecked());
    EXPECT_FALSE(ui.ExhaustiveRadioButton->isChecked());
    EXPECT_FALSE(ui.SameGraphCheckBox->isChecked());
    // Nothing has been run yet, so there is no graph to use again and no result to add; both
    // controls wait for a first run.
    EXPECT_FALSE(ui.SameGraphCheckBox->isEnabled());
    EXPECT_FALSE(ui.AutoCheckBox->isChecked());
    EXPECT_TRUE(ui.AutoCheckBox->isEnabled());
    EXPECT_FALSE(ui.AddButton->isEnabled());
    EXPECT_TRUE(ui.StartButton->isEnabled());
    EXPECT_TRUE(ui.StartButton->isDefault());
    for (QLineEdit* box : { ui.FlopEdit, ui.TimeEdit, ui.TourEdit, ui.CostEdit })
        EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(ui.ExhaustiveView->ItemCount(), 0);
    EXPECT_EQ(ui.HeuristicView->ItemCount(), 0);
    EXPECT_FALSE(ui.ResetExhaustiveButton->isEnabled());
    EXPECT_FALSE(ui.ResetHeuristicButton->isEnabled());
    // The flop and time charts start logarithmic and the cost chart linear. The check boxes
    // further down must agree, or the first click would seem to do nothing.
    EXPECT_TRUE(ui.FlopChart->LeftAxisLogarithmic());
    EXPECT_TRUE(ui.TimeChart->LeftAxisLogarithmic());
    EXPECT_FALSE(ui.CostChart->LeftAxisLogarithmic());
    EXPECT_TRUE(ui.Log1CheckBox->isChecked());
    EXPECT_TRUE(ui.Log2CheckBox->isChecked());
    EXPECT_FALSE(ui.ViewCheckBox->isChecked());
    for (Chart* chart : { ui.FlopChart, ui.TimeChart, ui.CostChart }) {
        EXPECT_FALSE(chart->View3D());
        for (ChartSeries* series : chart->AllSeries())
            EXPECT_EQ(series->Count(), 0);
    }
    // The depth is stored although the chart starts flat, ready for when the 3-D view is turned
    // on.
    EXPECT_EQ(ui.CostChart->Chart3DPercent(), 20);
    EXPECT_TRUE(ui.StatusPanel1->text().isEmpty());
}

TEST_F(Layout, ButtonsCarryTheirGlyphs)
{
    const std::pair<BitButton*, const char*> glyphs[] = {
        { Ui().AddButton, "ADD" },
        { Ui().StartButton, "START" },
        { Ui().ResetExhaustiveButton, "RETRY" },
        { Ui().ResetHeuristicButton, "RETRY" },
        { Ui().CopyButton1, "COPY" },
        { Ui().CopyButton2, "COPY" },
        { Ui().CopyButton3, "COPY" },
        { Ui().SaveButton1, "SAVE" },
        { Ui().SaveButton2, "SAVE" },
        { Ui().SaveButton3, "SAVE" },
    };
    // The name is compared in upper case, so its spelling in the form may vary. The name alone
    // doesn't prove that a picture was found, hence the second check.
    for (const auto& [button, glyph] : glyphs) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->GlyphName().toUpper().toStdString(), glyph);
        EXPECT_FALSE(button->ShownGlyph().isNull());
    }
}

TEST_F(Layout, ResultsListsCarryTheirColumns)
{
    for (ResultsList* list : { Ui().ExhaustiveView, Ui().HeuristicView }) {
        SCOPED_TRACE(list->objectName().toStdString());
        // An ASSERT, since the captions and sections below are read by index up to 3.
        ASSERT_EQ(list->columnCount(), 4);
        QStringList captions;
        for (int column = 0; column < 4; ++column)
            captions << list->headerItem()->text(column);
        EXPECT_EQ(captions, QStringList({ "N", "flop", "time(sec)", "cost" }));
        const QHeaderView* header = list->header();
        // Two of the widths are fixed, 40 + 67 = 107. The other two may share out the rest as they
        // like, as long as the four together fill the viewport, with neither a gap nor a
        // horizontal scroll bar.
        EXPECT_EQ(header->sectionSize(0), 40);
        EXPECT_EQ(header->sectionSize(2), 67);
        EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2) + header->sectionSize(3),
            list->viewport()->width());
    }
}

// Checks the titles of the charts first and then the series, against one table that covers all
// three charts.
TEST_F(Layout, ChartsCarryTheirTitlesAndTheTenSeries)
{
    struct ChartRow {
        Chart* chart;
        const char* title;
        const char* leftAxis;
    };
    for (const ChartRow& row : { ChartRow { Ui().FlopChart, "flop - N", "flop" },
             ChartRow { Ui().TimeChart, "time - N", "time(sec)" }, ChartRow { Ui().CostChart, "cost - N", "cost" } }) {
        EXPECT_EQ(row.chart->Title().toStdString(), row.title);
        EXPECT_EQ(row.chart->BottomAxisTitle(), QStringLiteral("N"));
        EXPECT_EQ(row.chart->LeftAxisTitle().toStdString(), row.leftAxis);
    }

    struct SeriesRow {
        Chart* chart;
        // The key for the lookup. The title won't do, because in the time chart a line has the
        // same title as its points.
        const char* name;
        SeriesKind kind;
        const char* title;
        TColor colour;
        PointMarker marker;
        bool inLegend;
        // Name of the point series that a line is tied to, in the same chart; empty for points and
        // bars.
        const char* dataSource;
        const char* valueFormat;
    };
    // Used by the four series of the time chart; the other rows expect an empty format.
    const char* timeFormat = "#,##0.####";
    const SeriesRow rows[] = {
        { Ui().FlopChart, "ExhaustiveFlopPoint", SeriesKind::Point, "Exhaustive", clRed, PointMarker::Cross, true, "",
            "" },
        { Ui().FlopChart, "HeuristicFlopPoint", SeriesKind::Point, "Heuristic", clBlue, PointMarker::DiagCross, true,
            "", "" },
        { Ui().FlopChart, "ExhaustiveFlopLine", SeriesKind::Line, "ExhaustiveLine", clRed, PointMarker::None, false,
            "ExhaustiveFlopPoint", "" },
        { Ui().FlopChart, "HeuristicFlopLine", SeriesKind::Line, "HeuristicLine", clBlue, PointMarker::None, false,
            "HeuristicFlopPoint", "" },
        { Ui().TimeChart, "ExhaustiveTimePoint", SeriesKind::Point, "Exhaustive", clRed, PointMarker::Cross, true, "",
            timeFormat },
        { Ui().TimeChart, "HeuristicTimePoint", SeriesKind::Point, "Heuristic", clBlue, PointMarker::DiagCross, true,
            "", timeFormat },
        { Ui().TimeChart, "ExhaustiveTimeLine", SeriesKind::Line, "Exhaustive", clRed, PointMarker::None, false,
            "ExhaustiveTimePoint", timeFormat },
        { Ui().TimeChart, "HeuristicTimeLine", SeriesKind::Line, "Heuristic", clBlue, PointMarker::None, false,
            "HeuristicTimePoint", timeFormat },
        { Ui().CostChart, "ExhaustiveCostBar", SeriesKind::Bar, "Exhaustive", clRed, PointMarker::None, true, "", "" },
        { Ui().CostChart, "HeuristicCostBar", SeriesKind::Bar, "Heuristic", clBlue, PointMarker::None, true, "", "" },
    };
    // 4 + 4 + 2 = 10 series. The loop looks up the names in the table, so a series missing from it
    // would go unseen without this total.
    EXPECT_EQ(
        Ui().FlopChart->AllSeries().size() + Ui().TimeChart->AllSeries().size() + Ui().CostChart->AllSeries().size(),
        std::size(rows));
    for (const SeriesRow& row : rows) {
        SCOPED_TRACE(row.name);
        ChartSeries* series = row.chart->Series(QString::fromLatin1(row.name));
        ASSERT_NE(series, nullptr);
        const SeriesSettings& settings = series->Settings();
        EXPECT_EQ(settings.kind, row.kind);
        EXPECT_EQ(settings.title.toStdString(), row.title);
        EXPECT_EQ(settings.colour, row.colour);
        // Bars have no point marker, so the value in their rows is a filler and isn't compared.
        if (row.kind != SeriesKind::Bar) {
            EXPECT_EQ(settings.marker, row.marker);
        }
        EXPECT_EQ(settings.inLegend, row.inLegend);
        EXPECT_EQ(settings.dataSource.toStdString(), row.dataSource);
        EXPECT_EQ(settings.valueFormat.toStdString(), row.valueFormat);
    }
}

TEST_F(Layout, DecorativePictureIsShownCentred)
{
    const QPixmap picture = Ui().Image->pixmap();
    ASSERT_FALSE(picture.isNull());
    // The same size as the control's stored bounds, so the picture is shown whole and without a
    // margin.
    EXPECT_EQ(picture.size(), QSize(190, 71));
    EXPECT_EQ(Ui().Image->alignment(), Qt::AlignCenter);
}

TEST_F(Layout, LinkLabelsTakeNoFocusAndAnswerOnlyALeftClick)
{
    // Made before the first click, so that it collects the links both labels open.
    test::ShellOpenRecorder opener;
    for (LinkLabel* link : { Ui().EmailLabel, Ui().WebSiteLabel }) {
        EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
        QSignalSpy clicks(link, &LinkLabel::clicked);
        QTest::mouseClick(link, Qt::RightButton);
        QTest::mouseClick(link, Qt::MiddleButton);
        // Checked before the left click, so that a click counted for the wrong button can't pass
        // as the one expected.
        EXPECT_EQ(clicks.count(), 0);
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), 1);
        // The number box has the focus from the start and must keep it, or a click on a link would
        // take the keyboard away from it.
        EXPECT_EQ(Focused(), Ui().NumberSpinEdit);
    }
    // One link for each left click; the right and middle clicks opened none.
    EXPECT_EQ(opener.links.size(), 2);
}

TEST_F(Layout, LinkLabelIgnoresAPressThatLeavesBeforeRelease)
{
    test::ShellOpenRecorder opener;
    LinkLabel* link = Ui().WebSiteLabel;
    QSignalSpy clicks(link, &LinkLabel::clicked);
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    // The release comes 20 pixels past the right edge at the same height, which is how a user
    // takes back a press.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 20, 2));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(opener.links.isEmpty());
}

} // namespace
} // namespace quorvel
