// Times the two engine entries with window services that do nothing, so the figures are the engine's own.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/exhaustive.h"
#include "engine/heuristic.h"
#include "engine/run_state.h"
#include "engine/window_services.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the calls, so the work behind them cannot be optimised away.
class CountingServices final : public quorvel::WindowServices {
public:
    void ShowTour(const std::string& tourText, std::int32_t cost) override
    {
        // Called once per comparison. Of the (N - 1)! orders that start at vertex 1, the first is
        // taken unseen, so N = 9 gives 40320 - 1 = 40319 calls.
        ++shown;
        lastLength = tourText.size() + static_cast<std::size_t>(cost & 1);
    }
    void PumpMessages() override { ++pumps; }

    std::int64_t shown = 0;
    std::int64_t pumps = 0;
    std::size_t lastLength = 0;
};

void UseRandomCompleteGraph(std::int32_t vertexCount)
{
    // The seed is fixed, so a given size gets the same costs on every call.
    std::mt19937 generator(12345);
    std::uniform_int_distribution<std::int32_t> cost(6, 999);
    // Clears the diagonal and whatever an earlier, larger graph left; the heuristic's walk counts
    // on the diagonal being NoEdge.
    for (auto& row : quorvel::Graph)
        row.fill(quorvel::NoEdge);
    for (std::int32_t from = 1; from <= vertexCount; ++from) {
        for (std::int32_t to = from + 1; to <= vertexCount; ++to) {
            quorvel::Graph[from][to] = cost(generator);
            quorvel::Graph[to][from] = quorvel::Graph[from][to];
        }
    }
    quorvel::VertexCount = vertexCount;
}

// What the window does before every run.
void PrepareRun()
{
    // The engine only reads this flag, and a set one would end the run at once.
    quorvel::StopRequested = false;
    quorvel::TourFound = false;
    quorvel::FlopCount = 0;
    // The heuristic adds each edge to BestCost without clearing it first, so without this reset
    // one run's cost would carry into the next.
    quorvel::BestCost = 0;
    quorvel::ElapsedSeconds = 0.0;
}

// N!/1! + N!/2! + ... + N!/N!: the calls of one level of the enumeration in a whole run.
std::int64_t PermuteCalls(std::int32_t vertexCount)
{
    std::int64_t calls = 0;
    std::int64_t term = 1;
    for (std::int32_t level = vertexCount; level >= 1; --level) {
        term *= level;
        calls += term;
    }
    return calls;
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BenchExhaustive(std::int32_t vertexCount, CountingServices& services)
{
    UseRandomCompleteGraph(vertexCount);
    PrepareRun();
    // Assigning zeroes the counts for this size but keeps the object's address, which is the one
    // installed as window services.
    services = CountingServices {};
    const Clock::time_point start = Clock::now();
    quorvel::RunExhaustive();
    const double seconds = SecondsSince(start);
    std::printf("exhaustive  %3d  %10.1f ms  %8.2f ns/Permute  %12.0f comparisons/s  (%lld pumps, cost %d)\n",
        vertexCount, seconds * 1e3, seconds * 1e9 / static_cast<double>(PermuteCalls(vertexCount)),
        static_cast<double>(services.shown) / seconds, static_cast<long long>(services.pumps), quorvel::BestCost);
}

void BenchHeuristic(std::int32_t vertexCount, int runs)
{
    // One graph serves all the runs, because the walk strikes out columns only in its own copy.
    UseRandomCompleteGraph(vertexCount);
    const Clock::time_point start = Clock::now();
    for (int run = 0; run < runs; ++run) {
        PrepareRun();
        quorvel::RunHeuristic();
    }
    const double seconds = SecondsSince(start);
    // Flop and cost are those of the last run. Each of the N - 1 steps counts N flops, so N = 200
    // gives 199 * 200 = 39800.
    std::printf("heuristic   %3d  %10.2f us/run, averaged over %d runs  (flop %d, cost %d)\n", vertexCount,
        seconds * 1e6 / runs, runs, quorvel::FlopCount, quorvel::BestCost);
}

} // namespace

int main()
{
    quorvel::TCounter counter;
    quorvel::Counter = &counter;
    CountingServices services;
    quorvel::SetWindowServices(&services);

    std::printf("engine_bench: window services that do nothing\n");
    for (std::int32_t vertexCount : { 9, 10, 11 })
        BenchExhaustive(vertexCount, services);
    BenchHeuristic(quorvel::MaxVertices, 5000);

    // Both globals point at locals of main, so they are detached before those locals are
    // destroyed.
    quorvel::SetWindowServices(nullptr);
    quorvel::Counter = nullptr;
    return 0;
}
