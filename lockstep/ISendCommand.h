#pragma once
// Where input sources, worlds and on-screen buttons hand their commands: the match's
// frame source. The caller keeps the command; a sender copies what it keeps.
#include "lockstep/LockstepRecords.h"

namespace Corvane {

class ISendCommand {
 public:
  virtual ~ISendCommand() = default;
  virtual void SendCommand(const Command& cmd) = 0;
};

}  // namespace Corvane
