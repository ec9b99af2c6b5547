// Runs started, stopped, closed and failed in the real main window, and what it shows afterwards.
#include <stdexcept>

#include <QMessageBox>
#include <QRegularExpression>

#include "base/decimal_mark.h"
#include "platform/application.h"
#include "run_fixture.h"

namespace quorvel {
namespace {

using test::DeadEndCosts;
using test::HookedServices;
using test::KnownCosts;
using test::PostClick;
using RunControl = test::RunFixture;

// Anchored at both ends, so neither the "0 sec" of a run without a result nor a time with an
// exponent matches. It expects a point as decimal mark; the test of other marks builds its own
// pattern.
const QRegularExpression TimeWithSec(QStringLiteral("^\\d+\\.\\d{4} sec$"));

TEST_F(RunControl, HeuristicOnAKnownGraphShowsItsTourCostCountAndTime)
{
    UseFourVertexGraph(KnownCosts);
    Start();
    ExpectIdle();
    EXPECT_EQ(Ui().TourEdit->text(), QStringLiteral("a1a3a2a4a1"));
    EXPECT_EQ(Ui().CostEdit->text(), QStringLiteral("70"));
    EXPECT_EQ(Ui().FlopEdit->text(), QStringLiteral("12"));
    EXPECT_TRUE(TimeWithSec.match(Ui().TimeEdit->text()).hasMatch()) << Ui().TimeEdit->text().toStdString();
    EXPECT_TRUE(Ui().AddButton->isEnabled());
    EXPECT_EQ(Ui().AlgoLabel->text(), QStringLiteral("Heuristic Algorithm"));
    EXPECT_EQ(Ui().DiscLabel->text(), QStringLiteral("for 4 Nodes"));
    EXPECT_EQ(Ui().GraphGrid->Cell(3, 1), QStringLiteral("10")) << "the grid shows the graph that was searched";
    EXPECT_EQ(beeps, 0);
    // Changing the choice after the run must leave the label alone, because the label describes
    // the result still on show.
    SelectExhaustive();
    EXPECT_EQ(Ui().AlgoLabel->text(), QStringLiteral("Heuristic Algorithm")) << "it names the run, not the choice";
}

TEST_F(RunControl, ExhaustiveOnAKnownGraphShowsTheFirstOfTheCheapestTours)
{
    SelectExhaustive();
    UseFourVertexGraph(KnownCosts);
    Start();
    ExpectIdle();
    // a1a4a2a3a1 costs 70 as well, but comes later and does not replace the one kept.
    EXPECT_EQ(Ui().TourEdit->text(), QStringLiteral("a1a3a2a4a1"));
    // The two tours of cost 70 are the same round walked in opposite directions, so only the order
    // of the search decides between them. A comparison that also accepted equal costs would end
    // with the later one.
    EXPECT_EQ(Ui().CostEdit->text(), QStringLiteral("70"));
    EXPECT_EQ(Ui().FlopEdit->text(), QStringLiteral("45"));
    EXPECT_EQ(Ui().AlgoLabel->text(), QStringLiteral("Exhaustive Algorithm"));
}

TEST_F(RunControl, EveryRunStartsItsCountsAfresh)
{
    UseFourVertexGraph(KnownCosts);
    Start();
    EXPECT_EQ(Ui().FlopEdit->text(), QStringLiteral("12"));
    // Totals carried over from the first run would show here as 24 operations and a cost of 140.
    Start();
    EXPECT_EQ(Ui().FlopEdit->text(), QStringLiteral("12"));
    EXPECT_EQ(Ui().CostEdit->text(), QStringLiteral("70"));
}

TEST_F(RunControl, RegionalDecimalMarkShowsAndPlotsTheTime)
{
    // Both passes use 8 vertices, so with Auto ticked the second replaces the row and point of the
    // first, and the counts below stay at 1.
    Click(Ui().AutoCheckBox);
    SelectExhaustive();
    // A comma, and the mark of ps_AF, U+066B, which is two bytes in UTF-8.
    for (const char* mark : { ",", "\u066B" }) {
        SCOPED_TRACE(mark);
        SetDecimalMark(mark);
        StartNewGraph(8);
        // The texts were made during the run and keep their mark. It is put back before the checks
        // because a fatal one would leave the test at once.
        SetDecimalMark(".");
        const QString time = Ui().TimeEdit->text();
        const QString pattern = QStringLiteral("^\\d+") + QString::fromUtf8(mark) + QStringLiteral("\\d{4} sec$");
        EXPECT_TRUE(QRegularExpression(pattern).match(time).hasMatch()) << time.toStdString();
        // The pattern above also accepts a time of all zeros, so a measured time above zero needs
        // this check of its own.
        EXPECT_NE(time, QStringLiteral("0") + QString::fromUtf8(mark) + QStringLiteral("0000 sec"));
        ASSERT_EQ(Ui().ExhaustiveView->ItemCount(), 1);
        EXPECT_EQ(Ui().ExhaustiveView->RowTexts(0).at(2) + QStringLiteral(" sec"), time);
        ChartSeries* timePoint = Ui().TimeChart->Series(QStringLiteral("ExhaustiveTimePoint"));
        ASSERT_EQ(timePoint->Count(), 1);
        EXPECT_GT(timePoint->YValue(0), 0.0);
    }
}

TEST_F(RunControl, NoClosedTourBeepsOnceAndOffersNothingToAdd)
{
    UseFourVertexGraph(DeadEndCosts);
    // Auto is ticked so that the run would file a result if it had one; the empty list and series
    // below then mean that it was held back.
    Click(Ui().AutoCheckBox);
    Start();
    EXPECT_EQ(beeps, 1);
    ExpectIdle();
    ExpectResultBoxes(QStringLiteral("0"), QStringLiteral("0 sec"), QStringLiteral("Connectivity Problem"), {});
    EXPECT_FALSE(Ui().AddButton->isEnabled());
    EXPECT_EQ(Ui().HeuristicView->ItemCount(), 0);
    EXPECT_EQ(Ui().FlopChart->Series(QStringLiteral("HeuristicFlopPoint"))->Count(), 0);
    Click(Ui().AutoCheckBox);
    EXPECT_FALSE(Ui().AddButton->isEnabled()) << "unticking Auto offers no result without a tour";
}

TEST_F(RunControl, RunLocksItsControlsAndLeavesTheOthersUsable)
{
    // Both controls are enabled by hand before the run. The snapshot can then tell what the run
    // itself does to them: the reset button stays usable and the check box is locked.
    Ui().ResetHeuristicButton->setEnabled(true);
    Ui().SameGraphCheckBox->setEnabled(true);
    std::vector<QWidget*> enabled;
    std::vector<QWidget*> disabled;
    QString caption, glyph, status;
    // Takes one snapshot at the first step, while the run is under way; a snapshot at every step
    // would add each control again and again. The comparisons wait until the run is over.
    HookedServices hooked([&](int pump) {
        if (pump != 1)
            return;
        caption = Ui().StartButton->text();
        glyph = Ui().StartButton->GlyphName();
        status = Ui().StatusPanel1->text();
        // The two lists keep this order, and the expected lists below must follow it.
        for (QWidget* control : std::initializer_list<QWidget*> { Ui().AlgoGroup, Ui().SameGraphCheckBox,
                 Ui().AddButton, Ui().FlopEdit, Ui().TimeEdit, Ui().NumberSpinEdit, Ui().AutoCheckBox, Ui().TourEdit,
                 Ui().CostEdit, Ui().StartButton, Ui().PageControl, Ui().ResetHeuristicButton, Ui().CopyButton1 })
            (control->isEnabled() ? enabled : disabled).push_back(control);
    });
    StartNewGraph(6);
    EXPECT_EQ(caption, QStringLiteral("&Stop"));
    EXPECT_EQ(glyph, QStringLiteral("Stop"));
    EXPECT_EQ(status, QStringLiteral("Please Wait..."));
    EXPECT_EQ(disabled,
        (std::vector<QWidget*> { Ui().AlgoGroup, Ui().SameGraphCheckBox, Ui().AddButton, Ui().FlopEdit, Ui().TimeEdit,
            Ui().NumberSpinEdit, Ui().AutoCheckBox, Ui().TourEdit, Ui().CostEdit }));
    EXPECT_EQ(enabled,
        (std::vector<QWidget*> { Ui().StartButton, Ui().PageControl, Ui().ResetHeuristicButton, Ui().CopyButton1 }));
    EXPECT_EQ(Ui().DiscLabel->text(), QStringLiteral("for 6 Nodes"));
    ExpectIdle();
}

// Notes what a box showed each time it was painted while the engine was showing a tour.
class ShownPaints : public QObject {
public:
    // Keeps a pointer and a reference, so the box and the services must outlive it. The tests
    // therefore declare the services first.
    ShownPaints(QLineEdit* box, const HookedServices& services)
        : box_(box)
        , services_(services)
    {
        box->installEventFilter(this);
    }
    QStringList disabledTexts;
    int enabledPaints = 0;

protected:
    // A filter sees the event before the box does, so the text noted is the one about to be
    // painted. Paints outside the showing of a tour are ignored, since they say nothing about its
    // timing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && services_.inShowTour) {
            if (box_->isEnabled())
                ++enabledPaints;
            else
                disabledTexts << box_->text();
        }
        // Lets the event through; returning true would swallow the paint.
        return false;
    }

private:
    QLineEdit* box_;
    const HookedServices& services_;
};

