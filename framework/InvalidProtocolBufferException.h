#pragma once
// Bytes that do not decode as the expected protocol message.
#include <stdexcept>
#include <string>

namespace Corvane {

class InvalidProtocolBufferException : public std::runtime_error {
 public:
  explicit InvalidProtocolBufferException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Corvane
