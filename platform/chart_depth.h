#pragma once

// The chart's 3-D view: walls and grid drawn behind the plot and the bars drawn as boxes.

#include <vector>

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <qcustomplot.h>

namespace quorvel {

// What the 3-D drawing needs to know: whether it is on and how far the depth reaches.
struct DepthView {
    bool on = false;
    int percent = 20;

    // The oblique offset of the back from the front, up and to the right, half the depth in each direction,
    // where the depth is the percent of the plot's smaller side; none while the view is flat.
    QPointF Offset(const QSize& plotSize) const;
};

// Bars that leave their drawing to the 3-D boxes while the view is 3-D.
class ChartBars : public QCPBars {
public:
    // Bars on the plot's axes that read the view, which must outlive them.
    ChartBars(QCPAxis* keyAxis, QCPAxis* valueAxis, const DepthView& view);

    // The front face of each bar, in pixels, in the order of its data.
    std::vector<QRectF> FrontRects() const;

protected:
    void draw(QCPPainter* painter) override;

private:
    const DepthView& view_;
};

// Adds the 3-D walls behind the plot and the boxes in front of its plottables, drawn only while the view is on;
// the plot takes them, and the view and the list of bars must outlive the plot.
void AddDepthDrawing(QCustomPlot& plot, const DepthView& view, const std::vector<ChartBars*>& bars);

} // namespace quorvel
