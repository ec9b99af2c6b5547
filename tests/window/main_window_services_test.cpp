// The window's services to the engine: showing a tour painted at once, and handling pending events.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/edit_box.h"
#include "window/main_window_services.h"

namespace quorvel {
namespace {

// Counts the paints of a widget and the custom events it receives.
class EventCounter : public QObject {
public:
    // The counter watches without owning. Qt drops the filter when either object is destroyed, so
    // the two may go in any order.
    explicit EventCounter(QObject* watched) { watched->installEventFilter(this); }
    int paints = 0;
    int customs = 0;

protected:
    // A filter sees an event before the watched object does, so the count is of events delivered,
    // not of events posted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        if (event->type() == QEvent::User)
            ++customs;
        // False passes the event on, so the box really paints and the tests see its normal
        // behaviour.
        return false;
    }
};

// A tour box and a cost box on a page of the window, in one parent as the window has them or in two.
class BoxesWindow {
public:
    // With false, the cost box gets a parent of its own, so that painting a shared parent can't be
    // what makes the test pass.
    explicit BoxesWindow(bool commonParent)
    {
        window.resize(480, 120);
        page = new QWidget(&window);
        page->setGeometry(0, 0, 480, 120);
        QWidget* costParent = page;
        if (!commonParent) {
            costParent = new QWidget(page);
            costParent->setGeometry(0, 60, 480, 60);
        }
        tour = new EditBox(page);
        tour->setGeometry(10, 10, 360, 24);
        cost = new EditBox(costParent);
        // 80 in the page, or 20 in a parent that starts at 60: the box is at the same place in the
        // window either way.
        cost->setGeometry(10, commonParent ? 80 : 20, 140, 24);
        for (QLineEdit* box : { tour, cost }) {
            box->setReadOnly(true);
            box->setEnabled(false);
        }
        window.show();
        // An EXPECT, because ASSERT returns from the function and can't be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Uses up the events left from showing the window before the counters below are installed,
        // so the first paints aren't counted.
        QCoreApplication::processEvents();
        services = std::make_unique<MainWindowServices>(tour, cost);
        tourPaints = std::make_unique<EventCounter>(tour);
        costPaints = std::make_unique<EventCounter>(cost);
    }

