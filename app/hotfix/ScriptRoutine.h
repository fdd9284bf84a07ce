#pragma once
// Script routines: a Lua function run as a coroutine on the host's routine runner
// (through the work scheduler). In the coroutine, coroutine.yield() waits one
// rendered frame, and yielding WorkScheduler.WaitForFrames(n) or
// WorkScheduler.WaitForSeconds(s) waits as the scheduler's own waits do. An error
// ends that routine and is logged with the chunk and line; the queue goes on.
#include <memory>
#include <string>

#include "platform/host/engine/Routine.h"
#include "platform/script/ScriptCoroutine.h"

namespace GameMain {

struct ScriptRoutine {
  // The WorkScheduler class and its static waits.
  static void Register(Corvane::Script::ScriptHost& host);
  // The host routine that steps co to its end.
  static Host::Routine Run(std::shared_ptr<Corvane::Script::ScriptCoroutine> co);
};

}  // namespace GameMain
