#include "engine/window_services.h"

namespace quorvel {

namespace {

// Stands in while no window is attached, so the engine can always call its services.
class SilentWindowServices final : public WindowServices {
public:
    void ShowTour(const std::string&, std::int32_t) override { }
    void PumpMessages() override { }
};

SilentWindowServices Silent;
WindowServices* Installed = &Silent;

} // namespace

void SetWindowServices(WindowServices* services)
{
    Installed = services != nullptr ? services : &Silent;
}

WindowServices& CurrentWindowServices()
{
    return *Installed;
}

} // namespace quorvel
