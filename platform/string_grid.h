#pragma once

#include <QPointer>
#include <QString>
#include <QTableView>

namespace quorvel {

class StringGridModel;

// A string grid whose first row and column are fixed header cells that stay in place while the view
// scrolls; cells are addressed as (column, row) from 0, and the user cannot edit or resize them.
// Writing a cell only stores its text: the view hears of every change since it last did at once, before the
// window's next paint or when the event loop next runs, whichever comes first.
class StringGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int colCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int rowCount READ RowCount WRITE SetRowCount)
public:
    // A grid of 5 columns and 5 rows, all cells empty.
    explicit StringGrid(QWidget* parent = nullptr);

    // Counts include the fixed row and column; a count below 1 is taken as 1. Cells that remain keep their
    // text, and those cut off are gone. The first cell that is not fixed becomes the current cell, at start too.
    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);
    void SetRowCount(int count);

    // A cell outside the grid reads empty, and writing it changes nothing; a cell reads what was last written.
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    // Blanks every cell of a whole row or column.
    void ClearRow(int row);
    void ClearCol(int column);

    static constexpr int DefaultColWidth = 30;
    static constexpr int DefaultRowHeight = 20;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintCorner(QWidget* corner);
    // Makes cell (1, 1) the current and selected cell, where the grid has cells that are not fixed.
    void MakeFirstCellCurrent();
    // After the first change since the view was last told, here in this cell: makes sure it is told before
    // it next paints.
    void AwaitAnnouncement(int column, int row);
    void AnnounceChanges();

    StringGridModel* model_;
    QWidget* corner_ = nullptr;
    QPointer<QWidget> watchedWindow_;
    bool announcementPosted_ = false;
};

} // namespace quorvel
