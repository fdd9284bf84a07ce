// The hot-fix module's bindings: message records by their property names, the
// network pools with script handlers, envelopes, script routines on the work
// scheduler, objects that are gone, and the module host's own members.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/hotfix/HotfixEventSink.h"
#include "app/hotfix/HotfixModule.h"
#include "app/hotfix/ScriptHelper.h"
#include "app/hotfix/ScriptMessages.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/LogConsole.h"
#include "protocol/Messages.h"
#include "protocol/MsgBase.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/matching.pb.h"
#include "protocol/proto/room.pb.h"
#include "protocol/proto/user.pb.h"
#include "tests/support/ProcessReset.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace GameMain {
namespace {

using Corvane::MsgBase;
using Corvane::NetMsgEnum;
using Corvane::Script::ScriptHost;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The global name of host as text ("nil" when unset).
std::string Global(ScriptHost& host, const char* name) {
  lua_State* L = host.State();
  lua_getglobal(L, name);
  // luaL_tolstring honours __tostring and keeps the number kind: integer 3 reads as "3", float 3
  // as "3.0". The expected values in the tests rely on that difference.
  std::string v = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
  lua_settop(L, 0);
  return v;
}

class Bindings : public ::testing::Test {
 protected:
  // The order matters at destruction, which runs backwards: the script host goes first, while the
  // error list it reports to and the engine still exist, and the process reset goes last.
  Corvane::Testing::ProcessReset reset;
  Host::Engine engine;
  std::vector<std::string> errors;
  ScriptHost host{[this](const std::string& m) { errors.push_back(m); }};

  // Installs the bindings, so the chunks can use globals such as Msg, MsgBase and NetMsgEnum from
  // here on.
  void SetUp() override { ScriptHelper::InitScriptRuntime(host); }

