// Results filed from runs in the real main window: Add, Auto, the two sets and their Reset buttons.
#include "run_fixture.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's run-time library; the compiler ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace quorvel {
namespace {

using test::HookedServices;
using test::KnownCosts;
using test::PostClick;

// The bytes that the program holds allocated on the heap now, from the allocator's own count.
std::size_t LiveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer replaces the C library's allocator with its own, so the library's statistics
    // would not show these blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped separately and are missing from the first figure, so both have to be
    // added to get all bytes in use.
    return heap.uordblks + heap.hblkhd;
#endif
}

// Pointers to controls that the window keeps. The tests index the series by position: 0 and 1 are
// the flop point and line, 2 and 3 the time point and line, and 4 is the cost bar.
struct SetControls {
    ResultsList* list;
    BitButton* reset;
    std::vector<ChartSeries*> series;
};

class Results : public test::RunFixture {
protected:
    // Looks the series up by composed names, for example "Heuristic" + "Flop" + "Point". The order
    // of the loops fixes the positions that the tests use as indexes. A name other than
    // "Exhaustive" selects the heuristic's list and button.
    SetControls Set(const QString& algorithm) const
    {
        const bool exhaustive = algorithm == u"Exhaustive";
        SetControls set { exhaustive ? Ui().ExhaustiveView : Ui().HeuristicView,
            exhaustive ? Ui().ResetExhaustiveButton : Ui().ResetHeuristicButton, {} };
        for (Chart* chart : { Ui().FlopChart, Ui().TimeChart })
            for (const char* kind : { "Point", "Line" })
                set.series.push_back(chart->Series(algorithm + (chart == Ui().FlopChart ? "Flop" : "Time") + kind));
        set.series.push_back(Ui().CostChart->Series(algorithm + QStringLiteral("CostBar")));
        return set;
    }

    // Returns void because the fatal assertion inside requires it. A failed count leaves only this
    // function, and the calling test goes on. With an empty list of positions it checks just that
    // every series is empty, and the colour plays no part.
    void ExpectPointsAt(const SetControls& set, const std::vector<double>& xs, TColor colour)
    {
        for (const ChartSeries* series : set.series) {
            // Has to be fatal: the loop below indexes xs by the series' own count and would read
            // past its end if there were more points than expected.
            ASSERT_EQ(series->Count(), static_cast<int>(xs.size())) << series->Settings().name.toStdString();
            for (int i = 0; i < series->Count(); ++i) {
                EXPECT_EQ(series->XValue(i), xs[i]) << series->Settings().name.toStdString();
                EXPECT_EQ(series->Points()[i].colour, colour);
            }
        }
    }
};

TEST_F(Results, FirstResultFilesOneRowAndPointAndEnablesItsReset)
{
    UseFourVertexGraph(KnownCosts);
    Start();
    ASSERT_TRUE(Ui().AddButton->isEnabled());
    Click(Ui().AddButton);
    const SetControls heuristic = Set(QStringLiteral("Heuristic"));
    ASSERT_EQ(heuristic.list->ItemCount(), 1);
    EXPECT_EQ(heuristic.list->RowTexts(0).mid(0, 2), (QStringList { "4", "12" }));
    EXPECT_EQ(heuristic.list->RowTexts(0).at(3), QStringLiteral("70"));
    // The row carries no unit while the box does, so this also proves that both show the same
    // rounded time.
    EXPECT_EQ(heuristic.list->RowTexts(0).at(2) + " sec", Ui().TimeEdit->text());
    EXPECT_TRUE(heuristic.reset->isEnabled());
    ExpectPointsAt(heuristic, { 4 }, clBlue);
    EXPECT_EQ(heuristic.series[0]->YValue(0), 12.0);
    EXPECT_EQ(heuristic.series[4]->YValue(0), 70.0);
    // Exact equality is intended: the point holds the stored double itself, not the rounded value
    // shown in the row.
    EXPECT_EQ(heuristic.series[2]->YValue(0), ElapsedSeconds);
    EXPECT_TRUE(Ui().AddButton->isEnabled()) << "Add stays as it was";
    EXPECT_EQ(Ui().ExhaustiveView->ItemCount(), 0);
    EXPECT_FALSE(Ui().ResetExhaustiveButton->isEnabled());
}

