// Times the matrix grid at its largest, 201 x 201, written the way the window builds a graph: sizes, then
// every label row and column cleared and labelled, then 40,000 cells one at a time; then the repaint.
#include <chrono>
#include <cstdio>

#include <QApplication>

#include "platform/string_grid.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BuildLikeTheWindow(quorvel::StringGrid& grid, int vertices, int round)
{
    grid.SetColCount(vertices + 1);
    grid.SetRowCount(vertices + 1);
    for (int i = 1; i <= vertices; ++i) {
        const QString label = QStringLiteral("a") + QString::number(i);
        grid.ClearRow(i);
        grid.SetCell(0, i, label);
        grid.ClearCol(i);
        grid.SetCell(i, 0, label);
    }
    for (int row = 1; row <= vertices; ++row)
        for (int column = 1; column <= vertices; ++column)
            grid.SetCell(column, row, QString::number((row * 7 + column * 13 + round) % 994 + 6));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quorvel::StringGrid grid;
    grid.resize(472, 337);
    grid.show();
    QApplication::processEvents();

    constexpr int Rounds = 20;
    double writing = 0, painting = 0, slowestWrite = 0;
    for (int round = 0; round < Rounds; ++round) {
        grid.SetColCount(5); // as after a run with a small N
        grid.SetRowCount(5);
        QApplication::processEvents();
        const auto start = Clock::now();
        BuildLikeTheWindow(grid, 200, round);
        const double written = MillisecondsSince(start);
        const auto paintStart = Clock::now();
        QApplication::processEvents();
        painting += MillisecondsSince(paintStart);
        writing += written;
        slowestWrite = std::max(slowestWrite, written);
    }
    std::printf("grid 201 x 201, 40,000 cells and 400 lines cleared: %.2f ms to write (slowest %.2f ms), "
                "%.2f ms to repaint, averages over %d builds\n",
        writing / Rounds, slowestWrite, painting / Rounds, Rounds);
    return 0;
}
