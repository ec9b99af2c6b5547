/*
 * Backs a table view with one flat array of texts whose first row and first column act as fixed
 * cells. The model hands those two strips to the view as header data and the rest as ordinary
 * cells, so model indexes are one less than grid coordinates. The widget checks bounds, stores the
 * text in the model and then has the model signal the changed range. Cell (0, 0) lies in neither
 * header, so an event filter paints it on the corner button, and changing it needs a separate
 * update.
 */
#include "platform/string_grid.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace quorvel {

// The grid's texts. The view shows rows and columns from 1 on as its cells, row 0 in its horizontal header
// and column 0 in its vertical header, so the fixed cells stay in place however the cells scroll.
class StringGridModel : public QAbstractTableModel {
public:
    explicit StringGridModel(QObject* parent)
        : QAbstractTableModel(parent)
    {
    }

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // Offset does no bounds check, so callers test with this, or loop within the counts, before
    // using Cell or Store.
    bool Contains(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }

    // The reference points into cells_ and is good only until Reshape replaces the array.
    const QString& Cell(int column, int row) const { return cells_[Offset(column, row)]; }

    // Stores a text; false when the cell held it already, so nothing needs repainting.
    bool Store(int column, int row, const QString& text)
    {
        QString& cell = cells_[Offset(column, row)];
        if (cell == text)
            return false;
        cell = text;
        return true;
    }

    void Resize(int columns, int rows)
    {
        // Copied first, because Reshape overwrites the members while the old counts are still
        // needed to pick the matching end call.
        const int oldColumns = columns_, oldRows = rows_;
        // The ranges are model columns, one less than grid columns: going from 5 to 3 removes
        // model columns 2 to 3, and going back from 3 to 5 inserts 2 to 3.
        if (columns < oldColumns)
            beginRemoveColumns({}, columns - 1, oldColumns - 2);
        else if (columns > oldColumns)
            beginInsertColumns({}, oldColumns - 1, columns - 2);
        if (columns != oldColumns) {
            Reshape(columns, rows_);
            columns < oldColumns ? endRemoveColumns() : endInsertColumns();
        }
        // Rows follow only once the column change is complete, so each begin and end pair covers
        // one dimension and the view sees matching counts in between.
        if (rows < oldRows)
            beginRemoveRows({}, rows - 1, oldRows - 2);
        else if (rows > oldRows)
            beginInsertRows({}, oldRows - 1, rows - 2);
        if (rows != oldRows) {
            Reshape(columns_, rows);
            rows < oldRows ? endRemoveRows() : endInsertRows();
        }
    }

    // Tells the view that the cells from (firstColumn, firstRow) to (lastColumn, lastRow) have new texts.
    void Changed(int firstColumn, int firstRow, int lastColumn, int lastRow)
    {
        // Row 0 is the horizontal header. Column 0 is clipped off because the corner is no
        // section, so a change of (0, 0) alone emits nothing here.
        if (firstRow == 0 && lastColumn >= 1)
            emit headerDataChanged(Qt::Horizontal, std::max(firstColumn, 1) - 1, lastColumn - 1);
        if (firstColumn == 0 && lastRow >= 1)
            emit headerDataChanged(Qt::Vertical, std::max(firstRow, 1) - 1, lastRow - 1);
        // Clips the range to the scrolling cells. For a change within row 0 or column 0 the range
        // becomes empty, and dataChanged is not sent.
        firstColumn = std::max(firstColumn, 1);
        firstRow = std::max(firstRow, 1);
        if (firstColumn <= lastColumn && firstRow <= lastRow)
            emit dataChanged(
                index(firstRow - 1, firstColumn - 1), index(lastRow - 1, lastColumn - 1), { Qt::DisplayRole });
    }

    // The view's count leaves out the fixed row. A valid parent is a cell, and cells of a table
    // have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_ - 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_ - 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return Cell(index.column() + 1, index.row() + 1);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }

    // Section 0 is grid column 1 or grid row 1. Other roles return nothing, which leaves alignment
    // and colours to the header's own settings.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? Cell(section + 1, 0) : Cell(0, section + 1);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    // The cast comes first so that the product is computed as std::size_t and not as int.
    std::size_t Offset(int column, int row) const { return std::size_t(row) * columns_ + column; }

    // Copies the overlapping part into a new array. Offset still uses the old width while the
    // target uses the new one, so the members may change only after the loop: widening from 2 to 3
    // columns moves cell (1, 1) from offset 3 to 4.
    void Reshape(int columns, int rows)
    {
        std::vector<QString> cells(std::size_t(columns) * rows);
        for (int row = 0; row < std::min(rows, rows_); ++row)
            for (int column = 0; column < std::min(columns, columns_); ++column)
                cells[std::size_t(row) * columns + column] = std::move(cells_[Offset(column, row)]);
        cells_ = std::move(cells);
        columns_ = columns;
        rows_ = rows;
    }

