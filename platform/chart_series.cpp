/*
 * Keeps each series' points sorted by x and carries changes onward. AddXY, Clear and a Delete
 * within range end in Changed, which copies the points into each follower, lets that follower pass
 * them on, and then tells the listener. Series must not follow each other in a circle, or Changed
 * would call itself without end.
 */
#include "platform/chart_series.h"

#include <algorithm>
#include <utility>

namespace quorvel {

QColor ToQColor(TColor colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
        static_cast<int>((colour >> 16) & 0xFF));
}

ChartSeries::ChartSeries(SeriesSettings settings, SeriesListener& listener)
    : settings_(std::move(settings))
    , listener_(listener)
{
}

const SeriesSettings& ChartSeries::Settings() const
{
    return settings_;
}

int ChartSeries::AddXY(double x, double y, const QString& label, TColor colour)
{
    const auto place
        = std::upper_bound(points_.begin(), points_.end(), x, [](double value, const Point& p) { return value < p.x; });
    // Taken before the insert, which invalidates place. With x values 1, 2, 2, 3, a new 2 lands at
    // index 3.
    const auto index = static_cast<int>(place - points_.begin());
    points_.insert(place, Point { x, y, label, colour });
    Changed();
    return index;
}

void ChartSeries::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    points_.erase(points_.begin() + index);
    Changed();
}

void ChartSeries::Clear()
{
    points_.clear();
    Changed();
}

int ChartSeries::Count() const
{
    return static_cast<int>(points_.size());
}

double ChartSeries::XValue(int index) const
{
    // A negative index turns into a huge unsigned one, so at throws for it too.
    return points_.at(static_cast<std::size_t>(index)).x;
}

double ChartSeries::YValue(int index) const
{
    return points_.at(static_cast<std::size_t>(index)).y;
}

const std::vector<ChartSeries::Point>& ChartSeries::Points() const
{
    return points_;
}

void ChartSeries::Follow(ChartSeries& source)
{
    source.followers_.push_back(this);
    points_ = source.points_;
}

void ChartSeries::Changed()
{
    for (ChartSeries* follower : followers_) {
        // The whole list is replaced, so points added straight to a follower last only until its
        // source next changes.
        follower->points_ = points_;
        follower->Changed();
    }
    listener_.SeriesChanged(*this);
}

} // namespace quorvel
