#include "window/main_window_services.h"

#include <charconv>

#include <QCoreApplication>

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

    ShowText(tourEdit_, tour);
    ShowText(costEdit_, costText);
    // The cost box's synchronous paint carries out every paint pending in the window, the tour box's among
    // them: both are painted once and reach the screen in one flush.
    tourEdit_->update();
    costEdit_->repaint();
}

void MainWindowServices::PumpMessages()
{
    QCoreApplication::processEvents();
}

} // namespace quorvel
