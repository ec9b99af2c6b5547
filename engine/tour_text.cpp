/*
 * Turns a tour into label text, built in a stack buffer before the string is made.
 */
#include "engine/tour_text.h"

#include <charconv>

namespace quorvel {

namespace {

// Room for one label's number: any signed 32-bit value.
constexpr std::size_t LabelDigits = 11;

} // namespace

std::string TourText(const TourArray& tour, std::int32_t vertexCount)
{
    char text[(MaxVertices + 1) * (1 + LabelDigits)];
    return std::string(text, WriteTourText(text, tour, vertexCount));
}

std::size_t TourTextLength(std::int32_t vertexCount)
{
    // Starts at 2 for the closing a1: N = 12 gives 2 + 9 * 2 + 3 * 3 = 29.
    std::size_t length = 2;
    for (std::int32_t vertex = 1; vertex <= vertexCount; ++vertex)
        length += vertex < 10 ? 2 : vertex < 100 ? 3 : 4;
    return length;
}

char* WriteTourText(char* text, const TourArray& tour, std::int32_t vertexCount)
{
    // Position N + 1 is included, so the tour's return is written too.
    for (std::int32_t position = 1; position <= vertexCount + 1; ++position) {
        *text++ = 'a';
        text = std::to_chars(text, text + LabelDigits, tour[static_cast<std::size_t>(position)]).ptr;
    }
    return text;
}

} // namespace quorvel
