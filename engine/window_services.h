#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// What the engine needs of the main window.
class WindowServices {
public:
    // Shows the tour text and its cost; both are painted before it returns, and no queued message is handled.
    virtual void ShowTour(const std::string& tourText, std::int32_t cost) = 0;
    // Handles every pending window message, then returns at once; never waits for one.
    virtual void PumpMessages() = 0;

protected:
    ~WindowServices() = default;
};

// Installs the services the engine calls; nullptr installs services that do nothing.
void SetWindowServices(WindowServices* services);

// The services installed now (never null).
WindowServices& CurrentWindowServices();

} // namespace quorvel
