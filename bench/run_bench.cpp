// Times an exhaustive run at N = 9 started by a Start click in the real main window: the whole run, the
// window's ShowTour against setText and repaint on each of two stock edit boxes in the place of the window's
// own, with the same texts, and PumpMessages with an empty queue.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <QWindow>

#include "engine/run_state.h"
#include "engine/window_services.h"
#include "platform/application.h"
#include "platform/spin_edit.h"
#include "ui_quorvel_form.h"
#include "window/quorvel_form.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration spent)
{
    return std::chrono::duration<double>(spent).count();
}

// Passes every call on to the window's services, timing ShowTour and keeping what it was given.
class TimingServices final : public quorvel::WindowServices {
public:
    explicit TimingServices(quorvel::WindowServices& window)
        : window_(window)
    {
    }

    void ShowTour(const std::string& tourText, std::int32_t cost) override
    {
        const auto start = Clock::now();
        window_.ShowTour(tourText, cost);
        showTourTime += Clock::now() - start;
        shown.emplace_back(tourText, cost);
    }

    void PumpMessages() override
    {
        const auto start = Clock::now();
        window_.PumpMessages();
        pumpTime += Clock::now() - start;
        ++pumps;
    }

    std::vector<std::pair<std::string, std::int32_t>> shown;
    Clock::duration showTourTime {};
    Clock::duration pumpTime {};
    long pumps = 0;

private:
    quorvel::WindowServices& window_;
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Handles events until the window is on the screen and nothing is pending any more.
void Settle(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (waited.elapsed() < 2500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A stock edit box in the place of one of the window's own, with its settings and its look during a run.
std::unique_ptr<QLineEdit> StockCopy(const QLineEdit& box)
{
    auto copy = std::make_unique<QLineEdit>(box.parentWidget());
    copy->setGeometry(box.geometry());
    copy->setFont(box.font());
    copy->setReadOnly(box.isReadOnly());
    copy->setEnabled(false);
    copy->show();
    return copy;
}

// The plain way to show a tour, on two stock edit boxes, with the same texts.
double MicrosecondsPerPlainShow(
    QLineEdit& tourBox, QLineEdit& costBox, const std::vector<std::pair<std::string, std::int32_t>>& shown)
{
    const auto start = Clock::now();
    for (const auto& [tourText, cost] : shown) {
        tourBox.setText(QString::fromStdString(tourText));
        tourBox.repaint();
        costBox.setText(QString::number(cost));
        costBox.repaint();
    }
    return Seconds(Clock::now() - start) * 1e6 / static_cast<double>(shown.size());
}

double NanosecondsPerEmptyPump(quorvel::WindowServices& services)
{
    constexpr int calls = 1'000'000;
    for (int call = 0; call < 1000; ++call)
        services.PumpMessages();
    const auto start = Clock::now();
    for (int call = 0; call < calls; ++call)
        services.PumpMessages();
    return Seconds(Clock::now() - start) * 1e9 / calls;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quorvel::Application application(argc, argv);
    application.SetTitle(QStringLiteral("Quorvel"));

    auto* form = new quorvel::TQuorvelForm;
    form->show();
    Settle(*form);
    Ui::TQuorvelForm& ui = form->Controls();
    ui.ExhaustiveRadioButton->setChecked(true);
    ui.NumberSpinEdit->setValue(9);

    quorvel::WindowServices& windowServices = quorvel::CurrentWindowServices();
    TimingServices timing(windowServices);
    PaintCounter tourPaints(*ui.TourEdit);
    quorvel::SetWindowServices(&timing);
    const auto runStart = Clock::now();
    ui.StartButton->click();
    const double runSeconds = Seconds(Clock::now() - runStart);
    quorvel::SetWindowServices(&windowServices);
    const long paintsDuringRun = tourPaints.paints;
    long tourChanges = 0;
    for (std::size_t call = 0; call < timing.shown.size(); ++call)
        tourChanges += call == 0 || timing.shown[call].first != timing.shown[call - 1].first ? 1 : 0;

    const double showTour = Seconds(timing.showTourTime) * 1e6 / static_cast<double>(timing.shown.size());
    const double pumpDuringRun = Seconds(timing.pumpTime) * 1e9 / static_cast<double>(timing.pumps);
    Settle(*form);
    const double emptyPump = NanosecondsPerEmptyPump(windowServices);

    // The baseline runs on stock boxes in place of the window's own, which carry the services' paint watch.
    std::unique_ptr<QLineEdit> stockTour = StockCopy(*ui.TourEdit);
    std::unique_ptr<QLineEdit> stockCost = StockCopy(*ui.CostEdit);
    ui.TourEdit->hide();
    ui.CostEdit->hide();
    Settle(*form);
    const double baseline = MicrosecondsPerPlainShow(*stockTour, *stockCost, timing.shown);
    stockTour.reset();
    stockCost.reset();
    ui.TourEdit->show();
    ui.CostEdit->show();

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("exhaustive run N = 9 from a Start click: %8.3f s (engine's own time %.4f s, flop %d)\n", runSeconds,
        quorvel::ElapsedSeconds, quorvel::FlopCount);
    std::printf("ShowTour, %zu calls:                   %8.3f us per call\n", timing.shown.size(), showTour);
    std::printf("tour box painted during the run:       %8ld times (its text changed %ld times)\n", paintsDuringRun,
        tourChanges);
    std::printf("baseline, 2 x stock setText + repaint: %8.3f us per call\n", baseline);
    std::printf("ShowTour / baseline:                   %8.3f\n", showTour / baseline);
    std::printf("PumpMessages during the run, %ld calls: %6.1f ns per call\n", timing.pumps, pumpDuringRun);
    std::printf("PumpMessages, empty queue:             %8.1f ns per call\n", emptyPump);

    delete form;
    delete quorvel::Counter;
    quorvel::Counter = nullptr;
    return 0;
}
