// Times what the user waits for during an exhaustive run, each figure beside a stock baseline measured in the same
// run: ShowTour over the calls of a real N = 9 run against two stock QLineEdit boxes given their text and repainted,
// whole runs from a Start click against a naive run on stock boxes with processEvents at every step, and
// PumpMessages against processEvents with Qt's default dispatcher. The baseline runs in a second process of this
// program, started with Qt's defaults, on the same display.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryFile>

#include "bench/bench_table.h"
#include "bench/window_support.h"
#include "engine/exhaustive.h"
#include "engine/run_state.h"
#include "engine/window_services.h"
#include "platform/spin_edit.h"
#include "ui_quorvel_form.h"
#include "window/quorvel_form.h"

namespace {

using namespace quorvel::bench;
using ShownTours = std::vector<std::pair<std::string, std::int32_t>>;

double NanosecondsPerEmptyPump(const std::function<void()>& pump)
{
    constexpr int calls = 1'000'000;
    for (int call = 0; call < 1000; ++call)
        pump();
    return SecondsFor([&] {
        for (int call = 0; call < calls; ++call)
            pump();
    }) * 1e9
        / calls;
}

// Passes every call on to the window's services, keeping the tours shown.
class RecordingServices final : public quorvel::WindowServices {
public:
    explicit RecordingServices(quorvel::WindowServices& window)
        : window_(window)
    {
    }
    void ShowTour(const std::string& tourText, std::int32_t cost) override
    {
        inShowTour = true;
        window_.ShowTour(tourText, cost);
        inShowTour = false;
        shown.emplace_back(tourText, cost);
    }
    void PumpMessages() override { window_.PumpMessages(); }

    ShownTours shown;
    bool inShowTour = false;

private:
    quorvel::WindowServices& window_;
};

// A complete graph with fixed costs, the same in both processes.
void UseFixedCompleteGraph(int vertexCount)
{
    for (int from = 1; from <= vertexCount; ++from)
        for (int to = 1; to <= vertexCount; ++to)
            quorvel::Graph[from][to] = from == to ? quorvel::NoEdge : 6 + (from * 37 + to * 53) % 990;
    quorvel::VertexCount = vertexCount;
}

// Repaints the whole window on each of its tabs in turn; milliseconds per repaint.
double MillisecondsPerWindowRepaint(quorvel::TQuorvelForm& form)
{
    QTabWidget* pages = form.Controls().PageControl;
    constexpr int rounds = 20;
    double seconds = 0;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        Settle(form);
        seconds += SecondsFor([&] {
            for (int round = 0; round < rounds; ++round)
                form.repaint();
        });
    }
    pages->setCurrentIndex(0);
    return seconds * 1e3 / (rounds * pages->count());
}

// ---- the stock side: Qt's defaults, stock boxes, a naive copy of the search

// The tab page with the two boxes where the main window has them, as stock QLineEdit boxes.
struct StockWindow {
    StockWindow()
    {
        window.setFixedSize(821, 462);
        auto* tabs = new QTabWidget(&window);
        tabs->setGeometry(336, 8, 480, 430);
        auto* page = new QWidget;
        tabs->addTab(page, QStringLiteral("Graph"));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        tour = new QLineEdit(page);
        tour->setGeometry(104, 344, 361, 24);
        cost = new QLineEdit(page);
        cost->setGeometry(104, 374, 137, 24);
        for (QLineEdit* box : { tour, cost }) {
            box->setFont(font);
            box->setReadOnly(true);
            box->setEnabled(false);
        }
        window.show();
        Settle(window);
    }

    void Show(const std::string& tourText, std::int32_t costValue)
    {
        tour->setText(QString::fromStdString(tourText));
        tour->repaint();
        cost->setText(QString::number(costValue));
        cost->repaint();
    }

    QWidget window;
    QLineEdit* tour;
    QLineEdit* cost;
};

// The exhaustive search as plainly as it can be written: the same recursion, operation count and tours shown.
class NaiveSearch {
public:
    explicit NaiveSearch(StockWindow& window)
        : window_(window)
    {
    }

    void Run(int vertexCount)
    {
        n_ = vertexCount;
        for (int i = 1; i <= n_; ++i)
            order_[i] = i;
        current_[1] = 0;
        Permute(1);
    }

    long flops = 0;

private:
    void Permute(int level)
    {
        QCoreApplication::processEvents();
        if (level == n_) {
            if (order_[1] == 1)
                Offer();
            return;
        }
        Permute(level + 1);
        for (int other = level + 1; other <= n_; ++other) {
            std::swap(order_[level], order_[other]);
            Permute(level + 1);
            std::swap(order_[level], order_[other]);
        }
    }

