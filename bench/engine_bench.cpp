// Times the two engine entries with window services that do nothing, so the figures are the engine's own, and sets
// the exhaustive search beside a minimal copy of its recursion that builds the same tour text into a fixed buffer.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "base/decimal_mark.h"
#include "base/number_text.h"
#include "bench/bench_table.h"
#include "bench/timing.h"
#include "engine/exhaustive.h"
#include "engine/heuristic.h"
#include "engine/run_state.h"
#include "engine/window_services.h"
#include "tests/engine/test_graphs.h"

// Outside an anonymous namespace, so the compiler cannot see every implementation and turn the minimal copy's calls
// into direct ones: both searches call their sink through a virtual call, as the engine calls the window.
namespace quorvel::bench {

// Where the minimal copy shows its tour: a text in a buffer, its length and the cost.
class TextSink {
public:
    virtual void Show(const char* text, std::size_t length, std::int32_t cost) = 0;

protected:
    ~TextSink() = default;
};

} // namespace quorvel::bench

// The exhaustive search written as plainly as it goes: the same exchanges, stop tests, counting, pumps and copies as
// the engine, on the same run state, with the tour text written into a fixed buffer.
namespace minimal_copy {

using quorvel::TourArray;

std::array<std::int32_t, quorvel::MaxVertices + 1> Permutation {};
TourArray CurrentTour {};
TourArray CandidateTour {};
// Room for every label with any signed 32-bit number, so each label's number is written with a fixed bound.
constexpr std::size_t LabelDigits = 11;
char Text[(quorvel::MaxVertices + 1) * (1 + LabelDigits)];
quorvel::WindowServices* Services = nullptr;
quorvel::bench::TextSink* Sink = nullptr;

std::size_t WriteTourText(const TourArray& tour, std::int32_t vertexCount)
{
    char* end = Text;
    for (std::int32_t position = 1; position <= vertexCount + 1; ++position) {
        *end++ = 'a';
        end = std::to_chars(end, end + LabelDigits, tour[static_cast<std::size_t>(position)]).ptr;
    }
    return static_cast<std::size_t>(end - Text);
}

void CopyTour(TourArray& target, const TourArray& source, std::int32_t vertexCount)
{
    for (std::int32_t position = 1; position <= vertexCount + 1; ++position)
        target[static_cast<std::size_t>(position)] = source[static_cast<std::size_t>(position)];
}

struct WalkResult {
    bool complete = true;
    std::int32_t cost = 0;
    bool stopped = false;
};

WalkResult WalkTour(const TourArray& tour, std::int32_t vertexCount)
{
    WalkResult walk;
    for (std::int32_t position = 1; position <= vertexCount; ++position) {
        if (quorvel::StopRequested) {
            walk.stopped = true;
            return walk;
        }
        quorvel::CountFlops(1);
        const std::int32_t from = tour[static_cast<std::size_t>(position)];
        const std::int32_t to = tour[static_cast<std::size_t>(position + 1)];
        const std::int32_t weight = quorvel::Graph[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
        if (weight == quorvel::NoEdge) {
            walk.complete = false;
            return walk;
        }
        walk.cost = quorvel::WrappingSum(walk.cost, weight);
    }
    return walk;
}

void CompareTours()
{
    if (quorvel::StopRequested)
        return;
    const std::int32_t vertexCount = quorvel::VertexCount;
    quorvel::TourFound = true;
    const WalkResult incumbent = WalkTour(CurrentTour, vertexCount);
    if (incumbent.stopped)
        return;
    const WalkResult candidate = WalkTour(CandidateTour, vertexCount);
    if (candidate.stopped)
        return;
    quorvel::CountFlops(1);

    if (incumbent.complete && (!candidate.complete || incumbent.cost <= candidate.cost)) {
        quorvel::BestCost = incumbent.cost;
        CopyTour(quorvel::BestTour, CurrentTour, vertexCount);
    } else if (candidate.complete) {
        quorvel::BestCost = candidate.cost;
        CopyTour(CurrentTour, CandidateTour, vertexCount);
        CopyTour(quorvel::BestTour, CandidateTour, vertexCount);
    } else {
        quorvel::TourFound = false;
    }

    Services->PumpMessages();
    const std::size_t length = WriteTourText(CurrentTour, vertexCount);
    Sink->Show(Text, length, quorvel::BestCost);
}

void NewTour()
{
    if (quorvel::StopRequested)
        return;
    const std::int32_t vertexCount = quorvel::VertexCount;
    const bool first = CurrentTour[1] == 0;
    TourArray& target = first ? CurrentTour : CandidateTour;
    for (std::int32_t position = 1; position <= vertexCount; ++position)
        target[static_cast<std::size_t>(position)] = Permutation[static_cast<std::size_t>(position)];
    target[static_cast<std::size_t>(vertexCount + 1)] = target[1];
    if (!first)
        CompareTours();
}

void Permute(std::int32_t level)
{
    Services->PumpMessages();
    if (quorvel::StopRequested)
        return;
    const std::int32_t vertexCount = quorvel::VertexCount;
    if (level == vertexCount) {
        if (Permutation[1] == 1)
            NewTour();
        return;
    }
    Permute(level + 1);
    if (quorvel::StopRequested)
        return;
    const auto here = static_cast<std::size_t>(level);
    for (std::int32_t other = level + 1; other <= vertexCount; ++other) {
        const auto there = static_cast<std::size_t>(other);
        std::swap(Permutation[here], Permutation[there]);
        Permute(level + 1);
        if (quorvel::StopRequested)
            return;
        std::swap(Permutation[here], Permutation[there]);
    }
}

void Run()
{
    quorvel::Counter->Start();
    Services = &quorvel::CurrentWindowServices();
    for (std::int32_t position = 1; position <= quorvel::MaxVertices; ++position) {
        Permutation[static_cast<std::size_t>(position)] = position;
        CurrentTour[static_cast<std::size_t>(position)] = 0;
    }
    Permute(1);
    quorvel::ElapsedSeconds = quorvel::ParseDecimal(quorvel::Counter->ElapsedText(), quorvel::DecimalMark());
}

} // namespace minimal_copy

namespace {

using quorvel::bench::Median;
using quorvel::bench::SecondsFor;

// Counts the calls and keeps something of each text, so the work behind them cannot be optimised away; the
// engine's window services and the minimal copy's sink do the same with what they are given.
class CountingServices final : public quorvel::WindowServices, public quorvel::bench::TextSink {
public:
    void ShowTour(const std::string& tourText, std::int32_t cost) override
    {
        Show(tourText.data(), tourText.size(), cost);
    }
    void PumpMessages() override { ++pumps; }
    void Show(const char* text, std::size_t length, std::int32_t cost) override
    {
        ++shown;
        lastLength = length + static_cast<std::size_t>(text[length - 1] + (cost & 1));
    }

