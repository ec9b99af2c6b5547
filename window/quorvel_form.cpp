// The main window: loading its layout, start-up and close, the graph grid and the link labels.
#include "window/quorvel_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QWindow>

#include "base/decimal_mark.h"
#include "engine/run_state.h"
#include "platform/jpeg_decoder.h"
#include "platform/shell_open.h"
#include "ui_quorvel_form.h"
#include "window/chart_series_settings.h"
#include "window/random_graph.h"

namespace quorvel {

namespace {

// Both results lists: the vertex count and the time at fixed widths, flop and cost sharing the rest.
const QList<ResultsColumn> ResultsColumns = { { QStringLiteral("N"), 40 }, { QStringLiteral("flop") },
    { QStringLiteral("time(sec)"), 67 }, { QStringLiteral("cost") } };

QString VertexLabel(int vertex)
{
    return QStringLiteral("a") + QString::number(vertex);
}

// The mail address that EmailLabel shows (its caption in the layout) and that the mail link opens.
const QString MailAddress = QStringLiteral("quorvel@example.org");

QString MailLink()
{
    // The blanks of the subject stay plain blanks: the link is handed over exactly as written.
    return QStringLiteral("mailto:") + MailAddress + QStringLiteral("?subject=For the Quorvel");
}

// The page control as the layout draws it: tabs padded as narrowly as its own, so that the five captions fit
// its 480 pixels side by side; the caption of the tab under the mouse lit up; and a 4-pixel border around
// the pages, which leaves each page the 472 pixels of width that its grid and charts fill.
class PageControlStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        // Without hover events the tab bar never learns which tab is under the mouse.
        if (qobject_cast<QTabBar*>(widget))
            widget->setAttribute(Qt::WA_Hover, true);
    }

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (element == CE_TabBarTabLabel && tab && (tab->state & State_MouseOver) && (tab->state & State_Enabled)) {
            QStyleOptionTab lit(*tab);
            lit.palette.setColor(QPalette::WindowText, tab->palette.color(QPalette::Highlight));
            lit.palette.setColor(QPalette::ButtonText, tab->palette.color(QPalette::Highlight));
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_TabWidgetTabContents)
            return rect;
        const QRect pane = QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget);
        rect.setLeft(pane.left() + PageBorder);
        rect.setRight(pane.right() - PageBorder);
        rect.setBottom(pane.bottom() - PageBorder);
        return rect;
    }

private:
    static constexpr int PageBorder = 4;
};

} // namespace

TQuorvelForm::TQuorvelForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TQuorvelForm)
{
    QuorvelForm = this;
    ui->setupUi(this);
    ui->ExhaustiveView->SetColumns(ResultsColumns);
    ui->HeuristicView->SetColumns(ResultsColumns);
    ApplyWindowFrame();
    ApplyFontPixelSizes();
    ApplyAutoSizes();
    // The grid's stored size: one header row and column and four vertices.
    ui->GraphGrid->SetColCount(5);
    ui->GraphGrid->SetRowCount(5);
    ShowDecorativePicture();
    LoadChartSeries();
    FillResultsSets();

    acceleratedControls_ = { ui->ExhaustiveRadioButton, ui->HeuristicRadioButton, ui->SameGraphCheckBox,
        ui->ResetExhaustiveButton, ui->ResetHeuristicButton, ui->Log1CheckBox, ui->CopyButton1, ui->SaveButton1,
        ui->Log2CheckBox, ui->CopyButton2, ui->SaveButton2, ui->ViewCheckBox, ui->CopyButton3, ui->SaveButton3,
        ui->AutoCheckBox, ui->AddButton, ui->StartButton };
    FollowCheckedRadio();
    connect(ui->ExhaustiveRadioButton, &QRadioButton::toggled, this, &TQuorvelForm::FollowCheckedRadio);
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SessionCloseQuery(); });

    services_ = std::make_unique<MainWindowServices>(ui->TourEdit, ui->CostEdit);
    SetWindowServices(services_.get());

    ui->NumberSpinEdit->setFocus();
    FormCreate();
}

