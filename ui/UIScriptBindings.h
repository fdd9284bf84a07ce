#pragma once
// The UI as the hot-fix module sees it: the UI manager's windows by class name
// (open, close, find, close all, destroy) and a window's active state. Added to the
// hot-fix module's bindings when the UI is wired (UIWiring::Install).
namespace Corvane::Script {
class ScriptHost;
}

namespace Corvane {

struct UIScriptBindings {
  static void Register(Script::ScriptHost& host);
  // Adds Register to the hot-fix module's bindings (once, however often called).
  static void Install();
};

}  // namespace Corvane