TEST_F(RunControl, TourAndCostArePaintedAtOnceInTheirDisabledLook)
{
    UseFourVertexGraph(KnownCosts);
    HookedServices hooked;
    ShownPaints tour(Ui().TourEdit, hooked);
    ShownPaints cost(Ui().CostEdit, hooked);
    Start();
    EXPECT_EQ(hooked.shows, 1);
    // Comparing with a list of one entry checks two things: the right text was painted, and it was
    // painted exactly once.
    EXPECT_EQ(tour.disabledTexts, QStringList { "a1a3a2a4a1" });
    EXPECT_EQ(cost.disabledTexts, QStringList { "70" });
    EXPECT_EQ(tour.enabledPaints + cost.enabledPaints, 0);
}

TEST_F(RunControl, EveryTourShownPaintsBothBoxesOnceWhileItIsShown)
{
    SelectExhaustive();
    HookedServices hooked;
    ShownPaints tour(Ui().TourEdit, hooked);
    ShownPaints cost(Ui().CostEdit, hooked);
    StartNewGraph(5);
    // With the start fixed, 5 vertices leave 4! = 24 orders, and the first has nothing to be
    // compared with, hence 23.
    EXPECT_EQ(hooked.shows, 23) << "one tour shown after each of the 4! - 1 comparisons";
    // Repaints that were put off and merged would give fewer than 23, so equal numbers prove that
    // each tour reached the screen on its own.
    EXPECT_EQ(tour.disabledTexts.size(), 23);
    EXPECT_EQ(cost.disabledTexts.size(), 23);
    EXPECT_EQ(tour.enabledPaints + cost.enabledPaints, 0);
}

