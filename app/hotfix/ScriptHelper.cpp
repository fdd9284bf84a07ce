/*
 * Fills a fresh script host with its bindings: the fixed groups first, then the functions that
 * other layers have put into one process-wide list.
 */
#include "app/hotfix/ScriptHelper.h"

#include <algorithm>
#include <vector>

#include "app/hotfix/ScriptMessages.h"
#include "app/hotfix/ScriptNetBindings.h"
#include "app/hotfix/ScriptRoutine.h"
#include "app/hotfix/ScriptServiceBindings.h"
#include "app/hotfix/ScriptShellBindings.h"

namespace GameMain {
namespace {

// The static is built on first use, so AddBindings finds a constructed list even when it is called
// during static initialisation elsewhere.
std::vector<ScriptHelper::Bindings>& Extensions() {
  static std::vector<ScriptHelper::Bindings> extensions;
  return extensions;
}

}  // namespace

void ScriptHelper::InitScriptRuntime(Corvane::Script::ScriptHost& host) {
  ScriptMessages::Register(host);
  ScriptNetBindings::Register(host);
  ScriptShellBindings::Register(host);
  ScriptServiceBindings::Register(host);
  ScriptRoutine::Register(host);
  for (Bindings bindings : Extensions()) bindings(host);
}

void ScriptHelper::AddBindings(Bindings bindings) {
  auto& list = Extensions();
  // A null kept here would be called by InitScriptRuntime.
  if (bindings != nullptr && std::find(list.begin(), list.end(), bindings) == list.end()) list.push_back(bindings);
}

void ScriptHelper::RemoveBindings(Bindings bindings) {
  auto& list = Extensions();
  list.erase(std::remove(list.begin(), list.end(), bindings), list.end());
}

}  // namespace GameMain
