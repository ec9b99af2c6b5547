// Times the matrix grid at its largest, 201 x 201, written as the window writes a new graph (the sizes, every label
// row and column cleared and labelled, then each cell one at a time in the order the pairs are drawn, each number
// turned into text as it goes), and the first paint after it; beside a stock view filled in bulk with the same texts.
#include <cstdio>
#include <vector>

#include <QApplication>

#include "bench/bench_table.h"
#include "bench/stock_grid.h"
#include "platform/string_grid.h"

namespace {

using namespace quorvel::bench;

void WriteLikeTheWindow(quorvel::StringGrid& grid, const CostTable& table)
{
    const int n = table.Vertices();
    grid.SetColCount(n + 1);
    grid.SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        const QString label = QStringLiteral("a") + QString::number(i);
        grid.ClearRow(i);
        grid.SetCell(0, i, label);
        grid.ClearCol(i);
        grid.SetCell(i, 0, label);
    }
    for (int row = 1; row <= n; ++row) {
        grid.SetCell(row, row, QString::number(table.At(row, row)));
        for (int column = row + 1; column <= n; ++column) {
            grid.SetCell(column, row, QString::number(table.At(row, column)));
            grid.SetCell(row, column, QString::number(table.At(column, row)));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);

    quorvel::StringGrid grid;
    grid.setFont(font);
    grid.setGeometry(0, 0, 472, 337);
    StockGridView stock(font);
    stock.setGeometry(500, 0, 472, 337);
    grid.show();
    stock.show();
    const PaintCount gridPaints(grid.viewport());
    const PaintCount stockPaints(stock.viewport());
    Settle(gridPaints);
    Settle(stockPaints);

    constexpr int Vertices = 200;
    constexpr int Rounds = 31;
    const CostTable small(4, 1);
    std::vector<double> fill, paint, stockFill, stockPaint;
    for (int round = 0; round < Rounds + 1; ++round) {
        const CostTable table(Vertices, 100 + round);
        // Each starts from the grid of a small graph, as after a run at N = 4.
        grid.SetColCount(5);
        grid.SetRowCount(5);
        stock.Model().Fill(small);
        Settle(gridPaints);
        Settle(stockPaints);

        auto start = Clock::now();
        WriteLikeTheWindow(grid, table);
        const double filled = MillisecondsSince(start);
        const double painted = MillisecondsToPaint(gridPaints);

        start = Clock::now();
        stock.Model().Fill(table);
        const double stockFilled = MillisecondsSince(start);
        const double stockPainted = MillisecondsToPaint(stockPaints);
        if (round == 0)
            continue; // warm-up
        fill.push_back(filled);
        paint.push_back(painted);
        stockFill.push_back(stockFilled);
        stockPaint.push_back(stockPainted);
    }
    std::printf("grid 201 x 201 against a stock QTableView filled in bulk, medians of %d rounds (%s)\n", Rounds,
        qPrintable(QApplication::platformName()));
    PrintRow("BuildGraph N = 200: fill", Median(fill), Median(stockFill), "ms", "at most 2x");
    PrintRow("BuildGraph N = 200: first paint", Median(paint), Median(stockPaint), "ms", "at most 1x");
    return 0;
}
