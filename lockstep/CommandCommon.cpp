/*
 * Builds commands in pooled messages, each creator going through Create so that it starts from
 * zeroed fields.
 */
#include "lockstep/CommandCommon.h"

namespace Corvane {
namespace {
// Both zeros compare equal to 0.0f, so either returns the positive literal; NaN passes through
// unchanged.
float PositiveZero(float v) { return v == 0.0f ? 0.0f : v; }
}  // namespace

PooledCommand CommandCommon::Create() {
  PooledCommand cmd = MessagePool::Instance().Fetch<Command>();
  cmd->set_command_type(0);
  cmd->set_command_sender(0);
  cmd->set_f_x(0);
  cmd->set_f_y(0);
  cmd->set_f_z(0);
  return cmd;
}

PooledCommand CommandCommon::CreateCommand(int type, int sender) {
  PooledCommand cmd = Create();
  cmd->set_command_type(type);
  cmd->set_command_sender(sender);
  return cmd;
}

PooledCommand CommandCommon::CreateCommand(int type) { return CreateCommand(type, 0); }

Command* CommandCommon::Clone(const Command& cmd) {
  // Releasing the handle leaves the copy to the caller; FrameGenerator passes it on to its frame.
  Command* copy = MessagePool::Instance().Fetch<Command>().release();
  copy->CopyFrom(cmd);
  return copy;
}

void CommandCommon::SetValues(Command& cmd, float x, float y, float z) {
  cmd.set_f_x(PositiveZero(x));
  cmd.set_f_y(PositiveZero(y));
  cmd.set_f_z(PositiveZero(z));
}

}  // namespace Corvane
