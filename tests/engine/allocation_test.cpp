// A binary of its own, because it replaces the global operator new to count every allocation the process makes.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>

#include "engine/exhaustive.h"
#include "engine/tour_text.h"
#include "tests/engine/engine_fixture.h"

namespace {

std::atomic<std::int64_t> Allocations { 0 };

void* CountedAllocation(std::size_t size)
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size)
{
    return CountedAllocation(size);
}

void* operator new[](std::size_t size)
{
    return CountedAllocation(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace quorvel::test {
namespace {

// Notes the allocation count at every call, and keeps the last text in room reserved beforehand, so that nothing
// it does allocates; can request a stop once a number of tours have been shown.
class AllocationWatch final : public WindowServices {
public:
    AllocationWatch() { lastText.reserve(LongestText); }

    void ShowTour(const std::string& tourText, std::int32_t) override
    {
        Note();
        ++shown;
        lastText.assign(tourText);
    }

    void PumpMessages() override
    {
        Note();
        if (stopAfterShown != 0 && shown >= stopAfterShown)
            StopRequested = true;
    }

    static constexpr std::size_t LongestText = (MaxVertices + 1) * 4;
    std::int64_t firstCount = -1;
    std::int64_t lastCount = -1;
    std::int64_t shown = 0;
    std::int64_t stopAfterShown = 0; // 0: never
    std::string lastText;

private:
    void Note()
    {
        lastCount = Allocations.load(std::memory_order_relaxed);
        if (firstCount < 0)
            firstCount = lastCount;
    }
};

struct AllocationCase {
    std::int32_t vertexCount;
    std::int64_t stopAfterShown; // 0: the run goes to its end
    std::int64_t expectedShown;
};

// Names the case in the test's name, which otherwise shows the structure's bytes, padding included.
void PrintTo(const AllocationCase& run, std::ostream* out)
{
    *out << "N = " << run.vertexCount;
    if (run.stopAfterShown != 0)
        *out << ", stopped after " << run.stopAfterShown << " tours";
}

class ExhaustiveAllocation : public EngineTest, public ::testing::WithParamInterface<AllocationCase> { };

// Between the first message pump and the last tour shown lies the whole search: every comparison, with its tour
// text, and every pump.
TEST_P(ExhaustiveAllocation, ShowsEveryTourWithoutAllocating)
{
    const AllocationCase& run = GetParam();
    UseRandomCompleteGraph(run.vertexCount, 7);
    AllocationWatch watch;
    watch.stopAfterShown = run.stopAfterShown;
    SetWindowServices(&watch);

    RunExhaustive();

    EXPECT_EQ(watch.shown, run.expectedShown);
    EXPECT_GE(watch.firstCount, 0);
    EXPECT_EQ(watch.lastCount, watch.firstCount) << "allocations made during the search";
    // On a complete graph the incumbent shown after each comparison is also the best tour.
    EXPECT_EQ(watch.lastText, TourText(BestTour, run.vertexCount));
}

// 7! - 1 comparisons at N = 8; at N = 200 the texts are the longest a run can show.
INSTANTIATE_TEST_SUITE_P(Runs, ExhaustiveAllocation,
    ::testing::Values(AllocationCase { 8, 0, 5039 }, AllocationCase { MaxVertices, 50, 50 }));

} // namespace
} // namespace quorvel::test
