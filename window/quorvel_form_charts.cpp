// Chart commands of the main window.
#include "window/quorvel_form.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/bitmap_file.h"
#include "platform/chart.h"
#include "platform/clipboard.h"
#include "ui_quorvel_form.h"

namespace quorvel {

namespace {

// Qt's own save dialog, which also refuses a name in a folder that does not exist, as the window expects.
class BitmapSaveDialog : public QFileDialog {
public:
    explicit BitmapSaveDialog(QWidget* parent)
        : QFileDialog(parent)
    {
        setObjectName(QStringLiteral("SaveDialog"));
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilter(QStringLiteral("Bitmap Files(*.bmp)"));
        setDefaultSuffix(QStringLiteral("bmp"));
    }

    void accept() override
    {
        // Qt's dialog reads quoted parts of a typed name as a list of names and would save under one of them.
        const auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nameBox && nameBox->text().contains(u'"')) {
            QMessageBox::warning(this, windowTitle(),
                tr("%1\nThe file name is not valid.\nA file name cannot contain a quotation mark (\").")
                    .arg(nameBox->text()));
            return;
        }
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            const QFileInfo file(chosen.first());
            const QFileInfo folder(file.absolutePath());
            if (!file.isDir() && !folder.isDir()) {
                QMessageBox::warning(this, windowTitle(),
                    tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                        .arg(QDir::toNativeSeparators(folder.filePath())));
                return;
            }
        }
        QFileDialog::accept();
    }

protected:
    // Escape from the keyboard cancels when it is let go, not when it goes down. A tool that sends a key's
    // release to the window that has the focus by then (as xdotool does) would send it elsewhere once the
    // dialog had closed on the press; the key would stay down on the display and its repeats would close
    // every later dialog at once. A press made up in the program (no key code) has no release to wait for.
    void keyPressEvent(QKeyEvent* key) override
    {
        if (key->matches(QKeySequence::Cancel) && key->nativeScanCode() != 0) {
            key->accept();
            if (!key->isAutoRepeat())
                escapeDown_ = true;
            return;
        }
        QFileDialog::keyPressEvent(key);
    }

    // The release goes to the control with the focus, which may keep it; so it is watched for on its way.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && escapeDown_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == this) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Cancel) && !key->isAutoRepeat()) {
                escapeDown_ = false;
                reject();
                return true;
            }
        }
        return QFileDialog::eventFilter(watched, event);
    }

    void showEvent(QShowEvent* event) override
    {
        escapeDown_ = false; // only a press made while the dialog is open may cancel it
        qApp->installEventFilter(this);
        QFileDialog::showEvent(event);
    }

    void hideEvent(QHideEvent* event) override
    {
        qApp->removeEventFilter(this);
        QFileDialog::hideEvent(event);
    }

private:
    bool escapeDown_ = false;
};

// The window's one save dialog, made the first time it is needed and kept with the window from then on.
QFileDialog* SaveDialogOf(QWidget* form)
{
    if (auto* dialog = form->findChild<QFileDialog*>(QStringLiteral("SaveDialog"), Qt::FindDirectChildrenOnly))
        return dialog;
    return new BitmapSaveDialog(form);
}

} // namespace

void TQuorvelForm::Log1CheckBoxClick()
{
    const QObject* box = sender();
    if (box == ui->Log1CheckBox)
        ui->FlopChart->SetLeftAxisLogarithmic(ui->Log1CheckBox->isChecked());
    if (box == ui->Log2CheckBox)
        ui->TimeChart->SetLeftAxisLogarithmic(ui->Log2CheckBox->isChecked());
}

void TQuorvelForm::ViewCheckBoxClick()
{
    ui->CostChart->SetView3D(!ui->CostChart->View3D());
}

void TQuorvelForm::CopyButton1Click()
{
    const QObject* button = sender();
    if (button == ui->CopyButton1)
        CopyImageToClipboard(ui->FlopChart->Picture());
    if (button == ui->CopyButton2)
        CopyImageToClipboard(ui->TimeChart->Picture());
    if (button == ui->CopyButton3)
        CopyImageToClipboard(ui->CostChart->Picture());
}

void TQuorvelForm::SaveButton1Click()
{
    struct SaveTarget {
        QObject* button;
        Chart* chart;
        QString proposedName;
    };
    const SaveTarget targets[] = {
        { ui->SaveButton1, ui->FlopChart, QStringLiteral("flopN.bmp") },
        { ui->SaveButton2, ui->TimeChart, QStringLiteral("timeN.bmp") },
        { ui->SaveButton3, ui->CostChart, QStringLiteral("costN.bmp") },
    };
    const QObject* button = sender();
    for (const SaveTarget& target : targets) {
        if (button != target.button)
            continue;
        QFileDialog* dialog = SaveDialogOf(this);
        dialog->selectFile(target.proposedName);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return;
        SaveBitmapFile(target.chart->Picture(), dialog->selectedFiles().first());
    }
}

} // namespace quorvel
