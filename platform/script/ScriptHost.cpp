#include "platform/script/ScriptHost.h"

#include <cstdio>

#include "platform/script/ScriptCall.h"
#include "platform/script/ScriptClass.h"
#include "platform/script/ScriptObject.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace Corvane::Script {
namespace {

// The first byte of every precompiled Lua chunk.
constexpr uint8_t kBytecodeMark = 0x1b;
const char* const kHostKey = "corvane.script.host";

// Adds the stack trace to an error; a non-string error object is described.
int MessageHandler(lua_State* L) {
  const char* msg = lua_tostring(L, 1);
  if (msg == nullptr) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      msg = lua_tostring(L, -1);
    } else {
      msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  luaL_traceback(L, L, msg, 1);
  return 1;
}

// The base library's load, text chunks only: the mode argument is always "t", so
// bytecode made by string.dump or sent as data never reaches the interpreter.
int TextOnlyLoad(lua_State* L) {
  const int n = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  if (n >= 2) lua_pushvalue(L, 2); else lua_pushnil(L);
  lua_pushliteral(L, "t");
  int nargs = 3;
  if (n >= 4) {  // an explicit nil environment differs from none
    lua_pushvalue(L, 4);
    ++nargs;
  }
  const int base = lua_gettop(L) - nargs - 1;
  lua_call(L, nargs, LUA_MULTRET);
  return lua_gettop(L) - base;
}

void OpenSafeLibraries(lua_State* L) {
  static const luaL_Reg libs[] = {
      {LUA_GNAME, luaopen_base},          {LUA_STRLIBNAME, luaopen_string},
      {LUA_TABLIBNAME, luaopen_table},    {LUA_MATHLIBNAME, luaopen_math},
      {LUA_COLIBNAME, luaopen_coroutine}, {LUA_UTF8LIBNAME, luaopen_utf8},
  };
  for (const auto& lib : libs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  // The base library can read files; nothing else in it reaches the system.
  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
  lua_getglobal(L, "load");
  lua_pushcclosure(L, TextOnlyLoad, 1);
  lua_setglobal(L, "load");
}

std::string ChunkNameFrom(std::span<const uint8_t> symbols, const std::string& fallback) {
  const std::string text(symbols.begin(), symbols.end());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("chunk=", 0) == 0 && line.size() > 6) return line.substr(6);
    pos = end + 1;
  }
  return fallback;
}


// The error of a static table for a name it does not have.
int NoStaticMember(lua_State* L) {
  lua_pushfstring(L, "%s has no member '%s'", lua_tostring(L, lua_upvalueindex(1)), luaL_tolstring(L, 2, nullptr));
  return RaiseBindingError(L);
}

}  // namespace

bool ScriptFunction::Call(const std::vector<Value>& args) {
  return m_Host != nullptr && m_Host->CallRef(m_Ref, args);
}

void ScriptFunction::Push(lua_State* L) const {
  if (m_Host == nullptr) {
    lua_pushnil(L);
  } else {
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_Ref);
  }
}

ScriptHost::ScriptHost(ErrorSink sink) : m_Sink(std::move(sink)) {
  m_L = luaL_newstate();
  OpenSafeLibraries(m_L);
  lua_pushlightuserdata(m_L, this);
  lua_setfield(m_L, LUA_REGISTRYINDEX, kHostKey);
  ScriptObject::OpenMetatable(m_L);
  lua_newtable(m_L);
  m_Cache = luaL_ref(m_L, LUA_REGISTRYINDEX);
}

ScriptHost::~ScriptHost() {
  m_Lifetime.reset();
  for (auto& [ref, fn] : m_Functions) fn->m_Host = nullptr;
  // Collecting the objects frees what they own; the classes outlive them.
  lua_close(m_L);
  m_L = nullptr;
}

ScriptHost* ScriptHost::Of(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kHostKey);
  auto* host = static_cast<ScriptHost*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return host;
}