TEST_F(RunControl, NumberOfVerticesIsLockedWhileSameGraphIsTicked)
{
    UseFourVertexGraph(KnownCosts);
    EXPECT_FALSE(Ui().NumberSpinEdit->isEnabled());
    // A run locks this box and releases it at its end. It must come back in the state that the
    // check box demands, not simply enabled; the second run checks the opposite case.
    Start();
    EXPECT_FALSE(Ui().NumberSpinEdit->isEnabled());
    Click(Ui().SameGraphCheckBox);
    EXPECT_TRUE(Ui().NumberSpinEdit->isEnabled());
    Start();
    EXPECT_TRUE(Ui().NumberSpinEdit->isEnabled());
    EXPECT_TRUE(Ui().SameGraphCheckBox->isEnabled());
}

TEST_F(RunControl, StopClickEndsTheRunAtTheNextStep)
{
    SelectExhaustive();
    HookedServices hooked([this](int pump) {
        // Posted from inside step 50 and handled in that same step, so the search must not reach a
        // step 51. With 9! = 362880 orders for 10 vertices, it could not have finished on its own
        // by then.
        if (pump == 50)
            PostClick(Ui().StartButton);
    });
    StartNewGraph(10);
    EXPECT_EQ(hooked.pumps, 50);
    EXPECT_GT(hooked.shows, 0) << "a tour was on show when the stop came";
    EXPECT_TRUE(StopRequested);
    EXPECT_GT(ElapsedSeconds, 0.0) << "a stopped exhaustive search still stores its time";
    ExpectStoppedRun();
}

