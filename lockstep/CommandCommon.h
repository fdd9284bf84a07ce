#pragma once
// Makes input commands from the shared pool. A command is held in a handle that
// returns it to the pool when dropped.
#include <memory>

#include "lockstep/LockstepRecords.h"
#include "protocol/MessagePool.h"

namespace Corvane {

using PooledCommand = MessagePool::Handle<Command>;

class CommandCommon {
 public:
  // A pooled command with type, sender and the three values zeroed.
  static PooledCommand Create();
  static PooledCommand CreateCommand(int type, int sender);
  static PooledCommand CreateCommand(int type);
  // A pooled copy of cmd.
  static Command* Clone(const Command& cmd);
  // Sets the three values; -0.0 becomes +0.0 so every client stores the same bits.
  static void SetValues(Command& cmd, float x, float y, float z);
};

}  // namespace Corvane
