#pragma once
// A bound object in Lua: a full userdata holding its class and the reference to
// its host object (ObjectRef). Freed by Lua's collector; an owned host object goes
// with it. One metatable serves every class: it dispatches names to the class's
// members and compares two objects by their host object.
#include <exception>
#include <string>

extern "C" {
#include <lua.h>
}

#include "platform/script/ObjectRef.h"
#include "platform/script/ScriptClass.h"

namespace Corvane::Script {

class ScriptObject {
 public:
  ScriptObject(const ScriptClass& cls, ObjectRef ref) : m_Class(&cls), m_Ref(std::move(ref)) {}

  const ScriptClass& Class() const noexcept { return *m_Class; }
  ObjectRef& Ref() noexcept { return m_Ref; }
  const ObjectRef& Ref() const noexcept { return m_Ref; }
  void* Get(Access access) const { return m_Ref.Get(access); }
  // The host object; ScriptError "<Class>: the object is gone" when there is none.
  void* Require(Access access) const;
  std::string GoneText() const { return m_Class->Name() + ": the object is gone"; }

  // The bound object at index, or null when the value is none.
  static ScriptObject* At(lua_State* L, int index);
  // Pushes a new userdata of cls for ref.
  static void Push(lua_State* L, const ScriptClass& cls, ObjectRef ref);
  // Makes the shared metatable; done once per state by the script host.
  static void OpenMetatable(lua_State* L);

 private:
  const ScriptClass* m_Class;
  ObjectRef m_Ref;
};

// Runs body (returning a count of results); an exception it throws leaves its text
// on L's stack and yields -1, for the caller to raise as a Lua error once the C++
// frames of the call are gone.
template <class F>
int GuardedBinding(lua_State* L, F&& body) noexcept {
  try {
    return body();
  } catch (const std::exception& e) {
    lua_pushstring(L, e.what());
  } catch (...) {
    lua_pushliteral(L, "an unknown host error");
  }
  return -1;
}

// Raises the error text at the top of L's stack with the calling chunk and line.
int RaiseBindingError(lua_State* L);

}  // namespace Corvane::Script
