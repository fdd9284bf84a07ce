#include "platform/script/ScriptCoroutine.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace Corvane::Script {

ScriptCoroutine::ScriptCoroutine(ScriptHost& host, const ScriptFunction& fn, std::string name)
    : m_Host(&host), m_HostAlive(host.Lifetime()), m_Name(std::move(name)) {
  lua_State* L = host.State();
  m_Thread = lua_newthread(L);
  m_Ref = luaL_ref(L, LUA_REGISTRYINDEX);  // keeps the thread from the collector
  fn.Push(m_Thread);
  if (lua_isnil(m_Thread, -1)) Release();
}

ScriptCoroutine::~ScriptCoroutine() { Release(); }

void ScriptCoroutine::Release() {
  if (m_Thread != nullptr && !m_HostAlive.expired()) luaL_unref(m_Host->State(), LUA_REGISTRYINDEX, m_Ref);
  m_Thread = nullptr;
}

ScriptCoroutine::Step ScriptCoroutine::Resume() {
  Step step;
  if (m_Thread == nullptr || m_HostAlive.expired()) {
    m_Thread = nullptr;
    return step;
  }
  int results = 0;
  const int rc = lua_resume(m_Thread, m_Host->State(), 0, &results);
  if (rc == LUA_YIELD) {
    step.status = Status::Yielded;
    if (results > 0) step.yielded = m_Host->ValueAt(m_Thread, -results);
    lua_pop(m_Thread, results);
    return step;
  }
  if (rc != LUA_OK) {
    const char* msg = lua_tostring(m_Thread, -1);
    luaL_traceback(m_Host->State(), m_Thread, msg != nullptr ? msg : "(error object is not a string)", 0);
    m_Host->Report("script error in " + m_Name + " of " + m_Host->ChunkName() + ": " +
                   lua_tostring(m_Host->State(), -1));
    lua_pop(m_Host->State(), 1);
    step.status = Status::Failed;
  }
  Release();
  return step;
}

}  // namespace Corvane::Script
