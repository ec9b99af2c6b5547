// The matrix grid as BuildGraph leaves it, and the two handlers that tie "&Same Graph" to the vertex count.
#include <set>
#include <vector>

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>

#include "window_fixture.h"

namespace quorvel {
namespace {

using test::WindowFixture;

// Builds graphs of chosen sizes through the form and compares the grid's text with the global
// Graph matrix. Graph is read row first from index 1, while Cell takes the column first, with row
// and column 0 holding the labels. Most matrix tests check the grid against Graph and then Graph
// against the cost rules, so a display error and a bad cost fail separately. The last three tests
// build nothing and check how the same-graph box and the spin edit enable and disable each other.
class GraphGrid : public WindowFixture {
protected:
    // Sets the count directly instead of through the spin edit, whose change handler unticks and
    // disables the same-graph box.
    void Build(int n)
    {
        VertexCount = n;
        form->BuildGraph();
    }

    void TickSameGraph()
    {
        Ui().SameGraphCheckBox->setEnabled(true);
        Ui().SameGraphCheckBox->setChecked(true);
    }

    // Lists the text row by row from the corner, so for 4 vertices the cell at (column, row) is
    // entry row * 5 + column.
    QStringList Cells() const
    {
        QStringList cells;
        for (int row = 0; row < Ui().GraphGrid->RowCount(); ++row) {
            for (int column = 0; column < Ui().GraphGrid->ColCount(); ++column)
                cells << Ui().GraphGrid->Cell(column, row);
        }
        return cells;
    }

