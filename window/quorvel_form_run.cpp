// Run control, result display and the results handlers of the main window.
#include "window/quorvel_form.h"

#include "ui_quorvel_form.h"

namespace quorvel {

void TQuorvelForm::EnableControls(bool) {}
void TQuorvelForm::PrepareRun() {}
void TQuorvelForm::ClearResults() {}
void TQuorvelForm::ShowResults() {}
void TQuorvelForm::AddButtonClick() {}
void TQuorvelForm::ExhaustiveViewInsert() {}
void TQuorvelForm::HeuristicViewInsert() {}
void TQuorvelForm::ResetExhaustiveButtonClick() {}
void TQuorvelForm::AutoCheckBoxClick() {}
void TQuorvelForm::StartButtonClick() {}
ResultsSet& TQuorvelForm::SelectedResultsSet()
{
    return heuristicSet_;
}

} // namespace quorvel
