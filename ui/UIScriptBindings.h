#pragma once
// The UI as the hot-fix module sees it: the UI manager's windows by class name
// (open, close, find, close all, destroy), the layer component, a window's active
// state, the loading bar's and the text alerts' own members, and the ping texts
// under a window. Added to the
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
