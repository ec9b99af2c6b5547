// Reads the settings of the window's chart series from chart_series.json beside this file, compiled in as a resource.
#include "window/chart_series_settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorvel {

namespace {

SeriesKind SeriesKindNamed(const QString& name)
{
    if (name == u"line")
        return SeriesKind::Line;
    if (name == u"bar")
        return SeriesKind::Bar;
    // A missing or unknown kind falls back to points without any error.
    return SeriesKind::Point;
}

PointMarker PointMarkerNamed(const QString& name)
{
    if (name == u"cross")
        return PointMarker::Cross;
    if (name == u"diagCross")
        return PointMarker::DiagCross;
    return PointMarker::None;
}

TColor ColourNamed(const QString& name)
{
    // Whatever is not clBlue becomes red, including a missing or misspelt name.
    return name == u"clBlue" ? clBlue : clRed;
}

// Missing keys read as empty strings, so an entry without a kind, colour and marker becomes a red
// point series with no marker.
SeriesSettings SeriesSettingsFrom(const QJsonObject& entry)
{
    SeriesSettings settings;
    settings.name = entry[u"name"].toString();
    settings.kind = SeriesKindNamed(entry[u"kind"].toString());
    settings.title = entry[u"title"].toString();
    settings.colour = ColourNamed(entry[u"colour"].toString());
    settings.marker = PointMarkerNamed(entry[u"marker"].toString());
    // A series is in the legend unless the entry says false.
    settings.inLegend = entry[u"inLegend"].toBool(true);
    settings.dataSource = entry[u"dataSource"].toString();
    settings.valueFormat = entry[u"valueFormat"].toString();
    return settings;
}

} // namespace

std::vector<ChartSeriesSettings> ReadChartSeriesSettings()
{
    std::vector<ChartSeriesSettings> series;
    QFile file(QStringLiteral(":/window/chart_series.json"));
    // An unreadable resource gives an empty list rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return series;
    // Malformed JSON, or a root that is not an array, yields an empty array and so no series.
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue& value : entries) {
        // An element that is not an object still adds a series, made of the fallback values.
        const QJsonObject entry = value.toObject();
        series.push_back({ entry[u"chart"].toString(), SeriesSettingsFrom(entry) });
    }
    return series;
}

} // namespace quorvel