TEST_F(RunControl, StopClickFromATimerEndsALongRun)
{
    SelectExhaustive();
    // The timer can fire only while the run handles messages, so this shows that a run in full
    // progress still responds. The search for 11 vertices has 10! = 3628800 orders.
    QTimer::singleShot(30, form.get(), [this] { QTest::mouseClick(Ui().StartButton, Qt::LeftButton); });
    const auto start = std::chrono::steady_clock::now();
    StartNewGraph(11);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ExpectStoppedRun();
}

TEST_F(RunControl, SeveralStopClicksActAsOne)
{
    SelectExhaustive();
    HookedServices hooked([this](int pump) {
        if (pump == 20) {
            // The first click stops the run. The other two must not be taken as clicks on a Start
            // button once the run has ended.
            for (int click = 0; click < 3; ++click)
                PostClick(Ui().StartButton);
        }
    });
    StartNewGraph(9);
    EXPECT_EQ(hooked.pumps, 20);
    // Delivers whatever is still queued. A leftover click would start a new run here and raise the
    // number of steps above 20.
    QCoreApplication::processEvents();
    EXPECT_EQ(hooked.pumps, 20) << "no click was left over to start another run";
    ExpectStoppedRun();
}

TEST_F(RunControl, StopDuringTheLastMessageHandlingCountsAsStopped)
{
    UseFourVertexGraph(KnownCosts);
    // The heuristic handles messages at each of its three steps and once more right before it shows the tour.
    HookedServices hooked([this](int pump) {
        if (pump == 4)
            PostClick(Ui().StartButton);
    });
    Start();
    EXPECT_EQ(hooked.pumps, 4);
    EXPECT_EQ(hooked.shows, 1) << "the tour is still shown";
    ExpectStoppedRun();
    // Ticking and unticking Auto offers Add again after a completed run; after a stopped one it
    // must not, even though a tour was found and shown.
    Click(Ui().AutoCheckBox);
    Click(Ui().AutoCheckBox);
    EXPECT_FALSE(Ui().AddButton->isEnabled());
}

TEST_F(RunControl, StoppedRunWithoutATourDoesNotBeep)
{
    UseFourVertexGraph(DeadEndCosts);
    HookedServices hooked([this](int pump) {
        // Run to its end, this graph leads to a beep and the message about connectivity. The stop
        // at the second of its steps must take precedence over that outcome.
        if (pump == 2)
            PostClick(Ui().StartButton);
    });
    Start();
    ExpectStoppedRun();
}

// Notes when the controls are unlocked after a run, by the algorithm group's change of state.
class UnlockWatch : public QObject {
public:
    explicit UnlockWatch(QWidget* group) { group->installEventFilter(this); }
    // Starts at a value that no count can have, and the flag below starts as true, so the test
    // fails if the unlocking is never seen.
    int releasesAtUnlock = -1;
    bool counterAtUnlock = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event is sent for disabling as well as enabling, and the new state is already set
        // when it arrives. Testing that state skips the locking at the start of the run.
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled()) {
            releasesAtUnlock = CounterReleases;
            counterAtUnlock = Counter != nullptr;
        }
        return false;
    }
};

TEST_F(RunControl, CloseDuringARunEndsItThenTheProgram)
{
    SelectExhaustive();
    Ui().NumberSpinEdit->setValue(10);
    UnlockWatch unlock(Ui().AlgoGroup);
    bool closedWhileRunning = false;
    HookedServices hooked([&](int pump) {
        if (pump != 30)
            return;
        // Queued, so that the window is closed from the run's message handling, as a user's click
        // would do it, and not from inside the hook.
        QMetaObject::invokeMethod(
            form.get(),
            [&] {
                form->close();
                // Accepted at once, while the stopwatch is left to the run below.
                closedWhileRunning = WindowClosing && StopRequested && Counter != nullptr && CounterReleases == 0
                    && Ui().StartButton->text() == QStringLiteral("&Stop");
            },
            Qt::QueuedConnection);
    });
    bool handlerReturned = false;
    // Starts the run from within the message loop entered below. The close then happens inside the
    // run, which is itself inside the loop, and this nesting is what the test is about.
    QTimer::singleShot(0, form.get(), [&] {
        Start();
        handlerReturned = true;
    });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // If the quit were lost, the loop would never end; after ten seconds this leaves it with 1,
    // and the check for 0 fails instead of the test hanging.
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the quit reaches the message loop";
    EXPECT_TRUE(handlerReturned) << "the loop ended only once the run had unwound";
    EXPECT_TRUE(closedWhileRunning);
    EXPECT_EQ(hooked.pumps, 30) << "the close handled at step 30 ends the run there";
    EXPECT_GT(ElapsedSeconds, 0.0) << "the search read its stopwatch as it returned";
    EXPECT_EQ(unlock.releasesAtUnlock, 1) << "released before the controls are unlocked";
    EXPECT_FALSE(unlock.counterAtUnlock);
    // Still 1 after everything has ended: the stopwatch was released once, by the run, and not a
    // second time by the close.
    EXPECT_EQ(CounterReleases, 1);
    EXPECT_EQ(Counter, nullptr);
    ExpectStoppedRun();
}

