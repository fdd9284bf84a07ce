#pragma once
// A receiver of input commands.
#include "lockstep/LockstepRecords.h"

namespace Corvane {

class IHandleCommand {
 public:
  virtual ~IHandleCommand() = default;
  virtual void HandleCommand(const Command& cmd) = 0;
};

}  // namespace Corvane
