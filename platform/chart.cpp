/*
 * Draws bar, point and line series on one plot whose axes follow the points until the user drags
 * or zooms. A changed series reaches Impl::SeriesChanged, which copies its points into the
 * plottable made for it, resizes the bars if it is a bar series, rescales the axes unless zoomed
 * and queues a replot. Ranges set from here are wrapped in OwnRangeChange, so the rangeChanged
 * handlers can tell them from the user's. Settings live partly in Impl and partly in the plot's
 * own elements, and the plot must be gone before Impl is.
 */
#include "platform/chart.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <qcustomplot.h>

#include "platform/chart_axes.h"
#include "platform/chart_depth.h"

namespace quorvel {

namespace {

// The contents margins reserve this width, so the plot never covers the frame drawn in paintEvent.
constexpr int BorderWidth = 1;
// Two bars side by side fill 70 % of the narrowest gap between two values of x.
constexpr double BarFractionOfGap = 0.35;
constexpr double MarkerSize = 7;
const char* const LogarithmicRefusal = "Logarithmic Axis Min and Max values should be >= 0";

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

// A font as the layout gives it: the font, and a pixel size that replaces its size when above 0.
struct GivenFont {
    // Kept as given, without the pixel size, so that TitleFont and LegendFont return what was set.
    QFont font;
    int pixelSize = 0;

    // Works on a copy, so setting the pixel size back to 0 brings back the font's own size.
    QFont Applied() const
    {
        QFont applied = font;
        if (pixelSize > 0)
            applied.setPixelSize(pixelSize);
        return applied;
    }
};

} // namespace

// The chart's state, and the listener that its series report their changes to.
struct Chart::Impl final : SeriesListener {
    QCustomPlot* plot = nullptr;
    QCPTextElement* title = nullptr;
    QCPBarsGroup* barsGroup = nullptr;
    DepthView view;
    // The axis rect's minimum margins without depth. ApplyView adds the depth to these and not to
    // the current margins, so repeated calls do not add up.
    QMargins flatMargins;
    GivenFont titleFont;
    GivenFont legendFont;
    QBrush background = Qt::white;
    bool logarithmic = false;
    // Set by a range change of the user's and cleared by UndoZoom; while it is set, new points
    // leave the ranges alone.
    bool zoomed = false;
    // True while an OwnRangeChange lives.
    bool settingRanges = false;
    // Held by pointer, so a series keeps its address when the vector grows: callers hold that
    // address and the map below is keyed on it.
    std::vector<std::unique_ptr<ChartSeries>> series;
    // The plot owns the plottables; these pointers, like those in bars, are valid as long as it
    // lives.
    std::map<const ChartSeries*, QCPAbstractPlottable*> plottables;
    std::vector<ChartBars*> bars;

