#pragma once

#include <QLineEdit>

#include "engine/window_services.h"

namespace quorvel {

// The window's side of the engine's two services.
class MainWindowServices : public WindowServices {
public:
    MainWindowServices(QLineEdit* tourEdit, QLineEdit* costEdit);
    MainWindowServices(const MainWindowServices&) = delete;
    MainWindowServices& operator=(const MainWindowServices&) = delete;

    // Writes the tour into the tour box and the cost into the cost box and paints both at once, on every call
    // whatever they held; handles no queued message.
    void ShowTour(const std::string& tourText, std::int32_t cost) override;
    // Has the application object handle every pending event; returns at once when none is waiting. A quit
    // request is left for the message loop, so the run unwinds first.
    void PumpMessages() override;

private:
    QLineEdit* tourEdit_;
    QLineEdit* costEdit_;
};

} // namespace quorvel