    std::int64_t shown = 0;
    std::int64_t pumps = 0;
    std::size_t lastLength = 0;
};

// What one run left behind, to check that both searches did the same work.
struct RunOutcome {
    double seconds = 0.0;
    std::int64_t shown = 0;
    std::int64_t pumps = 0;
    std::size_t lastLength = 0;
    std::int32_t flops = 0;
    std::int32_t cost = 0;

    bool SameWorkAs(const RunOutcome& other) const
    {
        return shown == other.shown && pumps == other.pumps && lastLength == other.lastLength && flops == other.flops
            && cost == other.cost;
    }
};

// The same random graph in every run of the benchmark.
constexpr std::uint32_t GraphSeed = 12345;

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

template <typename Search> RunOutcome TimeRun(Search search, CountingServices& services)
{
    PrepareRun();
    services = CountingServices {};
    const double seconds = SecondsFor(search);
    return { seconds, services.shown, services.pumps, services.lastLength, quorvel::FlopCount, quorvel::BestCost };
}

// Runs the engine and the minimal copy in turn, alternating which goes first, and prints the medians per Permute.
bool CompareWithMinimalCopy(std::int32_t vertexCount, int rounds, CountingServices& services)
{
    quorvel::test::UseRandomCompleteGraph(vertexCount, GraphSeed);
    const auto perPermute = [vertexCount](const RunOutcome& run) {
        return run.seconds * 1e9 / static_cast<double>(PermuteCalls(vertexCount));
    };
    std::vector<double> ours;
    std::vector<double> copy;
    RunOutcome engineRun;
    RunOutcome copyRun;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0) {
                engineRun = TimeRun(quorvel::RunExhaustive, services);
                ours.push_back(perPermute(engineRun));
            } else {
                copyRun = TimeRun(minimal_copy::Run, services);
                copy.push_back(perPermute(copyRun));
            }
        }
    }
    if (!engineRun.SameWorkAs(copyRun)) {
        std::printf("N = %d: the engine and the minimal copy did different work\n", vertexCount);
        return false;
    }
    char figure[64];
    std::snprintf(figure, sizeof figure, "engine ns per Permute, N = %d", vertexCount);
    quorvel::bench::PrintRow(figure, Median(ours), Median(copy), "ns", "<= 1.15x");
    return true;
}

void BenchHeuristic(std::int32_t vertexCount, int runs)
{
    quorvel::test::UseRandomCompleteGraph(vertexCount, GraphSeed);
    const double seconds = SecondsFor([runs] {
        for (int run = 0; run < runs; ++run) {
            PrepareRun();
            quorvel::RunHeuristic();
        }
    });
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
    minimal_copy::Sink = &services;

    std::printf("engine_bench: window services that do nothing; medians of several rounds\n");
    bool same = CompareWithMinimalCopy(10, 15, services);
    same = CompareWithMinimalCopy(11, 7, services) && same;
    BenchHeuristic(quorvel::MaxVertices, 5000);

    quorvel::SetWindowServices(nullptr);
    quorvel::Counter = nullptr;
    return same ? 0 : 1;
}
