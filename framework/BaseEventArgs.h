#pragma once
#include <cstdint>

#include "framework/CorvaneEventArgs.h"

namespace Corvane {

// Event arguments that name the id they are dispatched under.
class BaseEventArgs : public CorvaneEventArgs {
 public:
  virtual int32_t Id() const = 0;
  virtual void Clear() = 0;
};

}  // namespace Corvane
