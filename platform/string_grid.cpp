#include "platform/string_grid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

namespace quorvel {

namespace {

// A cell's text. Up to seven UTF-16 units, as the labels and numbers of a graph are, it is held in place, so
// that writing a whole grid allocates and frees nothing per cell; a longer text is kept aside.
struct CellText {
    static constexpr int Capacity = 7;
    static constexpr std::uint8_t KeptAside = 0xFF;

    bool Holds(const QString& text) const
    {
        return size == text.size() && std::equal(units.begin(), units.begin() + size, text.constData());
    }

    // Whether both surely hold the same text; texts kept aside are not compared.
    bool SameAs(const CellText& other) const
    {
        return size != KeptAside && size == other.size
            && std::equal(units.begin(), units.begin() + size, other.units.begin());
    }

    std::uint8_t size = 0; // or KeptAside
    std::array<QChar, Capacity> units {};
};

} // namespace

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

    QString Cell(int column, int row) const
    {
        const CellText& cell = cells_[Offset(column, row)];
        if (cell.size == CellText::KeptAside)
            return aside_.at(Key(column, row));
        return cell.size == 0 ? QString() : QString(cell.units.data(), cell.size);
    }

    // Stores a text without telling the view; true when it is the first change since the view was last told.
    bool Store(int column, int row, const QString& text)
    {
        CellText& cell = cells_[Offset(column, row)];
        if (text.size() <= CellText::Capacity) {
            if (cell.Holds(text))
                return false;
            if (cell.size == CellText::KeptAside)
                aside_.erase(Key(column, row));
            cell.size = std::uint8_t(text.size());
            std::copy_n(text.constData(), text.size(), cell.units.begin());
        } else if (cell.size != CellText::KeptAside) {
            cell.size = CellText::KeptAside;
            aside_.insert_or_assign(Key(column, row), text);
        } else {
            QString& kept = aside_.at(Key(column, row));
            if (kept == text)
                return false;
            kept = text;
        }
        cornerChanged_ = cornerChanged_ || (column == 0 && row == 0);
        if (!pending_) {
            pending_ = true;
            firstColumn_ = lastColumn_ = column;
            firstRow_ = lastRow_ = row;
            return true;
        }
        firstColumn_ = std::min(firstColumn_, column);
        lastColumn_ = std::max(lastColumn_, column);
        firstRow_ = std::min(firstRow_, row);
        lastRow_ = std::max(lastRow_, row);
        return false;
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

    // The fixed cells written since the view was last told, which it is to repaint.
    struct Written {
        bool row0 = false;
        bool column0 = false;
        bool corner = false;
    };

    // Tells the view at once of the texts stored since it was last told, over the rectangle of cells they span
    // within the present size.
    Written AnnounceChanges()
    {
        Written written;
        if (!pending_)
            return written;
        pending_ = false;
        written.corner = std::exchange(cornerChanged_, false);
        const int lastColumn = std::min(lastColumn_, columns_ - 1), lastRow = std::min(lastRow_, rows_ - 1);
        if (firstColumn_ > lastColumn || firstRow_ > lastRow)
            return written;
        written.row0 = firstRow_ == 0 && lastColumn >= 1;
        written.column0 = firstColumn_ == 0 && lastRow >= 1;
        if (written.row0)
            AnnounceLabels(Qt::Horizontal, std::max(firstColumn_, 1), lastColumn);
        if (written.column0)
            AnnounceLabels(Qt::Vertical, std::max(firstRow_, 1), lastRow);
        const int firstColumn = std::max(firstColumn_, 1), firstRow = std::max(firstRow_, 1);
        if (firstColumn <= lastColumn && firstRow <= lastRow)
            emit dataChanged(
                index(firstRow - 1, firstColumn - 1), index(lastRow - 1, lastColumn - 1), { Qt::DisplayRole });
        return written;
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

    // Where a long text is kept aside: the same whatever the grid's size.
    static std::uint64_t Key(int column, int row)
    {
        return std::uint64_t(std::uint32_t(row)) << 32 | std::uint32_t(column);
    }

    // Tells a header of the labels from first to last that differ from those it last heard of. A header that
    // hears of new labels lays the whole view out again, which labels written again unchanged do not need.
    void AnnounceLabels(Qt::Orientation orientation, int first, int last)
    {
        const bool row0 = orientation == Qt::Horizontal;
        std::vector<CellText>& announced = row0 ? announcedRow0_ : announcedColumn0_;
        int firstChanged = -1, lastChanged = -1;
        for (int i = first; i <= last; ++i) {
            const CellText& label = row0 ? cells_[Offset(i, 0)] : cells_[Offset(0, i)];
            if (label.SameAs(announced[i]))
                continue;
            announced[i] = label;
            firstChanged = firstChanged < 0 ? i : firstChanged;
            lastChanged = i;
        }
        if (firstChanged > 0)
            emit headerDataChanged(orientation, firstChanged - 1, lastChanged - 1);
    }

    void Reshape(int columns, int rows)
    {
        std::vector<CellText> cells(std::size_t(columns) * rows);
        for (int row = 0; row < std::min(rows, rows_); ++row)
            for (int column = 0; column < std::min(columns, columns_); ++column)
                cells[std::size_t(row) * columns + column] = cells_[Offset(column, row)];
        std::erase_if(aside_, [columns, rows](const auto& kept) {
            return int(kept.first >> 32) >= rows || int(kept.first & 0xFFFFFFFFu) >= columns;
        });
        cells_ = std::move(cells);
        // New sections are blank, and are announced as such by the insertion.
        announcedRow0_.resize(columns);
        announcedColumn0_.resize(rows);
        columns_ = columns;
        rows_ = rows;
    }

    int columns_ = 1;
    int rows_ = 1;
    std::vector<CellText> cells_ = std::vector<CellText>(1);
    std::unordered_map<std::uint64_t, QString> aside_;
    // The labels of the fixed row and column as the headers last heard of them.
    std::vector<CellText> announcedRow0_ = std::vector<CellText>(1);
    std::vector<CellText> announcedColumn0_ = std::vector<CellText>(1);
    // The cells changed since the view was last told span these columns and rows.
    bool pending_ = false;
    bool cornerChanged_ = false;
    int firstColumn_ = 0, lastColumn_ = 0, firstRow_ = 0, lastRow_ = 0;
};

namespace {

// Draws one fixed cell: the button face with a dark line along its right and bottom edges, and its text two
// pixels in from the left, centred in height above the bottom line.
void PaintFixedCell(QPainter& painter, const QRect& cell, const QString& text, const QPalette& colours)
{
    painter.fillRect(cell.adjusted(0, 0, -1, -1), colours.color(QPalette::Button));
    const QColor line = colours.color(QPalette::Dark);
    painter.fillRect(cell.right(), cell.top(), 1, cell.height(), line);
    painter.fillRect(cell.left(), cell.bottom(), cell.width() - 1, 1, line);
    if (text.isEmpty())
        return;
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(cell.adjusted(2, 0, -1, -1), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// The fixed row or column: its sections drawn as fixed cells and, beyond the last one, the grid's own background,
// as the cells' area shows it.
class FixedCellHeader final : public QHeaderView {
public:
    FixedCellHeader(Qt::Orientation orientation, QSize cell, QWidget* parent)
        : QHeaderView(orientation, parent)
        , cell_(cell)
    {
        setSectionResizeMode(QHeaderView::Fixed);
        setDefaultSectionSize(orientation == Qt::Horizontal ? cell.width() : cell.height());
        setMinimumSectionSize(1);
        setSectionsClickable(false);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextElideMode(Qt::ElideNone);
        // Every pixel is painted below, so the viewport need not be cleared first, nor what lies beneath painted.
        viewport()->setAutoFillBackground(false);
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // One fixed cell: the cells' size is fixed, so no text needs measuring to find it.
    QSize sizeHint() const override { return cell_; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(viewport());
        const QRect area = event->rect();
        const QPalette& colours = palette();
        const bool horizontal = orientation() == Qt::Horizontal;
        const int from = horizontal ? area.left() : area.top();
        const int to = horizontal ? area.right() : area.bottom();
        int end = from; // the first pixel past the sections painted
        if (count() > 0 && from < length() - offset()) {
            const int first = std::max(visualIndexAt(from), 0);
            const int last = visualIndexAt(to) < 0 ? count() - 1 : visualIndexAt(to);
            for (int visual = first; visual <= last; ++visual) {
                const int section = logicalIndex(visual);
                const int position = sectionViewportPosition(section);
                const int size = sectionSize(section);
                const QRect cell = horizontal ? QRect(position, 0, size, viewport()->height())
                                              : QRect(0, position, viewport()->width(), size);
                PaintFixedCell(painter, cell, model()->headerData(section, orientation()).toString(), colours);
                end = position + size;
            }
        }
        if (end <= to) {
            const QRect beyond = horizontal ? QRect(end, area.top(), to - end + 1, area.height())
                                            : QRect(area.left(), end, area.width(), to - end + 1);
            painter.fillRect(beyond, colours.color(QPalette::Base));
        }
    }

private:
    QSize cell_;
};

// Posted to the grid after the first change since the view was last told.
const QEvent::Type AnnouncementEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent)
    , model_(new StringGridModel(this))
{
    const QSize cell(DefaultColWidth, DefaultRowHeight);
    setHorizontalHeader(new FixedCellHeader(Qt::Horizontal, cell, this));
    setVerticalHeader(new FixedCellHeader(Qt::Vertical, cell, this));
    setModel(model_);
    model_->Resize(5, 5);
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
    if (corner_)
        corner_->installEventFilter(this);
    MakeFirstCellCurrent();
}

int StringGrid::ColCount() const
{
    return model_->Columns();
}

int StringGrid::RowCount() const
{
    return model_->Rows();
}

void StringGrid::SetColCount(int count)
{
    model_->Resize(std::max(count, 1), model_->Rows());
    MakeFirstCellCurrent();
}

void StringGrid::SetRowCount(int count)
{
    model_->Resize(model_->Columns(), std::max(count, 1));
    MakeFirstCellCurrent();
}

void StringGrid::MakeFirstCellCurrent()
{
    // Cell (1, 1) is the view's first item; the current cell is also the selection, and so drawn as selected.
    const QModelIndex first = model_->index(0, 0);
    if (first.isValid())
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
}

QString StringGrid::Cell(int column, int row) const
{
    return model_->Contains(column, row) ? model_->Cell(column, row) : QString();
}

void StringGrid::SetCell(int column, int row, const QString& text)
{
    if (model_->Contains(column, row) && model_->Store(column, row, text))
        AwaitAnnouncement(column, row);
}

void StringGrid::ClearRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    for (int column = 0; column < ColCount(); ++column)
        SetCell(column, row, QString());
}

void StringGrid::ClearCol(int column)
{
    if (column < 0 || column >= ColCount())
        return;
    for (int row = 0; row < RowCount(); ++row)
        SetCell(column, row, QString());
}

void StringGrid::AwaitAnnouncement(int column, int row)
{
    // A paint of the window comes through its update request, also when a widget in it is repainted at once,
    // so the view is told just before; the posted event tells it when nothing is painted (hidden, say). The
    // cell's part of the grid is marked for repainting, so that the request is on its way before the event
    // loop next runs, and the view told and painted in one go.
    QWidget* part = row == 0 ? (column == 0 ? corner_ : horizontalHeader()->viewport())
                             : (column == 0 ? verticalHeader()->viewport() : viewport());
    if (part)
        part->update();
    watchedWindow_ = window();
    watchedWindow_->installEventFilter(this);
    if (!announcementPosted_) {
        announcementPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(AnnouncementEvent));
    }
}

void StringGrid::AnnounceChanges()
{
    if (watchedWindow_) {
        watchedWindow_->removeEventFilter(this);
        watchedWindow_ = nullptr;
    }
    const StringGridModel::Written written = model_->AnnounceChanges();
    if (written.row0)
        horizontalHeader()->viewport()->update();
    if (written.column0)
        verticalHeader()->viewport()->update();
    if (written.corner && corner_)
        corner_->update();
    // A new size or new labels leave the view a layout to do on a timer; done now, the paint that follows shows
    // the grid as it will stay, in one go, instead of once before the layout and again after it.
    executeDelayedItemsLayout();
}

bool StringGrid::event(QEvent* event)
{
    if (event->type() == AnnouncementEvent) {
        announcementPosted_ = false;
        AnnounceChanges();
        return true;
    }
    return QTableView::event(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::UpdateRequest)
        AnnounceChanges();
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCorner(corner_);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void StringGrid::PaintCorner(QWidget* corner)
{
    // The corner button is disabled, since it takes no clicks, but it is drawn as the other fixed cells are.
    QPainter painter(corner);
    PaintFixedCell(painter, corner->rect(), model_->Cell(0, 0), palette());
}

} // namespace quorvel
