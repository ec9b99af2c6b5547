#include "platform/chart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <qcustomplot.h>

namespace quorvel {

namespace {

constexpr int BorderWidth = 1;
constexpr int DefaultChart3DPercent = 20;
constexpr double AutoMarginFraction = 0.05;
// Two bars side by side fill 70 % of the narrowest gap between two values of x.
constexpr double BarFractionOfGap = 0.35;
constexpr double MarkerSize = 7;
const char* const LogarithmicRefusal = "Logarithmic Axis Min and Max values should be >= 0";

QFont TitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QBrush BackgroundGradient()
{
    // Object mode stretches the gradient over whatever rectangle it fills, so it follows the chart's size.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(64, 128, 128));
    return QBrush(gradient);
}

QCPScatterStyle ScatterStyleFor(PointMarker marker, const QColor& colour)
{
    switch (marker) {
    case PointMarker::Cross:
        return QCPScatterStyle(QCPScatterStyle::ssPlus, colour, MarkerSize);
    case PointMarker::DiagCross:
        return QCPScatterStyle(QCPScatterStyle::ssCross, colour, MarkerSize);
    case PointMarker::None:
        break;
    }
    return QCPScatterStyle(QCPScatterStyle::ssNone);
}

// The lowest and highest of the values seen so far.
struct Span {
    double lowest = 0;
    double highest = 0;
    bool found = false;

