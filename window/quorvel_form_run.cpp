// Run control, result display and the results handlers of the main window.
#include "window/quorvel_form.h"

#include "engine/exhaustive.h"
#include "engine/heuristic.h"
#include "engine/run_state.h"
#include "platform/beep.h"
#include "ui_quorvel_form.h"
#include "window/time_text.h"

namespace quorvel {

namespace {

const QString StartCaption = QStringLiteral("&Start");
const QString StopCaption = QStringLiteral("&Stop");

// "&Exhaustive" checked runs the exhaustive search; any other choice in the group runs the heuristic.
bool ExhaustiveSelected(const Ui::TQuorvelForm& ui)
{
    return ui.ExhaustiveRadioButton->isChecked();
}

// The window handles no message before the engine does, so the button is painted here, at once.
void ShowRunButton(const Ui::TQuorvelForm& ui, const QString& caption, const QString& glyph)
{
    ui.StartButton->setText(caption);
    ui.StartButton->SetGlyph(glyph);
    ui.StartButton->RepaintNow();
}

void RunSelectedEngine(const Ui::TQuorvelForm& ui)
{
    if (ExhaustiveSelected(ui))
        RunExhaustive();
    else
        RunHeuristic();
}

} // namespace

void TQuorvelForm::EnableControls(bool enable)
{
    ui->AlgoGroup->setEnabled(enable);
    ui->SameGraphCheckBox->setEnabled(enable);
    ui->AddButton->setEnabled(enable && TourFound && !ui->AutoCheckBox->isChecked());
    ui->FlopEdit->setEnabled(enable);
    ui->TimeEdit->setEnabled(enable);
    // Locked for the run, so that "&Same Graph" is offered afterwards only for the N its stored graph belongs to.
    ui->NumberSpinEdit->setEnabled(enable && !ui->SameGraphCheckBox->isChecked());
    ui->AutoCheckBox->setEnabled(enable);
    ui->TourEdit->setEnabled(enable);
    ui->CostEdit->setEnabled(enable);
}

void TQuorvelForm::PrepareRun()
{
    ui->StatusPanel1->setText(QStringLiteral("Please Wait..."));
    StopRequested = false;
    TourFound = false;
    ClearResults();
    VertexCount = ui->NumberSpinEdit->value();
    FlopCount = 0;
    BestCost = 0;
    ElapsedSeconds = 0.0;
    ui->AlgoLabel->setText(
        ExhaustiveSelected(*ui) ? QStringLiteral("Exhaustive Algorithm") : QStringLiteral("Heuristic Algorithm"));
    ui->DiscLabel->setText(QStringLiteral("for ") + QString::number(VertexCount) + QStringLiteral(" Nodes"));
    BuildGraph();
}

void TQuorvelForm::ClearResults()
{
    ui->FlopEdit->setText(QStringLiteral("0"));
    ui->TimeEdit->setText(QStringLiteral("0 sec"));
    ui->TourEdit->clear();
    ui->CostEdit->clear();
}

void TQuorvelForm::ShowResults()
{
    if (StopRequested) {
        ClearResults();
        ui->AddButton->setEnabled(false);
    } else if (!TourFound) {
        Beep();
        ui->TourEdit->setText(QStringLiteral("Connectivity Problem"));
        ui->CostEdit->clear();
        ui->FlopEdit->setText(QStringLiteral("0"));
        ui->TimeEdit->setText(QStringLiteral("0 sec"));
        ui->AddButton->setEnabled(false);
    } else {
        ui->FlopEdit->setText(QString::number(FlopCount));
        ui->TimeEdit->setText(QString::fromStdString(TimeText(ElapsedSeconds)) + QStringLiteral(" sec"));
        if (ui->AutoCheckBox->isChecked())
            AddButtonClick();
    }
    ui->StatusPanel1->clear();
}

void TQuorvelForm::AddButtonClick()
{
    FileResult(SelectedResultsSet(), VertexCount, FlopCount, ElapsedSeconds, BestCost);
}

void TQuorvelForm::ExhaustiveViewInsert()
{
    ui->ResetExhaustiveButton->setEnabled(true);
}

void TQuorvelForm::HeuristicViewInsert()
{
    ui->ResetHeuristicButton->setEnabled(true);
}

void TQuorvelForm::ResetExhaustiveButtonClick()
{
    const QObject* clicked = sender();
    if (clicked == ui->ResetExhaustiveButton)
        ResetResults(exhaustiveSet_);
    if (clicked == ui->ResetHeuristicButton)
        ResetResults(heuristicSet_);
}

void TQuorvelForm::AutoCheckBoxClick()
{
    // Only a result that can still be filed makes the button follow the box.
    if (TourFound && !StopRequested)
        ui->AddButton->setEnabled(!ui->AutoCheckBox->isChecked());
}

void TQuorvelForm::StartButtonClick()
{
    if (RunIsOn()) {
        StopRequested = true; // the run below this call sees it at its next step
        return;
    }
    // Locking the vertex count takes the focus off it; it gets the focus back once the run has ended.
    const bool vertexCountHadFocus = ui->NumberSpinEdit->hasFocus();
    ShowRunButton(*ui, StopCaption, QStringLiteral("Stop"));
    const auto finishRun = [this, vertexCountHadFocus] {
        if (WindowClosing)
            ReleaseCounter(); // the engine has returned: nothing reads the stopwatch any more
        EnableControls(true);
        if (vertexCountHadFocus && ui->NumberSpinEdit->isEnabled())
            ui->NumberSpinEdit->setFocus();
        ShowRunButton(*ui, StartCaption, QStringLiteral("Start"));
        ShowResults();
    };
    try {
        EnableControls(false);
        PrepareRun();
        RunSelectedEngine(*ui);
    } catch (...) {
        // The run ends as a stop does; the application object then shows what went wrong.
        StopRequested = true;
        finishRun();
        throw;
    }
    finishRun();
}

ResultsSet& TQuorvelForm::SelectedResultsSet()
{
    return ExhaustiveSelected(*ui) ? exhaustiveSet_ : heuristicSet_;
}

} // namespace quorvel
