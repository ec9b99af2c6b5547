#pragma once

namespace quorvel {

// Registers the compiled-in pictures; they normally are already, so a second call changes nothing.
void InitResources();

} // namespace quorvel
