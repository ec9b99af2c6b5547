// Keyboard rules of the main window: the default button and the accelerators, taken before Qt's own shortcuts.
#include "window/quorvel_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "ui_quorvel_form.h"

namespace quorvel {

namespace {

// The letter after a single "&" in a caption, or a null character when it has none.
QChar AcceleratorLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

bool IsEnterKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

bool TQuorvelForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    const auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this)
        return false;
    return HandleKey(static_cast<QKeyEvent*>(event), type == QEvent::ShortcutOverride);
}

bool TQuorvelForm::HandleKey(QKeyEvent* key, bool overrideOnly)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (IsEnterKey(key) && !(modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
        return !overrideOnly && HandleEnter();
    if (key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return false;
    const bool alt = (modifiers & ~Qt::ShiftModifier) == Qt::AltModifier;
    const bool bare = (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier && FocusTakesNoCharacters();
    if (!alt && !bare)
        return false;
    QAbstractButton* control = AcceleratorTarget(QChar(u'A' + (key->key() - Qt::Key_A)));
    // Alt with a letter is never typed into a control, whether or not a control carries the letter.
    if (!control && !alt)
        return false;
    if (overrideOnly) {
        key->accept(); // keeps Qt's own mnemonics out: the key press comes back here
        return true;
    }
    if (!control)
        return true;
    if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
        control->setFocus(Qt::ShortcutFocusReason);
    control->click();
    return true;
}

bool TQuorvelForm::HandleEnter()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == ui->NumberSpinEdit || ui->NumberSpinEdit->isAncestorOf(focus)))
        return false;
    if (const auto* edit = qobject_cast<QLineEdit*>(focus); edit && !edit->isReadOnly())
        return false;
    if (auto* button = qobject_cast<QPushButton*>(focus); button && button->isEnabled()) {
        button->click();
        return true;
    }
    if (ui->StartButton->isVisibleTo(this) && ui->StartButton->isEnabled())
        ui->StartButton->click();
    return true;
}

bool TQuorvelForm::FocusTakesNoCharacters() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this)
        return true;
    if (qobject_cast<const QAbstractButton*>(focus) || qobject_cast<const QTabBar*>(focus))
        return true;
    for (const QWidget* control :
        { static_cast<const QWidget*>(ui->GraphGrid), static_cast<const QWidget*>(ui->FlopChart),
            static_cast<const QWidget*>(ui->TimeChart), static_cast<const QWidget*>(ui->CostChart) }) {
        if (focus == control || control->isAncestorOf(focus))
            return true;
    }
    return false;
}

QAbstractButton* TQuorvelForm::AcceleratorTarget(QChar letter) const
{
    for (QAbstractButton* control : acceleratedControls_) {
        if (control->isVisibleTo(this) && control->isEnabled() && AcceleratorLetter(control->text()) == letter)
            return control;
    }
    return nullptr;
}

void TQuorvelForm::FollowCheckedRadio()
{
    // The algorithm group is one stop in the tab order: Tab reaches only its selected item.
    for (QRadioButton* item : { ui->ExhaustiveRadioButton, ui->HeuristicRadioButton })
        item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace quorvel
