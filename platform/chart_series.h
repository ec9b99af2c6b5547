#pragma once

#include <cstdint>
#include <vector>

#include <QColor>
#include <QString>

namespace quorvel {

// A colour as the system names it: red in the low byte, then green, then blue.
using TColor = std::uint32_t;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
QColor ToQColor(TColor colour);

enum class SeriesKind { Point, Line, Bar };
enum class PointMarker { None, Cross, DiagCross };

// How one series looks and where a line series takes its points from, as the layout stores it.
struct SeriesSettings {
    QString name;
    SeriesKind kind = SeriesKind::Point;
    QString title;
    TColor colour = clRed;
    PointMarker marker = PointMarker::None;
    bool inLegend = true;
    QString dataSource; // the name of the point series a line series follows
    QString valueFormat; // e.g. "#,##0.####"
};

class ChartSeries;

// What a series tells the chart that shows it.
class SeriesListener {
public:
    // Called after every change of the series' points, a follower's before its source's.
    virtual void SeriesChanged(const ChartSeries& series) = 0;

protected:
    ~SeriesListener() = default;
};

// One series of a chart. Points stay in ascending order of x; a line series mirrors its data source at once.
class ChartSeries {
public:
    struct Point {
        double x;
        double y;
        QString label;
        TColor colour;
    };

    // An empty series that tells the listener, which must outlive it, of every change.
    ChartSeries(SeriesSettings settings, SeriesListener& listener);
    ChartSeries(const ChartSeries&) = delete;
    ChartSeries& operator=(const ChartSeries&) = delete;

    // The settings the series was made with.
    const SeriesSettings& Settings() const;
    // Adds a point in its place by x (after any equal x) and returns its index.
    int AddXY(double x, double y, const QString& label, TColor colour);
    // Removes the point at index; an index out of range changes nothing.
    void Delete(int index);
    // Removes every point.
    void Clear();
    // The number of points.
    int Count() const;
    // The x or y value at index; throws std::out_of_range for an index out of range.
    double XValue(int index) const;
    double YValue(int index) const;
    // All points in ascending order of x.
    const std::vector<Point>& Points() const;

    // Takes the source's points now, without telling the listener, and mirrors every change of them from then on;
    // the source must outlive this series.
    void Follow(ChartSeries& source);

private:
    void Changed();

    SeriesSettings settings_;
    SeriesListener& listener_;
    std::vector<Point> points_;
    std::vector<ChartSeries*> followers_;
};

} // namespace quorvel
