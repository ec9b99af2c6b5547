/*
 * Tests the stopwatch through its public tick fields and the text it produces. Instead of waiting,
 * the tests move the recorded start back by a known number of ticks and parse the text into
 * seconds. The decimal mark is shared state, so it is restored after each test.
 */
#include <gtest/gtest.h>

#include "base/decimal_mark.h"
#include "base/number_text.h"
#include "engine/time_count.h"

namespace quorvel {
namespace {

class Stopwatch : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalMark("."); }
};

TEST_F(Stopwatch, ReadsZeroBeforeTheFirstStart)
{
    const TCounter counter;
    EXPECT_EQ(counter.Frequency, 0);
    EXPECT_EQ(counter.StartCount, 0);
    EXPECT_EQ(counter.ElapsedText(), "0");
}

TEST_F(Stopwatch, ReadsZeroWithoutAHighResolutionCounter)
{
    TCounter counter;
    counter.Start();
    // Cleared after Start, which sets it; a zero frequency gives "0" whatever the start count is.
    counter.Frequency = 0;
    EXPECT_EQ(counter.ElapsedText(), "0");
}

TEST_F(Stopwatch, TwoReadingsAfterOneStartNeverDecrease)
{
    TCounter counter;
    counter.Start();
    EXPECT_EQ(counter.Frequency, 1'000'000'000);
    const std::int64_t startCount = counter.StartCount;
    const double first = ParseDecimal(counter.ElapsedText(), ".");
    const double second = ParseDecimal(counter.ElapsedText(), ".");
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);
    // Reading the time does not restart the stopwatch.
    EXPECT_EQ(counter.StartCount, startCount);
}

TEST_F(Stopwatch, MeasuresFromTheRecordedStart)
{
    TCounter counter;
    counter.Start();
    // Two seconds and a quarter, so the reading is at least 2.25.
    counter.StartCount -= 2 * counter.Frequency + counter.Frequency / 4;
    const double seconds = ParseDecimal(counter.ElapsedText(), ".");
    EXPECT_GE(seconds, 2.25);
    EXPECT_LT(seconds, 60.0);
}

TEST_F(Stopwatch, WritesTheRegionalDecimalMark)
{
    // A comma, and the mark of ps_AF, U+066B, which is two bytes in UTF-8.
    for (const std::string mark : { ",", "\u066B" }) {
        SetDecimalMark(mark);
        TCounter counter;
        counter.Start();
        counter.StartCount -= counter.Frequency / 4 + 1;
        const std::string text = counter.ElapsedText();
        // The length is counted in bytes: one digit, the mark and one more digit, which is 4 for
        // the two-byte mark.
        EXPECT_EQ(text.substr(0, 2 + mark.size()), "0" + mark + "2") << text;
        const double seconds = ParseDecimal(text, mark);
        EXPECT_GE(seconds, 0.25) << text;
        EXPECT_LT(seconds, 60.0) << text;
    }
}

} // namespace
} // namespace quorvel