    void Include(double value)
    {
        if (!std::isfinite(value))
            return;
        lowest = found ? std::min(lowest, value) : value;
        highest = found ? std::max(highest, value) : value;
        found = true;
    }
};

// A linear range around the span with a small margin that never takes values that are all >= 0 below 0.
QCPRange LinearRangeAround(const Span& span)
{
    if (!span.found)
        return QCPRange(0, 10);
    double margin = (span.highest - span.lowest) * AutoMarginFraction;
    if (margin == 0)
        margin = span.lowest != 0 ? std::abs(span.lowest) * 0.1 : 1.0;
    double lower = span.lowest - margin;
    if (span.lowest >= 0 && lower < 0)
        lower = 0;
    return QCPRange(lower, span.highest + margin);
}

// A logarithmic range around a span of positive values, with the margin as a factor.
QCPRange LogarithmicRangeAround(const Span& positive)
{
    if (!positive.found)
        return QCPRange(1, 10);
    const double decades = std::log10(positive.highest / positive.lowest);
    const double factor = decades > 0 ? std::pow(10.0, decades * AutoMarginFraction) : std::sqrt(10.0);
    return QCPRange(positive.lowest / factor, positive.highest * factor);
}

// A base-10 ticker that labels its decade ticks as powers of ten (10^6, 10^-5) and the plain steps it falls
// back to within a narrow range by their own digits (120, 140), so that no two ticks read the same.
class DecadeTicker : public QCPAxisTickerLog {
public:
    DecadeTicker() { setLogBase(10); }

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override
    {
        const QVector<double> ticks = QCPAxisTickerLog::createTickVector(tickStep, range);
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

// What the 3-D drawing needs to know: whether it is on and how far the depth reaches, in pixels.
struct DepthView {
    bool on = false;
    int percent = DefaultChart3DPercent;

    // The depth is drawn as an oblique offset up and to the right, half the depth in each direction.
    QPointF Offset(const QSize& plotSize) const
    {
        const double depth = std::min(plotSize.width(), plotSize.height()) * percent / 100.0;
        const double half = std::round(std::max(0.0, depth) / 2);
        return on ? QPointF(half, -half) : QPointF();
    }
};

// Bars that leave their drawing to the 3-D boxes while the view is 3-D.
class ChartBars : public QCPBars {
public:
    ChartBars(QCPAxis* keyAxis, QCPAxis* valueAxis, const DepthView* view)
        : QCPBars(keyAxis, valueAxis)
        , view_(view)
    {
    }

    std::vector<QRectF> FrontRects() const
    {
        std::vector<QRectF> rects;
        for (auto point = mDataContainer->constBegin(); point != mDataContainer->constEnd(); ++point)
            rects.push_back(getBarRect(point->key, point->value));
        return rects;
    }

protected:
    void draw(QCPPainter* painter) override
    {
        if (!view_->on)
            QCPBars::draw(painter);
    }

private:
    const DepthView* view_;
};

// The walls of the 3-D view: a back wall behind the plot, the left wall and the floor joining it to the
// front, and the grid on them in place of the flat grid.
class DepthWalls : public QCPLayerable {
public:
    DepthWalls(QCustomPlot* plot, const DepthView* view)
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
        if (!view_->on)
            return;
        const QPointF offset = view_->Offset(mParentPlot->viewport().size());
        const QRectF front = mParentPlot->axisRect()->rect();
        const QPen wallPen(QColor(128, 128, 128), 0);
        painter->setPen(wallPen);
        painter->setBrush(QColor(192, 192, 192, 128));
        painter->drawPolygon(
            QPolygonF { front.topLeft(), front.topLeft() + offset, front.bottomLeft() + offset, front.bottomLeft() });
        painter->setBrush(QColor(160, 160, 160, 128));
        painter->drawPolygon(QPolygonF {
            front.bottomLeft(), front.bottomLeft() + offset, front.bottomRight() + offset, front.bottomRight() });
        DrawGrid(painter, front, offset);
        painter->setPen(wallPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(front.translated(offset));
    }

private:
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

    const DepthView* view_;
};

// The bars of the 3-D view as boxes: a lit front, a lighter top and a darker side.
class DepthBoxes : public QCPLayerable {
public:
    DepthBoxes(QCustomPlot* plot, const DepthView* view, const std::vector<ChartBars*>* bars)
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
        const QPointF offset = view_->Offset(mParentPlot->viewport().size());
        return mParentPlot->axisRect()->rect().adjusted(
            0, static_cast<int>(offset.y()), static_cast<int>(offset.x()), 0);
    }

    void draw(QCPPainter* painter) override
    {
        if (!view_->on)
            return;
        // Drawn from left to right, each box hides the parts of the boxes to its left that lie behind it.
        std::vector<std::pair<QRectF, QColor>> boxes;
        for (ChartBars* bars : *bars_) {
            if (!bars->visible())
                continue;
            for (const QRectF& front : bars->FrontRects())
                boxes.emplace_back(front, bars->brush().color());
        }
        std::stable_sort(
            boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
        const QPointF offset = view_->Offset(mParentPlot->viewport().size());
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
        painter->setBrush(colour);
        painter->drawRect(front);
    }

    const DepthView* view_;
    const std::vector<ChartBars*>* bars_;
};

} // namespace

QColor ToQColor(TColor colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
        static_cast<int>((colour >> 16) & 0xFF));
}

ChartSeries::ChartSeries(Chart* chart, SeriesSettings settings)
    : chart_(chart)
    , settings_(std::move(settings))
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

void ChartSeries::Changed()
{
    for (ChartSeries* follower : followers_) {
        follower->points_ = points_;
        follower->Changed();
    }
    chart_->SeriesChanged(this);
}

struct Chart::Impl {
    QCustomPlot* plot = nullptr;
    QCPTextElement* title = nullptr;
    QCPBarsGroup* barsGroup = nullptr;
    DepthView view;
    QMargins flatMargins;
    bool logarithmic = false;
    bool zoomed = false;
    bool settingRanges = false;
    std::vector<std::unique_ptr<ChartSeries>> series;
    std::map<const ChartSeries*, QCPAbstractPlottable*> plottables;
    std::vector<ChartBars*> bars;

    // Our own range changes, unlike the user's, do not count as a zoom.
    class OwnRangeChange {
    public:
        explicit OwnRangeChange(Impl& impl)
            : impl_(impl)
            , was_(impl.settingRanges)
        {
            impl.settingRanges = true;
        }
        ~OwnRangeChange() { impl_.settingRanges = was_; }
        OwnRangeChange(const OwnRangeChange&) = delete;
        OwnRangeChange& operator=(const OwnRangeChange&) = delete;

    private:
        Impl& impl_;
        bool was_;
    };

