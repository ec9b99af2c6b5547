#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include "platform/chart_series.h"
#include "platform/platform_error.h"

class QCustomPlot;

namespace quorvel {

// The chart's refusal to switch its left axis to logarithmic.
class AxisException : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// A chart over QCustomPlot with the settings the layout stores: title, axis titles, a left axis that is
// logarithmic or linear, the look of its title, legend and background, a clear back wall, a legend of the
// series marked for it, an optional 3-D view, and the plot's own mouse zoom and scroll. It takes the focus by
// Tab and by a click, and writes its axis titles and tick labels in its own widget font.
class Chart : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title WRITE SetTitle)
    Q_PROPERTY(QString bottomAxisTitle READ BottomAxisTitle WRITE SetBottomAxisTitle)
    Q_PROPERTY(QString leftAxisTitle READ LeftAxisTitle WRITE SetLeftAxisTitle)
    Q_PROPERTY(bool leftAxisLogarithmic READ LeftAxisLogarithmic WRITE SetLeftAxisLogarithmic)
    Q_PROPERTY(bool view3D READ View3D WRITE SetView3D)
    Q_PROPERTY(int chart3DPercent READ Chart3DPercent WRITE SetChart3DPercent)
    Q_PROPERTY(QFont titleFont READ TitleFont WRITE SetTitleFont)
    Q_PROPERTY(int titleFontPixelSize READ TitleFontPixelSize WRITE SetTitleFontPixelSize)
    Q_PROPERTY(QColor titleColor READ TitleColor WRITE SetTitleColor)
    Q_PROPERTY(QFont legendFont READ LegendFont WRITE SetLegendFont)
    Q_PROPERTY(int legendFontPixelSize READ LegendFontPixelSize WRITE SetLegendFontPixelSize)
    Q_PROPERTY(QBrush background READ Background WRITE SetBackground)
public:
    // An empty chart with a linear left axis, flat, its axes scaling themselves.
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // The title above the plot and the titles of the bottom and left axes; setting one repaints the chart.
    QString Title() const;
    void SetTitle(const QString& title);
    QString BottomAxisTitle() const;
    void SetBottomAxisTitle(const QString& title);
    QString LeftAxisTitle() const;
    void SetLeftAxisTitle(const QString& title);

    // The look of the title and the legend, until the layout gives its own the plot's defaults; a pixel size
    // above 0 replaces the size of the font given, in whichever order the two are set.
    QFont TitleFont() const;
    void SetTitleFont(const QFont& font);
    int TitleFontPixelSize() const;
    void SetTitleFontPixelSize(int pixels);
    QColor TitleColor() const;
    void SetTitleColor(const QColor& colour);
    QFont LegendFont() const;
    void SetLegendFont(const QFont& font);
    int LegendFontPixelSize() const;
    void SetLegendFontPixelSize(int pixels);
    // The fill of the whole client area behind the plot, white until the layout gives its own; a gradient in
    // object mode stretches over the chart at whatever size it has.
    QBrush Background() const;
    void SetBackground(const QBrush& brush);

    // Whether the left axis is logarithmic (base 10).
    bool LeftAxisLogarithmic() const;
    // Assigning the present state changes nothing; switching on throws AxisException when the axis range
    // (the points' span while automatic, else the user's zoom or scroll) has a value below 0.
    void SetLeftAxisLogarithmic(bool logarithmic);

    // Whether the chart is drawn in 3-D; a change repaints it at once.
    bool View3D() const;
    void SetView3D(bool on);
    // The depth of the 3-D view in percent of the chart's smaller side, kept within 0..100.
    int Chart3DPercent() const;
    void SetChart3DPercent(int percent);

    // Adds a series; a line series names its data source, which must have been added before.
    ChartSeries* AddSeries(const SeriesSettings& settings);
    // The series of that name, or nullptr.
    ChartSeries* Series(const QString& name) const;
    // Every series in the order added.
    QList<ChartSeries*> AllSeries() const;

    // The left axis range now shown.
    double LeftAxisMinimum() const;
    double LeftAxisMaximum() const;
    // Whether the user's zoom or scroll holds the axes, and undoing it (back to automatic axes).
    bool IsZoomed() const;
    void UndoZoom();

    // The chart's client area (inside its border) drawn afresh at its on-screen size into a new white image.
    QImage Picture() const;

    // The plot underneath, for tests and mouse input.
    QCustomPlot* Plot() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace quorvel
