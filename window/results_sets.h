#pragma once

#include <cstdint>

#include "platform/bit_button.h"
#include "platform/chart.h"
#include "platform/results_list.h"

namespace quorvel {

// One algorithm's collected results: its list, its reset button and its five chart series.
struct ResultsSet {
    ResultsList* list = nullptr;
    BitButton* resetButton = nullptr;
    ChartSeries* flopPoint = nullptr;
    ChartSeries* flopLine = nullptr;
    ChartSeries* timePoint = nullptr;
    ChartSeries* timeLine = nullptr;
    ChartSeries* costBar = nullptr;
    TColor colour = clRed;
};

// Files one result in the set, first removing an earlier point (one index in all three source series) and
// an earlier row (by whole caption) for the same n. The new row's insertion enables the reset button.
void FileResult(const ResultsSet& set, std::int32_t n, std::int32_t flop, double seconds, std::int32_t cost);

// Empties the set's list and its five series and disables its reset button.
void ResetResults(const ResultsSet& set);

} // namespace quorvel
