#pragma once

#include <functional>

namespace quorvel {

// Sounds the desktop's default beep, or calls the handler a test has installed.
void Beep();

// Replaces the beep with a handler of the caller's (an empty one restores the real beep).
void SetBeepHandler(std::function<void()> handler);

} // namespace quorvel
