#include "platform/script/ScriptCall.h"

#include <cstdint>

extern "C" {
#include <lua.h>
}

#include "platform/script/ScriptObject.h"

namespace Corvane::Script {

ScriptCall::ScriptCall(ScriptHost& host, lua_State* L, int first, std::string what)
    : m_Host(host), m_L(L), m_First(first), m_What(std::move(what)) {}

int ScriptCall::Count() const {
  const int n = lua_gettop(m_L) - m_First + 1;
  return n < 0 ? 0 : n;
}

bool ScriptCall::IsNil(int i) const { return lua_isnoneornil(m_L, Index(i)); }

bool ScriptCall::IsString(int i) const { return lua_type(m_L, Index(i)) == LUA_TSTRING; }

const char* ScriptCall::TypeName(int i) const {
  if (ScriptObject* o = ScriptObject::At(m_L, Index(i))) return o->Class().Name().c_str();
  return lua_typename(m_L, lua_type(m_L, Index(i)));
}

ScriptObject& ScriptCall::Self() const {
  if (m_Self == nullptr) Fail("not called on an object");
  return *m_Self;
}

void ScriptCall::Fail(const std::string& why) const { throw ScriptError(m_What + ": " + why); }

void ScriptCall::Expected(int i, const char* kind) const {
  Fail("argument " + std::to_string(i + 1) + " must be " + kind + " (got " + TypeName(i) + ")");
}

int64_t ScriptCall::Integer(int i) const {
  int ok = 0;
  // Numbers only: a numeric string is not an integer here.
  if (lua_type(m_L, Index(i)) == LUA_TNUMBER) {
    const lua_Integer v = lua_tointegerx(m_L, Index(i), &ok);
    if (ok) return v;
  }
  Expected(i, "an integer");
}

int32_t ScriptCall::Int32(int i) const {
  const int64_t v = Integer(i);
  if (v < INT32_MIN || v > INT32_MAX) Fail("argument " + std::to_string(i + 1) + ": " + std::to_string(v) + " is out of range for int32");
  return static_cast<int32_t>(v);
}

double ScriptCall::Number(int i) const {
  if (lua_type(m_L, Index(i)) != LUA_TNUMBER) Expected(i, "a number");
  return lua_tonumber(m_L, Index(i));
}

bool ScriptCall::Boolean(int i) const {
  if (lua_type(m_L, Index(i)) != LUA_TBOOLEAN) Expected(i, "a boolean");
  return lua_toboolean(m_L, Index(i)) != 0;
}

std::string ScriptCall::String(int i) const {
  if (lua_type(m_L, Index(i)) != LUA_TSTRING) Expected(i, "a string");
  size_t n = 0;
  const char* s = lua_tolstring(m_L, Index(i), &n);
  return std::string(s, n);
}

std::shared_ptr<ScriptFunction> ScriptCall::Function(int i) const {
  if (lua_type(m_L, Index(i)) != LUA_TFUNCTION) Expected(i, "a function");
  return m_Host.FunctionAt(m_L, Index(i));
}

ScriptObject& ScriptCall::Object(int i) const {
  ScriptObject* o = ScriptObject::At(m_L, Index(i));
  if (o == nullptr) Expected(i, "a host object");
  return *o;
}

Value ScriptCall::ValueAt(int i) const { return m_Host.ValueAt(m_L, Index(i)); }

int ScriptCall::Push(const Value& value) const {
  m_Host.Push(m_L, value);
  return 1;
}

int ScriptCall::PushNil() const {
  lua_pushnil(m_L);
  return 1;
}

}  // namespace Corvane::Script
