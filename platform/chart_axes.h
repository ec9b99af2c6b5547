#pragma once

// The chart's axes: the ranges they scale themselves to and the tickers they label their ticks with.

#include <qcustomplot.h>

namespace quorvel {

// The lowest and highest of the finite values seen so far.
struct Span {
    double lowest = 0;
    double highest = 0;
    bool found = false;

    // Takes a value into the span; a value that is not finite is passed over.
    void Include(double value);
};

// A linear range around the span with a small margin that never takes values that are all >= 0 below 0.
QCPRange LinearRangeAround(const Span& span);
// A logarithmic range around a span of positive values, with the margin as a factor.
QCPRange LogarithmicRangeAround(const Span& positive);

// Lets the axis tick only whole multiples of 1, also over a span of a single whole number.
void TickWholeNumbers(QCPAxis& axis);
// Makes the axis base-10 logarithmic, its decades labelled as powers of ten, or linear.
void ApplyScale(QCPAxis& axis, bool logarithmic);

} // namespace quorvel