TEST_F(Results, TwoAddClicksLeaveOneRowAndOnePoint)
{
    UseFourVertexGraph(KnownCosts);
    Start();
    Click(Ui().AddButton);
    Click(Ui().AddButton);
    const SetControls heuristic = Set(QStringLiteral("Heuristic"));
    EXPECT_EQ(heuristic.list->ItemCount(), 1);
    ExpectPointsAt(heuristic, { 4 }, clBlue);
}

TEST_F(Results, SameVertexCountFiledAgainReplacesTheRowAndAllFiveSeries)
{
    SelectExhaustive();
    UseFourVertexGraph(KnownCosts);
    // With Auto ticked, both runs below file their results without a click on Add.
    Click(Ui().AutoCheckBox);
    Start();
    // Another graph for the same N: every cost doubled.
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column)
            if (Graph[row][column] != NoEdge)
                Graph[row][column] *= 2;
    // NoEdge marks a missing edge and must stay as it is. Doubling all the real costs keeps the
    // same tours cheapest, so the result goes from 70 to 140 and tells the second run from the
    // first.
    Start();
    const SetControls exhaustive = Set(QStringLiteral("Exhaustive"));
    ASSERT_EQ(exhaustive.list->ItemCount(), 1);
    EXPECT_EQ(exhaustive.list->RowTexts(0).at(3), QStringLiteral("140"));
    ExpectPointsAt(exhaustive, { 4 }, clRed);
    EXPECT_EQ(exhaustive.series[4]->YValue(0), 140.0);
    EXPECT_EQ(exhaustive.series[2]->YValue(0), ElapsedSeconds);
    EXPECT_EQ(exhaustive.series[3]->YValue(0), ElapsedSeconds) << "the line follows its point series";
}

TEST_F(Results, SetFollowsTheRadioAtTheClickNotTheAlgorithmThatRan)
{
    UseFourVertexGraph(KnownCosts);
    Start();
    SelectExhaustive();
    // The two algorithms count differently on this graph, 12 for the heuristic and 45 for the
    // exhaustive search, so the 12 expected below identifies the run whose result was filed.
    Click(Ui().AddButton);
    const SetControls exhaustive = Set(QStringLiteral("Exhaustive"));
    ASSERT_EQ(exhaustive.list->ItemCount(), 1);
    EXPECT_EQ(exhaustive.list->RowTexts(0).at(1), QStringLiteral("12")) << "the heuristic's count, filed in red";
    ExpectPointsAt(exhaustive, { 4 }, clRed);
    EXPECT_EQ(Ui().HeuristicView->ItemCount(), 0);
    EXPECT_TRUE(Ui().ResetExhaustiveButton->isEnabled());
}

TEST_F(Results, RowsReadAsTextWhilePointsLieAscending)
{
    Click(Ui().AutoCheckBox);
    // TourFound still holds the outcome for the previous size when a new size begins, so the first
    // attempt must run regardless of it. Later attempts run only while no tour was found, and 20
    // is the limit.
    for (int n : { 200, 12, 4, 100, 10 }) {
        // A random graph may leave the walk without a closed tour, which files nothing: then run again.
        for (int attempt = 0; attempt < 20 && (attempt == 0 || !TourFound); ++attempt)
            StartNewGraph(n);
        ASSERT_TRUE(TourFound) << n;
    }
    const SetControls heuristic = Set(QStringLiteral("Heuristic"));
    EXPECT_EQ(heuristic.list->Captions(), (QStringList { "10", "100", "12", "200", "4" }));
    ExpectPointsAt(heuristic, { 4, 10, 12, 100, 200 }, clBlue);
}

TEST_F(Results, ResetEmptiesOnlyItsOwnSet)
{
    UseFourVertexGraph(KnownCosts);
    Start();
    Click(Ui().AddButton);
    SelectExhaustive();
    Click(Ui().AddButton);
    Click(Ui().ResetHeuristicButton);
    const SetControls heuristic = Set(QStringLiteral("Heuristic"));
    EXPECT_EQ(heuristic.list->ItemCount(), 0);
    ExpectPointsAt(heuristic, {}, clBlue);
    EXPECT_FALSE(heuristic.reset->isEnabled());
    const SetControls exhaustive = Set(QStringLiteral("Exhaustive"));
    EXPECT_EQ(exhaustive.list->ItemCount(), 1);
    ExpectPointsAt(exhaustive, { 4 }, clRed);
    EXPECT_TRUE(exhaustive.reset->isEnabled());
    EXPECT_TRUE(Ui().AddButton->isEnabled());
}

