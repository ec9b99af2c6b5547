// Chart commands of the main window.
#include "window/quorvel_form.h"

#include <QFileDialog>
#include <QFileInfo>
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
