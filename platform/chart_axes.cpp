/*
 * Works out the range an axis shows from the extremes of its data, and sets the scale and ticker
 * that go with it. A Span is filled one value at a time, then handed to the linear or the
 * logarithmic range function. ApplyScale installs a new ticker on either path, so TickWholeNumbers
 * lasts only when called after it.
 */
#include "platform/chart_axes.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr double AutoMarginFraction = 0.05;

// A base-10 ticker that labels its decade ticks as powers of ten (10^6, 10^-5) and the plain steps it falls
// back to within a narrow range by their own digits (120, 140), so that no two ticks read the same.
class DecadeTicker : public QCPAxisTickerLog {
public:
    DecadeTicker() { setLogBase(10); }

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override
    {
        const QVector<double> ticks = QCPAxisTickerLog::createTickVector(tickStep, range);
        // Judged over the whole vector, since getTickLabel sees one tick at a time and QCustomPlot
        // builds the ticks before their labels. 100 and 1000 count as decades; 120, with a log10
        // near 2.079, makes the set plain.
        decades_ = !ticks.isEmpty() && std::all_of(ticks.begin(), ticks.end(), [](double tick) {
            return tick > 0 && std::abs(std::log10(tick) - std::round(std::log10(tick))) < 1e-9;
        });
        return ticks;
    }

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override
    {
        return decades_ ? QCPAxisTickerLog::getTickLabel(tick, locale, QLatin1Char('e'), 0)
                        : QCPAxisTickerLog::getTickLabel(tick, locale, formatChar, precision);
    }

private:
    bool decades_ = false;
};

} // namespace

void Span::Include(double value)
{
    if (!std::isfinite(value))
        return;
    lowest = found ? std::min(lowest, value) : value;
    highest = found ? std::max(highest, value) : value;
    found = true;
}

QCPRange LinearRangeAround(const Span& span)
{
    if (!span.found)
        return QCPRange(0, 10);
    double margin = (span.highest - span.lowest) * AutoMarginFraction;
    // A single distinct value has no width to take a share of: 50 gets a margin of 5 and shows 45
    // to 55, 0 gets 1 and shows 0 to 1 after the cut below.
    if (margin == 0)
        margin = span.lowest != 0 ? std::abs(span.lowest) * 0.1 : 1.0;
    double lower = span.lowest - margin;
    if (span.lowest >= 0 && lower < 0)
        lower = 0;
    return QCPRange(lower, span.highest + margin);
}

QCPRange LogarithmicRangeAround(const Span& positive)
{
    if (!positive.found)
        return QCPRange(1, 10);
    const double decades = std::log10(positive.highest / positive.lowest);
    // Equal ends get half a decade each way: 100 shows about 31.6 to 316. The values must be above
    // 0 for the logarithm to exist.
    const double factor = decades > 0 ? std::pow(10.0, decades * AutoMarginFraction) : std::sqrt(10.0);
    return QCPRange(positive.lowest / factor, positive.highest * factor);
}

void TickWholeNumbers(QCPAxis& axis)
{
    auto wholeSteps = QSharedPointer<QCPAxisTickerFixed>::create();
    wholeSteps->setTickStep(1);
    wholeSteps->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    axis.setTicker(wholeSteps);
}

void ApplyScale(QCPAxis& axis, bool logarithmic)
{
    if (logarithmic) {
        axis.setScaleType(QCPAxis::stLogarithmic);
        axis.setTicker(QSharedPointer<DecadeTicker>::create());
        // The b typesets the 1e+06 that DecadeTicker returns as a power of ten.
        axis.setNumberFormat(QStringLiteral("gb"));
        axis.setNumberPrecision(6);
    } else {
        axis.setScaleType(QCPAxis::stLinear);
        axis.setTicker(QSharedPointer<QCPAxisTicker>::create());
        axis.setNumberFormat(QStringLiteral("gbd"));
        axis.setNumberPrecision(6);
    }
}

} // namespace quorvel
