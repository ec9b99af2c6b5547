// Window creation, closing, the session manager's query, and the one stopwatch's life.
#include <QCloseEvent>
#include <QScreen>

#include "base/decimal_mark.h"
#include "window_fixture.h"

namespace quorvel {
namespace {

using test::WindowFixture;
using Lifecycle = WindowFixture;

TEST_F(Lifecycle, CreationReadiesTheFirstRun)
{
    EXPECT_EQ(QuorvelForm, form.get());
    EXPECT_NE(Counter, nullptr);
    EXPECT_EQ(CounterReleases, 0);
    EXPECT_EQ(Ui().PageControl->currentIndex(), 0);
    EXPECT_EQ(Ui().LimitLabel->text(), QStringLiteral("(4-200)"));
    EXPECT_FALSE(WindowClosing);
}

TEST_F(Lifecycle, CreationClearsTourFound)
{
    form.reset();
    test::ResetRunState();
    TourFound = true;
    form = std::make_unique<TQuorvelForm>();
    EXPECT_FALSE(TourFound);
    EXPECT_EQ(QuorvelForm, form.get());
}

TEST_F(Lifecycle, WindowIsPlacedOnTheScreenWhenFirstShown)
{
    // Placed again once the window is on the screen and its frame is known.
    QCoreApplication::processEvents();
    const QRect screen = form->screen()->geometry();
    const QRect freeArea = form->screen()->availableGeometry();
    const QRect whole = form->frameGeometry();
    if (whole.width() > freeArea.width() || whole.height() > freeArea.height()) {
        // The offscreen screen, 800 pixels wide, is narrower than the window: it starts at the top-left corner.
        EXPECT_EQ(whole.topLeft(), freeArea.topLeft());
        return;
    }
    const QPoint offset = whole.center() - screen.center();
    EXPECT_LE(std::abs(offset.x()), 1) << whole.x();
    EXPECT_LE(std::abs(offset.y()), 1) << whole.y();
}

TEST_F(Lifecycle, CloseBetweenRunsReleasesTheStopwatchOnceAndKeepsTheWindow)
{
    // close() returns false because the window refuses the close event, which is why it is still
    // visible below.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(Counter, nullptr);
    EXPECT_EQ(CounterReleases, 1);
    EXPECT_TRUE(StopRequested);
    EXPECT_FALSE(WindowClosing);
    EXPECT_TRUE(form->isVisible());
    // The second close finds Counter already null and must not count another release.
    form->close();
    EXPECT_EQ(CounterReleases, 1);
}

TEST_F(Lifecycle, CloseAfterARunReleasesTheStopwatchOnce)
{
    Ui().StartButton->click();
    EXPECT_EQ(Ui().StartButton->text(), QStringLiteral("&Start"));
    EXPECT_NE(Counter, nullptr);
    form->close();
    EXPECT_EQ(Counter, nullptr);
    EXPECT_EQ(CounterReleases, 1);
    EXPECT_FALSE(WindowClosing);
}

TEST_F(Lifecycle, CloseWhileARunIsOnLeavesTheStopwatchToTheRun)
{
    // The caption is the window's only record of a run on the stack.
    Ui().StartButton->setText(QStringLiteral("&Stop"));
    form->close();
    EXPECT_TRUE(WindowClosing);
    EXPECT_TRUE(StopRequested);
    EXPECT_NE(Counter, nullptr);
    EXPECT_EQ(CounterReleases, 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Lifecycle, SessionQueryOnlyRequestsAStop)
{
    form->SessionCloseQuery();
    EXPECT_TRUE(StopRequested);
    EXPECT_NE(Counter, nullptr);
    EXPECT_FALSE(WindowClosing);
    EXPECT_TRUE(form->isVisible());
    // click() runs the whole run before it returns, so the cleared flag shows that starting a run
    // withdraws the earlier stop request.
    Ui().StartButton->click();
    EXPECT_FALSE(StopRequested) << "the next run starts as usual";
    EXPECT_EQ(Ui().DiscLabel->text(), QStringLiteral("for 4 Nodes"));
}

TEST_F(Lifecycle, CloseEndsTheMessageLoop)
{
    // The zero timer fires only once exec() is running, so the close meets a loop that it can end.
    // An exit code of 0 then comes from the close, and 1 from the failsafe after five seconds.
    QTimer::singleShot(0, form.get(), [this] { form->close(); });
    // Fails rather than hangs when the close does not end the loop.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(CounterReleases, 1);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Lifecycle, LocaleChangeReadsTheDecimalMarkAgain)
{
    SetDecimalMark("#");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form.get(), &change);
    EXPECT_NE(DecimalMark(), "#");
    SetDecimalMark(".");
}

} // namespace
} // namespace quorvel