// The filter and the services are withdrawn first, since both work on controls of this window. The
// members, services_ with its paint watches among them, go before the QWidget base deletes the
// child boxes they watch.
TQuorvelForm::~TQuorvelForm()
{
    qApp->removeEventFilter(this);
    SetWindowServices(nullptr);
    // Cleared only if it still points here, so that a window made later keeps its own entry.
    if (QuorvelForm == this)
        QuorvelForm = nullptr;
    delete ui;
}

Ui::TQuorvelForm& TQuorvelForm::Controls() const
{
    return *ui;
}

void TQuorvelForm::ApplyWindowFrame()
{
    // A fixed single border: system menu, minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/icons/MAINICON")));
    auto* pageStyle = new PageControlStyle(QApplication::style()->name());
    pageStyle->setParent(this);
    ui->PageControl->setStyle(pageStyle);
    ui->PageControl->tabBar()->setStyle(pageStyle);
}

void TQuorvelForm::ApplyFontPixelSizes()
{
    // The layout gives font heights in pixels, which Designer's font element cannot hold.
    QList<QWidget*> widgets { this };
    widgets += findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QVariant pixelSize = widget->property("fontPixelSize");
        if (!pixelSize.isValid())
            continue;
        // Starts from the widget's present font, so that only the size changes and the family and
        // weight stay.
        QFont font = widget->font();
        font.setPixelSize(pixelSize.toInt());
        widget->setFont(font);
    }
}

// Runs after ApplyFontPixelSizes, because adjustSize measures with the font the widget has by
// then. A widget without the property reads as false and keeps its size from the layout.
void TQuorvelForm::ApplyAutoSizes()
{
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->property("autoSize").toBool())
            widget->adjustSize();
    }
}

void TQuorvelForm::ShowDecorativePicture()
{
    QFile file(QStringLiteral(":/pictures/ABOUT"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QImage picture = DecodeJpeg(file.readAll());
    if (!picture.isNull())
        ui->Image->setPixmap(QPixmap::fromImage(picture));
}

void TQuorvelForm::LoadChartSeries()
{
    for (const ChartSeriesSettings& series : ReadChartSeriesSettings()) {
        if (Chart* chart = findChild<Chart*>(series.chart))
            chart->AddSeries(series.settings);
    }
}

void TQuorvelForm::FillResultsSets()
{
    exhaustiveSet_
        = ResultsSetNamed(QStringLiteral("Exhaustive"), ui->ExhaustiveView, ui->ResetExhaustiveButton, clRed);
    heuristicSet_ = ResultsSetNamed(QStringLiteral("Heuristic"), ui->HeuristicView, ui->ResetHeuristicButton, clBlue);
}

ResultsSet TQuorvelForm::ResultsSetNamed(
    const QString& algorithm, ResultsList* list, BitButton* resetButton, TColor colour) const
{
    // The layout names each series after its algorithm: ExhaustiveFlopPoint, HeuristicCostBar and so on.
    return {
        .list = list,
        .resetButton = resetButton,
        .flopPoint = ui->FlopChart->Series(algorithm + QStringLiteral("FlopPoint")),
        .flopLine = ui->FlopChart->Series(algorithm + QStringLiteral("FlopLine")),
        .timePoint = ui->TimeChart->Series(algorithm + QStringLiteral("TimePoint")),
        .timeLine = ui->TimeChart->Series(algorithm + QStringLiteral("TimeLine")),
        .costBar = ui->CostChart->Series(algorithm + QStringLiteral("CostBar")),
        .colour = colour,
    };
}

void TQuorvelForm::CentreOnScreen()
{
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    // The whole window, frame included, is centred on the screen. One larger than the area that the desktop's
    // panels leave free starts at that area's top-left corner, so that its top-left controls stay in reach.
    const QRect screenArea = shownOn->geometry();
    const QRect freeArea = shownOn->availableGeometry();
    const QSize whole = frameGeometry().size();
    if (whole.width() > freeArea.width() || whole.height() > freeArea.height()) {
        move(freeArea.topLeft());
        return;
    }
    move(screenArea.x() + (screenArea.width() - whole.width()) / 2,
        screenArea.y() + (screenArea.height() - whole.height()) / 2);
}

void TQuorvelForm::FormCreate()
{
    ui->PageControl->setCurrentIndex(0);
    ui->LimitLabel->setText(QStringLiteral("(4-") + QString::number(MaxVertices) + QStringLiteral(")"));
    TourFound = false;
    // Owned through the global pointer until ReleaseCounter deletes it or, if the window closes
    // during a run, until that run is done with it.
    Counter = new TCounter;
}

// Only raises the flag; a run ends when the engine next acts on it, not before this returns.
void TQuorvelForm::FormCloseQuery(bool&)
{
    StopRequested = true;
}

// A close can arrive nested in a run, out of PumpMessages, so the run's frames may still be below
// this call on the stack.
void TQuorvelForm::FormClose()
{
    if (RunIsOn())
        WindowClosing = true; // the engine still reads the stopwatch while it unwinds
    else
        ReleaseCounter();
}

void TQuorvelForm::SessionCloseQuery()
{
    // FormCloseQuery needs a variable to refer to; its value is not used here, and neither the
    // stopwatch nor the message loop is touched.
    bool canClose = true;
    FormCloseQuery(canClose);
}

void TQuorvelForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose) {
        FormClose();
        // Not quit(): later Qt versions make it ask every window to close first, and this one keeps itself open.
        QCoreApplication::exit(0);
    }
    // The window stays on the screen until the message loop has ended and the program releases it.
    event->ignore();
}

