#pragma once

#include <stdexcept>
#include <string>

namespace quorvel {

// A failure of a platform service, carrying the message the application object shows.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorvel
