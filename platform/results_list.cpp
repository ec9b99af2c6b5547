#include "platform/results_list.h"

#include <QHeaderView>
#include <QResizeEvent>

namespace quorvel {

namespace {

constexpr int CaptionColumn = 0;

// Rows compare by caption as the desktop's locale sorts text, so "10" stands above "4".
class ResultsItem : public QTreeWidgetItem {
public:
    ResultsItem()
        : QTreeWidgetItem(UserType)
    {
    }

    // sortItems compares rows through this operator, which is why AddItem must create this type
    // and not a plain item.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return QString::localeAwareCompare(text(CaptionColumn), other.text(CaptionColumn)) < 0;
    }
};

// Texts are set column by column from the caption on, so the columns in use are the row's texts.
int TextCount(const QTreeWidgetItem* item)
{
    return qMax(item->columnCount(), 1);
}

} // namespace

ResultsList::ResultsList(QWidget* parent)
    : QTreeWidget(parent)
{
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSortingEnabled(false); // sorted by us, on caption changes only
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == CaptionColumn)
            SortRows();
    });
}

void ResultsList::SetColumns(const QList<ResultsColumn>& columns)
{
    QStringList captions;
    widths_.clear();
    for (const ResultsColumn& column : columns) {
        captions << column.caption;
        widths_ << column.width;
    }
    setColumnCount(static_cast<int>(columns.size()));
    setHeaderLabels(captions);
    for (int column = 0; column < columnCount(); ++column) {
        const Qt::Alignment side = column == CaptionColumn ? Qt::AlignLeft : Qt::AlignRight;
        headerItem()->setTextAlignment(column, side | Qt::AlignVCenter);
    }
    FitSharedColumns();
}

QTreeWidgetItem* ResultsList::AddItem()
{
    auto* item = new ResultsItem;
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
    // The tree owns the item from here on. Handlers of Inserted see it with no caption yet, still
    // at the end of the list.
    addTopLevelItem(item);
    emit Inserted(item);
    return item;
}

void ResultsList::SetCaption(QTreeWidgetItem* item, const QString& caption)
{
    item->setText(CaptionColumn, caption); // itemChanged sorts the rows
}

void ResultsList::AddSubItem(QTreeWidgetItem* item, const QString& text)
{
    // A row without texts counts as one, which reserves the caption column: the first call fills
    // "flop", the next "time(sec)", then "cost". Callers must therefore add the texts in that
    // order.
    const int column = TextCount(item);
    item->setText(column, text);
    item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

QTreeWidgetItem* ResultsList::FindCaption(const QString& caption) const
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        // The match is exact and case-sensitive; among equal captions the uppermost row wins.
        if (item->text(CaptionColumn) == caption)
            return item;
    }
    return nullptr;
}

void ResultsList::DeleteItem(QTreeWidgetItem* item)
{
    // Destroying an item also takes it out of the tree; pointers to it must not be used
    // afterwards.
    delete item;
}

void ResultsList::ClearItems()
{
    // Deletes the items but keeps the header, so the columns stay set up.
    clear();
}

int ResultsList::ItemCount() const
{
    return topLevelItemCount();
}

QStringList ResultsList::Captions() const
{
    QStringList captions;
    for (int row = 0; row < topLevelItemCount(); ++row)
        captions << topLevelItem(row)->text(CaptionColumn);
    return captions;
}

QStringList ResultsList::RowTexts(int row) const
{
    QStringList texts;
    const QTreeWidgetItem* item = topLevelItem(row);
    // A row number out of range gives no item and so an empty list.
    if (!item)
        return texts;
    for (int column = 0; column < TextCount(item); ++column)
        texts << item->text(column);
    return texts;
}

void ResultsList::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    FitSharedColumns();
}

bool ResultsList::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Redirects to the caption cell of the same row, so a double click on "cost" opens the
    // caption's editor.
    return QTreeWidget::edit(index.siblingAtColumn(CaptionColumn), trigger, event);
}

void ResultsList::SortRows()
{
    sortItems(CaptionColumn, Qt::AscendingOrder);
}

void ResultsList::FitSharedColumns()
{
    // The view area, not the widget: it narrows when the vertical scroll bar appears.
    int left = viewport()->width();
    int shared = 0;
    for (int width : widths_) {
        left -= width;
        if (width == ResultsColumn::SharedWidth)
            ++shared;
    }
    left = qMax(0, left);
    int sharedBefore = 0;
    for (int column = 0; column < widths_.size(); ++column) {
        int width = widths_[column];
        if (width == ResultsColumn::SharedWidth) {
            width = left / shared + (sharedBefore < left % shared ? 1 : 0);
            ++sharedBefore;
        }
        header()->resizeSection(column, width);
    }
}

} // namespace quorvel
