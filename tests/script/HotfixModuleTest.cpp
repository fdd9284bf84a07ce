// The hot-fix host: loading from verified bytes only, entry points and events,
// contained script errors, and delegates that the script adds and removes.
#include <gtest/gtest.h>
#include <sodium.h>

#include <map>
#include <string>
#include <vector>

#include "app/hotfix/HotfixModule.h"
#include "framework/MD5Tool.h"
#include "framework/ModuleRegistry.h"
#include "platform/host/engine/LogConsole.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/TempFolder.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace GameMain {
namespace {

using Corvane::Script::Value;
using Corvane::Testing::TempFolder;
using Corvane::Testing::WriteText;

// Records what the host hands it in globals the test reads back.
const char* const kModule = R"(HotFix = { HotFixMain = {} }
local M = HotFix.HotFixMain
Events = {}
function M.Init() Inited = true end
function M.Shutdown() ShutDown = true end
function M.HandleEvent_HotFix(id, sender, param)
  Events[#Events + 1] = tostring(id) .. ":" .. tostring(sender) .. ":" .. tostring(param)
  if id == 666 then error("event failed") end
end
function M.Update(dt, realDt)
  Frames = (Frames or 0) + 1
  error("update failed")
end
local function listener(sender, param) Heard = (Heard or 0) + 1 end
function M.Subscribe() Host.AddEvent(7, listener) end
function M.Unsubscribe() Host.RemoveEvent(7, listener) end
)";
// Gives the chunk name that script errors carry; the tests below look for "HotFix.lua:" and a line
// number in the log.
const char* const kPdb = "chunk=HotFix.lua\n";

class Hotfix : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order: the scope goes before the registry it refers to, and
  // the process reset goes last.
  Corvane::Testing::ProcessReset reset;
  Corvane::ModuleRegistry registry;
  Corvane::ModuleRegistry::Scope scope{registry};
  std::vector<std::string> log;
  Host::LogConsole::ListenerId listener{};
  // What Memory() serves, by file name. A test edits this map to make a file go missing.
  std::map<std::string, std::string> files{{HotfixModule::DllName, kModule}, {HotfixModule::PdbName, kPdb}};

  void SetUp() override {
    Host::LogConsole::Instance().SetEcho(false);
    // The listener captures this fixture, so TearDown has to remove it before the fixture and its
    // log are gone.
    listener = Host::LogConsole::Instance().AddMainThreadListener(
        [this](std::string_view message, std::string_view, Host::LogType) { log.emplace_back(message); });
  }
  void TearDown() override {
    Host::LogConsole::Instance().RemoveListener(listener);
    Host::LogConsole::Instance().SetEcho(true);
  }

