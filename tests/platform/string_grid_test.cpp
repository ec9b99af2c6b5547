/*
 * Tests the string grid through its own calls, its model and the pixels it shows. Much rests on a
 * shift of one: the grid counts its fixed row and column as 0 while the model leaves them out, so
 * grid cell (column, row) is model index (row - 1, column - 1) and fixed cells are header data.
 * Fill writes known texts, HeaderText and CurrentCell read state back, and PaintCount with signal
 * spies shows when the view hears of a write. The last test paints the fixed cells a second time
 * through stock headers and OldCorner, then compares both pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include <QAbstractButton>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionHeader>
#include <QTest>
#include <QVBoxLayout>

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
    // One more than the vertices each way, since the fixed row and column take index 0. Sizes come
    // before texts because a write outside the grid is dropped.
    grid.SetColCount(vertices + 1);
    grid.SetRowCount(vertices + 1);
    for (int i = 1; i <= vertices; ++i) {
        grid.SetCell(0, i, Label(i));
        grid.SetCell(i, 0, Label(i));
    }
    // The number tells the cell's place: column 4 of row 3 holds 3004, so swapped coordinates
    // would show as 4003. Below 1000 vertices no two cells share a number.
    for (int row = 1; row <= vertices; ++row)
        for (int column = 1; column <= vertices; ++column)
            grid.SetCell(column, row, QString::number(row * 1000 + column));
}

QString HeaderText(const QHeaderView* header, int section)
{
    // Sections count from 0 without the fixed cell, so grid column 3 is horizontal section 2 and
    // grid row 4 is vertical section 3.
    return header->model()->headerData(section, header->orientation()).toString();
}

TEST(StringGrid, CellsAreAddressedColumnThenRowWithTheFixedOnesInTheHeaders)
{
    // Nothing sizes this grid, so 5 by 5 is its starting size, which leaves the model 4 by 4.
    StringGrid grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    grid.SetCell(2, 3, QStringLiteral("x"));
    grid.SetCell(3, 0, QStringLiteral("a3"));
    grid.SetCell(0, 4, QStringLiteral("a4"));
    EXPECT_EQ(grid.Cell(2, 3), QStringLiteral("x"));
    // The model takes the row first: grid cell (2, 3) is model row 3 - 1 = 2 and column 2 - 1 = 1.
    EXPECT_EQ(grid.model()->index(2, 1).data().toString(), QStringLiteral("x"));
    EXPECT_EQ(HeaderText(grid.horizontalHeader(), 2), QStringLiteral("a3"));
    EXPECT_EQ(HeaderText(grid.verticalHeader(), 3), QStringLiteral("a4"));
    EXPECT_TRUE(grid.Cell(0, 0).isEmpty());
    EXPECT_EQ(grid.model()->columnCount(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 4);

    // With five columns the last index is 4, so 5 is the first past the end. Writes there and at
    // -1 are ignored, and reads outside give an empty text.
    grid.SetCell(5, 1, QStringLiteral("outside"));
    grid.SetCell(-1, 1, QStringLiteral("outside"));
    EXPECT_TRUE(grid.Cell(5, 1).isEmpty());
    EXPECT_TRUE(grid.Cell(1, -1).isEmpty());
}

// The current cell as (column, row) of the grid, or (-1, -1) when there is none.
std::pair<int, int> CurrentCell(const StringGrid& grid)
{
    const QModelIndex current = grid.currentIndex();
    // An invalid index has row and column -1; adding 1 would give (0, 0), which names the fixed
    // corner.
    if (!current.isValid())
        return { -1, -1 };
    return { current.column() + 1, current.row() + 1 };
}

TEST(StringGrid, TheFirstCellThatIsNotFixedIsCurrentAndSelectedAtStartAndAfterEverySize)
{
    StringGrid grid;
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(CurrentCell(grid), std::make_pair(1, 1));
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.currentIndex()));
    // Drawn as selected: the empty cell is filled with the highlight, whether or not the grid has the focus.
    const QRect cell = grid.visualRect(grid.currentIndex());
    // The cell holds no text and its centre lies away from the grid lines, so this one pixel is
    // the fill alone.
    const QRgb shown = grid.viewport()->grab(cell).toImage().pixel(cell.width() / 2, cell.height() / 2);
    // Whether the window is active decides the palette group that is drawn, so a match with either
    // group will do.
    const auto nearHighlight = [shown, &grid](QPalette::ColorGroup group) {
        const QColor highlight = grid.palette().color(group, QPalette::Highlight);
        // The style may shade its selection by a step or two.
        return std::abs(qRed(shown) - highlight.red()) <= 3 && std::abs(qGreen(shown) - highlight.green()) <= 3
            && std::abs(qBlue(shown) - highlight.blue()) <= 3;
    };
    EXPECT_TRUE(nearHighlight(QPalette::Active) || nearHighlight(QPalette::Inactive)) << std::hex << shown;

    // Moving changes it, and the selection goes with it.
    grid.setFocus();
    // From (1, 1) Right leads to (2, 1) and Down to (2, 2). Focus is given first, as the keys are
    // meant for the focused grid.
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(CurrentCell(grid), std::make_pair(2, 2));
    EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList { grid.currentIndex() });

    struct Case {
        int columns;
        int rows;
        std::pair<int, int> current;
    };
    // The sizes are applied in turn to the same grid, so it grows from 5 by 5, shrinks, changes
    // shape and at last keeps only its fixed column. That last one leaves no cell to be current,
    // hence (-1, -1).
    const Case cases[] = { { 201, 201, { 1, 1 } }, { 3, 3, { 1, 1 } }, { 5, 2, { 1, 1 } }, { 1, 5, { -1, -1 } } };
    for (const Case& size : cases) {
        // Puts the current cell in the far corner first, (4, 4) in the first round, so that
        // finding (1, 1) afterwards proves the resize moved it.
        grid.setCurrentIndex(grid.model()->index(grid.model()->rowCount() - 1, grid.model()->columnCount() - 1));
        grid.SetColCount(size.columns);
        grid.SetRowCount(size.rows);
        EXPECT_EQ(CurrentCell(grid), size.current) << size.columns << " x " << size.rows;
        if (size.current.first > 0) {
            EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList { grid.currentIndex() });
        }
    }
}

TEST(StringGrid, ClearRowAndClearColBlankWholeLinesOnly)
{
    StringGrid grid;
    Fill(grid, 4);
    // The two lines cross at (3, 2). Their labels in column 0 and row 0 must go as well, so the
    // loops below start at 0.
    grid.ClearRow(2);
    grid.ClearCol(3);
    for (int column = 0; column < 5; ++column)
        EXPECT_TRUE(grid.Cell(column, 2).isEmpty()) << column;
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(grid.Cell(3, row).isEmpty()) << row;
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("a1"));
    EXPECT_EQ(grid.Cell(4, 0), QStringLiteral("a4"));
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("1001"));
    EXPECT_EQ(grid.Cell(4, 3), QStringLiteral("3004"));
    // Vertical section 1 is grid row 2 and horizontal section 2 is grid column 3, the two cleared
    // lines.
    EXPECT_TRUE(HeaderText(grid.verticalHeader(), 1).isEmpty());
    EXPECT_TRUE(HeaderText(grid.horizontalHeader(), 2).isEmpty());

    // The corner belongs to column 0 too, so clearing that column blanks it along with the labels
    // that Fill left there, such as a4 in row 4.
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
    // Leaves columns 0 to 4 and rows 0 to 3, so (4, 3) is the outermost cell that survives.
    grid.SetColCount(5);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.model()->columnCount(), 4);
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.Cell(4, 3), QStringLiteral("3004"));
    grid.SetColCount(201);
    grid.SetRowCount(201);
    // After growing back, the grid must not bring old texts with it. The three probes are a label
    // cut off with its column, a cell one column too far and a cell one row too far.
    EXPECT_TRUE(grid.Cell(200, 0).isEmpty());
    EXPECT_TRUE(grid.Cell(5, 3).isEmpty());
    EXPECT_TRUE(grid.Cell(4, 4).isEmpty());
    EXPECT_EQ(grid.Cell(4, 3), QStringLiteral("3004"));
    // The fixed column cannot be removed: a request for 0 gives 1, and the model then has no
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
    // The headers get their final geometry when the grid is laid out on screen, so their sizes are
    // read only after this wait.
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

    // Viewport positions leave out the headers: x 45 falls in the second 30-pixel column and y 30
    // in the second 20-pixel row, a cell that exists and holds a number.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(45, 30));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    // An item view makes its editors children of the viewport, so finding no line edit there shows
    // that neither the double click nor F2 opened one.
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);
}

TEST(StringGrid, FixedRowAndColumnStayInPlaceWhileTheCellsScroll)
{
    StringGrid grid;
    Fill(grid, 200);
    grid.resize(472, 337);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QRect horizontalPlace = grid.horizontalHeader()->geometry();
    const QRect verticalPlace = grid.verticalHeader()->geometry();

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // Guards the checks below: they would pass without proving anything if the grid had not
    // scrolled. The 200 rows need 4000 pixels, far more than the window has.
    ASSERT_GT(grid.rowAt(0), 100);
    EXPECT_TRUE(grid.horizontalHeader()->isVisible());
    EXPECT_EQ(grid.horizontalHeader()->geometry(), horizontalPlace);
    // Only the rows have moved, so the section under x 5 is still the first column.
    EXPECT_EQ(HeaderText(grid.horizontalHeader(), grid.horizontalHeader()->logicalIndexAt(5)), QStringLiteral("a1"));

    // Back to the top first, so that the row header starts with a1 again while the columns are
    // scrolled.
    grid.verticalScrollBar()->setValue(0);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(grid.columnAt(0), 100);
    EXPECT_TRUE(grid.verticalHeader()->isVisible());
    EXPECT_EQ(grid.verticalHeader()->geometry(), verticalPlace);
    EXPECT_EQ(HeaderText(grid.verticalHeader(), grid.verticalHeader()->logicalIndexAt(5)), QStringLiteral("a1"));
    // Scrolled fully right, the column five pixels from the right edge is the last one, and its
    // header must have moved along with the cells.
    EXPECT_EQ(grid.Cell(200, 0), HeaderText(grid.horizontalHeader(), grid.columnAt(grid.viewport()->width() - 5)));
}

TEST(StringGrid, HeadersPaintOnlyTheirCellsAndLeaveTheGridBackgroundBeyond)
{
    StringGrid grid;
    grid.resize(472, 337);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QColor base = grid.palette().color(QPalette::Base);
    // The grid is left unfilled, so no label text can touch the sampled pixels.
    const QImage row = grid.horizontalHeader()->grab().toImage();
    const QImage column = grid.verticalHeader()->grab().toImage();
    // Four sections of 30 and of 20 pixels: inside them the fixed-cell face, past them the grid's background.
    EXPECT_NE(row.pixelColor(45, 10), base);
    EXPECT_NE(column.pixelColor(15, 30), base);
    // The sections end at 4 x 30 = 120 across and 4 x 20 = 80 down. The first sample lies 5 pixels
    // past that, the last just inside the far edge.
    for (int x : { 125, 200, row.width() - 2 })
        EXPECT_EQ(row.pixelColor(x, 10), base) << "header row at x " << x;
    for (int y : { 85, 150, column.height() - 2 })
        EXPECT_EQ(column.pixelColor(15, y), base) << "header column at y " << y;
}

// Counts the paint events that reach a widget, and those that came before a given moment.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A filter sees the event before the widget handles it, so a count of 0 means no paint has
        // even begun.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Lets the event go on, so counting does not stop the widget from painting.
        return false;
    }
};

TEST(StringGrid, WritesAreToldToTheViewOnceJustBeforeTheWindowNextPaints)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new StringGrid;
    auto* label = new QLabel(QStringLiteral("beside the grid"));
    layout->addWidget(grid);
    layout->addWidget(label);
    window.resize(472, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // Made after the pending events have run, so the paints of the first showing are not counted.
    const PaintCount cellPaints(grid->viewport());
    QSignalSpy cells(grid->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy labels(grid->model(), &QAbstractItemModel::headerDataChanged);
    int paintsWhenTold = -1;
    // The slot runs inside the signal and so notes how many paints had arrived at the moment the
    // view was told. The starting -1 would mean it was never told.
    QObject::connect(
        grid->model(), &QAbstractItemModel::dataChanged, grid, [&] { paintsWhenTold = cellPaints.paints; });

    Fill(*grid, 200);
    EXPECT_EQ(cells.count(), 0) << "a write only stores its text";
    EXPECT_EQ(labels.count(), 0);
    EXPECT_EQ(grid->Cell(200, 200), QStringLiteral("200200")) << "what was written reads back at once";

    // Another widget of the window repainted at once paints the window, and the grid with it: told just before.
    label->repaint();
    // The event loop has not run since the writes, so this one signal came out of the repaint
    // itself.
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(paintsWhenTold, 0);
    EXPECT_GE(cellPaints.paints, 1);
    // Arguments 0 and 1 are the top left and bottom right of the changed block. One block covers
    // all 40,000 numbers: model index 199 is grid index 200.
    const auto changed = cells.first();
    EXPECT_EQ(changed.at(0).toModelIndex(), grid->model()->index(0, 0));
    EXPECT_EQ(changed.at(1).toModelIndex(), grid->model()->index(199, 199));
    EXPECT_EQ(labels.count(), 2) << "one for each header";
    QCoreApplication::processEvents();
    EXPECT_EQ(cells.count(), 1) << "told once";

    // The same labels written again are repainted, though the headers have nothing new to hear.
    const PaintCount labelPaints(grid->horizontalHeader()->viewport());
    // Row 0 is blanked and then gets the same labels back, so by the time the view is told nothing
    // differs. The signal count must stay at 2, yet the header must still paint.
    grid->ClearRow(0);
    for (int i = 1; i <= 200; ++i)
        grid->SetCell(i, 0, Label(i));
    EXPECT_TRUE(QTest::qWaitFor([&] { return labelPaints.paints > 0; }));
    EXPECT_EQ(labels.count(), 2);
}

TEST(StringGrid, AGridThatIsNotPaintedIsToldWhenTheEventLoopNextRuns)
{
    // The grid is never shown, so no paint can trigger the telling and it has to come from the
    // event loop.
    StringGrid grid;
    QSignalSpy cells(grid.model(), &QAbstractItemModel::dataChanged);
    grid.SetCell(2, 3, QStringLiteral("x"));
    grid.SetCell(4, 1, QStringLiteral("y"));
    EXPECT_EQ(cells.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(cells.count(), 1);
    // The block spans both writes: columns 2 to 4 and rows 1 to 3 of the grid. Its corners, (2, 1)
    // and (4, 3), were not written themselves.
    EXPECT_EQ(cells.first().at(0).toModelIndex(), grid.model()->index(0, 1));
    EXPECT_EQ(cells.first().at(1).toModelIndex(), grid.model()->index(2, 3));

    // Cells cut off before the view is told are left out of what it hears.
    grid.SetCell(4, 4, QStringLiteral("z"));
    grid.SetCell(1, 1, QStringLiteral("w"));
    grid.SetColCount(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(cells.count(), 2);
    // The pending block ran from (1, 1) to (4, 4). Three columns cut it to column 2 but keep row
    // 4, hence model index (3, 1): the block is clipped, not worked out again from the remaining
    // writes.
    EXPECT_EQ(cells.last().at(1).toModelIndex(), grid.model()->index(3, 1));
}

// The fixed cells as they were drawn before the grid painted them itself: stock headers and corner button
// styled by these sheets, and the corner's text drawn by the style. Styled so, the headers kept the font they
// had when first shown, not the grid's; the grid's font is given to them here, as the grid now draws them in it.
const QString OldFixedCellStyle
    = QStringLiteral("%1::section { background-color: palette(button); color: palette(button-text); "
                     "border: none; border-right: 1px solid palette(dark); "
                     "border-bottom: 1px solid palette(dark); padding-left: 2px; }");
// Built from the constant above, so it must stay below it: within one source file such constants
// are initialised in the order they stand.
const QString OldHeaderStyle = QStringLiteral("QHeaderView { background-color: palette(base); border: none; }")
    + OldFixedCellStyle.arg(QStringLiteral("QHeaderView"));

// Paints a grid's corner button in the grid's place, as a header section with the text of cell (0,
// 0). It owns neither grid nor button, so it must not outlive the grid.
class OldCorner : public QObject {
public:
    explicit OldCorner(StringGrid& grid)
        : grid_(grid)
        , corner_(grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
    {
        corner_->setStyleSheet(OldFixedCellStyle.arg(QStringLiteral("QTableCornerButton")));
        corner_->setFont(grid.font());
        corner_->installEventFilter(this); // installed last, so it paints instead of the grid's own
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // Filled anew at each paint, so a corner text written after construction is shown.
        QStyleOptionHeader option;
        option.initFrom(corner_);
        option.state |= QStyle::State_Enabled;
        option.rect = corner_->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = grid_.Cell(0, 0);
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        QPainter painter(corner_);
        // Style and widget are both the button's, which is what brings the sheet set in the
        // constructor into the drawing.
        corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
        // Ends the event here; otherwise the filters installed earlier, or the button itself,
        // would paint over this.
        return true;
    }

private:
    StringGrid& grid_;
    QAbstractButton* corner_;
};

// Swaps both headers of a grid for stock ones set up to the same measures: columns 30 wide, rows
// 20 high, and the fixed cells likewise.
void DrawFixedCellsTheOldWay(StringGrid& grid, const QFont& font)
{
    for (const Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
        // The grid becomes the parent of the header it is given and deletes it in the end, so
        // nothing is freed here.
        auto* header = new QHeaderView(orientation);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultSectionSize(orientation == Qt::Horizontal ? 30 : 20);
        header->setMinimumSectionSize(1);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setTextElideMode(Qt::ElideNone);
        header->setStyleSheet(OldHeaderStyle);
        header->setFont(font);
        if (orientation == Qt::Horizontal) {
            grid.setHorizontalHeader(header);
            header->setFixedHeight(20);
        } else {
            grid.setVerticalHeader(header);
            header->setFixedWidth(30);
        }
    }
}

// The number of pixels in which two pictures of the same size differ.
int DifferingPixels(const QImage& one, const QImage& other)
{
    // Pixels cannot be paired when the sizes differ, so the whole first picture counts as
    // different.
    if (one.size() != other.size())
        return one.width() * one.height();
    // One common format without transparency, so that only colours are compared and not how a grab
    // happened to store them.
    const QImage a = one.convertToFormat(QImage::Format_RGB32), b = other.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

TEST(StringGrid, FixedCellsLookExactlyAsTheStyleDrewThem)
{
    struct Case {
        const char* name;
        int vertices;
        QString corner;
        QString longLabel;
        bool scrolled;
    };
    const Case cases[] = {
        { "four vertices, the rest of the headers empty", 4, QString(), QString(), false },
        { "a text in the corner and a label too long for its cell", 4, QStringLiteral("c"),
            QStringLiteral("a long label"), false },
        { "two hundred vertices", 200, QString(), QString(), false },
        { "scrolled part way", 200, QString(), QString(), true },
    };
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    for (const Case& test : cases) {
        // New grids for each case, so no text, size or scroll position carries over.
        StringGrid ours, old;
        ours.setFont(font);
        old.setFont(font);
        // The font is set before this and before OldCorner, which copies it from the grid.
        // OldCorner is declared after the grids, so it is destroyed while they still exist.
        DrawFixedCellsTheOldWay(old, font);
        const OldCorner oldCorner(old);
        for (StringGrid* grid : { &ours, &old }) {
            Fill(*grid, test.vertices);
            grid->SetCell(0, 0, test.corner);
            if (!test.longLabel.isEmpty()) {
                grid->SetCell(2, 0, test.longLabel);
                grid->SetCell(0, 2, test.longLabel);
            }
            grid->resize(472, 337);
            grid->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(grid));
            QCoreApplication::processEvents();
            if (test.scrolled) {
                // Only the large graphs use this: four columns and rows fit in the window and
                // leave nothing to scroll.
                grid->horizontalScrollBar()->setValue(57);
                grid->verticalScrollBar()->setValue(101);
                QCoreApplication::processEvents();
            }
        }
        const QImage shown = ours.grab().toImage(), drawnTheOldWay = old.grab().toImage();
        EXPECT_EQ(DifferingPixels(shown, drawnTheOldWay), 0) << test.name;
        // Leaves both pictures in the working directory for comparison by eye, and stops so that a
        // later case cannot overwrite them.
        if (HasFailure()) {
            shown.save(QStringLiteral("string_grid_ours.png"));
            drawnTheOldWay.save(QStringLiteral("string_grid_old.png"));
            return;
        }
    }
}

} // namespace
