// Times BuildGraph at N = 200 in the real main window, a new random graph and the stored one shown again, and the
// grid's first paint after it when the window next handles its messages; beside a stock view in the same process
// filled in bulk with the same matrix.
#include <cstdio>

#include <QCheckBox>
#include <QTabWidget>

#include "bench/stock_grid.h"
#include "bench/window_support.h"
#include "engine/run_state.h"
#include "ui_quorvel_form.h"
#include "window/quorvel_form.h"

int main(int argc, char** argv)
{
    using namespace quorvel::bench;
    UseOffscreenUnlessNamed();
    TitledApplication application(argc, argv);
    const ShownForm window;
    quorvel::TQuorvelForm& form = window.Form();
    Ui::TQuorvelForm& ui = window.Controls();
    // Moved only once it has centred itself on the screen, so that the stock view below it covers none of it.
    form.move(0, 0);
    ui.PageControl->setCurrentWidget(ui.GraphSheet);
    StockGridView stock(ui.GraphGrid->font());
    stock.setGeometry(0, 480, 472, 337);
    stock.show();
    PaintCount gridPaints(ui.GraphGrid->viewport());
    PaintCount stockPaints(stock.viewport());
    QCheckBox* sameGraph = ui.SameGraphCheckBox;

    const auto build = [&form](int n) {
        quorvel::VertexCount = n;
        form.BuildGraph();
    };
    const auto fillStock
        = [&stock](int n) { stock.Model().Fill(n, [](int row, int column) { return quorvel::Graph[row][column]; }); };

    constexpr int Rounds = 41;
    GridFigures afterSmall, again, same;
    for (int round = 0; round <= Rounds; ++round) {
        for (GridFigures* figures : { &afterSmall, &again, &same }) {
            sameGraph->setEnabled(figures == &same);
            sameGraph->setChecked(figures == &same);
            if (figures == &afterSmall) {
                sameGraph->setChecked(false);
                build(4);
                fillStock(4);
            }
            Settle(gridPaints);
            Settle(stockPaints);
            const double filled = MillisecondsFor([&] { build(quorvel::MaxVertices); });
            const double painted = MillisecondsToPaint(gridPaints);
            const double stockFilled = MillisecondsFor([&] { fillStock(quorvel::MaxVertices); });
            const double stockPainted = MillisecondsToPaint(stockPaints);
            if (round == 0)
                continue; // warm-up
            figures->fill.push_back(filled);
            figures->paint.push_back(painted);
            figures->stockFill.push_back(stockFilled);
            figures->stockPaint.push_back(stockPainted);
        }
    }
    std::printf("BuildGraph in the main window against a stock QTableView filled in bulk, medians of %d rounds (%s)\n",
        Rounds, qPrintable(QApplication::platformName()));
    PrintRows("BuildGraph N = 200 in the window, new graph after N = 4", afterSmall);
    PrintRows("BuildGraph N = 200 in the window, new graph again", again);
    PrintRows("BuildGraph N = 200 in the window, same graph again", same);
    return 0;
}
