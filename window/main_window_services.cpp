#include "window/main_window_services.h"

#include <charconv>

#include <QCoreApplication>
#include <QRegion>

namespace quorvel {

namespace {

// Gives the box exactly this text, shown from its start as an edit box shows new text.
void ShowText(QLineEdit* box, QLatin1StringView text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace

MainWindowServices::MainWindowServices(QLineEdit* tourEdit, QLineEdit* costEdit)
    : tourEdit_(tourEdit)
    , costEdit_(costEdit)
{
}

void MainWindowServices::ShowTour(const std::string& tourText, std::int32_t cost)
{
    const QLatin1StringView tour(tourText.data(), static_cast<qsizetype>(tourText.size()));
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, cost);
    const QLatin1StringView costText(digits, written.ptr - digits);

    QWidget* parent = tourEdit_->parentWidget();
    if (parent != nullptr && parent == costEdit_->parentWidget()) {
        // One synchronous paint of both boxes through their common parent flushes to the screen once, not twice.
        ShowText(tourEdit_, tour);
        ShowText(costEdit_, costText);
        QRegion boxes(tourEdit_->geometry());
        boxes += costEdit_->geometry();
        parent->repaint(boxes);
        return;
    }
    // Each repaint also carries out what else is pending in the window, so the cost box gets its text only after
    // the tour box is painted, or it would be painted twice.
    ShowText(tourEdit_, tour);
    tourEdit_->repaint();
    ShowText(costEdit_, costText);
    costEdit_->repaint();
}

void MainWindowServices::PumpMessages()
{
    QCoreApplication::processEvents();
}

} // namespace quorvel
