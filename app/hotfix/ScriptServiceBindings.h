#pragma once
// The services as the hot-fix module sees them: the text table through the table
// manager, the user's settings (the sound flags) and their saving, the sound
// channels and one-shot sound effects, the vibration, the common game functions
// (alerts, names, defaults) and the global trigger scheduler with script callbacks.
#include "platform/script/ScriptHost.h"

namespace GameMain {

struct ScriptServiceBindings {
  static void Register(Corvane::Script::ScriptHost& host);
};

}  // namespace GameMain