TEST_F(RunControl, SessionQueryDuringARunStopsItAndLaterRunsWork)
{
    SelectExhaustive();
    {
        HookedServices hooked([this](int pump) {
            // Asking whether the session may end stops the run but does not close the window. That
            // is why the stopwatch must still exist afterwards, unlike after a close.
            if (pump == 10)
                QMetaObject::invokeMethod(
                    form.get(), [this] { form->SessionCloseQuery(); }, Qt::QueuedConnection);
        });
        StartNewGraph(10);
        EXPECT_EQ(hooked.pumps, 10);
    }
    ExpectStoppedRun();
    EXPECT_NE(Counter, nullptr);
    EXPECT_FALSE(WindowClosing);
    EXPECT_TRUE(form->isVisible());
    SelectHeuristic();
    UseFourVertexGraph(KnownCosts);
    // The block above has ended, and its hook with it, so this run goes through undisturbed and
    // shows that no stop request was left behind.
    Start();
    EXPECT_EQ(Ui().TourEdit->text(), QStringLiteral("a1a3a2a4a1"));
    EXPECT_EQ(Ui().FlopEdit->text(), QStringLiteral("12"));
}

TEST_F(RunControl, ExceptionFromTheEngineEndsTheRunAndIsShownOnce)
{
    Application* application = Application::Instance();
    ASSERT_NE(application, nullptr);
    // The title belongs to the one application object that other tests share, so it is kept here
    // and put back after the run.
    const QString title = application->Title();
    application->SetTitle(QStringLiteral("Quorvel"));
    Click(Ui().AutoCheckBox);
    Click(Ui().AutoCheckBox);
    int boxes = 0;
    QString boxTitle, boxText;
    // The handler must dismiss the box, because a modal box holds up the run's handler until it is
    // closed. For another kind of window the text would stay empty and fail the check below.
    OnNextModal([&](QWidget* modal) {
        ++boxes;
        boxTitle = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            boxText = box->text();
        test::RejectDialog(modal);
    });
    {
        // Thrown once the search has shown tours, so that the reset of the result boxes is seen.
        HookedServices hooked([](int pump) {
            if (pump == 60)
                throw std::runtime_error("The counter is out of order");
        });
        SelectExhaustive();
        StartNewGraph(7);
        // No step follows the one that threw, and the call above returned normally, so the
        // exception was dealt with inside the window's code.
        EXPECT_EQ(hooked.pumps, 60);
        EXPECT_GT(hooked.shows, 0);
    }
    application->SetTitle(title);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(boxTitle, QStringLiteral("Quorvel"));
    EXPECT_EQ(boxText, QStringLiteral("The counter is out of order"));
    ExpectStoppedRun();
    // Auto is ticked and unticked once more, with a check after each click: neither state may
    // offer the result of a run that failed.
    Click(Ui().AutoCheckBox);
    EXPECT_FALSE(Ui().AddButton->isEnabled());
    Click(Ui().AutoCheckBox);
    EXPECT_FALSE(Ui().AddButton->isEnabled());

    UseFourVertexGraph(KnownCosts);
    Start();
    EXPECT_EQ(Ui().TourEdit->text(), QStringLiteral("a1a3a2a4a1")) << "the next run goes as usual";
}

} // namespace
} // namespace quorvel