    void BuildPlot(QWidget* owner);
    void LayOutTitleAndLegend();
    QCPAbstractPlottable* AddPlottable(const SeriesSettings& settings);
    void ShowPoints(const ChartSeries& series);
    void SizeBars();
    double BarsHalfExtent() const;
    void ScaleAxesToPoints();
    void ApplyLeftAxisScale();
    void ApplyAxisFont(const QFont& font);
    void ApplyView(const QSize& plotSize);
    void FitPlot(const QRect& clientArea);
};

void Chart::Impl::LayOutTitleAndLegend()
{
    // The title runs across the whole chart; the legend stands beside the plot, so it hides no point.
    QCPLayoutGrid* layout = plot->plotLayout();
    QCPAxisRect* axisRect = plot->axisRect();
    layout->take(axisRect);
    layout->simplify();
    title = new QCPTextElement(plot, QString(), TitleFont());
    title->setTextColor(QColor(128, 0, 0));
    layout->addElement(0, 0, title);
    auto* body = new QCPLayoutGrid;
    layout->addElement(1, 0, body);
    body->addElement(0, 0, axisRect);
    auto* legendColumn = new QCPLayoutGrid;
    body->addElement(0, 1, legendColumn);
    body->setColumnStretchFactor(1, 0.001);
    axisRect->insetLayout()->take(plot->legend);
    legendColumn->addElement(0, 0, new QCPLayoutElement(plot));
    legendColumn->addElement(1, 0, plot->legend);
    legendColumn->addElement(2, 0, new QCPLayoutElement(plot));
    legendColumn->setRowStretchFactor(1, 0.001);
    legendColumn->setMargins(QMargins(0, 0, 6, 0));
    QFont legendFont(QStringLiteral("Arial"));
    legendFont.setPixelSize(11);
    plot->legend->setFont(legendFont);
    plot->legend->setIconSize(20, 10);
    plot->legend->setVisible(false);
}

void Chart::Impl::BuildPlot(QWidget* owner)
{
    plot = new QCustomPlot(owner);
    plot->setBackground(BackgroundGradient());
    plot->setAutoAddPlottableToLegend(false);
    plot->axisRect()->setBackground(Qt::NoBrush);
    // N is a whole number: the bottom axis ticks only whole multiples of 1, also with a single N.
    auto wholeSteps = QSharedPointer<QCPAxisTickerFixed>::create();
    wholeSteps->setTickStep(1);
    wholeSteps->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    plot->xAxis->setTicker(wholeSteps);
    LayOutTitleAndLegend();
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    barsGroup = new QCPBarsGroup(plot);
    barsGroup->setSpacingType(QCPBarsGroup::stPlotCoords);
    barsGroup->setSpacing(0);
    plot->addLayer(QStringLiteral("walls"), plot->layer(QStringLiteral("background")), QCustomPlot::limAbove);
    plot->addLayer(QStringLiteral("boxes"), plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    plot->setCurrentLayer(QStringLiteral("main"));
    new DepthWalls(plot, &view);
    new DepthBoxes(plot, &view, &bars);
    flatMargins = plot->axisRect()->minimumMargins();
}

QCPAbstractPlottable* Chart::Impl::AddPlottable(const SeriesSettings& settings)
{
    const QColor colour = ToQColor(settings.colour);
    QCPAbstractPlottable* plottable = nullptr;
    if (settings.kind == SeriesKind::Bar) {
        auto* barSeries = new ChartBars(plot->xAxis, plot->yAxis, &view);
        barSeries->setWidthType(QCPBars::wtPlotCoords);
        barSeries->setBarsGroup(barsGroup);
        barSeries->setPen(QPen(colour.darker(200), 0));
        barSeries->setBrush(colour);
        bars.push_back(barSeries);
        plottable = barSeries;
    } else {
        auto* graph = new QCPGraph(plot->xAxis, plot->yAxis);
        graph->setPen(QPen(colour, 1));
        if (settings.kind == SeriesKind::Point) {
            graph->setLineStyle(QCPGraph::lsNone);
            graph->setScatterStyle(ScatterStyleFor(settings.marker, colour));
        } else {
            graph->setLineStyle(QCPGraph::lsLine);
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        }
        plottable = graph;
    }
    plottable->setName(settings.title);
    if (settings.inLegend) {
        plottable->addToLegend();
        plot->legend->setVisible(true);
    }
    return plottable;
}

void Chart::Impl::ShowPoints(const ChartSeries& series)
{
    QVector<double> keys;
    QVector<double> values;
    for (const ChartSeries::Point& point : series.Points()) {
        keys.push_back(point.x);
        values.push_back(point.y);
    }
    QCPAbstractPlottable* plottable = plottables.at(&series);
    if (auto* graph = qobject_cast<QCPGraph*>(plottable))
        graph->setData(keys, values, true);
    else if (auto* barSeries = qobject_cast<QCPBars*>(plottable))
        barSeries->setData(keys, values, true);
}

void Chart::Impl::SizeBars()
{
    std::vector<double> keys;
    for (const auto& one : series)
        if (one->Settings().kind == SeriesKind::Bar)
            for (const ChartSeries::Point& point : one->Points())
                keys.push_back(point.x);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    double gap = 1;
    for (std::size_t i = 1; i < keys.size(); ++i)
        gap = i == 1 ? keys[1] - keys[0] : std::min(gap, keys[i] - keys[i - 1]);
    for (ChartBars* barSeries : bars)
        barSeries->setWidth(gap * BarFractionOfGap);
}

double Chart::Impl::BarsHalfExtent() const
{
    return bars.empty() ? 0 : bars.front()->width() * static_cast<double>(bars.size()) / 2;
}

void Chart::Impl::ScaleAxesToPoints()
{
    Span keys;
    Span values;
    Span positiveValues;
    for (const auto& one : series) {
        const bool isBar = one->Settings().kind == SeriesKind::Bar;
        for (const ChartSeries::Point& point : one->Points()) {
            keys.Include(point.x);
            values.Include(point.y);
            if (point.y > 0)
                positiveValues.Include(point.y);
            if (isBar)
                values.Include(0);
        }
    }
    if (keys.found) {
        keys.Include(keys.lowest - BarsHalfExtent());
        keys.Include(keys.highest + BarsHalfExtent());
    }
    const OwnRangeChange own(*this);
    plot->xAxis->setRange(LinearRangeAround(keys));
    plot->yAxis->setRange(logarithmic ? LogarithmicRangeAround(positiveValues) : LinearRangeAround(values));
}

void Chart::Impl::ApplyLeftAxisScale()
{
    const OwnRangeChange own(*this);
    QCPAxis* left = plot->yAxis;
    if (logarithmic) {
        left->setScaleType(QCPAxis::stLogarithmic);
        left->setTicker(QSharedPointer<DecadeTicker>::create());
        left->setNumberFormat(QStringLiteral("gb"));
        left->setNumberPrecision(6);
    } else {
        left->setScaleType(QCPAxis::stLinear);
        left->setTicker(QSharedPointer<QCPAxisTicker>::create());
        left->setNumberFormat(QStringLiteral("gbd"));
        left->setNumberPrecision(6);
    }
}

void Chart::Impl::ApplyAxisFont(const QFont& font)
{
    for (QCPAxis* axis : { plot->xAxis, plot->yAxis }) {
        axis->setLabelFont(font);
        axis->setTickLabelFont(font);
    }
}

void Chart::Impl::ApplyView(const QSize& plotSize)
{
    const QPointF offset = view.Offset(plotSize);
    const int depth = static_cast<int>(offset.x());
    plot->axisRect()->setMinimumMargins(flatMargins + QMargins(0, depth, depth, 0));
    plot->xAxis->grid()->setVisible(!view.on);
    plot->yAxis->grid()->setVisible(!view.on);
}

void Chart::Impl::FitPlot(const QRect& clientArea)
{
    if (plot->geometry() != clientArea)
        plot->setGeometry(clientArea);
    ApplyView(clientArea.size());
}

Chart::Chart(QWidget* parent)
    : QWidget(parent)
    , impl_(new Impl)
{
    setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    // The chart, not the plot inside it, is the stop in the tab order; a click on the plot focuses the chart.
    setFocusPolicy(Qt::StrongFocus);
    impl_->BuildPlot(this);
    QCustomPlot* plot = impl_->plot;
    plot->setFocusPolicy(Qt::NoFocus);
    impl_->ApplyAxisFont(font());
    const auto userRangeChange = [this] {
        if (!impl_->settingRanges)
            impl_->zoomed = true;
    };
    connect(plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, userRangeChange);
    connect(plot->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, userRangeChange);
    connect(plot, &QCustomPlot::mouseDoubleClick, this, [this] { UndoZoom(); });
    impl_->ApplyLeftAxisScale();
    impl_->ScaleAxesToPoints();
    impl_->FitPlot(contentsRect());
}

Chart::~Chart()
{
    // The plot's bars and walls read the chart's state while they live, so they go first.
    delete impl_->plot;
    delete impl_;
}

QString Chart::Title() const
{
    return impl_->title->text();
}

void Chart::SetTitle(const QString& title)
{
    impl_->title->setText(title);
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

QString Chart::BottomAxisTitle() const
{
    return impl_->plot->xAxis->label();
}

void Chart::SetBottomAxisTitle(const QString& title)
{
    impl_->plot->xAxis->setLabel(title);
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

QString Chart::LeftAxisTitle() const
{
    return impl_->plot->yAxis->label();
}

void Chart::SetLeftAxisTitle(const QString& title)
{
    impl_->plot->yAxis->setLabel(title);
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

bool Chart::LeftAxisLogarithmic() const
{
    return impl_->logarithmic;
}

void Chart::SetLeftAxisLogarithmic(bool logarithmic)
{
    if (logarithmic == impl_->logarithmic)
        return;
    if (logarithmic) {
        const QCPRange range = impl_->plot->yAxis->range();
        if (range.lower < 0 || range.upper < 0)
            throw AxisException(LogarithmicRefusal);
    }
    impl_->logarithmic = logarithmic;
    impl_->ApplyLeftAxisScale();
    if (!impl_->zoomed)
        impl_->ScaleAxesToPoints();
    impl_->plot->replot(QCustomPlot::rpImmediateRefresh);
}

bool Chart::View3D() const
{
    return impl_->view.on;
}

void Chart::SetView3D(bool on)
{
    if (on == impl_->view.on)
        return;
    impl_->view.on = on;
    impl_->ApplyView(contentsRect().size());
    impl_->plot->replot(QCustomPlot::rpImmediateRefresh);
}

int Chart::Chart3DPercent() const
{
    return impl_->view.percent;
}

void Chart::SetChart3DPercent(int percent)
{
    impl_->view.percent = std::clamp(percent, 0, 100);
    impl_->ApplyView(contentsRect().size());
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

ChartSeries* Chart::AddSeries(const SeriesSettings& settings)
{
    ChartSeries* source = nullptr;
    if (settings.kind == SeriesKind::Line && !settings.dataSource.isEmpty()) {
        source = Series(settings.dataSource);
        if (source == nullptr)
            throw std::invalid_argument("Unknown data source " + settings.dataSource.toStdString());
    }
    std::unique_ptr<ChartSeries> series(new ChartSeries(this, settings));
    ChartSeries* added = series.get();
    impl_->plottables[added] = impl_->AddPlottable(settings);
    impl_->series.push_back(std::move(series));
    if (source != nullptr) {
        source->followers_.push_back(added);
        added->points_ = source->points_;
    }
    SeriesChanged(added);
    return added;
}

ChartSeries* Chart::Series(const QString& name) const
{
    for (const auto& series : impl_->series)
        if (series->Settings().name == name)
            return series.get();
    return nullptr;
}

QList<ChartSeries*> Chart::AllSeries() const
{
    QList<ChartSeries*> all;
    for (const auto& series : impl_->series)
        all.push_back(series.get());
    return all;
}

double Chart::LeftAxisMinimum() const
{
    return impl_->plot->yAxis->range().lower;
}

double Chart::LeftAxisMaximum() const
{
    return impl_->plot->yAxis->range().upper;
}

bool Chart::IsZoomed() const
{
    return impl_->zoomed;
}

void Chart::UndoZoom()
{
    impl_->zoomed = false;
    impl_->ScaleAxesToPoints();
    impl_->plot->replot(QCustomPlot::rpImmediateRefresh);
}

QImage Chart::Picture() const
{
    const QRect clientArea = contentsRect();
    impl_->FitPlot(clientArea);
    QImage picture(clientArea.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (clientArea.isEmpty())
        return picture;
    QCPPainter painter(&picture);
    impl_->plot->toPainter(&painter, clientArea.width(), clientArea.height());
    return picture;
}

QCustomPlot* Chart::Plot() const
{
    return impl_->plot;
}

void Chart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The axes keep a copy of the font they were given, so a font set or inherited later is passed on.
    if (event->type() == QEvent::FontChange) {
        impl_->ApplyAxisFont(font());
        impl_->plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void Chart::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Chart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    impl_->FitPlot(contentsRect());
}

void Chart::SeriesChanged(ChartSeries* series)
{
    impl_->ShowPoints(*series);
    if (series->Settings().kind == SeriesKind::Bar)
        impl_->SizeBars();
    if (!impl_->zoomed)
        impl_->ScaleAxesToPoints();
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace quorvel
