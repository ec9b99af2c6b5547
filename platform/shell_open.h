#pragma once

#include <functional>

#include <QString>

namespace quorvel {

// Hands a web address or mailto link, exactly as given, to the desktop's opener; the result is ignored.
void ShellOpen(const QString& link);

// Replaces the opener with a handler of the caller's (an empty one restores the desktop's opener).
void SetShellOpenHandler(std::function<void(const QString&)> handler);

} // namespace quorvel