  // Runs code as a chunk named T.lua: empty on success, else the reported error.
  std::string Run(const std::string& code) {
    // Clearing here means that errors holds only what was reported since the latest Run. Errors of
    // routines that ran in between are lost too, so a test that wants them has to copy them before
    // its next Run.
    errors.clear();
    const std::string error = host.Load(Bytes(code), Bytes("chunk=T.lua"));
    if (error.empty()) return {};
    // The reported message is preferred to the one Load returns; the latter serves when nothing
    // was reported.
    return errors.empty() ? error : errors.back();
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine.Driver().Step(dt);
  }
};

TEST_F(Bindings, MessageFieldsReadAndWriteByTheirPropertyNames) {
  struct Case {
    const char* code;  // sets R
    const char* value;
  };
  // Some cases show conversions: 3.0 is accepted for an integer field because it has an exact
  // integer value, and reads back as 3. 4294967295 is the largest uint32, which fits Lua's 64-bit
  // integers. Lists count from 0, so after Add(5), Add(6) and [1] = 9 the sum is 5 + 9 = 14.
  const Case cases[] = {
      {"local m = Msg.New('Login_Req'); m.MAccount = 'ann'; R = m.MAccount", "ann"},
      {"local m = Msg.New('Login_Req'); m.MGameVersion = 7; R = m.MGameVersion", "7"},
      {"R = Msg.New('GameMain.Msg.Login_Req').MGameVersion", "0"},
      {"local c = Msg.New('Command'); c.FX = 1.5; R = c.FX", "1.5"},
      {"local c = Msg.New('Command'); c.CommandType = 3.0; R = c.CommandType", "3"},
      {"local g = Msg.New('GamePlayerData'); g.MType = 2; R = g.MType", "2"},
      {"local f = Msg.New('GetNextFrame_Req'); f.MCurFrameId = 4294967295; R = f.MCurFrameId", "4294967295"},
      // A nested message reads as a reference into its parent.
      {"local r = Msg.New('CreateRoom_Req'); r.MStartGameData.MSeed = 42; R = r.MStartGameData.MSeed", "42"},
      // Assigning a message copies it.
      {"local r = Msg.New('CreateRoom_Req'); local s = Msg.New('StartGame_Data'); s.MSeed = 3\n"
       "r.MStartGameData = s; s.MSeed = 4; R = r.MStartGameData.MSeed",
       "3"},
      {"local r = Msg.New('CreateRoom_Req'); r.MStartGameData.MSeed = 1; r.MStartGameData = nil\n"
       "R = r.MStartGameData.MSeed",
       "0"},
      // Message lists: Add() appends and returns the element; Add(msg) appends a copy.
      {"local s = Msg.New('StartGame_Data'); local p = s.MLsGamePlayerData:Add(); p.Name = 'bo'\n"
       "local q = Msg.New('GamePlayerData'); q.Name = 'cy'; s.MLsGamePlayerData:Add(q); q.Name = 'zz'\n"
       "R = s.MLsGamePlayerData.Count .. s.MLsGamePlayerData[0].Name .. s.MLsGamePlayerData[1].Name",
       "2bocy"},
      {"local i = Msg.New('GameInfo_Msg'); i.MRankGtLs:Add(5); i.MRankGtLs:Add(6); i.MRankGtLs[1] = 9\n"
       "R = i.MRankGtLs[0] + i.MRankGtLs[1]",
       "14"},
      // A reference keeps its root alive after the root's userdata is collected.
      {"local n = Msg.New('CreateRoom_Req').MStartGameData; collectgarbage(); collectgarbage()\n"
       "n.MSeed = 5; R = n.MSeed",
       "5"},
      {"local m = Msg.New('Login_Req'); m.MAccount = 'z'; R = m:ToString()", "m_Account: \"z\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // All cases share one Lua state, so R is reset first; otherwise a case that set nothing could
    // pass with the value of the one before.
    ASSERT_EQ(Run(std::string("R = nil\n") + c.code), "");
    EXPECT_EQ(Global(host, "R"), c.value);
  }
}

TEST_F(Bindings, WrongTypesOutOfRangeValuesAndUnknownNamesAreLuaErrors) {
  struct Case {
    const char* code;
    const char* error;
  };
  // Each text is only a part of the expected error. Setters do not coerce: the string '7' is
  // refused for an integer although Lua arithmetic would take it. 2^31 is 2147483648, one above
  // the largest int32, and 1e300 is far above the largest float, about 3.4e38.
  const Case cases[] = {
      {"Msg.New('Login_Req').MGameVersion = '7'", "T.lua:1: Login_Req.MGameVersion: argument 1 must be an integer (got string)"},
      {"Msg.New('Login_Req').MGameVersion = 1.5", "must be an integer (got number)"},
      {"Msg.New('Login_Req').MGameVersion = 2^31", "2147483648 is out of range for int32"},
      {"Msg.New('GetNextFrame_Req').MCurFrameId = -1", "-1 is out of range for uint32"},
      {"Msg.New('Command').FX = 1e300", "out of range for float"},
      {"Msg.New('Login_Req').MAccount = 5", "Login_Req.MAccount: argument 1 must be a string (got number)"},
      {"Msg.New('Login_Req').Nope = 1", "Login_Req has no member 'Nope'"},
      {"local x = Msg.New('Login_Req').Nope", "Login_Req has no member 'Nope'"},
      {"local x = Msg.New('GameOver_Data').MLsGameOverPlayerData[0]", "index 0 is out of range (Count 0)"},
      {"local i = Msg.New('GameInfo_Msg'); i.MRankGtLs[-1] = 1", "index -1 is out of range"},
      {"local i = Msg.New('GameInfo_Msg'); i.MRankGtLs:Add('x')", "must be an integer (got string)"},
      {"Msg.New('CreateRoom_Req').MStartGameData = Msg.New('Login_Req')", "must be a StartGame_Data (got Login_Req)"},
      {"Msg.New('GameOver_Data').MLsGameOverPlayerData = nil", "GameOver_Data.MLsGameOverPlayerData is read-only"},
      {"Msg.New('NoSuch')", "Msg.New: no message type named 'NoSuch'"},
      {"local x = Msg.Nothing", "Msg has no member 'Nothing'"},
      {"local x = NetMsgEnum.NoSuch_Req", "NetMsgEnum has no member 'NoSuch_Req'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The code is run without a line in front of it, so the "T.lua:1:" in the first case is its
    // true line.
    const std::string error = Run(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // The state is sound after the errors.
  ASSERT_EQ(Run("R = NetMsgEnum.Login_Req + IdGenerater.GenerateId() * 0"), "");
  // Login_Req is 200, and the generated id is multiplied by 0, so it is called without changing
  // the sum. The text would be "200.0" if the id were a float.
  EXPECT_EQ(Global(host, "R"), "200");
  EXPECT_EQ(lua_gettop(host.State()), 0);
}

// Hands the script a message the test keeps, as the global name.
template <class M>
std::shared_ptr<M> Share(ScriptHost& host, const char* name) {
  // The test and the script hold the same message, not copies: a write through the Lua global
  // shows in the returned pointer, and the has_ checks of the tests below depend on that.
  auto m = std::make_shared<M>();
  lua_State* L = host.State();
  host.Push(L, ScriptMessages::Own(m));
  lua_setglobal(L, name);
  return m;
}

TEST_F(Bindings, ReadingAnUnsetNestedMessageSeesItsDefaultsAndLeavesItUnset) {
  auto res = Share<Msg::Login_Res>(host, "Res");
  auto replay = Share<Msg::SendReplayData_Req>(host, "Replay");
  auto room = Share<Msg::CreateRoom_Req>(host, "Room");
  auto other = Share<Msg::CreateRoom_Req>(host, "Other");
  struct Case {
    const char* code;  // sets R
    const char* value;
  };
  // These reads go up to three messages deep into fields that were never set. An unset list still
  // reports Count 0 and still checks its index. The last case uses the unset message as a source
  // twice, for an assignment and for an envelope.
  const Case cases[] = {
      {"R = Res.MUserDataMsg.Id .. '/' .. Res.MUserDataMsg.Name .. '/' .. Res.MUserDataMsg.HeadIcon.Border", "0//0"},
      {"local u = Res.MUserDataMsg; R = u:ToString() .. tostring(u == u) .. tostring(u)", "trueUserData_Msg: "},
      {"R = Replay.MReplayData.MStartGameData.MSeed .. ' ' .. Replay.MReplayData.ListFrame.Count", "0 0"},
      {"R = Room.MStartGameData.MLsGamePlayerData.Count", "0"},
      {"local ok, e = pcall(function() return Room.MStartGameData.MLsGamePlayerData[0] end); R = e:match('index.*')",
       "index 0 is out of range (Count 0)"},
      // Read as the source of an assignment or a copy: only the target is written.
      {"Other.MStartGameData = Room.MStartGameData; R = MsgBase.CreateMsgBase(1, Room.MStartGameData).Id", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(Run(std::string("R = nil\n") + c.code), "");
    EXPECT_EQ(Global(host, "R"), c.value);
  }
  // The getters return defaults for unset and for empty messages alike, so only the has_ calls can
  // tell whether a read created the field.
  EXPECT_FALSE(res->has_m_userdata_msg());
  EXPECT_FALSE(replay->has_m_replaydata());
  EXPECT_FALSE(room->has_m_startgame_data());
  // Assigning marks the target as set even though the source was unset, because what is copied is
  // a message with default values.
  EXPECT_TRUE(other->has_m_startgame_data());
  EXPECT_EQ(res->SerializeAsString(), "");
  EXPECT_EQ(replay->SerializeAsString(), "");
  EXPECT_EQ(room->SerializeAsString(), "");
  // The shared default instances are untouched.
  EXPECT_EQ(Msg::UserData_Msg::default_instance().ByteSizeLong(), 0u);
  // A default instance is shared by the whole process, so a write that reached it would change
  // what unset fields of this type read as everywhere.
  EXPECT_EQ(Corvane::StartGame_Data::default_instance().ByteSizeLong(), 0u);
}

TEST_F(Bindings, AWriteThroughANestedReferenceSetsEveryMessageOnTheWay) {
  auto res = Share<Msg::Login_Res>(host, "Res");
  auto replay = Share<Msg::SendReplayData_Req>(host, "Replay");
  auto room = Share<Msg::CreateRoom_Req>(host, "Room");
  auto info = Share<Msg::CreateRoom_Req>(host, "Info");
  // References taken while unset; the writes come later, through them.
  ASSERT_EQ(Run(R"(
    local u = Res.MUserDataMsg
    local before = u.Id
    u.Id = 7 + before
    local s = Replay.MReplayData.MStartGameData
    local seed = s.MSeed
    s.MSeed = 3
    local list = Room.MStartGameData.MLsGamePlayerData
    local n = list.Count
    list:Add().Name = "bo"
    Info.MStartGameData.MLsGamePlayerData:Add(Msg.New("GamePlayerData"))
    R = n .. " " .. list.Count .. " " .. Res.MUserDataMsg.Id .. " " .. seed
  )"), "");
  // In order: the list count read before the Add is 0, and the same reference reports 1 after it;
  // Id is 7 plus the 0 read earlier; the seed read before its write is 0.
  EXPECT_EQ(Global(host, "R"), "0 1 7 0");
  EXPECT_TRUE(res->has_m_userdata_msg());
  EXPECT_EQ(res->m_userdata_msg().id(), 7u);
  // Only the messages on the path to the written field are set; the neighbouring HeadIcon inside
  // the same message stays unset.
  EXPECT_FALSE(res->m_userdata_msg().has_headicon());
  // This write lies two messages deep, so both the replay data and the start data inside it must
  // have been created.
  ASSERT_TRUE(replay->has_m_replaydata());
  ASSERT_TRUE(replay->m_replaydata().has_m_startgame_data());
  EXPECT_EQ(replay->m_replaydata().m_startgame_data().m_seed(), 3);
  ASSERT_TRUE(room->has_m_startgame_data());
  ASSERT_EQ(room->m_startgame_data().m_ls_gameplayerdata_size(), 1);
  EXPECT_EQ(room->m_startgame_data().m_ls_gameplayerdata(0).name(), "bo");
  // Appending a message that has no field set is a write as well: the element counts, and the
  // start data above it gets created.
  EXPECT_EQ(info->m_startgame_data().m_ls_gameplayerdata_size(), 1);
  // Each reference resolves again: one read before another path set the field
  // sees what that path wrote.
  ASSERT_EQ(Run("local h = Res.MUserDataMsg.HeadIcon; local a = h.Icon; Res.MUserDataMsg.HeadIcon.Icon = 4; R = a .. h.Icon"), "");
  // h was taken while the icon was unset, so a is 0. The second path then writes 4, and h reads 4
  // rather than a remembered default, which gives "04".
  EXPECT_EQ(Global(host, "R"), "04");
  EXPECT_EQ(Msg::HeadIcon_Msg::default_instance().icon(), 0);
}

// A received frame of a CreateRoom_Req with the ip "abc"; with broken, its body
// does not parse.
MsgBase::Handle Received(bool broken = false) {
  // Only the ip is set, so the frame ends with its length byte 3 and the letters a, b and c.
  Msg::CreateRoom_Req req;
  req.set_m_ip("abc");
  std::vector<uint8_t> frame = MsgBase::CreateMsgBaseBytes(NetMsgEnum::CreateRoom_Req, req);
  // The length byte is the fourth from the end. It now claims 127 bytes where 3 follow, while the
  // frame keeps its size, so the check of the head below still passes.
  if (broken) frame[frame.size() - 4] = 0x7f;  // the string's length now runs past the end
  MsgBase::Handle msg = MsgBase::Create();
  // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
  // that returns a handle.
  EXPECT_TRUE(msg->CheckMsgHead(frame));
  return msg;
}

TEST_F(Bindings, AHandlerRemovedFromLuaMatchesTheOneAddedAndGetsTheEnvelopeForTheCall) {
  // onRoom is one local function that both T.Add and T.Remove pass on, so the pool has to match it
  // by the function's identity. It stores the envelope in Kept on purpose, to outlive the call it
  // was lent for.
  ASSERT_EQ(Run(R"(
    Got = {}
    local function onRoom(msg, obj)
      local req = msg:Deserialize("CreateRoom_Req")
      Got[#Got + 1] = msg.Id .. ":" .. (req and req.MIp or "nil") .. ":" .. tostring(msg:Deserialize("Login_Req"))
      Kept = msg
    end
    local pool = NetWorkManagerComponent.Instance().KcpNetWorkManager.EventMsgPool
    T = {}
    function T.Add() pool:AddEvent(NetMsgEnum.CreateRoom_Req, onRoom) end
    function T.Remove() pool:RemoveEvent(NetMsgEnum.CreateRoom_Req, onRoom) end
    T.Add(); T.Add()
  )"), "");
  // The same pool that the script reached through NetWorkManagerComponent, so an event fired from
  // C++ runs the Lua handler.
  auto& pool = Corvane::NetWorkManagerComponent::Instance()->KcpNetWorkManager()->EventMsgPool();
  const uint32_t id = Corvane::ToId(NetMsgEnum::CreateRoom_Req);
  MsgBase::Handle msg = Received();
  pool.FireEvent(id, msg.get(), nullptr);
  ASSERT_EQ(Run("R = table.concat(Got, ' ')"), "");
  EXPECT_EQ(Global(host, "R"), "400:abc:nil");  // added twice, called once; another body type is nil

  // The envelope was lent for the call only.
  EXPECT_NE(Run("local x = Kept.Id").find("MsgBase: the object is gone"), std::string::npos);

  MsgBase::Handle broken = Received(true);
  pool.FireEvent(id, broken.get(), nullptr);
  // Got[2] is the entry of the second event. The id comes from the head, so it is still 400 while
  // both attempts to read the body give nil.
  ASSERT_EQ(Run("R = Got[2]"), "");
  EXPECT_EQ(Global(host, "R"), "400:nil:nil");  // a body that does not parse reads as nil

  // One removal is enough after two additions, since the second addition did not register the
  // handler again.
  ASSERT_EQ(Run("T.Remove()"), "");
  pool.FireEvent(id, msg.get(), nullptr);
  ASSERT_EQ(Run("R = #Got"), "");
  // Two events were delivered before the removal; a third entry would mean that the handler is
  // still in the pool.
  EXPECT_EQ(Global(host, "R"), "2");
}

TEST_F(Bindings, AnEnvelopeMadeInLuaIsHandedOverBySendingIt) {
  // The account is changed after the envelope was made. Reading "ann" back shows that the envelope
  // holds the body as it was at creation.
  ASSERT_EQ(Run(R"(
    local m = Msg.New("Login_Req")
    m.MAccount = "ann"
    Env = MsgBase.CreateMsgBase(NetMsgEnum.Login_Req, m)
    m.MAccount = "changed later"
    R = Env.Id .. ":" .. Env:Deserialize("Login_Req").MAccount
    Sent = tostring(NetWorkManagerComponent.Instance().TcpNetWorkManager:SendReplyMsg(Env))
  )"), "");
  EXPECT_EQ(Global(host, "R"), "200:ann");
  EXPECT_EQ(Global(host, "Sent"), "false");  // no lobby link in the test; the envelope went all the same
  // Sending gives the envelope away even when the send returns false, so a script cannot keep it
  // for another try.
  EXPECT_NE(Run("local x = Env.Id").find("MsgBase: the object is gone"), std::string::npos);
  // A second send, here over the other link, has to raise a Lua error instead of passing on an
  // envelope that the script no longer holds.
  const std::string again = Run("NetWorkManagerComponent.Instance().KcpNetWorkManager:KcpSend(Env)");
  EXPECT_NE(again.find("gone"), std::string::npos) << again;
  ASSERT_EQ(Run("R = tostring(Env)"), "");
  // tostring is the exception that does not raise, so a script can still print a value whose
  // object is gone.
  EXPECT_EQ(Global(host, "R"), "MsgBase (gone)");
}

TEST_F(Bindings, ARoutineWrittenInLuaRunsOverFramesWithItsWaitsAndItsErrorIsContained) {
  ASSERT_EQ(Run(R"(Log = {}
local function mark(s) Log[#Log + 1] = s end
local ws = WorkScheduler.Instance()
ws:ScheduleWorkItem("q", function()
  mark("a")
  coroutine.yield()
  mark("b")
  coroutine.yield(WorkScheduler.WaitForFrames(3))
  mark("c")
  coroutine.yield(WorkScheduler.WaitForSeconds(0.5))
  mark("d")
  error("late failure")
end)
ws:ScheduleWorkItem("q", function() mark("next") end)
)"), "");
  // Reads the log through Run, which clears errors. Any error worth keeping must be copied before
  // log() is called again.
  auto log = [&] {
    EXPECT_EQ(Run("R = table.concat(Log, ' ')"), "");
    return Global(host, "R");
  };
  EXPECT_EQ(log(), "");  // a queue begins in the next frame
  Frames(1);
  EXPECT_EQ(log(), "a");
  Frames(1);
  EXPECT_EQ(log(), "a b");
  Frames(4);  // 3 lockstep frames are 0.1 s: not yet after 4/60 s
  EXPECT_EQ(log(), "a b");
  // Eight frames since "b" make about 0.13 s, past the wait of 0.1 s, so "c" has run.
  Frames(4);
  EXPECT_EQ(log(), "a b c");
  // The wait of 0.5 s takes 30 frames. At most 23 have passed since "c", under 0.4 s, so "d" must
  // not be there yet.
  Frames(20);
  EXPECT_EQ(log(), "a b c");
  std::vector<std::string> reported;
  // The condition calls log(), which empties errors, then one frame runs and its errors are
  // collected. Each error is therefore counted once. The limit of 20 frames keeps a stalled queue
  // from looping forever.
  for (int i = 0; i < 20 && log().find("next") == std::string::npos; ++i) {
    Frames(1);
    reported.insert(reported.end(), errors.begin(), errors.end());
  }
  EXPECT_EQ(log(), "a b c d next");
  // The failing item reports exactly once, and "next" in the log shows that its error did not stop
  // the queue.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("work item 'q'"), std::string::npos) << reported[0];
  EXPECT_NE(reported[0].find("T.lua:12: late failure"), std::string::npos) << reported[0];
}

TEST_F(Bindings, AnObjectThatIsGoneRaisesALuaError) {
  ASSERT_EQ(Run(R"(
    local fsm = ProcedureManagerComponent.Instance().ProcedureManager.Fsm
    fsm:CreateFsmState(Procedure_GameGuide.New())
    St = fsm:GetState("Procedure_GameGuide")
    Before = tostring(St.GamePlayer) .. " " .. tostring(fsm:GetState("Procedure_Game"))
    fsm:RemoveFsmState("Procedure_GameGuide")
    local ok, err = pcall(function() return St.GamePlayer end)
    After = tostring(ok) .. " " .. err
    Missing = tostring(fsm:GetState("Procedure_GameGuide"))
  )"), "");
  // While the state exists its GamePlayer is simply nil, and a state that was never made is nil
  // too. This sets a plain nil apart from the error raised once the state is removed.
  EXPECT_EQ(Global(host, "Before"), "nil nil");
  EXPECT_NE(Global(host, "After").find("false T.lua:7: Procedure_GameGuide: the object is gone"), std::string::npos)
      << Global(host, "After");
  // Looking up a removed state by name gives nil; only the old reference in St raises an error.
  EXPECT_EQ(Global(host, "Missing"), "nil");
  const std::string wrong = Run("ProcedureManagerComponent.Instance().ProcedureManager.Fsm:ChangeState('Procedure_X')");
  EXPECT_NE(wrong.find("no procedure named 'Procedure_X'"), std::string::npos) << wrong;
  const std::string host_error = Run("ProcedureManagerComponent.Instance().ProcedureManager.Fsm:RemoveFsmState('Procedure_Game')");
  EXPECT_NE(host_error.find("has no state"), std::string::npos) << host_error;  // the host's exception, as a Lua error
}

// The module host itself: its classes are there for the top-level code, its event
// pool takes script handlers, and the game-over data reaches the module as a copy.
const char* const kModule = R"(TopLevel = type(HotfixModule.Instance) .. " " .. type(NetMsgEnum)
HotFix = { HotFixMain = {} }
local M = HotFix.HotFixMain
Heard = {}
local function listen(sender, param) Heard[#Heard + 1] = tostring(sender) .. ":" .. tostring(param) end
local function tick(dt, realDt) Ticks = (Ticks or 0) + 1 end
function M.Init()
  local m = HotfixModule.Instance()
  m.EventMsgPool:AddEvent(5, listen)
  m.Update_Act = tick
  SameTick = tostring(m.Update_Act == tick)
end
function M.Shutdown() end
function M.HandleEvent_HotFix(id, sender, param)
  if id == 100 then Over = sender end
end
function M.Fire() HotfixModule.Instance():HandleEvent_ToMoudle(5, "s", 1) end
function M.Unlisten() HotfixModule.Instance().EventMsgPool:RemoveEvent(5, listen) end
)";

TEST_F(Bindings, TheModuleSeesItsHostFromTheTopLevelAndGetsTheGameOverAsACopy) {
  HotfixModule* m = HotfixModule::Instance();
  // Serves the module from memory: the script for the module's name and the chunk name for any
  // other.
  m->SetModuleSource([](const std::string& name) {
    HotfixModule::ModuleFile f;
    const std::string text = name == HotfixModule::DllName ? kModule : "chunk=HotFix.lua\n";
    f.bytes = std::vector<uint8_t>(text.begin(), text.end());
    return f;
  });
  ASSERT_TRUE(m->Init());
  // This is the module's own script state, not the fixture's host, so Run cannot reach its
  // globals. It belongs to the module and is not used after the Shutdown at the end.
  ScriptHost& h = *m->ScriptHost();
  // TopLevel is set while the chunk is loading, before Init runs, so the bindings must already be
  // installed by then.
  EXPECT_EQ(Global(h, "TopLevel"), "function table");
  // Reading Update_Act back gives the very function that was assigned, so a script can compare
  // handlers with ==.
  EXPECT_EQ(Global(h, "SameTick"), "true");
  m->Update(0.1f, 0.1f);
  EXPECT_EQ(Global(h, "Ticks"), "1");

  auto fire = h.FindStatic(HotfixModule::EntryType, "Fire", 0);
  // Fire goes from C++ into the script, back into the host's event pool, and from there into the
  // listener in the same script state.
  ASSERT_TRUE(fire && fire->Call());
  ASSERT_TRUE(h.FindStatic(HotfixModule::EntryType, "Unlisten", 0)->Call());
  ASSERT_TRUE(fire->Call());
  lua_State* L = h.State();
  lua_getglobal(L, "Heard");
  // Fire ran twice with Unlisten in between, so one entry means that the first call was heard and
  // the second was not.
  EXPECT_EQ(luaL_len(L, -1), 1);
  lua_settop(L, 0);

  Corvane::GameOver_Data over;
  over.add_m_ls_gameoverplayerdata()->set_id(7);
  HotfixEventSink sink;
  // The sink gets only a pointer. The script keeps what arrives as sender under id 100 in the
  // global Over, beyond the end of this call.
  sink.SendEvent_ToHotFix(Corvane::IHotFixEventSink::GameOver_Msg, &over);
  // The original is first changed to 8 and then emptied. The script still reads id 7 and Count 1,
  // which is possible only if it holds a copy made during the send.
  over.mutable_m_ls_gameoverplayerdata(0)->set_id(8);
  over.Clear();
  luaL_dostring(L, "R = Over.MLsGameOverPlayerData[0].Id .. ' ' .. Over.MLsGameOverPlayerData.Count");
  EXPECT_EQ(Global(h, "R"), "7 1");
  EXPECT_TRUE(m->Shutdown());
}

}  // namespace
}  // namespace GameMain
