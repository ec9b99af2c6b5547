#pragma once

// The baseline for the matrix grid: a stock QTableView over a plain table model that takes a whole matrix at once,
// with the same texts, cell sizes and font as the window's grid; and the helpers that time a fill and the paint
// that follows it in the same way for both.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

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

// Counts the paint events that reach a widget.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Handles pending events until a widget has been painted and a further round paints it no more.
// The milliseconds it took.
inline double MillisecondsToPaint(const PaintCount& count)
{
    const auto start = Clock::now();
    const long before = count.paints;
    for (int round = 0; round < 10000; ++round) {
        const long seen = count.paints;
        QApplication::processEvents();
        if (count.paints > before && count.paints == seen)
            break;
    }
    return MillisecondsSince(start);
}

// Handles pending events until nothing more is painted.
inline void Settle(const PaintCount& count)
{
    for (int round = 0; round < 10000; ++round) {
        const long seen = count.paints;
        QApplication::processEvents();
        if (count.paints == seen)
            return;
    }
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace quorvel::bench
