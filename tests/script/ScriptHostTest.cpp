// The Lua sandbox, the refusal of bytecode, protected calls and script functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/ScriptHost.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace Corvane::Script {
namespace {

// Script source travels as raw bytes, so text containing a zero byte, as dumped bytecode can,
// keeps its full length.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The error list is declared ahead of the host because the callback writes into it. Members are
// destroyed in reverse order, so the list still exists while the host shuts down. The callback
// captures this, which ties it to the address of the Host it was built in.
struct Host {
  std::vector<std::string> errors;
  ScriptHost host{[this](const std::string& m) { errors.push_back(m); }};

  // An empty result means the chunk loaded and ran. The second argument names the chunk, and that
  // name is what later error messages begin with.
  std::string Load(const std::string& code, const std::string& pdb = "chunk=HotFix.lua") {
    return host.Load(Bytes(code), Bytes(pdb));
  }
  std::string Global(const char* name) {
    lua_State* L = host.State();
    lua_getglobal(L, name);
    // luaL_tolstring pushes the converted text and returns a pointer that Lua owns, so it is
    // copied into v before the stack is cleared. Clearing goes down to zero and would also drop
    // values a caller had left there.
    std::string v = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
    lua_settop(L, 0);
    return v;
  }
};

TEST(ScriptSandbox, OnlyTheSafeLibrariesAreReachable) {
  Host h;
  // The script gathers the names it can reach instead of stopping at the first, so a failure shows
  // which libraries leaked into the globals. With none reachable, table.concat over the empty list
  // gives an empty string.
  ASSERT_EQ(h.Load(R"(
    Reach = {}
    for _, name in ipairs({"io", "os", "package", "debug", "require", "dofile", "loadfile"}) do
      if _G[name] ~= nil then Reach[#Reach + 1] = name end
    end
    Reached = table.concat(Reach, ",")
    Libs = type(string.format) .. type(table.insert) .. type(math.floor) ..
           type(coroutine.wrap) .. type(utf8.char)
  )"), "");
  EXPECT_EQ(h.Global("Reached"), "");
  // A missing library table would already fail the load, since indexing nil raises an error. This
  // line catches a table that is there but lacks the function, which would put "nil" among the
  // five words.
  EXPECT_EQ(h.Global("Libs"), "functionfunctionfunctionfunctionfunction");
}

TEST(ScriptSandbox, LoadTakesTextButNeverBytecode) {
  Host h;
  ASSERT_EQ(h.Load(R"(
    local bin = string.dump(function() return 1 end)
    local f, err = load(bin)
    Binary = tostring(f) .. " " .. tostring(err)
    local _, err2 = load(bin, "x", "b")       -- asking for binary mode does not help
    Binary2 = tostring(err2)
    Text = load("return 40 + 2")()
    local env = { v = 7 }
    WithEnv = load("return v", "c", "t", env)()
    local _, e3 = pcall(load("return print", "c", "t", nil))
    NilEnv = tostring(e3)                      -- an explicit nil environment stays nil
  )"), "");
  // load reports a refusal by returning nil and a message, without raising. Searching backwards
  // from position 0 can match only at the start, so this is a prefix test for the nil.
  EXPECT_EQ(h.Global("Binary").rfind("nil ", 0), 0u);
  EXPECT_NE(h.Global("Binary").find("binary"), std::string::npos);
  EXPECT_NE(h.Global("Binary2").find("binary"), std::string::npos);
  EXPECT_EQ(h.Global("Text"), "42");
  EXPECT_EQ(h.Global("WithEnv"), "7");
  // A chunk reaches its globals through _ENV. With that set to nil, reading print indexes nil and
  // Lua's message names _ENV. If nil counted as an omitted argument, pcall would succeed and e3
  // would be the print function itself.
  EXPECT_NE(h.Global("NilEnv").find("_ENV"), std::string::npos) << h.Global("NilEnv");
}

TEST(ScriptSandbox, PrecompiledModuleIsRefused) {
  // A real chunk made by the interpreter, and a bare mark byte.
  lua_State* L = luaL_newstate();
  ASSERT_EQ(luaL_loadstring(L, "Ran = true"), LUA_OK);
  std::string dumped;
  // Lua may call the writer several times with pieces of the chunk, so each piece is appended, and
  // returning 0 tells it to go on. The dumped function is the one luaL_loadstring left on top of
  // the stack; it is never run here.
  lua_dump(L, [](lua_State*, const void* p, size_t n, void* ud) {
    static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
    return 0;
  }, &dumped, 0);
  lua_close(L);

  // The second case has the signature and nothing behind it, so the refusal must come from the
  // leading bytes and not from a failed attempt to read the chunk.
  for (const std::string& code : {dumped, std::string("\x1bLua")}) {
    Host h;
    const std::string error = h.Load(code);
    EXPECT_NE(error.find("bytecode is refused"), std::string::npos) << error;
    // Nil here means the refused chunk did not run at all, since its single statement sets this
    // global.
    EXPECT_EQ(h.Global("Ran"), "nil");
    ASSERT_EQ(h.errors.size(), 1u);
  }
}

TEST(ScriptCalls, ErrorsAreContainedAndNamedByChunkAndLine) {
  Host h;
  ASSERT_EQ(h.Load("M = {}\n"
                   "function M.Fail() error('boom') end\n"
                   "function M.Nil() local t = nil; return t.x end\n"
                   "function M.Obj() error({}) end\n"
                   "function M.Ok(a, b) Sum = a + b end\n"),
            "");
  for (const char* name : {"Fail", "Nil", "Obj"}) {
    auto fn = h.host.FindStatic("M", name, 0);
    ASSERT_TRUE(fn) << name;
    EXPECT_FALSE(fn->Call());
  }
  ASSERT_EQ(h.errors.size(), 3u);
  EXPECT_NE(h.errors[0].find("HotFix.lua:2: boom"), std::string::npos) << h.errors[0];
  EXPECT_NE(h.errors[1].find("HotFix.lua:3:"), std::string::npos) << h.errors[1];
  // Lua's error adds the chunk name and line to string messages only. A table carries no position,
  // so the report describes the type instead.
  EXPECT_NE(h.errors[2].find("error object is a table"), std::string::npos) << h.errors[2];
  // The state is usable after the errors and the stack is balanced.
  auto ok = h.host.FindStatic("M", "Ok", 2);
  ASSERT_TRUE(ok);
  // An integer and a float go in as separate Lua number types, and 40 + 2.5 gives the float 42.5.
  EXPECT_TRUE(ok->Call({int64_t{40}, 2.5}));
  EXPECT_EQ(h.Global("Sum"), "42.5");
  EXPECT_EQ(lua_gettop(h.host.State()), 0);
}

TEST(ScriptCalls, ErrorsInTheMainChunkAndSyntaxErrorsFailTheLoad) {
  Host a;
  EXPECT_NE(a.Load("local x = 1\nerror('at start')\n"), "");
  ASSERT_EQ(a.errors.size(), 1u);
  EXPECT_NE(a.errors[0].find("HotFix.lua:2: at start"), std::string::npos) << a.errors[0];

  Host b;
  EXPECT_NE(b.Load("function (", ""), "");  // no chunk line: the file's own name
  ASSERT_EQ(b.errors.size(), 1u);
  EXPECT_NE(b.errors[0].find("HotFix.dll:1:"), std::string::npos) << b.errors[0];
}

TEST(ScriptCalls, EntryPointsAreFoundByNameAndParameterCount) {
  Host h;
  // Init declares no parameters, so a search for three must miss it, while the variadic Any fits a
  // search for three.
  ASSERT_EQ(h.Load("HotFix = { HotFixMain = {} }\n"
                   "function HotFix.HotFixMain.Init() Calls = (Calls or 0) + 1 end\n"
                   "function HotFix.HotFixMain.Any(...) end\n"
                   "setmetatable(HotFix, { __index = function() error('looked up') end })\n"),
            "");
  EXPECT_TRUE(h.host.FindStatic("HotFix.HotFixMain", "Init", 0));
  EXPECT_FALSE(h.host.FindStatic("HotFix.HotFixMain", "Init", 3));
  EXPECT_TRUE(h.host.FindStatic("HotFix.HotFixMain", "Any", 3));
  // Lookups are raw: the metatable's erroring __index never runs.
  EXPECT_FALSE(h.host.FindStatic("HotFix.Other", "Init", 0));
  // A failed FindStatic is silent. ScriptStaticMethod below is the one that reports, and building
  // it, asking Found and calling Run leave a single message between them.
  EXPECT_TRUE(h.errors.empty());

  ScriptStaticMethod missing(h.host, "HotFix.HotFixMain", "Shutdown", 0);
  EXPECT_FALSE(missing.Found());
  EXPECT_FALSE(missing.Run());
  ASSERT_EQ(h.errors.size(), 1u);
  EXPECT_NE(h.errors[0].find("can't find the method: HotFix.HotFixMain.Shutdown"), std::string::npos);
}

TEST(ScriptFunctions, OneHostObjectPerFunctionAndDeadAfterTheHost) {
  std::shared_ptr<ScriptFunction> kept;
  {
    Host h;
    ASSERT_EQ(h.Load("M = {}\nfunction M.F() Called = true end\nM.G = M.F\nfunction M.H() end\n"), "");
    auto f = h.host.FindStatic("M", "F", 0);
    // G and F are two names for one Lua function, so both lookups return the same host object; H
    // is a different function and gets its own.
    EXPECT_EQ(f, h.host.FindStatic("M", "G", 0));
    EXPECT_NE(f, h.host.FindStatic("M", "H", 0));
    lua_State* L = h.host.State();
    lua_getglobal(L, "M");
    lua_getfield(L, -1, "F");
    EXPECT_EQ(h.host.FunctionAt(L, -1), f);
    lua_settop(L, 0);
    kept = f;
  }
  // The shared pointer keeps the function object alive after its host and Lua state are gone. Call
  // then has to answer false without reaching into that state.
  EXPECT_FALSE(kept->Alive());
  EXPECT_FALSE(kept->Call());
}

}  // namespace
}  // namespace Corvane::Script
