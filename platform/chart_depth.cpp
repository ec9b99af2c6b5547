/*
 * Gives a flat plot an oblique 3-D look with two extra layers, walls behind the data and boxes
 * over it. While the view is on, ChartBars still works out its bar geometry but leaves the
 * painting to DepthBoxes, which asks each visible one for its front faces. The walls, the boxes
 * and the bars read one shared DepthView at each draw, so a change to it shows at the next replot.
 */
#include "platform/chart_depth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {

namespace {

// The walls of the 3-D view: a back wall behind the plot, the left wall and the floor joining it to the
// front, and the grid on them in place of the flat grid.
class DepthWalls : public QCPLayerable {
public:
    DepthWalls(QCustomPlot* plot, const DepthView& view)
        : QCPLayerable(plot, QStringLiteral("walls"))
        , view_(view)
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override
    {
        applyAntialiasingHint(painter, mAntialiased, QCP::aeOther);
    }

    void draw(QCPPainter* painter) override
    {
        if (!view_.on)
            return;
        const QPointF offset = view_.Offset(mParentPlot->viewport().size());
        const QRectF front = mParentPlot->axisRect()->rect();
        const QPen wallPen(QColor(128, 128, 128), 0);
        painter->setPen(wallPen);
        painter->setBrush(QColor(192, 192, 192, 128));
        painter->drawPolygon(
            QPolygonF { front.topLeft(), front.topLeft() + offset, front.bottomLeft() + offset, front.bottomLeft() });
        painter->setBrush(QColor(160, 160, 160, 128));
        painter->drawPolygon(QPolygonF {
            front.bottomLeft(), front.bottomLeft() + offset, front.bottomRight() + offset, front.bottomRight() });
        // The walls are filled first so that the grid lies on top of them; the back outline
        // follows with no brush, as a fill would cover the grid.
        DrawGrid(painter, front, offset);
        painter->setPen(wallPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(front.translated(offset));
    }

private:
    // Each tick inside the front gives two strokes, one along the side wall or floor and one
    // across the back. With a front from x 50 to 450 and an offset of (40, -40), a left tick at y
    // 200 runs (50, 200), (90, 160), (490, 160).
    void DrawGrid(QCPPainter* painter, const QRectF& front, const QPointF& offset) const
    {
        QCPAxis* left = mParentPlot->yAxis;
        QCPAxis* bottom = mParentPlot->xAxis;
        painter->setPen(left->grid()->pen());
        for (double tick : left->tickVector()) {
            const double y = left->coordToPixel(tick);
            if (y < front.top() || y > front.bottom())
                continue;
            const QPointF atFront(front.left(), y);
            painter->drawLine(atFront, atFront + offset);
            painter->drawLine(atFront + offset, QPointF(front.right(), y) + offset);
        }
        painter->setPen(bottom->grid()->pen());
        for (double tick : bottom->tickVector()) {
            const double x = bottom->coordToPixel(tick);
            if (x < front.left() || x > front.right())
                continue;
            const QPointF atFront(x, front.bottom());
            painter->drawLine(atFront, atFront + offset);
            painter->drawLine(atFront + offset, QPointF(x, front.top()) + offset);
        }
    }

    const DepthView& view_;
};

// The bars of the 3-D view as boxes: a lit front, a lighter top and a darker side.
class DepthBoxes : public QCPLayerable {
public:
    DepthBoxes(QCustomPlot* plot, const DepthView& view, const std::vector<ChartBars*>& bars)
        : QCPLayerable(plot, QStringLiteral("boxes"))
        , view_(view)
        , bars_(bars)
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override
    {
        applyAntialiasingHint(painter, mAntialiased, QCP::aeOther);
    }

    QRect clipRect() const override
    {
        const QPointF offset = view_.Offset(mParentPlot->viewport().size());
        // Tops and sides reach beyond the axis rectangle, so the clip grows by the offset; its y
        // is negative, which moves the top edge up. The casts lose nothing, as Offset rounds to
        // whole pixels.
        return mParentPlot->axisRect()->rect().adjusted(
            0, static_cast<int>(offset.y()), static_cast<int>(offset.x()), 0);
    }

    void draw(QCPPainter* painter) override
    {
        if (!view_.on)
            return;
        // Drawn from left to right, each box hides the parts of the boxes to its left that lie behind it.
        std::vector<std::pair<QRectF, QColor>> boxes;
        for (ChartBars* bars : bars_) {
            if (!bars->visible())
                continue;
            for (const QRectF& front : bars->FrontRects())
                boxes.emplace_back(front, bars->brush().color());
        }
        // Boxes of all series are sorted as one list, because bars of different series can stand
        // side by side; the stable sort keeps series order where left edges are equal.
        std::stable_sort(
            boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
        const QPointF offset = view_.Offset(mParentPlot->viewport().size());
        for (const auto& [front, colour] : boxes)
            DrawBox(painter, front, offset, colour);
    }

private:
    static void DrawBox(QCPPainter* painter, const QRectF& front, const QPointF& offset, const QColor& colour)
    {
        painter->setPen(QPen(colour.darker(200), 0));
        painter->setBrush(colour.darker(150));
        painter->drawPolygon(QPolygonF {
            front.topRight(), front.topRight() + offset, front.bottomRight() + offset, front.bottomRight() });
        painter->setBrush(colour.lighter(160));
        painter->drawPolygon(
            QPolygonF { front.topLeft(), front.topLeft() + offset, front.topRight() + offset, front.topRight() });
        // The front goes last so that its outline lies over the edges it shares with the side and
        // the top.
        painter->setBrush(colour);
        painter->drawRect(front);
    }

    const DepthView& view_;
    // Held by reference, so bars put in the list after this object was made are drawn too; a bar
    // that is deleted must leave the list before the next draw.
    const std::vector<ChartBars*>& bars_;
};

} // namespace

QPointF DepthView::Offset(const QSize& plotSize) const
{
    const double depth = std::min(plotSize.width(), plotSize.height()) * percent / 100.0;
    // 600 by 400 pixels at 20 percent gives a depth of 80 and an offset of (40, -40), y being
    // negative because pixels count downwards.
    const double half = std::round(std::max(0.0, depth) / 2);
    return on ? QPointF(half, -half) : QPointF();
}

ChartBars::ChartBars(QCPAxis* keyAxis, QCPAxis* valueAxis, const DepthView& view)
    : QCPBars(keyAxis, valueAxis)
    , view_(view)
{
}

std::vector<QRectF> ChartBars::FrontRects() const
{
    std::vector<QRectF> rects;
    for (auto point = mDataContainer->constBegin(); point != mDataContainer->constEnd(); ++point)
        rects.push_back(getBarRect(point->key, point->value));
    return rects;
}

void ChartBars::draw(QCPPainter* painter)
{
    if (!view_.on)
        QCPBars::draw(painter);
}

void AddDepthDrawing(QCustomPlot& plot, const DepthView& view, const std::vector<ChartBars*>& bars)
{
    // The layers must exist before the two objects, which look theirs up by name as they are
    // constructed.
    plot.addLayer(QStringLiteral("walls"), plot.layer(QStringLiteral("background")), QCustomPlot::limAbove);
    plot.addLayer(QStringLiteral("boxes"), plot.layer(QStringLiteral("main")), QCustomPlot::limAbove);
    // Plottables made without a layer name go onto the current layer, so main puts them beneath
    // the boxes.
    plot.setCurrentLayer(QStringLiteral("main"));
    new DepthWalls(&plot, view);
    new DepthBoxes(&plot, view, bars);
}

} // namespace quorvel
