/*
 * Checks StringGrid, a table whose row 0 and column 0 are shown as headers while the other cells
 * live in the model. The grid's own calls take column before row and count the fixed lines,
 * whereas the model takes row before column and starts after them. The tests therefore compare
 * both views of one cell with each index shifted by one. Fill writes a text into each cell that
 * tells its position, so that clearing, resizing and scrolling can be followed by the text alone.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "platform/string_grid.h"

namespace {

using quorvel::StringGrid;

QString Label(int vertex)
{
    return QStringLiteral("a") + QString::number(vertex);
}

// Writes a graph the way the window does: labels in row 0 and column 0, numbers elsewhere.
void Fill(StringGrid& grid, int vertices)
{
    // The counts include the fixed line, so 4 vertices need 5 columns and 5 rows.
    grid.SetColCount(vertices + 1);
    grid.SetRowCount(vertices + 1);
    for (int i = 1; i <= vertices; ++i) {
        grid.SetCell(0, i, Label(i));
        grid.SetCell(i, 0, Label(i));
    }
    // The number tells the cell's place: column 4 in row 3 holds 3004.
    for (int row = 1; row <= vertices; ++row)
        for (int column = 1; column <= vertices; ++column)
            grid.SetCell(column, row, QString::number(row * 1000 + column));
}

QString HeaderText(const QHeaderView* header, int section)
{
    // The header supplies its own orientation, so one helper serves both. Sections start at 0, one
    // below the grid's index.
    return header->model()->headerData(section, header->orientation()).toString();
}

TEST(StringGrid, CellsAreAddressedColumnThenRowWithTheFixedOnesInTheHeaders)
{
    StringGrid grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    grid.SetCell(2, 3, QStringLiteral("x"));
    grid.SetCell(3, 0, QStringLiteral("a3"));
    grid.SetCell(0, 4, QStringLiteral("a4"));
    EXPECT_EQ(grid.Cell(2, 3), QStringLiteral("x"));
    // Column 2, row 3 of the grid is row 2, column 1 of the model.
    EXPECT_EQ(grid.model()->index(2, 1).data().toString(), QStringLiteral("x"));
    EXPECT_EQ(HeaderText(grid.horizontalHeader(), 2), QStringLiteral("a3"));
    EXPECT_EQ(HeaderText(grid.verticalHeader(), 3), QStringLiteral("a4"));
    EXPECT_TRUE(grid.Cell(0, 0).isEmpty());
    EXPECT_EQ(grid.model()->columnCount(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 4);

    // With five columns the last index is 4, so 5 and -1 lie just outside on either side; such
    // writes are dropped and such reads give an empty text.
    grid.SetCell(5, 1, QStringLiteral("outside"));
    grid.SetCell(-1, 1, QStringLiteral("outside"));
    EXPECT_TRUE(grid.Cell(5, 1).isEmpty());
    EXPECT_TRUE(grid.Cell(1, -1).isEmpty());
}

TEST(StringGrid, ClearRowAndClearColBlankWholeLinesOnly)
{
    StringGrid grid;
    Fill(grid, 4);
    grid.ClearRow(2);
    grid.ClearCol(3);
    for (int column = 0; column < 5; ++column)
        EXPECT_TRUE(grid.Cell(column, 2).isEmpty()) << column;
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(grid.Cell(3, row).isEmpty()) << row;
    // Neighbouring labels and numbers must survive, which shows that just the two lines were
    // blanked.
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("a1"));
    EXPECT_EQ(grid.Cell(4, 0), QStringLiteral("a4"));
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("1001"));
    EXPECT_EQ(grid.Cell(4, 3), QStringLiteral("3004"));
    // A cleared line loses its label too: row 2 is vertical section 1, and column 3 is horizontal
    // section 2.
    EXPECT_TRUE(HeaderText(grid.verticalHeader(), 1).isEmpty());
    EXPECT_TRUE(HeaderText(grid.horizontalHeader(), 2).isEmpty());

    // The corner belongs to column 0 but to neither header's sections, so it is checked apart from
    // the labels.
    grid.SetCell(0, 0, QStringLiteral("corner"));
    grid.ClearCol(0);
    EXPECT_TRUE(grid.Cell(0, 0).isEmpty());
    EXPECT_TRUE(grid.Cell(0, 4).isEmpty());
    grid.ClearRow(7); // outside: nothing happens
}

TEST(StringGrid, ResizingKeepsTheCellsThatRemainAndForgetsTheOthers)
{
    StringGrid grid;
    Fill(grid, 200);
    EXPECT_EQ(grid.ColCount(), 201);
    EXPECT_EQ(grid.Cell(200, 0), QStringLiteral("a200"));
    EXPECT_EQ(grid.Cell(0, 200), QStringLiteral("a200"));
    // Five columns and four rows leave column 4, row 3 as the last cell.
    grid.SetColCount(5);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.model()->columnCount(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.Cell(4, 3), QStringLiteral("3004"));
    // Growing again must bring empty cells and not the earlier texts. The checks cover a lost
    // column at (5, 3) and a lost row at (4, 4), while (4, 3) was kept throughout.
    grid.SetColCount(201);
    grid.SetRowCount(201);
    EXPECT_TRUE(grid.Cell(200, 0).isEmpty());
    EXPECT_TRUE(grid.Cell(5, 3).isEmpty());
    EXPECT_TRUE(grid.Cell(4, 4).isEmpty());
    EXPECT_EQ(grid.Cell(4, 3), QStringLiteral("3004"));
    // The fixed column cannot be removed: a count of 0 becomes 1, which leaves the model without
    // columns.
    grid.SetColCount(0);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.model()->columnCount(), 0);
}

TEST(StringGrid, EveryColumnIsThirtyWideAndEveryRowTwentyHigh)
{
    StringGrid grid;
    Fill(grid, 10);
    grid.resize(472, 337);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.verticalHeader()->width(), 30);
    EXPECT_EQ(grid.horizontalHeader()->height(), 20);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(grid.columnWidth(i), 30);
        EXPECT_EQ(grid.rowHeight(i), 20);
    }
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_TRUE(grid.showGrid());
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);

    // With columns of 30 and rows of 20 pixels this point falls in the second column and second
    // row, so both attempts to edit act on a real cell view. No line editor may appear.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(45, 30));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);
}

TEST(StringGrid, FixedRowAndColumnStayInPlaceWhileTheCellsScroll)
{
    StringGrid grid;
    Fill(grid, 200);
    grid.resize(472, 337);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Both places are noted before any scrolling, for comparison afterwards.
    const QRect horizontalPlace = grid.horizontalHeader()->geometry();
    const QRect verticalPlace = grid.verticalHeader()->geometry();

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // Proves that the cells really scrolled; otherwise an unmoved header would mean nothing.
    ASSERT_GT(grid.rowAt(0), 100);
    EXPECT_TRUE(grid.horizontalHeader()->isVisible());
    EXPECT_EQ(grid.horizontalHeader()->geometry(), horizontalPlace);
    EXPECT_EQ(HeaderText(grid.horizontalHeader(), grid.horizontalHeader()->logicalIndexAt(5)), QStringLiteral("a1"));

    // Back to the top first, so that the row header shows a1 again in the check below.
    grid.verticalScrollBar()->setValue(0);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(grid.columnAt(0), 100);
    EXPECT_TRUE(grid.verticalHeader()->isVisible());
    EXPECT_EQ(grid.verticalHeader()->geometry(), verticalPlace);
    EXPECT_EQ(HeaderText(grid.verticalHeader(), grid.verticalHeader()->logicalIndexAt(5)), QStringLiteral("a1"));
    // Five pixels from the right edge lies the last column once scrolled fully. Its model index is
    // 199, which is column 200 of the grid.
    EXPECT_EQ(grid.Cell(200, 0), HeaderText(grid.horizontalHeader(), grid.columnAt(grid.viewport()->width() - 5)));
}

TEST(StringGrid, HeadersPaintOnlyTheirCellsAndLeaveTheGridBackgroundBeyond)
{
    StringGrid grid;
    grid.resize(472, 337);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QColor base = grid.palette().color(QPalette::Base);
    const QImage row = grid.horizontalHeader()->grab().toImage();
    const QImage column = grid.verticalHeader()->grab().toImage();
    // Four sections of 30 and of 20 pixels: inside them the fixed-cell face, past them the grid's background.
    EXPECT_NE(row.pixelColor(45, 10), base);
    EXPECT_NE(column.pixelColor(15, 30), base);
    // The sections end at x 120 and, in the column, at y 80, so the first probes at 125 and 85 sit
    // just beyond them and the last ones near the far end.
    for (int x : { 125, 200, row.width() - 2 })
        EXPECT_EQ(row.pixelColor(x, 10), base) << "header row at x " << x;
    for (int y : { 85, 150, column.height() - 2 })
        EXPECT_EQ(column.pixelColor(15, y), base) << "header column at y " << y;
}

} // namespace
