#pragma once

// Runs in the real main window: a graph of four vertices with a known answer, clicks posted to the queue
// that the engine's message handling takes them from, and a hook on the engine's calls of the window.

#include <functional>
#include <utility>

#include <QAbstractButton>
#include <QCheckBox>
#include <QMetaObject>
#include <QRadioButton>

#include "engine/window_services.h"
#include "platform/spin_edit.h"
#include "window_fixture.h"

namespace quorvel::test {

// Stands between the engine and the window's services while it lives: counts the calls and runs a hook
// before each PumpMessages (numbered from 1), then passes the call on.
class HookedServices final : public WindowServices {
public:
    explicit HookedServices(std::function<void(int pump)> beforePump = {})
        : window_(CurrentWindowServices())
        , beforePump_(std::move(beforePump))
    {
        SetWindowServices(this);
    }
    ~HookedServices() { SetWindowServices(&window_); }
    HookedServices(const HookedServices&) = delete;
    HookedServices& operator=(const HookedServices&) = delete;

    void ShowTour(const std::string& tourText, std::int32_t cost) override
    {
        ++shows;
        inShowTour = true;
        window_.ShowTour(tourText, cost);
        inShowTour = false;
    }

    void PumpMessages() override
    {
        ++pumps;
        if (beforePump_)
            beforePump_(pumps);
        window_.PumpMessages();
    }

    int pumps = 0;
    int shows = 0;
    bool inShowTour = false;

private:
    WindowServices& window_;
    std::function<void(int)> beforePump_;
};

// Queues a mouse click on the button, to be handled where the window next handles its messages.
inline void PostClick(QAbstractButton* button)
{
    QMetaObject::invokeMethod(
        button, [button] { QTest::mouseClick(button, Qt::LeftButton); }, Qt::QueuedConnection);
}

// Symmetric costs for four vertices; NoEdge where a pair has none.
struct FourVertexCosts {
    std::int32_t c12, c13, c14, c23, c24, c34;
};

// The nearest-neighbour walk takes 1, 3, 2, 4 and closes at cost 70; the cheapest tours cost 70 too.
inline constexpr FourVertexCosts KnownCosts { 10, 10, 20, 15, 25, 30 };
// The walk goes 1, 2 and then finds no edge to an unvisited vertex.
inline constexpr FourVertexCosts DeadEndCosts { 10, 20, 30, NoEdge, NoEdge, 5 };

inline void SetFourVertexGraph(const FourVertexCosts& costs)
{
    const std::int32_t matrix[4][4]
        = { { NoEdge, costs.c12, costs.c13, costs.c14 }, { costs.c12, NoEdge, costs.c23, costs.c24 },
              { costs.c13, costs.c23, NoEdge, costs.c34 }, { costs.c14, costs.c24, costs.c34, NoEdge } };
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column)
            Graph[row][column] = matrix[row - 1][column - 1];
    }
}

class RunFixture : public WindowFixture {
protected:
    void Click(QAbstractButton* control) { QTest::mouseClick(control, Qt::LeftButton); }

    void SelectExhaustive() { Click(Ui().ExhaustiveRadioButton); }
    void SelectHeuristic() { Click(Ui().HeuristicRadioButton); }

    void Start() { Click(Ui().StartButton); }

    // Runs once at N = 4 so that "&Same Graph" can be ticked, then puts the costs into Graph and ticks it.
    void UseFourVertexGraph(const FourVertexCosts& costs)
    {
        Ui().NumberSpinEdit->setValue(4);
        Start();
        ASSERT_TRUE(Ui().SameGraphCheckBox->isEnabled());
        SetFourVertexGraph(costs);
        if (!Ui().SameGraphCheckBox->isChecked())
            Click(Ui().SameGraphCheckBox);
        ASSERT_TRUE(Ui().SameGraphCheckBox->isChecked());
        beeps = 0;
    }

    // Starts a run at n vertices on a new random graph.
    void StartNewGraph(int n)
    {
        if (Ui().SameGraphCheckBox->isChecked())
            Click(Ui().SameGraphCheckBox);
        Ui().NumberSpinEdit->setValue(n);
        Start();
    }

    void ExpectResultBoxes(const QString& flop, const QString& time, const QString& tour, const QString& cost)
    {
        EXPECT_EQ(Ui().FlopEdit->text(), flop);
        EXPECT_EQ(Ui().TimeEdit->text(), time);
        EXPECT_EQ(Ui().TourEdit->text(), tour);
        EXPECT_EQ(Ui().CostEdit->text(), cost);
    }

    void ExpectIdle()
    {
        EXPECT_EQ(Ui().StartButton->text(), QStringLiteral("&Start"));
        EXPECT_EQ(Ui().StartButton->GlyphName(), QStringLiteral("Start"));
        EXPECT_TRUE(Ui().AlgoGroup->isEnabled());
        EXPECT_TRUE(Ui().AutoCheckBox->isEnabled());
        EXPECT_TRUE(Ui().SameGraphCheckBox->isEnabled());
        EXPECT_TRUE(Ui().StatusPanel1->text().isEmpty());
        for (QWidget* box : { Ui().FlopEdit, Ui().TimeEdit, Ui().TourEdit, Ui().CostEdit })
            EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    }

    void ExpectStoppedRun()
    {
        ExpectIdle();
        ExpectResultBoxes(QStringLiteral("0"), QStringLiteral("0 sec"), {}, {});
        EXPECT_FALSE(Ui().AddButton->isEnabled());
        EXPECT_EQ(beeps, 0);
    }
};

} // namespace quorvel::test