// The button's caption is the run state: StartButtonClick turns it into "&Stop" for the length of
// a run. A change of that caption must be made here too, or FormClose would delete the stopwatch
// under a running engine.
bool TQuorvelForm::RunIsOn() const
{
    return ui->StartButton->text() == QStringLiteral("&Stop");
}

void TQuorvelForm::ReleaseCounter()
{
    // The window stays open after a close, so a second close can come; the null check keeps it
    // from being counted as another release.
    if (!Counter)
        return;
    delete Counter;
    Counter = nullptr;
    ++CounterReleases;
}

// Needs VertexCount set beforehand. Row 0 and column 0 hold the labels, so n = 5 gives a 6 x 6
// grid with the costs in cells 1 to 5.
void TQuorvelForm::BuildGraph()
{
    StringGrid* grid = ui->GraphGrid;
    const std::int32_t n = VertexCount;
    grid->SetColCount(n + 1);
    grid->SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        const QString label = VertexLabel(i);
        // Each clear comes before the label of the same row or column is written, so it cannot
        // wipe that label.
        grid->ClearRow(i);
        grid->SetCell(0, i, label);
        grid->ClearCol(i);
        grid->SetCell(i, 0, label);
    }
    if (ui->SameGraphCheckBox->isChecked()) {
        // Graph is left as it stands and only shown. It is indexed by row first, while SetCell
        // takes the column first.
        for (int row = 1; row <= n; ++row) {
            for (int column = 1; column <= n; ++column)
                grid->SetCell(column, row, QString::number(Graph[row][column]));
        }
        return;
    }
    GenerateGraph(
        n, [grid](int column, int row, std::int32_t value) { grid->SetCell(column, row, QString::number(value)); });
}

// The stored Graph fits only the count it was made for: after a run at 4, showing it at 6 would
// read rows 5 and 6, which that run did not fill.
void TQuorvelForm::NumberSpinEditChange()
{
    ui->SameGraphCheckBox->setChecked(false);
    ui->SameGraphCheckBox->setEnabled(false);
}

void TQuorvelForm::SameGraphCheckBoxClick()
{
    ui->NumberSpinEdit->setEnabled(!ui->SameGraphCheckBox->isChecked());
}

void TQuorvelForm::EmailLabelClick()
{
    const QObject* label = sender();
    if (label == ui->WebSiteLabel)
        ShellOpen(ui->WebSiteLabel->text());
    if (label == ui->EmailLabel)
        ShellOpen(MailLink());
}

bool TQuorvelForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!centred_)
            CentreOnScreen();
        break;
    case QEvent::Paint:
        // A window manager frames the window only when it is first mapped; centred again once the frame is known.
        if (!centred_ && windowHandle() && windowHandle()->isExposed()) {
            centred_ = true;
            QMetaObject::invokeMethod(
                this, [this] { CentreOnScreen(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::LocaleChange:
        ReadDecimalMark();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace quorvel