    // Our own range changes, unlike the user's, do not count as a zoom.
    class OwnRangeChange {
    public:
        // Remembers the earlier value, so an inner guard that ends does not switch off an outer
        // one.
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
    void SeriesChanged(const ChartSeries& series) override;
};

// Rebuilds the default layout as two rows: the title, then a grid with the axis rect on the left
// and a legend column on the right.
void Chart::Impl::LayOutTitleAndLegend()
{
    // The title runs across the whole chart; the legend stands beside the plot, so it hides no point.
    QCPLayoutGrid* layout = plot->plotLayout();
    QCPAxisRect* axisRect = plot->axisRect();
    // Taking an element out does not delete it, so the axis rect can be placed again further down.
    layout->take(axisRect);
    layout->simplify();
    title = new QCPTextElement(plot, QString());
    titleFont.font = title->font();
    layout->addElement(0, 0, title);
    auto* body = new QCPLayoutGrid;
    layout->addElement(1, 0, body);
    body->addElement(0, 0, axisRect);
    auto* legendColumn = new QCPLayoutGrid;
    body->addElement(0, 1, legendColumn);
    // A tiny stretch factor holds the legend column near its minimum width and leaves the rest to
    // the plot.
    body->setColumnStretchFactor(1, 0.001);
    // QCustomPlot puts the legend inside the axis rect at first; it has to leave that inset to get
    // a cell of its own.
    axisRect->insetLayout()->take(plot->legend);
    // The empty elements above and below share the spare height, which centres the legend
    // vertically.
    legendColumn->addElement(0, 0, new QCPLayoutElement(plot));
    legendColumn->addElement(1, 0, plot->legend);
    legendColumn->addElement(2, 0, new QCPLayoutElement(plot));
    legendColumn->setRowStretchFactor(1, 0.001);
    legendColumn->setMargins(QMargins(0, 0, 6, 0));
    legendFont.font = plot->legend->font();
    plot->legend->setIconSize(20, 10);
    // Stays hidden until AddPlottable puts the first entry in it.
    plot->legend->setVisible(false);
}

void Chart::Impl::BuildPlot(QWidget* owner)
{
    plot = new QCustomPlot(owner);
    plot->setBackground(background);
    // Otherwise each plottable would get a legend entry, also those whose settings have inLegend
    // off.
    plot->setAutoAddPlottableToLegend(false);
    plot->axisRect()->setBackground(Qt::NoBrush);
    // N is a whole number: the bottom axis ticks only whole multiples of 1, also with a single N.
    TickWholeNumbers(*plot->xAxis);
    LayOutTitleAndLegend();
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    barsGroup = new QCPBarsGroup(plot);
    // Spacing in plot coordinates matches the bar widths, which are in units of x too; with 0,
    // neighbouring bars touch.
    barsGroup->setSpacingType(QCPBarsGroup::stPlotCoords);
    barsGroup->setSpacing(0);
    AddDepthDrawing(*plot, view, bars);
    // Read before the first ApplyView, while the margins hold no depth yet.
    flatMargins = plot->axisRect()->minimumMargins();
}

QCPAbstractPlottable* Chart::Impl::AddPlottable(const SeriesSettings& settings)
{
    const QColor colour = ToQColor(settings.colour);
    QCPAbstractPlottable* plottable = nullptr;
    if (settings.kind == SeriesKind::Bar) {
        auto* barSeries = new ChartBars(plot->xAxis, plot->yAxis, view);
        barSeries->setWidthType(QCPBars::wtPlotCoords);
        barSeries->setBarsGroup(barsGroup);
        // Pen width 0 is a cosmetic pen: one pixel wide at any scale.
        barSeries->setPen(QPen(colour.darker(200), 0));
        barSeries->setBrush(colour);
        // SizeBars and BarsHalfExtent work from this list, so a bar series missing here would keep
        // its default width.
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

// Replaces the plottable's whole data with the series' points.
void Chart::Impl::ShowPoints(const ChartSeries& series)
{
    QVector<double> keys;
    QVector<double> values;
    for (const ChartSeries::Point& point : series.Points()) {
        keys.push_back(point.x);
        values.push_back(point.y);
    }
    // Throws when the series has no plottable, so AddSeries must enter it in the map before any
    // change is reported.
    QCPAbstractPlottable* plottable = plottables.at(&series);
    // The last argument tells QCustomPlot that the keys are sorted already, so it does not sort
    // them: points must come in ascending x.
    if (auto* graph = qobject_cast<QCPGraph*>(plottable))
        graph->setData(keys, values, true);
    else if (auto* barSeries = qobject_cast<QCPBars*>(plottable))
        barSeries->setData(keys, values, true);
}

// Gives all bars one width, taken from the x values of all bar series together.
void Chart::Impl::SizeBars()
{
    std::vector<double> keys;
    for (const auto& one : series)
        if (one->Settings().kind == SeriesKind::Bar)
            for (const ChartSeries::Point& point : one->Points())
                keys.push_back(point.x);
    std::sort(keys.begin(), keys.end());
    // Two series with a bar at the same x would otherwise give a gap of 0 and bars without width.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // Stands when there are fewer than two different values of x.
    double gap = 1;
    // The first gap replaces the default and does not compete with it: x = 10, 20 gives 10 and a
    // width of 3.5, while x = 4, 6, 7 gives 2, then 1, and a width of 0.35.
    for (std::size_t i = 1; i < keys.size(); ++i)
        gap = i == 1 ? keys[1] - keys[0] : std::min(gap, keys[i] - keys[i - 1]);
    for (ChartBars* barSeries : bars)
        barSeries->setWidth(gap * BarFractionOfGap);
}

// Half the width of the whole group of bars around one x; SizeBars makes the widths equal, so the
// first bar speaks for the others.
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
            // A logarithmic axis has no place for zero or negative values, so its range is taken
            // from the positive ones.
            if (point.y > 0)
                positiveValues.Include(point.y);
            // Bars stand on zero, so a linear axis has to show it.
            if (isBar)
                values.Include(0);
        }
    }
    // Makes room for the outer bars: two bar series at x = 4 and 6 have width 0.7 and half extent
    // 0.7, so the keys span 3.3 to 6.7. Without points there is nothing to widen.
    if (keys.found) {
        keys.Include(keys.lowest - BarsHalfExtent());
        keys.Include(keys.highest + BarsHalfExtent());
    }
    // Lives to the end of the function and so covers both setRange calls.
    const OwnRangeChange own(*this);
    plot->xAxis->setRange(LinearRangeAround(keys));
    plot->yAxis->setRange(logarithmic ? LogarithmicRangeAround(positiveValues) : LinearRangeAround(values));
}

void Chart::Impl::ApplyLeftAxisScale()
{
    // A range change caused by switching the scale must not count as a zoom either.
    const OwnRangeChange own(*this);
    ApplyScale(*plot->yAxis, logarithmic);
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
    // The horizontal depth offset, cut to whole pixels, is added at the top and at the right,
    // where the depth is drawn.
    plot->axisRect()->setMinimumMargins(flatMargins + QMargins(0, depth, depth, 0));
    plot->xAxis->grid()->setVisible(!view.on);
    plot->yAxis->grid()->setVisible(!view.on);
}

void Chart::Impl::FitPlot(const QRect& clientArea)
{
    if (plot->geometry() != clientArea)
        plot->setGeometry(clientArea);
    // Runs even when the geometry is unchanged, since the depth offset is worked out from the plot
    // size.
    ApplyView(clientArea.size());
}

// The order matters: bar widths come from the points, and the key range from the bar widths. The
// queued replot lets a burst of changes end in one drawing.
void Chart::Impl::SeriesChanged(const ChartSeries& changed)
{
    ShowPoints(changed);
    if (changed.Settings().kind == SeriesKind::Bar)
        SizeBars();
    if (!zoomed)
        ScaleAxesToPoints();
    plot->replot(QCustomPlot::rpQueuedReplot);
}

Chart::Chart(QWidget* parent)
    : QWidget(parent)
    , impl_(new Impl)
{
    setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    // The chart, not the plot inside it, is the stop in the tab order; a click on the plot focuses the chart.
    setFocusPolicy(Qt::StrongFocus);
    // Everything below uses the plot or its elements, which are null until this call.
    impl_->BuildPlot(this);
    QCustomPlot* plot = impl_->plot;
    plot->setFocusPolicy(Qt::NoFocus);
    impl_->ApplyAxisFont(font());
    // Runs for each range change, whoever caused it; settingRanges is what marks the chart's own.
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

// Deleting the plot also takes it off this widget's list of children, so QWidget does not delete
// it a second time.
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

QFont Chart::TitleFont() const
{
    return impl_->titleFont.font;
}

// A pixel size above 0 still overrides the new font's size, so the two setters may be called in
// either order.
void Chart::SetTitleFont(const QFont& font)
{
    impl_->titleFont.font = font;
    impl_->title->setFont(impl_->titleFont.Applied());
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

int Chart::TitleFontPixelSize() const
{
    return impl_->titleFont.pixelSize;
}

void Chart::SetTitleFontPixelSize(int pixels)
{
    impl_->titleFont.pixelSize = pixels;
    impl_->title->setFont(impl_->titleFont.Applied());
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

QColor Chart::TitleColor() const
{
    return impl_->title->textColor();
}

void Chart::SetTitleColor(const QColor& colour)
{
    impl_->title->setTextColor(colour);
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

QFont Chart::LegendFont() const
{
    return impl_->legendFont.font;
}

// Follows the same rule as the title: a legend pixel size above 0 wins over the size in the font.
void Chart::SetLegendFont(const QFont& font)
{
    impl_->legendFont.font = font;
    impl_->plot->legend->setFont(impl_->legendFont.Applied());
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

int Chart::LegendFontPixelSize() const
{
    return impl_->legendFont.pixelSize;
}

void Chart::SetLegendFontPixelSize(int pixels)
{
    impl_->legendFont.pixelSize = pixels;
    impl_->plot->legend->setFont(impl_->legendFont.Applied());
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

QBrush Chart::Background() const
{
    return impl_->background;
}

void Chart::SetBackground(const QBrush& brush)
{
    impl_->background = brush;
    impl_->plot->setBackground(brush);
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

bool Chart::LeftAxisLogarithmic() const
{
    return impl_->logarithmic;
}

// Checks before it changes anything, so a refused switch leaves the chart as it was.
void Chart::SetLeftAxisLogarithmic(bool logarithmic)
{
    if (logarithmic == impl_->logarithmic)
        return;
    if (logarithmic) {
        const QCPRange range = impl_->plot->yAxis->range();
        // Tests the range shown now, which may be the user's: -5 to 50 is refused, while 0 to 50
        // passes.
        if (range.lower < 0 || range.upper < 0)
            throw AxisException(LogarithmicRefusal);
    }
    impl_->logarithmic = logarithmic;
    impl_->ApplyLeftAxisScale();
    // The points' range differs by scale, since the logarithmic one leaves out values of 0 and
    // below; a zoomed chart is not rescaled to them.
    if (!impl_->zoomed)
        impl_->ScaleAxesToPoints();
    // Draws before returning, unlike the queued replots of the other setters.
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
    // The margins must take up or give back the depth before the plot is drawn again.
    impl_->ApplyView(contentsRect().size());
    impl_->plot->replot(QCustomPlot::rpImmediateRefresh);
}

int Chart::Chart3DPercent() const
{
    return impl_->view.percent;
}

void Chart::SetChart3DPercent(int percent)
{
    // Values outside 0 to 100 are pulled to the nearer end: 150 is stored as 100.
    impl_->view.percent = std::clamp(percent, 0, 100);
    impl_->ApplyView(contentsRect().size());
    impl_->plot->replot(QCustomPlot::rpQueuedReplot);
}

// Adds a series and returns it; the chart keeps ownership.
ChartSeries* Chart::AddSeries(const SeriesSettings& settings)
{
    ChartSeries* source = nullptr;
    // A line may follow another series, which must have been added before it. An unknown name
    // throws before anything is made, so the chart stays unchanged.
    if (settings.kind == SeriesKind::Line && !settings.dataSource.isEmpty()) {
        source = Series(settings.dataSource);
        if (source == nullptr)
            throw std::invalid_argument("Unknown data source " + settings.dataSource.toStdString());
    }
    auto series = std::make_unique<ChartSeries>(settings, *impl_);
    ChartSeries* added = series.get();
    // Comes before Follow and SeriesChanged, because ShowPoints looks the plottable up in this
    // map.
    impl_->plottables[added] = impl_->AddPlottable(settings);
    impl_->series.push_back(std::move(series));
    if (source != nullptr)
        added->Follow(*source);
    impl_->SeriesChanged(*added);
    return added;
}

// Compares names exactly, case included; of several series with one name the first added is
// returned, and nullptr when none matches.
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

// The rescaling sets the ranges under its own guard, so it does not mark the chart as zoomed
// again.
void Chart::UndoZoom()
{
    impl_->zoomed = false;
    impl_->ScaleAxesToPoints();
    impl_->plot->replot(QCustomPlot::rpImmediateRefresh);
}

QImage Chart::Picture() const
{
    const QRect clientArea = contentsRect();
    // Fits the plot first, as a chart that has not been shown may not have had its resize event
    // yet.
    impl_->FitPlot(clientArea);
    // The picture has the size of the contents, without the frame.
    QImage picture(clientArea.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A painter cannot be opened on an image without pixels.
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
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height: at 100 pixels
    // wide, 99 puts the right edge on the last column, 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Chart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Refits the depth margins along with the geometry; the ranges stay as they are.
    impl_->FitPlot(contentsRect());
}

} // namespace quorvel
