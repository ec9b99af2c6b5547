/*
 * Checks the decimal mark, the performance counter and the random generator. The mark and the
 * generator keep their state between calls, so the order of calls within a test matters.
 */
#include <chrono>
#include <clocale>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/decimal_mark.h"
#include "platform/performance_counter.h"
#include "platform/random_generator.h"

namespace quorvel {
namespace {

TEST(DecimalMark, ReadsThePointOfTheCLocale)
{
    // The '.' expected below is the C locale's, so the test first makes sure that this locale is
    // in force.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(DecimalMark(), '.');
    SetDecimalMark(',');
    EXPECT_EQ(DecimalMark(), ',');
    // Reads the locale again, which replaces the ',' set by hand and leaves '.' behind.
    ReadDecimalMark();
    EXPECT_EQ(DecimalMark(), '.');
}

TEST(PerformanceCounter, CountsNanosecondsWithoutGoingBack)
{
    EXPECT_EQ(QueryPerformanceFrequency(), 1'000'000'000);
    const std::int64_t first = QueryPerformanceCounter();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::int64_t second = QueryPerformanceCounter();
    // At a billion counts a second, 10 ms are 10,000,000 counts. The upper bound of 10 seconds
    // would expose a wrong unit.
    EXPECT_GE(second - first, 10'000'000);
    EXPECT_LT(second - first, 10'000'000'000);
}

TEST(RandomGenerator, DrawsEveryValueBelowTheBoundAndNoOther)
{
    // About a hundred draws per value leave a chance below 1e-40 that some value is never drawn.
    Randomize();
    std::set<std::int32_t> seen;
    for (int draw = 0; draw < 100'000; ++draw) {
        const std::int32_t value = Random(994);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 994);
        seen.insert(value);
    }
    // All values lie from 0 to 993, so 994 different ones mean that none was missed.
    EXPECT_EQ(seen.size(), 994u);
    EXPECT_EQ(Random(1), 0);
}

TEST(RandomGenerator, ReseedsDifferentlyEvenBackToBack)
{
    std::vector<std::vector<std::int32_t>> sequences;
    for (int seed = 0; seed < 5; ++seed) {
        Randomize();
        std::vector<std::int32_t> sequence;
        for (int draw = 0; draw < 8; ++draw)
            sequence.push_back(Random(1'000'000));
        sequences.push_back(sequence);
    }
    // Compares each pair once, ten for five seeds.
    for (std::size_t first = 0; first < sequences.size(); ++first) {
        for (std::size_t second = first + 1; second < sequences.size(); ++second)
            EXPECT_NE(sequences[first], sequences[second]);
    }
}

} // namespace
} // namespace quorvel
