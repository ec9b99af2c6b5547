#pragma once

#include <QString>
#include <QTreeWidget>

namespace quorvel {

// A report-style list: rows sorted by caption as text (locale-aware), one row selected at a time, captions
// editable in place. Columns "N" 40, "flop" automatic, "time(sec)" 67, "cost" automatic; the two automatic
// columns share what the others leave, "flop" taking the odd pixel.
class ResultsList : public QTreeWidget {
    Q_OBJECT
public:
    explicit ResultsList(QWidget* parent = nullptr);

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
    void FitAutomaticColumns();
};

} // namespace quorvel
