#pragma once

namespace Corvane {

// Root of the framework's event arguments.
class CorvaneEventArgs {
 public:
  virtual ~CorvaneEventArgs() = default;
};

}  // namespace Corvane
