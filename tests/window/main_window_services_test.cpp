// The window's services to the engine: showing a tour painted at once, and handling pending events.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "window/main_window_services.h"

namespace quorvel {
namespace {

// Counts the paints of a widget and the custom events it receives.
class EventCounter : public QObject {
public:
    // Counting starts here, so events the widget received earlier are not included. Tests compare
    // counts before and after a call.
    explicit EventCounter(QObject* watched) { watched->installEventFilter(this); }
    int paints = 0;
    int customs = 0;

protected:
    // Returning false passes the event on, so the watched object behaves as it would without the
    // counter.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        if (event->type() == QEvent::User)
            ++customs;
        return false;
    }
};

// A tour box and a cost box on a page of the window, in one parent as the window has them or in two.
class BoxesWindow {
public:
    // Builds the window, waits until it is really on the screen, and only then creates the
    // services and the counters. The first paints are therefore over before anything is counted.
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
        tour = new QLineEdit(page);
        tour->setGeometry(10, 10, 360, 24);
        cost = new QLineEdit(costParent);
        // Both variants put the cost box at the same place: y 80 on the page, or y 20 inside a
        // parent that itself starts at 60.
        cost->setGeometry(10, commonParent ? 80 : 20, 140, 24);
        for (QLineEdit* box : { tour, cost }) {
            box->setReadOnly(true);
            box->setEnabled(false);
        }
        window.show();
        // Qt does not paint a window before it is exposed, so without this wait a missing paint
        // would prove nothing.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        services = std::make_unique<MainWindowServices>(tour, cost);
        tourPaints = std::make_unique<EventCounter>(tour);
        costPaints = std::make_unique<EventCounter>(cost);
    }

    QWidget window;
    QWidget* page;
    QLineEdit* tour;
    QLineEdit* cost;
    // Declared after the window so that it is destroyed before it, like the two counters; the
    // boxes are children of the window and go with it.
    std::unique_ptr<MainWindowServices> services;
    std::unique_ptr<EventCounter> tourPaints;
    std::unique_ptr<EventCounter> costPaints;
};

class ShowTourInBoxes : public ::testing::TestWithParam<bool> { };

// ShowTour must paint synchronously without running the event loop. A posted event and a zero
// timer wait throughout all four cases, and both must stay undelivered until PumpMessages.
TEST_P(ShowTourInBoxes, SetsBothTextsAndPaintsBothBeforeReturningWithoutHandlingQueuedEvents)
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
    // The cases include the smallest 32-bit value, whose sign cannot be dropped by negating it
    // without overflow. The empty tour comes last, so that it replaces a text instead of leaving
    // an empty box unchanged.
    const Case cases[] = { { "a1a3a2a4a1", 70, "70" }, { "a1a2a3a1", -5, "-5" },
        { "a1a4a3a2a1", std::numeric_limits<std::int32_t>::min(), "-2147483648" }, { "", 0, "0" } };
    for (const Case& shown : cases) {
        // One event is posted per case and none is delivered by the calls, so four have gathered
        // by the time PumpMessages runs.
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        const int tourPaints = boxes.tourPaints->paints;
        const int costPaints = boxes.costPaints->paints;
        boxes.services->ShowTour(shown.tour, shown.cost);
        EXPECT_EQ(boxes.tour->text(), QString::fromLatin1(shown.tour));
        EXPECT_EQ(boxes.cost->text(), QString::fromLatin1(shown.costText));
        EXPECT_GT(boxes.tourPaints->paints, tourPaints) << shown.tour;
        EXPECT_GT(boxes.costPaints->paints, costPaints) << shown.tour;
    }
    EXPECT_EQ(queued.customs, 0);
    EXPECT_FALSE(timerFired);
    boxes.services->PumpMessages();
    EXPECT_EQ(queued.customs, 4);
    EXPECT_TRUE(timerFired);
}

// Bool() runs the test twice, with the boxes in separate parents and in a common one.
INSTANTIATE_TEST_SUITE_P(CommonParentOrNot, ShowTourInBoxes, ::testing::Bool());

TEST(ShowTour, ALongTourShowsFromItsStart)
{
    // The tour built below has 694 characters, far more than a box 360 pixels wide can show.
    BoxesWindow boxes(true);
    std::string tour;
    for (int vertex = 1; vertex <= 200; ++vertex)
        tour += "a" + std::to_string(vertex);
    tour += "a1";
    boxes.services->ShowTour(tour, 1234);
    // QLineEdit::setText leaves the cursor at the end and scrolls to it, so the cursor has to be
    // moved back for the start to be visible.
    EXPECT_EQ(boxes.tour->cursorPosition(), 0);
    // The cursor rectangle is in the box's own coordinates. With the cursor at position 0, it lies
    // in the first 90 pixels only if the text is not scrolled.
    const QRect shown = boxes.tour->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LT(shown.left(), boxes.tour->width() / 4) << "the first labels are in view, not the last";
}

