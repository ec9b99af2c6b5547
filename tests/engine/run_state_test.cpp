/*
 * Checks that the operation counter and WrappingSum wrap as signed 32-bit values in both
 * directions. FlopCount is global, so the counter test sets it first and clears it afterwards.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/run_state.h"

namespace quorvel {
namespace {

struct WrapCase {
    std::int32_t start;
    std::int32_t amount;
    std::int32_t result;
};

class CountFlopsWrap : public ::testing::TestWithParam<WrapCase> { };

TEST_P(CountFlopsWrap, WrapsAsSigned32Bit)
{
    FlopCount = GetParam().start;
    CountFlops(GetParam().amount);
    EXPECT_EQ(FlopCount, GetParam().result);
    FlopCount = 0;
}

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();

// In the second case ten steps reach Largest, the eleventh lands on Smallest, and 16 remain.
INSTANTIATE_TEST_SUITE_P(Edges, CountFlopsWrap,
    ::testing::Values(WrapCase { Largest, 1, Smallest }, WrapCase { Largest - 10, 27, Smallest + 16 },
        WrapCase { -1, 1, 0 }, WrapCase { Smallest, -1, Largest }, WrapCase { 44, 1, 45 }));

TEST(RunState, WrappingSumWrapsBothWays)
{
    // Twice 2147483647 is 4294967294, which is 2 short of 2^32.
    EXPECT_EQ(WrappingSum(Largest, Largest), -2);
    EXPECT_EQ(WrappingSum(Smallest, Smallest), 0);
    EXPECT_EQ(WrappingSum(999, 6), 1005);
}

} // namespace
} // namespace quorvel
