#pragma once
// The shell's classes as the hot-fix module sees them: HotfixModule and its event
// pool, the procedure machine with Procedure_Main, Procedure_Game and
// Procedure_GameGuide, the match player and its world, the configuration, the SDK
// plug-in and the debug log.
#include "platform/script/ScriptHost.h"

namespace GameMain {

struct ScriptShellBindings {
  static void Register(Corvane::Script::ScriptHost& host);
};

}  // namespace GameMain
