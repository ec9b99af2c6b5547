/*
 * Pins down how TimeText writes a number of seconds. The case tables feed two parameterized tests,
 * one with a point and one with other decimal marks, so a row added to either table is checked
 * both ways. A separate test covers the one-argument form, which takes its mark from
 * SetDecimalMark.
 */
#include <gtest/gtest.h>

#include "base/decimal_mark.h"
#include "window/time_text.h"

namespace quorvel {
namespace {

struct TimeCase {
    double seconds;
    const char* text;
};

class TimeTextTable : public ::testing::TestWithParam<TimeCase> { };

TEST_P(TimeTextTable, RoundsOnceAndWritesFourDecimals)
{
    EXPECT_EQ(TimeText(GetParam().seconds, "."), GetParam().text);
}

TEST_P(TimeTextTable, PutsTheRegionalMarkInPlaceOfThePoint)
{
    // A comma, and the mark of ps_AF, U+066B, which is two bytes in UTF-8.
    for (const std::string mark : { ",", "\u066B" }) {
        std::string expected = GetParam().text;
        // Texts such as 1E4 hold no point and are expected unchanged whatever the mark.
        if (const std::size_t point = expected.find('.'); point != std::string::npos)
            expected.replace(point, 1, mark);
        EXPECT_EQ(TimeText(GetParam().seconds, mark), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TimeTextTable,
    ::testing::Values(TimeCase { 0.0, "0.0000" }, TimeCase { 0.00004, "0.0000" }, TimeCase { 0.00005, "0.0001" },
        TimeCase { 0.012349, "0.0123" }, TimeCase { 0.03125, "0.0313" }, TimeCase { 0.123456, "0.1235" },
        TimeCase { 0.99996, "1.0000" }, TimeCase { 1.0625, "1.0630" }, TimeCase { 1.23456, "1.2350" },
        TimeCase { 12.3456, "12.3500" }, TimeCase { 1234.5, "1235.0000" }, TimeCase { 9999.4, "9999.0000" },
        TimeCase { 9999.5, "1E4" }, TimeCase { 10049.9, "1.005E4" }, TimeCase { 12345.6, "1.235E4" }));

INSTANTIATE_TEST_SUITE_P(More, TimeTextTable,
    ::testing::Values(TimeCase { 1e-12, "0.0000" }, TimeCase { 0.0123456, "0.0123" }, TimeCase { 2.0, "2.0000" },
        TimeCase { 99.995, "100.0000" }, TimeCase { 100000.0, "1E5" }, TimeCase { 123456789.0, "1.235E8" },
        TimeCase { 1e300, "1E300" }, TimeCase { -1.23456, "-1.2350" }));

TEST(TimeText, UsesTheRegionalDecimalMark)
{
    SetDecimalMark(",");
    EXPECT_EQ(TimeText(1.23456), "1,2350");
    SetDecimalMark("\u066B");
    EXPECT_EQ(TimeText(1.23456), "1\u066B2350");
    // The mark outlives the call that sets it, so the test ends with a point in force.
    SetDecimalMark(".");
    EXPECT_EQ(TimeText(1.23456), "1.2350");
}

} // namespace
} // namespace quorvel