    // The smallest grid is the corner alone, matching the one element in cells_. The counts must
    // stay at 1 or more, or rowCount and columnCount would turn negative.
    int columns_ = 1;
    int rows_ = 1;
    std::vector<QString> cells_ = std::vector<QString>(1);
};

namespace {

// The placeholder takes the widget class, so the headers and the corner button share one look.
const QString FixedCellStyle
    = QStringLiteral("%1::section { background-color: palette(button); color: palette(button-text); "
                     "border: none; border-right: 1px solid palette(dark); "
                     "border-bottom: 1px solid palette(dark); padding-left: 2px; }");

// Beyond its last section a header shows the grid's own background, as the cells' area does.
const QString HeaderStyle = QStringLiteral("QHeaderView { background-color: palette(base); border: none; }")
    + FixedCellStyle.arg(QStringLiteral("QHeaderView"));

// Makes a header behave as plain cells: sections cannot be dragged to another size, do not react
// to clicks or selection, and cut long texts off without an ellipsis.
void SetUpHeader(QHeaderView* header, int size)
{
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(size);
    header->setMinimumSectionSize(1);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setTextElideMode(Qt::ElideNone);
    header->setStyleSheet(HeaderStyle);
}

} // namespace

StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent)
    , model_(new StringGridModel(this))
{
    // The model is attached before it grows, so the view learns of the 5 by 5 size through the
    // insert signals.
    setModel(model_);
    model_->Resize(5, 5);
    SetUpHeader(horizontalHeader(), DefaultColWidth);
    SetUpHeader(verticalHeader(), DefaultRowHeight);
    // The height of the horizontal header is the height of row 0, and the width of the vertical
    // header is the width of column 0.
    horizontalHeader()->setFixedHeight(DefaultRowHeight);
    verticalHeader()->setFixedWidth(DefaultColWidth);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The corner is cell (0, 0); the view's own corner button cannot show a text, so we paint it.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Every later use of corner_ allows for null; without the button the grid works but shows no
    // text for (0, 0).
    if (corner_) {
        corner_->setStyleSheet(FixedCellStyle.arg(QStringLiteral("QTableCornerButton")));
        corner_->installEventFilter(this);
    }
}

int StringGrid::ColCount() const
{
    return model_->Columns();
}

int StringGrid::RowCount() const
{
    return model_->Rows();
}

// The limit of 1 keeps the corner cell in existence and the model's removal ranges valid.
void StringGrid::SetColCount(int count)
{
    model_->Resize(std::max(count, 1), model_->Rows());
}

void StringGrid::SetRowCount(int count)
{
    model_->Resize(model_->Columns(), std::max(count, 1));
}

QString StringGrid::Cell(int column, int row) const
{
    return model_->Contains(column, row) ? model_->Cell(column, row) : QString();
}

void StringGrid::SetCell(int column, int row, const QString& text)
{
    // The order matters: Store indexes the array unchecked, so it may run only once Contains has
    // passed.
    if (!model_->Contains(column, row) || !model_->Store(column, row, text))
        return;
    model_->Changed(column, row, column, row);
    if (column == 0 && row == 0 && corner_)
        corner_->update();
}

void StringGrid::ClearRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    // The cells are blanked silently and announced once as a range afterwards, instead of one
    // signal per cell.
    for (int column = 0; column < ColCount(); ++column)
        model_->Store(column, row, QString());
    model_->Changed(0, row, ColCount() - 1, row);
    if (row == 0 && corner_)
        corner_->update();
}

void StringGrid::ClearCol(int column)
{
    if (column < 0 || column >= ColCount())
        return;
    for (int row = 0; row < RowCount(); ++row)
        model_->Store(column, row, QString());
    model_->Changed(column, 0, column, RowCount() - 1);
    if (column == 0 && corner_)
        corner_->update();
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the button from painting itself over the text; its other events take
    // the usual way.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner(corner_);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// Must run only while the corner handles a paint event, since a QPainter cannot draw on a widget
// at other times.
void StringGrid::PaintCorner(QWidget* corner)
{
    QStyleOptionHeader option;
    option.initFrom(corner);
    // The corner button was disabled in the constructor, and without this flag its text could be
    // drawn greyed.
    option.state |= QStyle::State_Enabled;
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = model_->Cell(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPainter painter(corner);
    // Drawing through the corner's own style lets the style sheet set in the constructor apply.
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

} // namespace quorvel
