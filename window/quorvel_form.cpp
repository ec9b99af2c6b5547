#include "window/quorvel_form.h"

#include <QCloseEvent>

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

Ui::TQuorvelForm& TQuorvelForm::Controls() const
{
    return *ui;
}

void TQuorvelForm::BuildGraph() {}
void TQuorvelForm::FormCreate() {}
void TQuorvelForm::FormCloseQuery(bool&) {}
void TQuorvelForm::FormClose() {}
void TQuorvelForm::NumberSpinEditChange() {}
void TQuorvelForm::SameGraphCheckBoxClick() {}
void TQuorvelForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}
bool TQuorvelForm::event(QEvent* event)
{
    return QWidget::event(event);
}
bool TQuorvelForm::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}
bool TQuorvelForm::RunIsOn() const
{
    return false;
}
void TQuorvelForm::ReleaseCounter() {}

} // namespace quorvel