    // Declared first and so destroyed last: the counters and the services go while the boxes they
    // were given still exist.
    QWidget window;
    QWidget* page;
    QLineEdit* tour;
    QLineEdit* cost;
    std::unique_ptr<MainWindowServices> services;
    std::unique_ptr<EventCounter> tourPaints;
    std::unique_ptr<EventCounter> costPaints;
};

class ShowTourInBoxes : public ::testing::TestWithParam<bool> { };

// A tour must be on the screen when ShowTour returns, yet no click, timer or other queued event
// may run in the middle of the engine's work.
TEST_P(ShowTourInBoxes, SetsBothTextsAndPaintsEachOnceBeforeReturningWithoutHandlingQueuedEvents)
{
    BoxesWindow boxes(GetParam());
    QObject receiver;
    EventCounter queued(&receiver);
    bool timerFired = false;
    QTimer::singleShot(0, &receiver, [&timerFired] { timerFired = true; });
    struct Case {
        const char* tour;
        std::int32_t cost;
        const char* costText;
    };
    // The same tour again is painted again, as every tour shown is.
    const Case cases[] = { { "a1a3a2a4a1", 70, "70" }, { "a1a3a2a4a1", 70, "70" }, { "a1a2a3a1", -5, "-5" },
        { "a1a4a3a2a1", std::numeric_limits<std::int32_t>::min(), "-2147483648" }, { "", 0, "0" }, { "", 0, "0" },
        { "", 1, "1" } };
    for (const Case& shown : cases) {
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        // Counts are taken anew for each case, so an extra paint shows up at the case that caused
        // it.
        const int tourPaints = boxes.tourPaints->paints;
        const int costPaints = boxes.costPaints->paints;
        boxes.services->ShowTour(shown.tour, shown.cost);
        EXPECT_EQ(boxes.tour->text(), QString::fromLatin1(shown.tour));
        EXPECT_EQ(boxes.cost->text(), QString::fromLatin1(shown.costText));
        EXPECT_EQ(boxes.tourPaints->paints, tourPaints + 1) << shown.tour;
        EXPECT_EQ(boxes.costPaints->paints, costPaints + 1) << shown.tour;
    }
    EXPECT_EQ(queued.customs, 0);
    EXPECT_FALSE(timerFired);
    boxes.services->PumpMessages();
    // One event was posted for each of the seven cases, and all are still there for PumpMessages
    // to deliver.
    EXPECT_EQ(queued.customs, 7);
    EXPECT_TRUE(timerFired);
}

// Bool() runs the test with false and with true, the constructor's commonParent.
INSTANTIATE_TEST_SUITE_P(CommonParentOrNot, ShowTourInBoxes, ::testing::Bool());

// 200 labels and the closing "a1" make 694 characters, far more than a box 360 wide can show.
// QLineEdit::setText() leaves the cursor at the end and the text scrolled there, so the cursor has
// to be brought back.
TEST(ShowTour, ALongTourShowsFromItsStart)
{
    BoxesWindow boxes(true);
    std::string tour;
    for (int vertex = 1; vertex <= 200; ++vertex)
        tour.append("a").append(std::to_string(vertex));
    tour += "a1";
    boxes.services->ShowTour(tour, 1234);
    EXPECT_EQ(boxes.tour->cursorPosition(), 0);
    // The cursor's place in the box's own coordinates. At position 0 it must be left of 360 / 4 =
    // 90, which proves that the text was scrolled back too.
    const QRect shown = boxes.tour->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LT(shown.left(), boxes.tour->width() / 4) << "the first labels are in view, not the last";
}

TEST(ShowTour, HiddenBoxesTakeTheTextsAndShowThemWhenTheyComeBack)
{
    BoxesWindow boxes(true);
    boxes.tour->hide();
    boxes.cost->hide();
    boxes.services->ShowTour("a1a2a3a4a1", 88);
    EXPECT_EQ(boxes.tour->text(), QStringLiteral("a1a2a3a4a1"));
    EXPECT_EQ(boxes.cost->text(), QStringLiteral("88"));
    boxes.tour->show();
    boxes.cost->show();
    // Taken after the boxes are back, so the single paint expected is the one ShowTour brings
    // about, though the texts are unchanged.
    const int tourPaints = boxes.tourPaints->paints;
    boxes.services->ShowTour("a1a2a3a4a1", 88);
    EXPECT_EQ(boxes.tourPaints->paints, tourPaints + 1);
}

TEST(PumpMessages, HandlesEveryPendingEventAndDueTimerThenReturns)
{
    BoxesWindow boxes(true);
    QObject receiver;
    EventCounter queued(&receiver);
    int fired = 0;
    QTimer due;
    QObject::connect(&due, &QTimer::timeout, [&fired] { ++fired; });
    // Repeats at an interval of 0, so it may fire more than once in a single call; hence at least
    // 1 below.
    due.start(0);
    bool lateFired = false;
    QTimer::singleShot(std::chrono::seconds(30), &receiver, [&lateFired] { lateFired = true; });
    for (int i = 0; i < 3; ++i)
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // update() only schedules a repaint, so the count can't grow until events are handled.
    boxes.tour->update();
    const int paints = boxes.tourPaints->paints;
    boxes.services->PumpMessages();
    EXPECT_EQ(queued.customs, 3);
    EXPECT_GE(fired, 1);
    EXPECT_GT(boxes.tourPaints->paints, paints) << "a pending repaint is carried out";
    EXPECT_FALSE(lateFired) << "nothing waits for a timer that is not due";
}

TEST(PumpMessages, ReturnsAtOnceWhenNothingIsWaiting)
{
    BoxesWindow boxes(true);
    // Clears what showing the window left behind, so the timed calls find an empty queue.
    boxes.services->PumpMessages();
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < 10000; ++call)
        boxes.services->PumpMessages();
    // A wait of even a millisecond per call would take ten seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
} // namespace quorvel
