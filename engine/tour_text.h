#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/run_state.h"

namespace quorvel {

// The longest text of a tour through vertices 1..MaxVertices: 201 labels of at most four characters.
inline constexpr std::size_t LongestTourText = (MaxVertices + 1) * 4;

// The tour's positions 1..N + 1 as concatenated labels: 1, 3, 2, 4, 1 reads a1a3a2a4a1.
std::string TourText(const TourArray& tour, std::int32_t vertexCount);

// The length of the text of every tour through vertices 1..N: their labels and vertex 1's again.
std::size_t TourTextLength(std::int32_t vertexCount);

// Writes the labels of the tour's positions 1..N + 1 from text on and returns where they end; text must have room.
char* WriteTourText(char* text, const TourArray& tour, std::int32_t vertexCount);

} // namespace quorvel
