#pragma once
// A receiver of frames.
#include "lockstep/LockstepRecords.h"

namespace Corvane {

class IHandleFrame {
 public:
  virtual ~IHandleFrame() = default;
  virtual void HandleFrame(const Frame& frame) = 0;
};

}  // namespace Corvane
