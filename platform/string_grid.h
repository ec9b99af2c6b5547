#pragma once

#include <QString>
#include <QTableView>

namespace quorvel {

// A string grid whose first row and column are fixed header cells that stay in place while the view
// scrolls; cells are addressed as (column, row) from 0, and the user cannot edit or resize them.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);
    void SetRowCount(int count);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    // Blanks every cell of a whole row or column.
    void ClearRow(int row);
    void ClearCol(int column);
};

} // namespace quorvel
