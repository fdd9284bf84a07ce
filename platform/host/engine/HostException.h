#pragma once
// The error type of the host stand-in: a missing scene or asset, a corrupt bundle,
// a bad template. The message names the thing that failed.
#include <stdexcept>
#include <string>

namespace Host {

class HostException : public std::runtime_error {
 public:
  explicit HostException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Host