    int Cost(const int* tour)
    {
        int sum = 0;
        for (int k = 1; k <= n_; ++k) {
            ++flops;
            sum += quorvel::Graph[tour[k]][tour[k + 1]];
        }
        return sum;
    }

    void Offer()
    {
        int* target = current_[1] == 0 ? current_ : candidate_;
        for (int k = 1; k <= n_; ++k)
            target[k] = order_[k];
        target[n_ + 1] = target[1];
        if (target == current_)
            return;
        const int kept = Cost(current_);
        const int offered = Cost(candidate_);
        ++flops;
        if (offered < kept)
            std::memcpy(current_, candidate_, sizeof current_);
        QCoreApplication::processEvents();
        std::string text;
        for (int k = 1; k <= n_ + 1; ++k)
            text.append("a").append(std::to_string(current_[k]));
        window_.Show(text, std::min(kept, offered));
    }

    StockWindow& window_;
    int n_ = 0;
    int order_[quorvel::MaxVertices + 2] {};
    int current_[quorvel::MaxVertices + 2] {};
    int candidate_[quorvel::MaxVertices + 2] {};
};

ShownTours ReadShownTours(const char* path)
{
    ShownTours shown;
    std::ifstream in(path);
    std::string tour;
    std::int32_t cost = 0;
    while (in >> tour >> cost)
        shown.emplace_back(tour, cost);
    return shown;
}

// Prints "name value" lines for the first process to read; the long run at N = 10 only when asked.
int RunStockSide(int argc, char** argv, const char* toursPath, bool longRun)
{
    QApplication application(argc, argv);
    {
        const ShownForm mainWindow;
        std::printf("repaint_ms %f\n", MillisecondsPerWindowRepaint(mainWindow.Form()));
    }
    StockWindow window;
    const ShownTours shown = ReadShownTours(toursPath);
    const double showSeconds = SecondsFor([&] {
        for (const auto& [tour, cost] : shown)
            window.Show(tour, cost);
    });
    std::printf("show_us %f\n", showSeconds * 1e6 / static_cast<double>(shown.size()));
    std::printf("pump_ns %f\n", NanosecondsPerEmptyPump([] { QCoreApplication::processEvents(); }));
    for (int n : { 9, 10 }) {
        if (n == 10 && !longRun)
            break;
        UseFixedCompleteGraph(n);
        NaiveSearch search(window);
        std::printf("run%d_s %f\n", n, SecondsFor([&] { search.Run(n); }));
    }
    return 0;
}

std::map<std::string, double> MeasureStockSide(const QString& toursPath, bool longRun)
{
    QProcess stock;
    stock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments { QStringLiteral("--stock"), toursPath };
    if (longRun)
        arguments << QStringLiteral("--long");
    stock.start(QCoreApplication::applicationFilePath(), arguments);
    stock.waitForFinished(-1);
    std::map<std::string, double> figures;
    for (const QByteArray& line : stock.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures[parts[0].toStdString()] = parts[1].toDouble();
    }
    return figures;
}

// The smallest of each figure over several rounds: the machine's other work only ever adds to a figure.
void KeepSmallest(std::map<std::string, double>& kept, const std::map<std::string, double>& round)
{
    for (const auto& [name, value] : round) {
        const auto found = kept.find(name);
        if (found == kept.end() || value < found->second)
            kept[name] = value;
    }
}

// ---- our side: the real window

double RunFromStartClick(Ui::TQuorvelForm& ui, int vertexCount)
{
    ui.ExhaustiveRadioButton->setChecked(true);
    ui.NumberSpinEdit->setValue(vertexCount);
    return SecondsFor([&] { ui.StartButton->click(); });
}

double EngineAloneSeconds(int vertexCount)
{
    quorvel::WindowServices& window = quorvel::CurrentWindowServices();
    quorvel::SetWindowServices(nullptr);
    UseFixedCompleteGraph(vertexCount);
    quorvel::StopRequested = false;
    quorvel::TourFound = false;
    quorvel::FlopCount = 0;
    quorvel::BestCost = 0;
    const double seconds = SecondsFor([] { quorvel::RunExhaustive(); });
    quorvel::SetWindowServices(&window);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenUnlessNamed();
    if (argc >= 3 && std::strcmp(argv[1], "--stock") == 0)
        return RunStockSide(argc, argv, argv[2], argc == 4 && std::strcmp(argv[3], "--long") == 0);

    TitledApplication application(argc, argv);
    const ShownForm window;
    quorvel::TQuorvelForm& form = window.Form();
    Ui::TQuorvelForm& ui = window.Controls();

    // A real run at N = 9, recording the tours it shows and the paints that ShowTour makes.
    quorvel::WindowServices& windowServices = quorvel::CurrentWindowServices();
    RecordingServices recording(windowServices);
    PaintCount tourPaints(ui.TourEdit, &recording.inShowTour);
    PaintCount costPaints(ui.CostEdit, &recording.inShowTour);
    quorvel::SetWindowServices(&recording);
    RunFromStartClick(ui, 9);
    quorvel::SetWindowServices(&windowServices);
    const ShownTours& shown = recording.shown;
    const auto calls = static_cast<double>(shown.size());

    QTemporaryFile tours;
    tours.open();
    for (const auto& [tour, cost] : shown)
        tours.write((tour + ' ' + std::to_string(cost) + '\n').c_str());
    tours.flush();

    // Ours and the baseline take turns, so that both meet the same load of the machine.
    constexpr int rounds = 3;
    std::map<std::string, double> ours;
    std::map<std::string, double> stock;
    for (int round = 0; round < rounds; ++round) {
        Settle(form);
        ui.TourEdit->setEnabled(false);
        ui.CostEdit->setEnabled(false);
        Settle(form);
        // ShowTour over the same calls, the boxes disabled as during a run.
        const double showSeconds = SecondsFor([&] {
            for (const auto& [tour, cost] : shown)
                windowServices.ShowTour(tour, cost);
        });
        ui.TourEdit->setEnabled(true);
        ui.CostEdit->setEnabled(true);
        Settle(form);
        std::map<std::string, double> figures { { "show_us", showSeconds * 1e6 / calls },
            { "pump_ns", NanosecondsPerEmptyPump([&] { windowServices.PumpMessages(); }) },
            { "repaint_ms", MillisecondsPerWindowRepaint(form) }, { "run9_s", RunFromStartClick(ui, 9) },
            { "engine9_s", EngineAloneSeconds(9) }, { "engine10_s", EngineAloneSeconds(10) } };
        const bool longRun = round == 0;
        if (longRun)
            figures["run10_s"] = RunFromStartClick(ui, 10);
        KeepSmallest(ours, figures);
        KeepSmallest(stock, MeasureStockSide(tours.fileName(), longRun));
    }
    const auto figure = [](const std::map<std::string, double>& figures, const char* name) {
        const auto found = figures.find(name);
        return found == figures.end() ? 0.0 : found->second;
    };

    const bool onX = QGuiApplication::platformName() == QStringLiteral("xcb");
    std::printf(
        "| platform: %s | ours | stock baseline | ratio | goal |\n", qPrintable(QGuiApplication::platformName()));
    PrintRow("ShowTour per call, over the 40,319 calls of an N = 9 run", figure(ours, "show_us"),
        figure(stock, "show_us"), "us", onX ? "<= 0.30 (stretch 0.15)" : "<= 0.10");
    PrintRow("paints of the tour box per ShowTour call", tourPaints.paints / calls, 1.0, "", "1.00");
    PrintRow("paints of the cost box per ShowTour call", costPaints.paints / calls, 1.0, "", "1.00");
    PrintRow("exhaustive run N = 9 from a Start click", figure(ours, "run9_s"), figure(stock, "run9_s"), "s",
        "<= 0.30 (stretch 0.15)");
    PrintRow("exhaustive run N = 10 from a Start click", figure(ours, "run10_s"), figure(stock, "run10_s"), "s",
        "<= 0.30 (stretch 0.15)");
    PrintRow("exhaustive run N = 9 from a Start click, against the engine alone", figure(ours, "run9_s"),
        figure(ours, "engine9_s"), "s", "-");
    PrintRow("exhaustive run N = 10 from a Start click, against the engine alone", figure(ours, "run10_s"),
        figure(ours, "engine10_s"), "s", "-");
    PrintRow("PumpMessages per call, empty queue, against processEvents with Qt's default dispatcher",
        figure(ours, "pump_ns"), figure(stock, "pump_ns"), "ns", "-");
    PrintRow("whole window repainted, each tab on view in turn, against Qt's defaults (shared-memory images on X)",
        figure(ours, "repaint_ms"), figure(stock, "repaint_ms"), "ms", "-");
    return 0;
}
