// Times BuildGraph at N = 200 in the real main window, a new random graph and the stored one shown again, and the
// grid's first paint after it when the window next handles its messages; beside a stock view in the same process
// filled in bulk with the same matrix.
#include <cstdio>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QFont>
#include <QTabWidget>

#include "bench/bench_table.h"
#include "bench/stock_grid.h"
#include "engine/run_state.h"
#include "platform/application.h"
#include "ui_quorvel_form.h"
#include "window/quorvel_form.h"

namespace {

using namespace quorvel::bench;

struct Figures {
    std::vector<double> fill, paint, stockFill, stockPaint;
};

void PrintRows(const std::string& name, const Figures& figures)
{
    PrintRow((name + ": fill").c_str(), Median(figures.fill), Median(figures.stockFill), "ms", "at most 2x");
    PrintRow((name + ": first paint").c_str(), Median(figures.paint), Median(figures.stockPaint), "ms", "at most 1x");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quorvel::Application application(argc, argv);
    quorvel::TQuorvelForm form;
    Ui::TQuorvelForm& ui = form.Controls();
    form.move(0, 0);
    form.show();
    ui.PageControl->setCurrentWidget(ui.GraphSheet);
    StockGridView stock(ui.GraphGrid->font());
    stock.setGeometry(0, 480, 472, 337);
    stock.show();
    const PaintCount gridPaints(ui.GraphGrid->viewport());
    const PaintCount stockPaints(stock.viewport());
    QCheckBox* sameGraph = ui.SameGraphCheckBox;

    const auto build = [&form](int n) {
        quorvel::VertexCount = n;
        form.BuildGraph();
    };
    const auto fillStock
        = [&stock](int n) { stock.Model().Fill(n, [](int row, int column) { return quorvel::Graph[row][column]; }); };

    constexpr int Rounds = 41;
    Figures afterSmall, again, same;
    for (int round = 0; round <= Rounds; ++round) {
        for (Figures* figures : { &afterSmall, &again, &same }) {
            sameGraph->setEnabled(figures == &same);
            sameGraph->setChecked(figures == &same);
            if (figures == &afterSmall) {
                sameGraph->setChecked(false);
                build(4);
                fillStock(4);
            }
            Settle(gridPaints);
            Settle(stockPaints);
            auto start = Clock::now();
            build(quorvel::MaxVertices);
            const double filled = MillisecondsSince(start);
            const double painted = MillisecondsToPaint(gridPaints);
            start = Clock::now();
            fillStock(quorvel::MaxVertices);
            const double stockFilled = MillisecondsSince(start);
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
    delete quorvel::Counter;
    quorvel::Counter = nullptr;
    return 0;
}
