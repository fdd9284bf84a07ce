#include "platform/script/ScriptObject.h"

#include <new>

extern "C" {
#include <lauxlib.h>
}

namespace Corvane::Script {
namespace {

const char* const kObjectMeta = "corvane.script.object";

ScriptHost& HostOf(lua_State* L) { return *ScriptHost::Of(L); }

[[noreturn]] void NoMember(const ScriptClass& cls, const std::string& name) {
  throw ScriptError(cls.Name() + " has no member '" + name + "'");
}

std::string KeyText(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TSTRING) {
    size_t n = 0;
    const char* s = lua_tolstring(L, index, &n);
    return std::string(s, n);
  }
  return std::string("(a ") + luaL_typename(L, index) + ")";
}

int64_t IndexKey(lua_State* L, const ScriptClass& cls) {
  int ok = 0;
  const lua_Integer i = lua_tointegerx(L, 2, &ok);
  if (!ok) throw ScriptError(cls.Name() + ": an index must be an integer");
  return i;
}

int CallMethod(lua_State* L) {
  const auto* cls = static_cast<const ScriptClass*>(lua_touserdata(L, lua_upvalueindex(1)));
  const auto* member = static_cast<const ScriptClass::Member*>(lua_touserdata(L, lua_upvalueindex(2)));
  const int r = GuardedBinding(L, [&] {
    ScriptObject* self = ScriptObject::At(L, 1);
    if (self == nullptr || &self->Class() != cls) {
      throw ScriptError(cls->Name() + "." + member->name + ": call it on a " + cls->Name() + " with ':'");
    }
    ScriptCall call(HostOf(L), L, 2, cls->Name() + "." + member->name);
    call.SetSelf(self);
    return member->method(call, self->Require(member->access));
  });
  return r < 0 ? RaiseBindingError(L) : r;
}

int Index(lua_State* L) {
  const int r = GuardedBinding(L, [&]() -> int {
    ScriptObject* self = ScriptObject::At(L, 1);
    const ScriptClass& cls = self->Class();
    if (lua_type(L, 2) == LUA_TNUMBER) {
      if (!cls.IndexGet()) NoMember(cls, KeyText(L, 2));
      const int64_t i = IndexKey(L, cls);
      ScriptCall call(HostOf(L), L, 3, cls.Name() + "[" + std::to_string(i) + "]");
      call.SetSelf(self);
      return cls.IndexGet()(call, self->Require(Access::Read), i);
    }
    const std::string name = KeyText(L, 2);
    const ScriptClass::Member* m = cls.Find(name);
    if (m == nullptr) NoMember(cls, name);
    if (m->method) {
      lua_pushlightuserdata(L, const_cast<ScriptClass*>(&cls));
      lua_pushlightuserdata(L, const_cast<ScriptClass::Member*>(m));
      lua_pushcclosure(L, CallMethod, 2);
      return 1;
    }
    if (!m->get) throw ScriptError(cls.Name() + "." + name + " cannot be read");
    ScriptCall call(HostOf(L), L, 3, cls.Name() + "." + name);
    call.SetSelf(self);
    return m->get(call, self->Require(Access::Read));
  });
  return r < 0 ? RaiseBindingError(L) : r;
}

int NewIndex(lua_State* L) {
  const int r = GuardedBinding(L, [&]() -> int {
    ScriptObject* self = ScriptObject::At(L, 1);
    const ScriptClass& cls = self->Class();
    if (lua_type(L, 2) == LUA_TNUMBER) {
      if (!cls.IndexGet()) NoMember(cls, KeyText(L, 2));
      const int64_t i = IndexKey(L, cls);
      if (!cls.IndexSet()) throw ScriptError(cls.Name() + ": its elements cannot be assigned");
      ScriptCall call(HostOf(L), L, 3, cls.Name() + "[" + std::to_string(i) + "]");
      call.SetSelf(self);
      cls.IndexSet()(call, self->Require(Access::Write), i);
      return 0;
    }
    const std::string name = KeyText(L, 2);
    const ScriptClass::Member* m = cls.Find(name);
    if (m == nullptr) NoMember(cls, name);
    if (!m->set) throw ScriptError(cls.Name() + "." + name + " is read-only");
    ScriptCall call(HostOf(L), L, 3, cls.Name() + "." + name);
    call.SetSelf(self);
    m->set(call, self->Require(Access::Write));
    return 0;
  });
  return r < 0 ? RaiseBindingError(L) : r;
}

int Collect(lua_State* L) {
  if (auto* self = static_cast<ScriptObject*>(luaL_testudata(L, 1, kObjectMeta))) self->~ScriptObject();
  return 0;
}

int Equal(lua_State* L) {
  ScriptObject* a = ScriptObject::At(L, 1);
  ScriptObject* b = ScriptObject::At(L, 2);
  bool same = false;
  if (a != nullptr && b != nullptr) {
    void* pa = a->Get(Access::Read);
    same = pa != nullptr && pa == b->Get(Access::Read) && a->Class().Key() == b->Class().Key();
  }
  lua_pushboolean(L, same);
  return 1;
}

int ToText(lua_State* L) {
  const int r = GuardedBinding(L, [&] {
    ScriptObject* self = ScriptObject::At(L, 1);
    void* host = self->Get(Access::Read);
    std::string text = self->Class().Name();
    if (host == nullptr) {
      text += " (gone)";
    } else if (self->Class().TextOf()) {
      text += ": " + self->Class().TextOf()(host);
    }
    lua_pushlstring(L, text.data(), text.size());
    return 1;
  });
  return r < 0 ? RaiseBindingError(L) : r;
}

}  // namespace

void* ScriptObject::Require(Access access) const {
  void* p = m_Ref.Get(access);
  if (p == nullptr) throw ScriptError(GoneText());
  return p;
}

ScriptObject* ScriptObject::At(lua_State* L, int index) {
  return static_cast<ScriptObject*>(luaL_testudata(L, index, kObjectMeta));
}

void ScriptObject::Push(lua_State* L, const ScriptClass& cls, ObjectRef ref) {
  void* memory = lua_newuserdatauv(L, sizeof(ScriptObject), 0);
  new (memory) ScriptObject(cls, std::move(ref));
  luaL_setmetatable(L, kObjectMeta);
}

void ScriptObject::OpenMetatable(lua_State* L) {
  luaL_newmetatable(L, kObjectMeta);
  const luaL_Reg methods[] = {{"__index", Index},   {"__newindex", NewIndex}, {"__gc", Collect},
                              {"__eq", Equal},      {"__tostring", ToText},   {nullptr, nullptr}};
  luaL_setfuncs(L, methods, 0);
  lua_pushliteral(L, "host object");
  lua_setfield(L, -2, "__name");
  lua_pushboolean(L, 0);  // scripts cannot reach or replace the shared metatable
  lua_setfield(L, -2, "__metatable");
  lua_pop(L, 1);
}

int RaiseBindingError(lua_State* L) {
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

}  // namespace Corvane::Script
