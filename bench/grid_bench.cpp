// Times the matrix grid at its largest, 201 x 201, written as the window writes a new graph (the sizes, every label
// row and column cleared and labelled, then each cell one at a time in the order the pairs are drawn, each number
// turned into text as it goes), and the first paint after it; beside a stock view over a plain model filled in bulk
// with the same texts. Both start from a graph of 4 vertices, as after a small run, and from one of 200, as when
// the same N is run again.
#include <cstdio>

#include <QApplication>

#include "bench/qt_support.h"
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
    UseOffscreenUnlessNamed();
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
    PaintCount gridPaints(grid.viewport());
    PaintCount stockPaints(stock.viewport());

    constexpr int Vertices = 200;
    constexpr int Rounds = 41;
    const CostTable small(4, 1);
    GridFigures afterSmall, again;
    for (int round = 0; round <= Rounds; ++round) {
        for (GridFigures* figures : { &afterSmall, &again }) {
            if (figures == &afterSmall) {
                WriteLikeTheWindow(grid, small);
                stock.Model().Fill(small);
            }
            Settle(gridPaints);
            Settle(stockPaints);
            const CostTable table(Vertices, 100 + round);
            const auto timeOurs = [&] {
                const double filled = MillisecondsFor([&] { WriteLikeTheWindow(grid, table); });
                const double painted = MillisecondsToPaint(gridPaints);
                if (round > 0) { // the first round warms up
                    figures->fill.push_back(filled);
                    figures->paint.push_back(painted);
                }
            };
            const auto timeStock = [&] {
                const double filled = MillisecondsFor([&] { stock.Model().Fill(table); });
                const double painted = MillisecondsToPaint(stockPaints);
                if (round > 0) {
                    figures->stockFill.push_back(filled);
                    figures->stockPaint.push_back(painted);
                }
            };
            // Taking turns at going first, so that neither always finds the caches as the other left them.
            if (round % 2) {
                timeOurs();
                timeStock();
            } else {
                timeStock();
                timeOurs();
            }
        }
    }
    std::printf("grid 201 x 201 against a stock QTableView filled in bulk, medians of %d rounds (%s)\n", Rounds,
        qPrintable(QApplication::platformName()));
    PrintRows("BuildGraph N = 200 after N = 4", afterSmall);
    PrintRows("BuildGraph N = 200 again", again);
    return 0;
}
