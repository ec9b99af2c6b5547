#include "window/quorvel_form.h"

#include "ui_quorvel_form.h"

namespace quorvel {

TQuorvelForm::TQuorvelForm(QWidget* parent) : QWidget(parent), ui(new Ui::TQuorvelForm)
{
    ui->setupUi(this);
}

TQuorvelForm::~TQuorvelForm()
{
    delete ui;
}

} // namespace quorvel