void ScriptHost::Report(const std::string& message) const {
  if (m_Sink) {
    m_Sink(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

bool ScriptHost::ProtectedCall(int nargs, const char* what) {
  const int fn = lua_gettop(m_L) - nargs;
  lua_pushcfunction(m_L, MessageHandler);
  lua_insert(m_L, fn);
  const int rc = lua_pcall(m_L, nargs, 0, fn);
  if (rc != LUA_OK) {
    const char* msg = lua_tostring(m_L, -1);
    Report(std::string("script error in ") + what + " of " + m_ChunkName + ": " +
           (msg != nullptr ? msg : "(no message)"));
    lua_pop(m_L, 1);
  }
  lua_remove(m_L, fn);
  return rc == LUA_OK;
}

std::string ScriptHost::Load(std::span<const uint8_t> code, std::span<const uint8_t> symbols) {
  m_ChunkName = ChunkNameFrom(symbols, "HotFix.dll");
  if (!code.empty() && code[0] == kBytecodeMark) {
    std::string error = m_ChunkName + ": precompiled Lua bytecode is refused; the module must be source text";
    Report(error);
    return error;
  }
  const std::string chunk = "=" + m_ChunkName;
  const int rc = luaL_loadbufferx(m_L, reinterpret_cast<const char*>(code.data()), code.size(),
                                  chunk.c_str(), "t");
  if (rc != LUA_OK) {
    const char* msg = lua_tostring(m_L, -1);
    std::string error = std::string("cannot load the module: ") + (msg != nullptr ? msg : "(no message)");
    lua_pop(m_L, 1);
    Report(error);
    return error;
  }
  if (!ProtectedCall(0, "the module's main chunk")) return "the module's main chunk failed";
  return {};
}

std::shared_ptr<ScriptFunction> ScriptHost::FindStatic(const std::string& typeName, const std::string& method,
                                                       int paramCount) {
  const int top = lua_gettop(m_L);
  lua_rawgeti(m_L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  size_t pos = 0;
  const std::string path = typeName + "." + method;
  while (pos <= path.size()) {
    size_t dot = path.find('.', pos);
    if (dot == std::string::npos) dot = path.size();
    if (!lua_istable(m_L, -1)) break;
    lua_pushlstring(m_L, path.data() + pos, dot - pos);
    lua_rawget(m_L, -2);
    lua_remove(m_L, -2);
    pos = dot + 1;
  }
  std::shared_ptr<ScriptFunction> found;
  if (pos > path.size() && lua_isfunction(m_L, -1)) {
    lua_Debug ar;
    lua_pushvalue(m_L, -1);
    lua_getinfo(m_L, ">u", &ar);
    if (ar.isvararg || ar.nparams == paramCount || lua_iscfunction(m_L, -1)) found = FunctionAt(m_L, -1);
  }
  lua_settop(m_L, top);
  return found;
}

std::shared_ptr<ScriptFunction> ScriptHost::FunctionAt(lua_State* L, int index) {
  if (!lua_isfunction(L, index)) return nullptr;
  index = lua_absindex(L, index);
  lua_rawgeti(L, LUA_REGISTRYINDEX, m_Cache);
  lua_pushvalue(L, index);
  lua_rawget(L, -2);
  if (lua_isinteger(L, -1)) {
    const int ref = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 2);
    return m_Functions.at(ref);
  }
  lua_pop(L, 1);
  lua_pushvalue(L, index);
  const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_pushvalue(L, index);
  lua_pushinteger(L, ref);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  auto fn = std::shared_ptr<ScriptFunction>(new ScriptFunction(this, ref));
  m_Functions.emplace(ref, fn);
  return fn;
}

void ScriptHost::RegisterFunction(const std::string& table, const std::string& name, int (*fn)(lua_State*)) {
  lua_getglobal(m_L, table.c_str());
  if (!lua_istable(m_L, -1)) {
    lua_pop(m_L, 1);
    lua_newtable(m_L);
    lua_pushvalue(m_L, -1);
    lua_setglobal(m_L, table.c_str());
  }
  lua_pushcfunction(m_L, fn);
  lua_setfield(m_L, -2, name.c_str());
  lua_pop(m_L, 1);
}

std::shared_ptr<ScriptFunction> ScriptHost::FunctionFor(const void* target) const {
  for (const auto& [ref, fn] : m_Functions) {
    if (fn.get() == target) return fn;
  }
  return nullptr;
}

ScriptClass& ScriptHost::DefineClass(const std::string& key, const std::string& name) {
  auto& slot = m_Classes[key];
  if (!slot) slot = std::make_unique<ScriptClass>(key, name);
  return *slot;
}

const ScriptClass* ScriptHost::FindClass(const std::string& key) const {
  auto it = m_Classes.find(key);
  return it == m_Classes.end() ? nullptr : it->second.get();
}

void ScriptHost::StaticTable(const std::string& table) {
  lua_getglobal(m_L, table.c_str());
  if (lua_istable(m_L, -1)) return;
  lua_pop(m_L, 1);
  lua_newtable(m_L);
  lua_newtable(m_L);  // its metatable: unknown names are errors, not nil
  lua_pushstring(m_L, table.c_str());
  lua_pushcclosure(m_L, NoStaticMember, 1);
  lua_setfield(m_L, -2, "__index");
  lua_setmetatable(m_L, -2);
  lua_pushvalue(m_L, -1);
  lua_setglobal(m_L, table.c_str());
}

int ScriptHost::CallStatic(lua_State* L) {
  const auto* entry = static_cast<const StaticEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
  const int r = GuardedBinding(L, [&] {
    ScriptCall call(*Of(L), L, 1, entry->what);
    return entry->fn(call);
  });
  return r < 0 ? RaiseBindingError(L) : r;
}

void ScriptHost::AddStatic(const std::string& table, const std::string& name, StaticFunction fn) {
  m_Statics.push_back(std::make_unique<StaticEntry>(StaticEntry{table + "." + name, std::move(fn)}));
  StaticTable(table);
  lua_pushlightuserdata(m_L, m_Statics.back().get());
  lua_pushcclosure(m_L, CallStatic, 1);
  lua_setfield(m_L, -2, name.c_str());
  lua_pop(m_L, 1);
}

void ScriptHost::SetConstant(const std::string& table, const std::string& name, const Value& value) {
  StaticTable(table);
  Push(m_L, value);
  lua_setfield(m_L, -2, name.c_str());
  lua_pop(m_L, 1);
}

void ScriptHost::Push(lua_State* L, const Value& value) {
  struct {
    ScriptHost* host;
    lua_State* L;
    void operator()(std::monostate) const { lua_pushnil(L); }
    void operator()(bool b) const { lua_pushboolean(L, b); }
    void operator()(int64_t i) const { lua_pushinteger(L, static_cast<lua_Integer>(i)); }
    void operator()(double d) const { lua_pushnumber(L, d); }
    void operator()(const std::string& s) const { lua_pushlstring(L, s.data(), s.size()); }
    void operator()(void* p) const { lua_pushlightuserdata(L, p); }
    void operator()(const ObjectRef& ref) const {
      const ScriptClass* cls = ref.Empty() ? nullptr : host->FindClass(ref.Class());
      if (cls == nullptr) {
        if (!ref.Empty()) host->Report("no bound class '" + ref.Class() + "': the object is passed as nil");
        lua_pushnil(L);
        return;
      }
      ScriptObject::Push(L, *cls, ref);
    }
  } push{this, L};
  std::visit(push, value);
}

Value ScriptHost::ValueAt(lua_State* L, int index) const {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
      if (lua_isinteger(L, index)) return static_cast<int64_t>(lua_tointeger(L, index));
      return static_cast<double>(lua_tonumber(L, index));
    case LUA_TSTRING: {
      size_t n = 0;
      const char* s = lua_tolstring(L, index, &n);
      return std::string(s, n);
    }
    case LUA_TLIGHTUSERDATA:
      return lua_touserdata(L, index);
    case LUA_TUSERDATA:
      if (ScriptObject* o = ScriptObject::At(L, index)) return o->Ref();
      return std::monostate{};
    default:
      return std::monostate{};
  }
}

bool ScriptHost::CallRef(int ref, const std::vector<Value>& args) {
  if (!lua_checkstack(m_L, static_cast<int>(args.size()) + 3)) {
    Report("script call of " + m_ChunkName + ": too many arguments");
    return false;
  }
  lua_rawgeti(m_L, LUA_REGISTRYINDEX, ref);
  for (const auto& a : args) Push(m_L, a);
  return ProtectedCall(static_cast<int>(args.size()), "a call");
}

ScriptStaticMethod::ScriptStaticMethod(ScriptHost& host, std::string typeName, std::string method, int paramCount)
    : m_Host(host), m_Type(std::move(typeName)), m_Method(std::move(method)), m_Args(paramCount) {
  m_Fn = m_Host.FindStatic(m_Type, m_Method, paramCount);
}

bool ScriptStaticMethod::Run() { return Invoke(); }
bool ScriptStaticMethod::Run(Value a) {
  if (m_Args.size() > 0) m_Args[0] = std::move(a);
  return Invoke();
}
bool ScriptStaticMethod::Run(Value a, Value b) {
  if (m_Args.size() > 1) m_Args[1] = std::move(b);
  return Run(std::move(a));
}
bool ScriptStaticMethod::Run(Value a, Value b, Value c) {
  if (m_Args.size() > 2) m_Args[2] = std::move(c);
  return Run(std::move(a), std::move(b));
}

bool ScriptStaticMethod::Invoke() {
  if (!m_Fn) {
    m_Host.Report("can't find the method: " + m_Type + "." + m_Method + ", paramCount=" +
                  std::to_string(m_Args.size()));
    return false;
  }
  return m_Fn->Call(m_Args);
}

}  // namespace Corvane::Script
