#pragma once
// A call that is not valid in the object's current state, such as changing a list
// while it is being walked.
#include <stdexcept>
#include <string>

namespace Corvane {

class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Corvane
