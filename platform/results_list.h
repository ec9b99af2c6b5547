#pragma once

#include <QList>
#include <QString>
#include <QTreeWidget>

namespace quorvel {

// One column of a results list: its caption and its width in pixels, or SharedWidth for a column that shares
// with the other such columns what the fixed ones leave.
struct ResultsColumn {
    static constexpr int SharedWidth = 0;
    QString caption;
    int width = SharedWidth;
};

// A report-style list: rows sorted by caption as text (locale-aware), one row selected at a time, captions
// editable in place. The first column holds the captions, left-aligned, the others right-aligned texts;
// shared columns divide what the fixed ones leave of the view's width, earlier ones taking the odd pixels.
class ResultsList : public QTreeWidget {
    Q_OBJECT
public:
    explicit ResultsList(QWidget* parent = nullptr);

    // Replaces the columns with these, left to right, and fits them to the view.
    void SetColumns(const QList<ResultsColumn>& columns);

    // Adds an empty row at the end and raises Inserted at once.
    QTreeWidgetItem* AddItem();
    // Sets a row's caption, which sorts the rows again.
    void SetCaption(QTreeWidgetItem* item, const QString& caption);
    // Appends the next sub-item text of a row.
    void AddSubItem(QTreeWidgetItem* item, const QString& text);
    // The first row whose whole caption equals the text, or nullptr.
    QTreeWidgetItem* FindCaption(const QString& caption) const;
    // Removes one row, or every row; neither raises Inserted.
    void DeleteItem(QTreeWidgetItem* item);
    void ClearItems();

    // The number of rows.
    int ItemCount() const;
    // The captions from top to bottom, and a row's texts column by column, for tests and display checks.
    QStringList Captions() const;
    QStringList RowTexts(int row) const;

signals:
    void Inserted(QTreeWidgetItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Whatever column the edit starts on, the caption is what the user edits.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void SortRows();
    void FitSharedColumns();

    QList<int> widths_;
};

} // namespace quorvel
