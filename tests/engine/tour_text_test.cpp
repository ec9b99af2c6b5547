/*
 * Checks that a tour is written as the labels of positions 1 to N + 1, for small, two-digit and
 * largest vertex numbers.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tour_text.h"

namespace quorvel::test {
namespace {

TEST(TourText, ConcatenatesTheLabelsOfAllPositions)
{
    TourArray tour {};
    const std::vector<std::int32_t> fourVertices = { 1, 3, 2, 4, 1 };
    // Position 0 is not part of a tour, so copying starts one entry in.
    std::copy(fourVertices.begin(), fourVertices.end(), tour.begin() + 1);
    EXPECT_EQ(TourText(tour, 4), "a1a3a2a4a1");

    for (std::int32_t position = 1; position <= 10; ++position)
        tour[position] = position;
    tour[11] = 1;
    EXPECT_EQ(TourText(tour, 10), "a1a2a3a4a5a6a7a8a9a10a1");

    // Runs from 200 down to 1 and closes with 200, so the text follows the stored entries and does
    // not assume a start at vertex 1.
    for (std::int32_t position = 1; position <= MaxVertices; ++position)
        tour[position] = MaxVertices + 1 - position;
    tour[MaxVertices + 1] = MaxVertices;
    const std::string longest = TourText(tour, MaxVertices);
    EXPECT_EQ(std::count(longest.begin(), longest.end(), 'a'), MaxVertices + 1);
    EXPECT_EQ(longest.substr(0, 12), "a200a199a198");
    EXPECT_EQ(longest.substr(longest.size() - 8), "a2a1a200");
}

} // namespace
} // namespace quorvel::test