TEST(ShowTour, PaintsTheSameTourAgainOnceSomethingElseChangedTheBoxes)
{
    BoxesWindow boxes(true);
    boxes.services->ShowTour("a1a3a2a4a1", 70);
    // Emptied as a new run empties them, then shown in another look: the same tour must show again, at once.
    boxes.tour->clear();
    boxes.cost->clear();
    // Enabling the box changes its colours as well as asking for a repaint, so both its text and
    // its look are out of date when the tour is shown again.
    boxes.tour->setEnabled(true);
    const int tourPaints = boxes.tourPaints->paints;
    const int costPaints = boxes.costPaints->paints;
    boxes.services->ShowTour("a1a3a2a4a1", 70);
    EXPECT_EQ(boxes.tour->text(), QStringLiteral("a1a3a2a4a1"));
    EXPECT_EQ(boxes.cost->text(), QStringLiteral("70"));
    EXPECT_GT(boxes.tourPaints->paints, tourPaints);
    EXPECT_GT(boxes.costPaints->paints, costPaints);

    // Here the text stays the same and only the look changes, which must be enough to bring a
    // paint within the call.
    boxes.tour->setEnabled(false);
    const int disabledPaints = boxes.tourPaints->paints;
    boxes.services->ShowTour("a1a3a2a4a1", 70);
    EXPECT_GT(boxes.tourPaints->paints, disabledPaints) << "the disabled look is painted at once too";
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
    // Taken after show(), so the paint must come from the second call, although the texts have not
    // changed since the first one.
    const int tourPaints = boxes.tourPaints->paints;
    boxes.services->ShowTour("a1a2a3a4a1", 88);
    EXPECT_GT(boxes.tourPaints->paints, tourPaints);
}

// What a box looked like the last time it was painted whole, and how often that happened.
class LookRecorder : public QObject {
public:
    // The properties compared to tell whether the last paint is still current. Two looks are equal
    // when all four match.
    struct Look {
        QString text;
        bool enabled = false;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        bool operator==(const Look&) const = default;
        // GoogleTest finds this function by argument-dependent lookup and uses it to print both
        // looks when a comparison fails.
        friend void PrintTo(const Look& look, std::ostream* out)
        {
            *out << '"' << look.text.toStdString() << '"' << (look.enabled ? " enabled" : " disabled") << ", palette "
                 << look.palette << ", style " << look.style;
        }
    };

    explicit LookRecorder(QLineEdit* box)
        : box_(box)
    {
        box->installEventFilter(this);
    }

    Look Now() const { return { box_->text(), box_->isEnabled(), box_->palette().cacheKey(), box_->style() }; }

    int paints = 0;
    Look painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only a paint that covers the whole box counts. A partial one, such as for a blinking
        // cursor, would leave older pixels around it, so it must not be recorded as the current
        // look.
        if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().contains(box_->rect())) {
            ++paints;
            painted = Now();
        }
        return false;
    }

private:
    QLineEdit* box_;
};

