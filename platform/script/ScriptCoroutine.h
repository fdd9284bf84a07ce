#pragma once
// A Lua function run as a coroutine of its own, stepped by the host: each Resume
// runs it to its next coroutine.yield (or its end) inside a protected resume. An
// error ends the coroutine and is reported with the chunk and line and the Lua
// stack. Resuming after the host is gone does nothing. Main thread only.
#include <memory>

#include "platform/script/ScriptHost.h"

namespace Corvane::Script {

class ScriptCoroutine {
 public:
  enum class Status { Yielded, Finished, Failed };
  struct Step {
    Status status = Status::Finished;
    Value yielded;  // the first value given to coroutine.yield, nil when none
  };

  // The coroutine of fn; name is shown in error reports ("work item 'login'").
  ScriptCoroutine(ScriptHost& host, const ScriptFunction& fn, std::string name);
  ~ScriptCoroutine();
  ScriptCoroutine(const ScriptCoroutine&) = delete;
  ScriptCoroutine& operator=(const ScriptCoroutine&) = delete;

  Step Resume();
  bool Done() const noexcept { return m_Thread == nullptr; }

 private:
  void Release();

  ScriptHost* m_Host;
  std::weak_ptr<void> m_HostAlive;
  lua_State* m_Thread = nullptr;
  int m_Ref = 0;
  std::string m_Name;
};

}  // namespace Corvane::Script
