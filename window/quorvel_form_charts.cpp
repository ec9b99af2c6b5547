// Chart commands and link labels of the main window.
#include "window/quorvel_form.h"

#include "ui_quorvel_form.h"

namespace quorvel {

void TQuorvelForm::Log1CheckBoxClick() {}
void TQuorvelForm::ViewCheckBoxClick() {}
void TQuorvelForm::CopyButton1Click() {}
void TQuorvelForm::SaveButton1Click() {}
void TQuorvelForm::EmailLabelClick() {}

} // namespace quorvel