void ProcessPendingEvents()
{
    // Handling one event can post others, so several passes let a chain such as minimising and
    // repainting settle.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

QPalette WithBase(const QPalette& palette, Qt::GlobalColor colour)
{
    QPalette changed = palette;
    // Changing a role detaches the copy from the original palette, so the result has a different
    // cache key and Look can tell them apart.
    changed.setColor(QPalette::Base, colour);
    return changed;
}

// Each row shows a tour, alters the box in one way and shows the same tour again. Since the texts
// match, comparing text alone would skip the paint; the last full paint must nevertheless equal
// the box's present look.
TEST(ShowTour, ABoxWhoseLookMayHaveChangedIsPaintedBeforeItReturns)
{
    struct Case {
        const char* change;
        std::function<void(BoxesWindow&)> apply;
        // Whether the window handles its events between the change and the call, as PumpMessages would.
        bool eventsHandled;
    };
    const char* tour = "a1a3a2a4a1";
    const Case cases[] = {
        { "enabled again", [](BoxesWindow& boxes) { boxes.tour->setEnabled(true); }, false },
        { "own palette",
            [](BoxesWindow& boxes) { boxes.tour->setPalette(WithBase(boxes.tour->palette(), Qt::yellow)); }, false },
        { "window palette",
            [](BoxesWindow& boxes) { boxes.window.setPalette(WithBase(boxes.window.palette(), Qt::cyan)); }, false },
        { "own style",
            [](BoxesWindow& boxes) {
                QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
                // QWidget::setStyle does not take ownership, so the window is made the parent and
                // deletes the style.
                style->setParent(&boxes.window);
                boxes.tour->setStyle(style);
            },
            false },
        { "page hidden and shown again, as by a tab switch",
            [](BoxesWindow& boxes) {
                // No events run between hiding and showing, so the box looks visible and unchanged
                // to a caller that only reads its state now.
                boxes.page->hide();
                boxes.page->show();
            },
            false },
        { "window minimised and restored",
            [](BoxesWindow& boxes) {
                boxes.window.showMinimized();
                ProcessPendingEvents();
                boxes.window.showNormal();
                ProcessPendingEvents();
            },
            true },
        { "window exposed again",
            [](BoxesWindow& boxes) {
                // Sent straight to the native window's handler, so the exposure happens without
                // depending on the window system to send one.
                QExposeEvent exposed(QRegion(boxes.window.rect()));
                QCoreApplication::sendEvent(boxes.window.windowHandle(), &exposed);
            },
            true },
        { "enabled, then rendered into a picture",
            [](BoxesWindow& boxes) {
                boxes.tour->setEnabled(true);
                // grab() sends the box a paint event too, but draws into a pixmap. That paint must
                // not be mistaken for one that reached the screen.
                boxes.window.grab();
            },
            false },
        { "emptied and painted, then given the tour with its signals blocked",
            [tour](BoxesWindow& boxes) {
                boxes.tour->clear();
                boxes.tour->repaint();
                // With its signals blocked, the box emits no textChanged, so a change of text
                // cannot be noticed through that signal. The last paint still shows an empty box.
                const QSignalBlocker quiet(boxes.tour);
                boxes.tour->setText(QString::fromLatin1(tour));
            },
            false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.change);
        // A fresh window for each row keeps one change, such as a new palette or style, from
        // carrying over to the next.
        BoxesWindow boxes(true);
        LookRecorder look(boxes.tour);
        boxes.services->ShowTour(tour, 70);
        ProcessPendingEvents();
        row.apply(boxes);
        if (row.eventsHandled)
            ProcessPendingEvents();
        const int paintsBefore = look.paints;
        boxes.services->ShowTour(tour, 70);
        // Where events were handled, the window may already have repainted the box and no further
        // paint is required. The comparison of looks below applies to both kinds of row.
        if (!row.eventsHandled) {
            EXPECT_GT(look.paints, paintsBefore) << "nothing else has painted it since the change";
        }
        // What the screen shows of the box is its last paint: an exposure shows it again from the window's buffer.
        EXPECT_EQ(look.painted, look.Now());
    }
}

// The counterpart of the test above: when text and look are already on the screen, ShowTour must
// not paint. Changing the cost from 70 to 71 must then paint the cost box alone.
TEST(ShowTour, LeavesBoxesThatShowTheirTextAlone)
{
    BoxesWindow boxes(true);
    boxes.services->ShowTour("a1a3a2a4a1", 70);
    // Lets paints still pending from the first call finish, so they are not counted against the
    // second.
    ProcessPendingEvents();
    const int tourPaints = boxes.tourPaints->paints;
    const int costPaints = boxes.costPaints->paints;
    boxes.services->ShowTour("a1a3a2a4a1", 70);
    EXPECT_EQ(boxes.tourPaints->paints, tourPaints);
    EXPECT_EQ(boxes.costPaints->paints, costPaints);
    boxes.services->ShowTour("a1a3a2a4a1", 71);
    EXPECT_EQ(boxes.tourPaints->paints, tourPaints) << "only the box whose text changed";
    EXPECT_GT(boxes.costPaints->paints, costPaints);
}

TEST(PumpMessages, HandlesEveryPendingEventAndDueTimerThenReturns)
{
    BoxesWindow boxes(true);
    QObject receiver;
    EventCounter queued(&receiver);
    int fired = 0;
    QTimer due;
    QObject::connect(&due, &QTimer::timeout, [&fired] { ++fired; });
    // A repeating timer with interval 0 is due again as soon as it has fired. PumpMessages must
    // return all the same, so the test asks for at least one firing and not for an exact count.
    due.start(0);
    bool lateFired = false;
    QTimer::singleShot(std::chrono::seconds(30), &receiver, [&lateFired] { lateFired = true; });
    for (int i = 0; i < 3; ++i)
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // update() only queues the repaint, so the count rises only if PumpMessages delivers it.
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
    // Clears what the window's creation left behind, so the timed calls start with an empty queue.
    boxes.services->PumpMessages();
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < 10000; ++call)
        boxes.services->PumpMessages();
    // A wait of even a millisecond per call would take ten seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
} // namespace quorvel
