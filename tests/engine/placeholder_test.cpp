/*
 * Checks that CountFlops wraps from the largest value to the smallest.
 */
#include <gtest/gtest.h>

#include "engine/run_state.h"

TEST(RunState, CountFlopsWrapsAsSigned32Bit)
{
    quorvel::FlopCount = 2147483647;
    quorvel::CountFlops(1);
    EXPECT_EQ(quorvel::FlopCount, -2147483647 - 1);
    quorvel::FlopCount = 0;
}
