#pragma once
// Prepares a script host for the hot-fix module: registers the classes and static
// tables the module calls (the module host and its event pool, the procedure
// machine and the match procedures, the work scheduler with script routines, the
// network managers, envelopes and message records, the configuration, the SDK
// plug-in, the debug log, and the services: tables, settings, sound, vibration, the
// common game functions and the global triggers), then what the layers above app add through
// AddBindings (the UI). Called once per load, before the module's code runs.
#include "platform/script/ScriptHost.h"

namespace GameMain {

struct ScriptHelper {
  using Bindings = void (*)(Corvane::Script::ScriptHost& host);

  static void InitScriptRuntime(Corvane::Script::ScriptHost& host);
  // Bindings that InitScriptRuntime adds after its own, in the order given; adding
  // the same function again does nothing. Main thread only.
  static void AddBindings(Bindings bindings);
  static void RemoveBindings(Bindings bindings);
};

}  // namespace GameMain
