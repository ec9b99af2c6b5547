#pragma once

#include <vector>

#include <QString>

#include "platform/chart_series.h"

namespace quorvel {

// One series of the window's charts as chart_series.json gives it: the chart that shows it and its settings.
struct ChartSeriesSettings {
    QString chart;
    SeriesSettings settings;
};

// The window's chart series in the order chart_series.json lists them; none when it cannot be read.
std::vector<ChartSeriesSettings> ReadChartSeriesSettings();

} // namespace quorvel
