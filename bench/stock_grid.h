#pragma once

// The baseline for the matrix grid: a stock QTableView over a plain table model that takes a whole matrix at once,
// with the same texts, cell sizes and font as the window's grid; and the rows in which a fill and the paint that
// follows it are set beside the stock view's.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include "bench/bench_table.h"
#include "bench/timing.h"

namespace quorvel::bench {

// A symmetric matrix for n vertices drawn as the window draws a graph, row-major from [1][1] to [n][n].
class CostTable {
public:
    CostTable(int vertices, unsigned seed)
        : vertices_(vertices)
        , values_(std::size_t(vertices + 1) * (vertices + 1))
    {
        std::mt19937 generator(seed);
        std::uniform_int_distribution<std::int32_t> draw(1, 994);
        for (int row = 1; row <= vertices; ++row) {
            Entry(row, row) = -1;
            for (int column = row + 1; column <= vertices; ++column) {
                const std::int32_t drawn = draw(generator);
                Entry(row, column) = Entry(column, row) = drawn % 21 == 0 ? -1 : drawn + 5;
            }
        }
    }

    int Vertices() const { return vertices_; }
    std::int32_t At(int row, int column) const { return values_[std::size_t(row) * (vertices_ + 1) + column]; }

private:
    std::int32_t& Entry(int row, int column) { return values_[std::size_t(row) * (vertices_ + 1) + column]; }

    int vertices_;
    std::vector<std::int32_t> values_;
};

// A plain model: the texts of one matrix, replaced all at once.
class StockGridModel final : public QAbstractTableModel {
public:
    // Takes the vertex labels and every entry as decimal text, between one reset's begin and end.
    void Fill(const CostTable& table)
    {
        Fill(table.Vertices(), [&table](int row, int column) { return table.At(row, column); });
    }

    // The same for n vertices whose entry [row][column], from 1, entry(row, column) gives.
    template <typename Entry> void Fill(int n, Entry&& entry)
    {
        beginResetModel();
        size_ = n;
        labels_.assign(size_, QString());
        texts_.assign(std::size_t(size_) * size_, QString());
        for (int i = 0; i < size_; ++i)
            labels_[i] = QStringLiteral("a") + QString::number(i + 1);
        for (int row = 0; row < size_; ++row)
            for (int column = 0; column < size_; ++column)
                texts_[std::size_t(row) * size_ + column] = QString::number(entry(row + 1, column + 1));
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return texts_[std::size_t(index.row()) * size_ + index.column()];
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(labels_[section]) : QVariant();
    }

private:
    int size_ = 0;
    std::vector<QString> labels_;
    std::vector<QString> texts_;
};

// A stock view with the grid's cell sizes; everything else as Qt draws it.
class StockGridView final : public QTableView {
public:
    explicit StockGridView(const QFont& font)
    {
        setFont(font);
        setModel(&model_);
        horizontalHeader()->setDefaultSectionSize(30);
        verticalHeader()->setDefaultSectionSize(20);
        horizontalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setMinimumSectionSize(1);
        horizontalHeader()->setFixedHeight(20);
        verticalHeader()->setFixedWidth(30);
    }
    StockGridModel& Model() { return model_; }

private:
    StockGridModel model_;
};

// The fill and first-paint times of the grid and of the stock view, one of each per round.
struct GridFigures {
    std::vector<double> fill, paint, stockFill, stockPaint;
};

// Prints the medians as two rows, "<name>: fill" and "<name>: first paint".
inline void PrintRows(const std::string& name, const GridFigures& figures)
{
    PrintRow((name + ": fill").c_str(), Median(figures.fill), Median(figures.stockFill), "ms", "at most 2x");
    PrintRow((name + ": first paint").c_str(), Median(figures.paint), Median(figures.stockPaint), "ms", "at most 1x");
}

} // namespace quorvel::bench