TEST_F(Results, ResetDuringARunEmptiesTheSetWithoutDisturbingTheRun)
{
    UseFourVertexGraph(KnownCosts);
    Start();
    Click(Ui().AddButton);
    SelectExhaustive();
    Click(Ui().AddButton);
    // The clicks are posted at step 5 and carried out by the run's own message handling. More than
    // 5 steps in total then shows that the run continued after both resets.
    HookedServices hooked([this](int pump) {
        if (pump == 5) {
            PostClick(Ui().ResetHeuristicButton);
            PostClick(Ui().ResetExhaustiveButton);
        }
    });
    Start();
    EXPECT_GT(hooked.pumps, 5);
    EXPECT_EQ(Ui().HeuristicView->ItemCount(), 0);
    EXPECT_EQ(Ui().ExhaustiveView->ItemCount(), 0);
    EXPECT_FALSE(Ui().ResetHeuristicButton->isEnabled());
    EXPECT_FALSE(Ui().ResetExhaustiveButton->isEnabled());
    EXPECT_EQ(Ui().FlopEdit->text(), QStringLiteral("45")) << "the run went to its end";
    EXPECT_EQ(Ui().TourEdit->text(), QStringLiteral("a1a3a2a4a1"));
    // The sets were emptied before the run ended, so this files the finished run's own result,
    // with its count of 45, into an empty list.
    Click(Ui().AddButton);
    EXPECT_EQ(Ui().ExhaustiveView->RowTexts(0).mid(0, 2), (QStringList { "4", "45" }));
    EXPECT_TRUE(Ui().ResetExhaustiveButton->isEnabled());
}

TEST_F(Results, AutoAddsAtOnceAndUntickingOffersAddAgain)
{
    UseFourVertexGraph(KnownCosts);
    Click(Ui().AutoCheckBox);
    Start();
    EXPECT_EQ(Ui().HeuristicView->ItemCount(), 1);
    EXPECT_FALSE(Ui().AddButton->isEnabled());
    // Unticking offers the last result again although Auto has already filed it. Adding it once
    // more replaces the row for 4 vertices, so the count stays 1.
    Click(Ui().AutoCheckBox);
    EXPECT_TRUE(Ui().AddButton->isEnabled());
    Click(Ui().AddButton);
    EXPECT_EQ(Ui().HeuristicView->ItemCount(), 1);
    Click(Ui().AutoCheckBox);
    EXPECT_FALSE(Ui().AddButton->isEnabled()) << "ticking Auto adds nothing and withdraws Add";
    EXPECT_EQ(Ui().HeuristicView->ItemCount(), 1);
}

TEST_F(Results, AutoBeforeTheFirstRunLeavesAddDisabled)
{
    // The two clicks tick and untick Auto. Unticking can enable Add, but only when there is a
    // result to offer, and no run has taken place yet.
    Click(Ui().AutoCheckBox);
    Click(Ui().AutoCheckBox);
    EXPECT_FALSE(Ui().AddButton->isEnabled());
}

TEST_F(Results, ManyAutoRunsAtOneVertexCountKeepTheHeapFlat)
{
    // Each run files over the same N, so nothing that the user can see grows; neither may what the window holds.
    constexpr int WarmUpRuns = 50;
    // With the allowance below, the whole measurement may grow by less than 200 * 1024 = 204800
    // bytes.
    constexpr int MeasuredRuns = 200;
    constexpr std::size_t AllowedBytesPerRun = 1024;
    UseFourVertexGraph(KnownCosts);
    Click(Ui().AutoCheckBox);
    for (int run = 0; run < WarmUpRuns; ++run)
        Start();
    // Measured only after the warm-up, so that what is allocated once and then kept does not count
    // as growth per run.
    const std::size_t before = LiveHeapBytes();
    for (int run = 0; run < MeasuredRuns; ++run)
        Start();
    const std::size_t after = LiveHeapBytes();
    EXPECT_EQ(Ui().HeuristicView->ItemCount(), 1);
    // The limit is added to the first figure instead of subtracting the two, because the sizes are
    // unsigned and a shrinking heap would wrap around. The subtraction in the message is evaluated
    // only on failure, when the second figure is the larger.
    EXPECT_LT(after, before + MeasuredRuns * AllowedBytesPerRun)
        << "grew by " << (after - before) / MeasuredRuns << " bytes a run";
}

} // namespace
} // namespace quorvel