  // The source looks a name up in files when it is called, not when it is made, so edits to the
  // map before Init count. A missing file comes back with no bytes and an error text, which the
  // module is expected to log.
  HotfixModule::ModuleSource Memory() {
    return [this](const std::string& name) {
      HotfixModule::ModuleFile f;
      if (auto it = files.find(name); it != files.end()) {
        f.bytes = std::vector<uint8_t>(it->second.begin(), it->second.end());
      } else {
        f.error = name + " not found";
      }
      return f;
    };
  }
  // Reads a global of the loaded module as text, so ScriptHost() must not be null here. The text
  // is copied into v before lua_settop(L, 0) drops the Lua string, and that call empties the whole
  // stack, not just what was pushed here.
  std::string Global(const char* name) {
    lua_State* L = HotfixModule::Instance()->ScriptHost()->State();
    lua_getglobal(L, name);
    std::string v = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
    lua_settop(L, 0);
    return v;
  }
  // Calls table.concat(Events, " ") in the script state: the function, its two arguments, then one
  // result. Two events come back as one string such as "10:nil:nil 101:s:5".
  std::string Events() {
    lua_State* L = HotfixModule::Instance()->ScriptHost()->State();
    lua_getglobal(L, "table");
    lua_getfield(L, -1, "concat");
    lua_getglobal(L, "Events");
    lua_pushliteral(L, " ");
    lua_call(L, 2, 1);
    std::string v = lua_tostring(L, -1);
    lua_settop(L, 0);
    return v;
  }
  // Searches everything logged since the test began or last cleared the log, so an older message
  // can also match.
  bool Logged(const std::string& text) const {
    for (const auto& m : log) {
      if (m.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(Hotfix, LoadsRunsInitAndPassesEventsOnlyOnceLoaded) {
  HotfixModule* m = HotfixModule::Instance();
  EXPECT_EQ(m, HotfixModule::Instance());
  m->SetModuleSource(Memory());
  // Before the load: dropped, and not delivered later.
  m->SendEvent_ToHotFix(static_cast<uint32_t>(AssemblyMsgEnum::GameOver_Msg));
  ASSERT_TRUE(m->Init());
  EXPECT_TRUE(m->IsLoad());
  EXPECT_EQ(Global("Inited"), "true");
  EXPECT_EQ(Events(), "");

  m->SendEvent_ToHotFix(10);
  // The optional arguments arrive as the script's sender and param; the call above leaves them
  // out, and the script sees nil for both.
  m->SendEvent_ToHotFix(101, std::string("s"), int64_t{5});
  EXPECT_EQ(Events(), "10:nil:nil 101:s:5");

  EXPECT_TRUE(m->Shutdown());
  EXPECT_FALSE(m->IsLoad());
  EXPECT_EQ(m->ScriptHost(), nullptr);
  m->SendEvent_ToHotFix(10);  // after shutdown: nothing runs
}

TEST_F(Hotfix, ScriptErrorsAreLoggedWithChunkAndLineAndTheCallerGoesOn) {
  HotfixModule* m = HotfixModule::Instance();
  m->SetModuleSource(Memory());
  ASSERT_TRUE(m->Init());

  // The script appends the event to Events before it raises the error, so the entry for 666 is
  // still expected, and event 1 after it shows that the handler goes on being called.
  m->SendEvent_ToHotFix(666);
  EXPECT_TRUE(Logged("HotFix.lua:8: event failed")) << testing::PrintToString(log);
  m->SendEvent_ToHotFix(1);
  EXPECT_EQ(Events(), "666:nil:nil 1:nil:nil");

  // The module is driven through the registry that the fixture's scope put in place. Update counts
  // the frame before it fails, so a count of 2 shows that the first error did not unhook the
  // action.
  m->Update_Act(HotfixModule::MakeAction<float, float>(
      m->ScriptHost()->FindStatic(HotfixModule::EntryType, "Update", 2)));
  registry.Update(0.1f, 0.1f);
  registry.Update(0.1f, 0.1f);
  EXPECT_EQ(Global("Frames"), "2");
  EXPECT_TRUE(Logged("HotFix.lua:12: update failed"));
}

int AddEvent(lua_State* L);
int RemoveEvent(lua_State* L);

// Host.AddEvent / Host.RemoveEvent on the module's event pool, as a binding would.
int Listen(lua_State* L, bool add) {
  // The argument checks stand before any C++ object with a destructor exists, because a Lua error
  // may leave by longjmp, which would skip the destructor.
  const auto id = static_cast<uint32_t>(luaL_checkinteger(L, 1));
  luaL_checktype(L, 2, LUA_TFUNCTION);
  HotfixModule* m = HotfixModule::Instance();
  {
    // Each call wraps the Lua function in a new action. Removal can therefore only work if two
    // actions made from the same function compare equal, which is what the test below checks.
    auto action = HotfixModule::MakeAction<Value, Value>(m->ScriptHost()->FunctionAt(L, 2));
    if (add) {
      m->EventMsgPool().AddEvent(id, action);
    } else {
      m->EventMsgPool().RemoveEvent(id, action);
    }
  }
  return 0;
}
int AddEvent(lua_State* L) { return Listen(L, true); }
int RemoveEvent(lua_State* L) { return Listen(L, false); }

TEST_F(Hotfix, ADelegateRemovedFromLuaMatchesTheOneAdded) {
  HotfixModule* m = HotfixModule::Instance();
  m->SetModuleSource(Memory());
  ASSERT_TRUE(m->Init());
  // Registered after Init, since there is no script host before the load. The module text names
  // Host only inside Subscribe and Unsubscribe, so its top-level code runs without it.
  m->ScriptHost()->RegisterFunction("Host", "AddEvent", AddEvent);
  m->ScriptHost()->RegisterFunction("Host", "RemoveEvent", RemoveEvent);
  auto subscribe = m->ScriptHost()->FindStatic(HotfixModule::EntryType, "Subscribe", 0);
  auto unsubscribe = m->ScriptHost()->FindStatic(HotfixModule::EntryType, "Unsubscribe", 0);

  ASSERT_TRUE(subscribe->Call());
  m->HandleEvent_ToMoudle(7, {}, {});
  EXPECT_EQ(Global("Heard"), "1");
  ASSERT_TRUE(unsubscribe->Call());
  m->HandleEvent_ToMoudle(7, {}, {});
  EXPECT_EQ(Global("Heard"), "1");
  m->HandleEvent_ToMoudle(8, {}, {});  // no handler: nothing happens

  // A delegate that outlives the module calls nothing.
  ASSERT_TRUE(subscribe->Call());
  m->HotFix_Dispose();
  // There is no script state left to ask for Heard, so this step passes by returning normally.
  m->HandleEvent_ToMoudle(7, {}, {});
}

TEST_F(Hotfix, MissingOrUnreadableFilesFailTheLoad) {
  struct Case {
    const char* missing;
    const char* why;
  };
  for (const Case& c : {Case{HotfixModule::PdbName, "HotFix.pdb not found"},
                        Case{HotfixModule::DllName, "HotFix.dll not found"}}) {
    SCOPED_TRACE(c.missing);
    // Refilled on every pass, because the pass before erased one of the two files.
    files = {{HotfixModule::DllName, kModule}, {HotfixModule::PdbName, kPdb}};
    files.erase(c.missing);
    // A module of its own for each pass, not the shared instance, so that no earlier load can make
    // IsLoad() true.
    HotfixModule m;
    m.SetModuleSource(Memory());
    EXPECT_FALSE(m.Init());
    EXPECT_FALSE(m.IsLoad());
    EXPECT_EQ(m.ScriptHost(), nullptr);
    EXPECT_TRUE(Logged(c.why));
    EXPECT_TRUE(m.Shutdown());  // never loaded: nothing of the module runs
  }
  HotfixModule noSource;
  EXPECT_FALSE(noSource.Init());
  EXPECT_TRUE(Logged("no verified source"));
}

// A package on disk with a signed config, as the download leaves it.
struct SignedPackage {
  TempFolder folder{"hotfix"};
  Corvane::PackageSignature::PublicKey key{};
  unsigned char secret[crypto_sign_SECRETKEYBYTES]{};

  SignedPackage() {
    // sodium_init returns 1 when the library was already set up, so only a negative result is a
    // failure. A constructor cannot use the ASSERT macros, which return from the function, hence
    // the exception.
    if (sodium_init() < 0) throw std::runtime_error("sodium");
    crypto_sign_keypair(key.data(), secret);
  }
  static std::string Md5(const std::string& s) {
    return Corvane::MD5Tool::GetMD5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
  }
  // Writes both files and a config that lists their MD5 sums. The signature covers the config
  // alone, so the files are tied to the key through the sums: changing a file afterwards breaks
  // its sum, and changing the config breaks the signature.
  void Put(const std::string& dll, const std::string& pdb, bool sign = true) {
    const std::string json = R"({"VersionName":"1.0.2","VersionCode":2,"LSPackageItem":[)"
                             R"({"FileName":"HotFix.dll","MD5":")" + Md5(dll) + R"("},)"
                             R"({"FileName":"HotFix.pdb","MD5":")" + Md5(pdb) + R"("}]})";
    WriteText(folder / "HotFix.dll", dll);
    WriteText(folder / "HotFix.pdb", pdb);
    WriteText(folder / "PackageConfig.txt", json);
    if (sign) {
      unsigned char sig[crypto_sign_BYTES];
      crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(json.data()), json.size(), secret);
      // The length is given explicitly because a binary signature may contain zero bytes, which
      // would cut off a C string.
      WriteText(folder / "PackageConfig.txt.sig", std::string(reinterpret_cast<char*>(sig), sizeof sig));
    }
  }
  HotfixModule::ModuleSource Source() const {
    return HotfixModule::VerifiedPackageSource(folder.Path(), "PackageConfig.txt", key);
  }
};

TEST_F(Hotfix, OnlyAVerifiedModuleRuns) {
  {
    // The untouched package has to load first; otherwise the failures below could come from a
    // package that never worked.
    SignedPackage pkg;
    pkg.Put(kModule, kPdb);
    HotfixModule* m = HotfixModule::Instance();
    m->SetModuleSource(pkg.Source());
    ASSERT_TRUE(m->Init()) << testing::PrintToString(log);
    EXPECT_EQ(Global("Inited"), "true");
    m->Shutdown();
  }
  struct Case {
    const char* name;
    void (*spoil)(SignedPackage&);
  };
  // Each case spoils one link of the chain after a valid package was written. The added newline
  // leaves the module valid Lua, so only the checksum can reject it, and the last case flips a
  // single bit of the public key.
  const Case cases[] = {
      {"tampered module", [](SignedPackage& p) { WriteText(p.folder / "HotFix.dll", std::string(kModule) + "\n"); }},
      {"tampered symbols", [](SignedPackage& p) { WriteText(p.folder / "HotFix.pdb", "chunk=Other\n"); }},
      {"unsigned", [](SignedPackage& p) { std::filesystem::remove(p.folder / "PackageConfig.txt.sig"); }},
      {"other key", [](SignedPackage& p) { p.key[0] ^= 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignedPackage pkg;
    pkg.Put(kModule, kPdb);
    // Comes before Source(), which passes on the key as it stands at that moment.
    c.spoil(pkg);
    // Without this, the message of the previous case would satisfy the check below.
    log.clear();
    HotfixModule m;
    m.SetModuleSource(pkg.Source());
    EXPECT_FALSE(m.Init());
    EXPECT_FALSE(m.IsLoad());
    EXPECT_EQ(m.ScriptHost(), nullptr);  // no script state was made, so nothing ran
    EXPECT_TRUE(Logged("is not a verified file")) << testing::PrintToString(log);
    m.SendEvent_ToHotFix(10);
  }
}

}  // namespace
}  // namespace GameMain