    // Checks the grid for n: labels in the header row and column, an empty corner, and Graph cell for cell.
    void ExpectGridShowsGraph(int n) const
    {
        const StringGrid* grid = Ui().GraphGrid;
        // The size checks are fatal because the loops below read cells up to index n; they end
        // only this helper, and the calling test goes on.
        ASSERT_EQ(grid->ColCount(), n + 1);
        ASSERT_EQ(grid->RowCount(), n + 1);
        EXPECT_TRUE(grid->Cell(0, 0).isEmpty());
        for (int i = 1; i <= n; ++i) {
            const QString label = QStringLiteral("a%1").arg(i);
            EXPECT_EQ(grid->Cell(i, 0), label);
            EXPECT_EQ(grid->Cell(0, i), label);
        }
        // Mismatches are counted and reported once, since 200 vertices would otherwise allow
        // 40,000 separate failures.
        int mismatches = 0;
        for (int row = 1; row <= n; ++row) {
            for (int column = 1; column <= n; ++column) {
                if (grid->Cell(column, row) != QString::number(Graph[row][column]))
                    ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
};

// A new graph is symmetric, its diagonal and missing edges read -1 and every cost lies in 6..999 but not 26 or 992.
void ExpectNewGraphRules(int n)
{
    for (int row = 1; row <= n; ++row) {
        EXPECT_EQ(Graph[row][row], NoEdge);
        // Walking the upper triangle is enough, as each cost is first compared with its mirror; 4
        // vertices give 6 pairs.
        for (int column = row + 1; column <= n; ++column) {
            const std::int32_t cost = Graph[row][column];
            ASSERT_EQ(cost, Graph[column][row]) << row << "," << column;
            if (cost == NoEdge)
                continue;
            ASSERT_GE(cost, 6);
            ASSERT_LE(cost, 999);
            ASSERT_NE(cost, 26);
            ASSERT_NE(cost, 992);
        }
    }
}

TEST_F(GraphGrid, FourVerticesGiveAFiveByFiveGrid)
{
    Build(4);
    ExpectGridShowsGraph(4);
    ExpectNewGraphRules(4);
    // Fixes the literal text of a missing edge, which the comparison with Graph alone would not.
    EXPECT_EQ(Ui().GraphGrid->Cell(1, 1), QStringLiteral("-1"));
}

TEST_F(GraphGrid, TwoHundredVerticesFillTheWholeMatrix)
{
    Build(200);
    ExpectGridShowsGraph(200);
    ExpectNewGraphRules(200);
    EXPECT_EQ(Ui().GraphGrid->Cell(200, 0), QStringLiteral("a200"));
    EXPECT_EQ(Ui().GraphGrid->Cell(0, 200), QStringLiteral("a200"));
}

// The share of a strip's pixels drawn in the colour of ordinary cells.
double BaseColouredShare(const QImage& image, const QRect& strip, const QColor& base)
{
    int count = 0;
    // QRect's bottom and right are inclusive, hence <=. The strip must not be empty, because its
    // area is the divisor.
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x)
            count += image.pixelColor(x, y) == base ? 1 : 0;
    }
    return static_cast<double>(count) / (strip.width() * strip.height());
}

TEST_F(GraphGrid, HeaderRowAndColumnStayInPlaceWhenScrolled)
{
    Build(200);
    StringGrid* grid = Ui().GraphGrid;
    QCoreApplication::processEvents();
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    // Without real scrolling the picture checks below would prove nothing.
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    ASSERT_GT(grid->verticalScrollBar()->value(), 0);
    QTest::qWait(20);
    const QImage shown = grid->grab().toImage();
    const QColor base = grid->palette().color(QPalette::Base);
    // The first column and the first row keep their fixed-cell face instead of scrolling data cells in.
    EXPECT_LT(BaseColouredShare(shown, QRect(2, 24, 24, 280), base), 0.05);
    EXPECT_LT(BaseColouredShare(shown, QRect(34, 2, 400, 14), base), 0.05);
    // Guards the two checks above: if data cells were not drawn in the base colour, those would
    // pass for any picture.
    EXPECT_GT(BaseColouredShare(shown, QRect(60, 60, 300, 200), base), 0.3) << "data cells are drawn in it";
}

TEST_F(GraphGrid, ASmallerGraphAfterALargerOneRewritesEveryCellItKeeps)
{
    Build(9);
    // The grid shrinks from 10 to 5 rows and columns, and text left over from the first graph
    // would show up as mismatches.
    Build(4);
    ExpectGridShowsGraph(4);
    ExpectNewGraphRules(4);
}

TEST_F(GraphGrid, ALargerGraphAfterASmallerOneWritesEveryNewCell)
{
    Build(4);
    Build(9);
    ExpectGridShowsGraph(9);
    ExpectNewGraphRules(9);
    // An added cell that was never written would count as a second empty one among the 100.
    EXPECT_EQ(Cells().count(QString()), 1) << "only the corner is empty";
}

TEST_F(GraphGrid, SameGraphShowsThePreviousMatrixCellForCell)
{
    Build(7);
    const QStringList shown = Cells();
    const CostMatrix generated = Graph;
    TickSameGraph();
    Build(7);
    EXPECT_EQ(Cells(), shown);
    EXPECT_EQ(Graph, generated);

    // The stored matrix is shown as it is, whatever it holds.
    Graph[2][5] = 77;
    // The pair is now one-sided, so both a new graph and a mirrored copy would be noticed, as
    // would swapped indices.
    Graph[5][2] = NoEdge;
    Build(7);
    EXPECT_EQ(Ui().GraphGrid->Cell(5, 2), QStringLiteral("77"));
    EXPECT_EQ(Ui().GraphGrid->Cell(2, 5), QStringLiteral("-1"));
    ExpectGridShowsGraph(7);
}

TEST_F(GraphGrid, TwentyGraphsBuiltBackToBackAllDiffer)
{
    std::set<std::vector<std::int32_t>> graphs;
    for (int build = 0; build < 20; ++build) {
        Build(12);
        std::vector<std::int32_t> upper;
        for (int row = 1; row <= 12; ++row) {
            for (int column = row + 1; column <= 12; ++column)
                upper.push_back(Graph[row][column]);
        }
        // The set drops duplicates, so 20 entries mean that all 20 lists of 66 costs differ.
        graphs.insert(upper);
    }
    EXPECT_EQ(graphs.size(), 20u);
}

TEST_F(GraphGrid, TickingSameGraphLocksTheVertexCount)
{
    TickSameGraph();
    EXPECT_FALSE(Ui().NumberSpinEdit->isEnabled());
    Ui().SameGraphCheckBox->setChecked(false);
    EXPECT_TRUE(Ui().NumberSpinEdit->isEnabled());
}

TEST_F(GraphGrid, AStepOfTheVertexCountWithdrawsSameGraphForGood)
{
    Ui().SameGraphCheckBox->setEnabled(true);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(Ui().NumberSpinEdit->value(), 5);
    EXPECT_FALSE(Ui().SameGraphCheckBox->isChecked());
    EXPECT_FALSE(Ui().SameGraphCheckBox->isEnabled());
    // Going back to the original count of 4 must not make the box available again.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Ui().NumberSpinEdit->value(), 4);
    EXPECT_FALSE(Ui().SameGraphCheckBox->isEnabled());
    EXPECT_TRUE(Ui().NumberSpinEdit->isEnabled());
}

TEST_F(GraphGrid, AChangeOfTheVertexCountUnticksSameGraph)
{
    Ui().SameGraphCheckBox->setEnabled(true);
    Ui().SameGraphCheckBox->setChecked(true);
    // A ticked box has locked the spin edit, so the change arrives as its change event.
    form->NumberSpinEditChange();
    EXPECT_FALSE(Ui().SameGraphCheckBox->isChecked());
    EXPECT_FALSE(Ui().SameGraphCheckBox->isEnabled());
    // Unticking the box also has to release the spin edit that ticking had locked.
    EXPECT_TRUE(Ui().NumberSpinEdit->isEnabled());
}

} // namespace
} // namespace quorvel
