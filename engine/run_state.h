#pragma once

#include <array>
#include <cstdint>

#include "engine/time_count.h"

namespace quorvel {

inline constexpr std::int32_t MinVertices = 4;
inline constexpr std::int32_t MaxVertices = 200;
inline constexpr std::int32_t NoEdge = -1;

using CostMatrix = std::array<std::array<std::int32_t, MaxVertices + 1>, MaxVertices + 1>;
using TourArray = std::array<std::int32_t, MaxVertices + 2>;

// Graph[row][column], indexed from 1; BestTour[position], positions 1..MaxVertices + 1.
inline std::int32_t VertexCount = 0;
inline CostMatrix Graph {};
inline TourArray BestTour {};
inline std::int32_t BestCost = 0;
inline std::int32_t FlopCount = 0; // wraps modulo 2^32, without undefined behaviour
inline double ElapsedSeconds = 0.0;
inline bool TourFound = false;
inline bool StopRequested = false;
inline TCounter* Counter = nullptr; // made and released by the main window

// The signed 32-bit sum, wrapping modulo 2^32 instead of overflowing.
inline std::int32_t WrappingSum(std::int32_t left, std::int32_t right)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(left) + static_cast<std::uint32_t>(right));
}

// Adds to FlopCount as a signed 32-bit counter that wraps instead of overflowing.
inline void CountFlops(std::int32_t amount)
{
    FlopCount = WrappingSum(FlopCount, amount);
}

} // namespace quorvel
