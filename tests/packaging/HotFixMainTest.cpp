// The sample hot-fix module (data/hotfix/HotFixMain.lua): it loads in the script host
// from the built package with its entry points, and plays the client's online road
// against stand-ins of the bound classes. The stand-ins follow the agreed Lua
// interface and, as the bindings do, raise on a member they do not have, so a
// misspelt member or a call out of order fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/ScriptHost.h"
#include "tests/packaging/SamplePackage.h"
#include "tests/support/TempFolder.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace {

using Corvane::Script::ScriptHost;
using Corvane::Testing::ReadText;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The bound classes, as the module sees them once the bindings are registered.
const char* const kBindings = R"lua(
Logs, Calls, Sent = {}, {}, {}
local function Call(s) Calls[#Calls + 1] = s end
local function Bound(class, members)
  return setmetatable(members, { __index = function(_, k)
    error(class .. " has no member '" .. tostring(k) .. "'", 2) end })
end

Debug = Bound("Debug", {
  Log = function(t) Logs[#Logs + 1] = t end,
  LogWarning = function(t) Logs[#Logs + 1] = "warning: " .. t end,
  LogError = function(t) Logs[#Logs + 1] = "error: " .. t end,
})
NetMsgEnum = Bound("NetMsgEnum", { Login_Req = 200, Login_Res = 201, PLogin_Req = 205, EnterMatching_Req = 300,
  ConfirmMatching_Req = 304, ConfirmMatching_Res = 305, SendReplayData_Res = 309, CreateRoom_Req = 400,
  GameStart_Req = 408, GameOver_Req = 410, GameOver_Res = 411 })
Msg = Bound("Msg", { New = function(name) return { _type = name } end })
MsgBase = Bound("MsgBase", { CreateMsgBase = function(id, msg) return Bound("MsgBase", { Id = id, body = msg }) end })

local function Sender(link, how)
  return function(self, env) Call(link .. ":" .. how .. " " .. env.Id); Sent[env.Id] = env.body end
end
local function Pool()
  local handlers = {}
  return Bound("EventMsgPool", { handlers = handlers,
    AddEvent = function(self, id, fn) assert(handlers[id] == nil, "a second listener for " .. id); handlers[id] = fn end,
    RemoveEvent = function(self, id, fn) if handlers[id] == fn then handlers[id] = nil end end })
end
TcpConnected = false
Tcp = Bound("TcpNetWorkManager", { Account = "device-1", EventMsgPool = Pool(),
  TcpPeer = Bound("TcpPeer", { IsConnected = function(self) return TcpConnected end }),
  SendLockMsg = Sender("tcp", "SendLockMsg"), SendReplyMsg = Sender("tcp", "SendReplyMsg") })
Kcp = Bound("KcpNetWorkManager", { Account = "", EventMsgPool = Pool(), KcpSend = Sender("kcp", "KcpSend"),
  StartConnect = function(self, ip, port, account)
    assert(math.type(port) == "integer", "the port is an integer")
    Call("kcp:StartConnect " .. ip .. ":" .. port .. " " .. account) end,
  DisConnect = function(self) Call("kcp:DisConnect") end })
NetWorkManagerComponent = Bound("NetWorkManagerComponent", { Instance = function()
  return Bound("NetWorkManagerComponent", { TcpNetWorkManager = Tcp, KcpNetWorkManager = Kcp }) end })

local states = { Procedure_Login = true, Procedure_Main = true }
local current = "Procedure_Login"
local fsm = Bound("Fsm", {
  CreateFsmState = function(self, p) Call("fsm:CreateFsmState " .. p._name); states[p._name] = p end,
  ChangeState = function(self, name)
    assert(states[name], name .. " is not in the machine"); current = name; Call("fsm:ChangeState " .. name) end,
  RemoveFsmState = function(self, name) states[name] = nil; Call("fsm:RemoveFsmState " .. name) end,
  GetState = function(self, name) if type(states[name]) == "table" then return states[name] end return nil end,
  IsInState = function(self, name) return current == name end })
ProcedureManagerComponent = Bound("ProcedureManagerComponent", { Instance = function()
  return Bound("ProcedureManagerComponent", { ProcedureManager = Bound("ProcedureManager", { Fsm = fsm }) }) end })

GameLoads = true
Procedure_Game = Bound("Procedure_Game", { New = function()
  return Bound("Procedure_Game", { _name = "Procedure_Game", IServer_Type = -1, LoadFailure = "no arena",
    GamePlayer = Bound("GamePlayer", { FrameCount = 42, IsStop = false }),
    SetLoadData = function(self, room, start)
      Call("game:SetLoadData " .. room._type .. ", seed " .. start.MSeed .. ", server type " .. self.IServer_Type) end,
    Load = function(self) Call("game:Load"); return GameLoads end,
    SendReplayData = function(self, n) Call("game:SendReplayData " .. n); return true end }) end })

Module = Bound("HotfixModule", { IsLoad = true })
HotfixModule = Bound("HotfixModule", { Instance = function() return Module end })
ConfigManagerComponent = Bound("ConfigManagerComponent", { Instance = function()
  return Bound("ConfigManagerComponent", { GameConfig = Bound("GameConfig", { Game_Version = 3 }) }) end })
SDKManagerComponent = Bound("SDKManagerComponent", { Instance = function()
  return Bound("SDKManagerComponent", { SDKPlugin = Bound("SDKPlugin", { Platform = "Desktop" }) }) end })
UIManagerComponent = Bound("UIManagerComponent", { Instance = function()
  return Bound("UIManagerComponent", { OpenInstanceUIWindow = function(self, name, layer)
    Call("ui:OpenInstanceUIWindow " .. name .. " " .. layer) end }) end })

-- A message from a server to the listener of its id (nothing when none listens).
function Receive(link, id, body)
  local fn = (link == "tcp" and Tcp or Kcp).EventMsgPool.handlers[id]
  if fn == nil then return end
  fn(Bound("MsgBase", { Id = id, Deserialize = function(self, name)
    assert(name == body._type, "read as " .. name .. ", sent as " .. body._type); return body end }), nil)
end
function Frame() local act = rawget(Module, "Update_Act"); if act then act(0.033, 0.033) end end
function Listeners()
  local n = 0
  for _ in pairs(Tcp.EventMsgPool.handlers) do n = n + 1 end
  for _ in pairs(Kcp.EventMsgPool.handlers) do n = n + 1 end
  return n
end
local function Seats(...)
  local list = { Count = select("#", ...) }
  for i, seat in ipairs({ ... }) do list[i - 1] = seat end
  return Bound("List", list)
end
Room = { _type = "CreateRoom_Req", MResult = 1, MIp = "127.0.0.1", MPort = "7100",
  MStartGameData = { _type = "StartGame_Data", MSeed = 12345, MGameType = 2,
    MLsGamePlayerData = Seats({ Id = 9, MType = 2 }, { Id = 7, MType = 0 }) } }
)lua";

// gtest builds a new instance for each test, so each one starts with its own script host and an
// empty error list.
class HotFixMain : public ::testing::Test {
 protected:
  // Declared before host, whose callback pushes into it: members are built in this order and
  // destroyed in reverse, so the list exists as long as the host does.
  std::vector<std::string> errors;
  ScriptHost host{[this](const std::string& e) { errors.push_back(e); }};

  // The .dll of the package holds Lua source text, not a native library; SamplePackageTest
  // compares the file with HotFixMain.lua.
  std::string Dll() { return ReadText(Corvane::Testing::SamplePackageFolder() / "HotFix.dll"); }
  std::string Pdb() { return ReadText(Corvane::Testing::SamplePackageFolder() / "HotFix.pdb"); }

  // For tests that play the module. A failed ASSERT leaves this helper but not the test that
  // called it, so the first failure reported is the one to look at.
  void LoadWithBindings() {
    // Bound raises when a missing member is read, but does not stop a new one from being written.
    // That lets the module set Update_Act on Module, and it is why Frame reads it with rawget: an
    // ordinary read before it is set would raise.
    ASSERT_EQ(luaL_dostring(host.State(), kBindings), LUA_OK) << lua_tostring(host.State(), -1);
    // Load gives its error as text, so an empty string means success and a failure shows its
    // reason in the test output.
    ASSERT_EQ(host.Load(Bytes(Dll()), Bytes(Pdb())), "");
  }
  // Calls one entry point the way the host does: looked up by class name, method name and
  // parameter count, then called with the arguments. A failed call prints the last reported script
  // error, if there is one.
  void Entry(const char* method, int params, std::vector<Corvane::Script::Value> args = {}) {
    auto fn = host.FindStatic("HotFix.HotFixMain", method, params);
    ASSERT_TRUE(fn) << method;
    EXPECT_TRUE(fn->Call(args)) << method << ": " << (errors.empty() ? "" : errors.back());
  }
  // Each string runs as a chunk of its own, so only globals last from one call to the next. The
  // locals of kBindings, such as the table of states, cannot be reached from here.
  void Lua(const std::string& code) {
    ASSERT_EQ(luaL_dostring(host.State(), code.c_str()), LUA_OK) << code << ": " << lua_tostring(host.State(), -1);
  }
  // Wraps the expression in tostring, so nil, booleans and numbers can all be compared as text: an
  // integer gives "7", a float "7.0". A Lua error comes back as text too and makes the comparison
  // fail with the message in view.
  std::string Eval(const std::string& expr) {
    const std::string code = "return tostring(" + expr + ")";
    if (luaL_dostring(host.State(), code.c_str()) != LUA_OK) return std::string("<error> ") + lua_tostring(host.State(), -1);
    // Copied before the pop, because Lua keeps the characters valid only while the value is on the
    // stack.
    std::string v = lua_tostring(host.State(), -1);
    lua_pop(host.State(), 1);
    return v;
  }
  // Reads a global Lua array by name, one Eval per element, from index 1 as Lua counts. If the
  // name is not a table, Eval returns error text and std::stoi throws.
  std::vector<std::string> List(const char* name) {
    std::vector<std::string> out;
    const int n = std::stoi(Eval("#" + std::string(name)));
    for (int i = 1; i <= n; ++i) out.push_back(Eval(std::string(name) + "[" + std::to_string(i) + "]"));
    return out;
  }
  // Logged in, matched and playing.
  void PlayToTheMatch() {
    // EndsTheRoadOnARefusedLoginOrAGameThatDoesNotLoad comes here after an earlier Init, so this
    // also covers a second start of a loaded module.
    Entry("Init", 0);
    // Event 10 is the login click that starts the road; the other two parameters are left empty.
    Entry("HandleEvent_HotFix", 3, {int64_t{10}, {}, {}});
    Lua("Frame()");  // the lobby link is not up yet
    // With the link up, the next update lets the login (200) go out.
    Lua("TcpConnected = true; Frame()");
    // MResult 1 accepts the login, and user id 7 is what later messages must carry as MUid.
    // Receive drops a message without a listener, so the login must have been sent first.
    Lua(R"(Receive("tcp", 201, { _type = "Login_Res", MResult = 1, MUserDataMsg = { Id = 7 } }); Frame())");
    // The module answers 304 with 305.
    Lua(R"(Receive("tcp", 304, { _type = "ConfirmMatching_Req" }))");
    // Room carries its port as the string "7100", while StartConnect asserts an integer, so the
    // module has to convert it before it connects.
    Lua(R"(Receive("tcp", 400, Room); Frame())");
  }
};

// kBindings is not run here, so module code that used a name such as NetMsgEnum while loading
// would index nil and make Load fail.
TEST_F(HotFixMain, LoadsFromThePackageWithItsEntryPointsAndTouchesNoBindingWhileLoading) {
  // No bindings registered: the file only defines the entry table.
  ASSERT_EQ(host.Load(Bytes(Dll()), Bytes(Pdb())), "");
  // The same name stands in the chunk= line at the top of HotFix.pdb, which SamplePackageTest
  // checks.
  EXPECT_EQ(host.ChunkName(), "HotFixMain.lua");
  EXPECT_TRUE(host.FindStatic("HotFix.HotFixMain", "Init", 0));
  EXPECT_TRUE(host.FindStatic("HotFix.HotFixMain", "Shutdown", 0));
  // The count is part of the lookup: the event id and two further values, as the calls in the
  // other tests pass them.
  EXPECT_TRUE(host.FindStatic("HotFix.HotFixMain", "HandleEvent_HotFix", 3));
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HotFixMain, PlaysTheOnlineRoadStepByStepAndRemovesItsListenersWhenDone) {
  LoadWithBindings();
  PlayToTheMatch();
  // From here the frame server speaks over the other link. Each link has its own pool of
  // listeners, so a message sent on the wrong one would find nobody.
  Lua(R"(Receive("kcp", 408, { _type = "GameStart_Req" }))");
  // Event 100 reports the end of the game.
  Entry("HandleEvent_HotFix", 3, {int64_t{100}, {}, {}});  // no sender: an empty result
  Lua("Frame()");
  // The answer to the game-over report leads to the replay upload.
  Lua(R"(Receive("kcp", 411, { _type = "GameOver_Res" }); Frame())");
  // The stored replay is the last message of the road; after it the module disconnects, returns to
  // Procedure_Main and removes its game state.
  Lua(R"(Receive("tcp", 309, { _type = "SendReplayData_Res" }); Frame())");

  EXPECT_EQ(List("Calls"), (std::vector<std::string>{
                               "tcp:SendLockMsg 200",
                               "fsm:ChangeState Procedure_Main",
                               "tcp:SendLockMsg 300",
                               "tcp:SendReplyMsg 305",
                               "kcp:StartConnect 127.0.0.1:7100 device-1",
                               "kcp:KcpSend 205",
                               "fsm:CreateFsmState Procedure_Game",
                               "fsm:ChangeState Procedure_Game",
                               "game:SetLoadData RoomData, seed 12345, server type 0",
                               "game:Load",
                               "kcp:KcpSend 410",
                               "game:SendReplayData 1",
                               "kcp:DisConnect",
                               "fsm:ChangeState Procedure_Main",
                               "fsm:RemoveFsmState Procedure_Game",
                           }));
  EXPECT_EQ(List("Logs"), (std::vector<std::string>{
                              "hot-fix: module started",
                              "lobby: connected; login (200)",
                              "lobby: logged in (201), user 7",
                              "lobby: connected; matching (300)",
                              "lobby: matching confirmed (304 -> 305)",
                              "lobby: room (400), frame server 127.0.0.1:7100",
                              "match: game type 2, seed 12345, online (ServerPlayer)",
                              "frame server: ready sent (406, 100)",
                              "frame server: start (408), answered (409); play begins",
                              "match: game over after 42 turns",
                              "frame server: game over reported (410)",
                              "frame server: game over answered (411); replay upload (308)",
                              "lobby: replay stored (309)",
                          }));
  // What went out: the login, the matching and the reports name the user the lobby gave.
  EXPECT_EQ(Eval("Sent[200].MAccount .. ' ' .. Sent[200].MGameVersion .. ' ' .. Sent[200].MPlatform"),
            "device-1 3 Desktop");
  // The request asks for game type 1, while the log above shows 2, which is the type in the room's
  // start data.
  EXPECT_EQ(Eval("Sent[300].MUid .. ' ' .. Sent[300].MMatchingType .. ' ' .. Sent[300].MGameType"), "7 1 1");
  EXPECT_EQ(Eval("Sent[305].MResult"), "1");
  EXPECT_EQ(Eval("Sent[205].MUid"), "7");
  // The type is checked as well as the value, since 7 and 7.0 are equal in Lua but are different
  // kinds of number.
  EXPECT_EQ(Eval("math.type(Sent[410].MUid) .. ' ' .. Sent[410].MUid"), "integer 7");
  // == on tables compares identity, so the report must carry the very start data that came with
  // the room, not a copy.
  EXPECT_EQ(Eval("Sent[410].MGameOverData._type .. ' ' .. tostring(Sent[410].MStartGameData == Room.MStartGameData)"),
            "GameOver_Data true");
  // Counts both pools. AddEvent asserts on a second listener for an id, so one left behind would
  // break the next start.
  EXPECT_EQ(Eval("Listeners()"), "0");
  EXPECT_TRUE(errors.empty()) << errors.front();

  // A late game over or login click starts nothing again.
  Entry("HandleEvent_HotFix", 3, {int64_t{10}, {}, {}});
  Entry("HandleEvent_HotFix", 3, {int64_t{100}, {}, {}});
  Lua("Frame()");
  // Calls was not cleared, so 15 is exactly the length of the list compared above: neither event
  // added a call.
  EXPECT_EQ(Eval("#Calls"), "15");
  Entry("Shutdown", 0);
  // rawget is needed because an ordinary read of the removed member would raise through Bound.
  EXPECT_EQ(Eval("rawget(Module, 'Update_Act')"), "nil");
}

// Both failures must end with an error line and no listeners, so that the same module can be
// started again.
TEST_F(HotFixMain, EndsTheRoadOnARefusedLoginOrAGameThatDoesNotLoad) {
  LoadWithBindings();
  Entry("Init", 0);
  Entry("HandleEvent_HotFix", 3, {int64_t{10}, {}, {}});
  // MResult 0 is the refusal; the update before it sends the login, so that a listener for 201 can
  // be there.
  Lua(R"(TcpConnected = true; Frame(); Receive("tcp", 201, { _type = "Login_Res", MResult = 0 }); Frame())");
  EXPECT_EQ(List("Logs").back(), "error: match: failed: the lobby refused the login");
  EXPECT_EQ(Eval("Listeners()"), "0");
  // Sent is a plain table, so a missing id reads as nil: matching was never requested.
  EXPECT_EQ(Eval("Sent[300]"), "nil");

  // A fresh start whose game does not load.
  Lua("GameLoads = false; Calls = {}; Logs = {}; TcpConnected = false");
  PlayToTheMatch();
  EXPECT_EQ(List("Logs").back(), "error: match: failed: no arena");
  // Nothing is recorded after the failed load, neither a send nor a change of state.
  EXPECT_EQ(List("Calls").back(), "game:Load");
  EXPECT_EQ(Eval("Listeners()"), "0");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HotFixMain, ALinkDownOpensTheNetworkAlertOnce) {
  LoadWithBindings();
  Entry("Init", 0);
  Entry("HandleEvent_HotFix", 3, {int64_t{101}, {}, {}});
  Entry("HandleEvent_HotFix", 3, {int64_t{101}, {}, {}});
  // Two events of 101 went in, and the whole list holds one call, so the second did not open the
  // window again.
  EXPECT_EQ(List("Calls"), std::vector<std::string>{"ui:OpenInstanceUIWindow Alert_Net_Window 300"});
  EXPECT_EQ(List("Logs").back(), "match: the frame-server link is down (101)");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
