// The hot-fix module's bindings of the services and the UI, called from Lua on the
// sample content with the UI root up: what each member does on the host side, and
// the errors for wrong arguments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/hotfix/ScriptHelper.h"
#include "lockstep/TriggerManagerComponent.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/LogConsole.h"
#include "platform/host/present/Vibration.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Transform.h"
#include "platform/host/ui/Text.h"
#include "platform/script/ScriptObject.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/settings/SettingComponent.h"
#include "services/sound/SoundManagerComponent.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/TempFolder.h"
#include "ui/UILayerManagerComponent.h"
#include "ui/UIManagerComponent.h"
#include "ui/UIScriptBindings.h"
#include "ui/UIWiring.h"
#include "ui/windows/AlertText_Window.h"
#include "ui/windows/Loading_Window.h"
#include "ui/windows/UIPingText.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace GameMain {
namespace {

using Corvane::Script::Access;
using Corvane::Script::ScriptHost;

// Members are destroyed from the bottom up: the Lua host goes first, while the engine and the data
// folder still exist, and the process reset goes last. The ui pointer is not owned here.
class HostedBindings : public ::testing::Test {
 protected:
  // Test times are multiples of this step: 10 frames are about 0.33 s, 15 are 0.5 s.
  static constexpr float Frame = 1.0f / 30.0f;

  Corvane::Testing::ProcessReset reset;
  Host::Engine engine;
  Corvane::Testing::TempFolder data{"script-services"};
  Corvane::UIManagerComponent* ui = nullptr;
  std::vector<std::string> errors;
  ScriptHost host{[this](const std::string& m) { errors.push_back(m); }};

  // The order matters. Paths are set before anything reads from them, the resources module is
  // initialised before the config tables load, and the UI adds its bindings before the script
  // runtime is set up on the host. If the table load fails, GoogleTest skips the test body but
  // still calls TearDown, so the log echo comes back on.
  void SetUp() override {
    Host::LogConsole::Instance().SetEcho(false);
    engine.App().SetPersistentDataPath(data.Path());
    const char* source = std::getenv("CORVANE_SOURCE_DIR");
    // Without the environment variable the sample content is looked up relative to the working
    // directory.
    Host::Resources::SetRoot(std::string(source ? source : ".") + "/data/Resources");
    Corvane::TriggerManagerComponent::Instance();
    Corvane::ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->Init();
    ASSERT_TRUE(Corvane::ConfigManagerComponent::Instance()->ReLoadTable());
    ui = &Corvane::UIWiring::CreateUIRoot();
    Corvane::UIWiring::Install(*ui);  // adds the UI's bindings
    ScriptHelper::InitScriptRuntime(host);
  }
  void TearDown() override { Host::LogConsole::Instance().SetEcho(true); }

  // Runs one chunk and returns an empty string on success, or the last reported error. R is
  // cleared first so that a value from an earlier run can't satisfy a later check; other globals
  // stay, and tests use them to carry objects from one run to the next. The added line shifts line
  // numbers in messages by one.
  std::string Run(const std::string& code) {
    errors.clear();
    const std::string text = "R = nil\n" + code;
    // Both arguments are views made of a pointer and a length. The 11 is the length of
    // "chunk=T.lua" and has to change along with that text.
    const std::string error = host.Load({reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                                        {reinterpret_cast<const uint8_t*>("chunk=T.lua"), 11});
    if (error.empty()) return {};
    return errors.empty() ? error : errors.back();
  }
  std::string Global(const char* name) {
    lua_State* L = host.State();
    lua_getglobal(L, name);
    std::string v = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
    lua_settop(L, 0);
    return v;
  }
  // The host object of the global bound object name.
  template <class T>
  T* Object(const char* name) {
    // Gives null when the global is not a bound object. The cast to T is unchecked, so the caller
    // must name the true type. Popping the stack before using the object is fine because the
    // global still refers to it.
    lua_State* L = host.State();
    lua_getglobal(L, name);
    Corvane::Script::ScriptObject* o = Corvane::Script::ScriptObject::At(L, -1);
    lua_settop(L, 0);
    return o != nullptr ? static_cast<T*>(o->Get(Access::Read)) : nullptr;
  }
  // The UI and the trigger manager are updated by hand after each driver step, with the same time
  // step, so a test decides exactly how much time passes.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Driver().Step(Frame);
      ui->OnUpdate(Frame, Frame);
      Corvane::TriggerManagerComponent::Instance()->TriggerManager().Update(Frame, Frame);
    }
  }
};

TEST_F(HostedBindings, TheServicesMembersReachTheirHostObjects) {
  // One script touches many services, and the checks below read the results from the host side.
  // The music flag is inverted, not set, so its saved value also proves that the script read the
  // old one.
  ASSERT_EQ(Run(R"(
    local texts = TableManagerComponent.Instance().TableManager:GetTable("Text_Table")
    local row = texts:GetRowById(4)
    R = row.id .. ":" .. row.text .. ":" .. tostring(texts:GetRowById(999999))
    local common = GameCommon.Instance()
    Common = common:GetDefaultGameType() .. common:GetDefaultMatchingType() .. "[" .. common:GetDefaultPwd() .. "]" ..
             common:CanUseName("a") .. common:CanUseName("bob")
    local settings = SettingComponent.Instance()
    settings.SettingData.m_BStop_SoundEft = true
    settings.SettingData.m_BStop_BkMusic = not settings.SettingData.m_BStop_BkMusic
    Saved = settings:SaveSettingData()
    local sound = SoundManagerComponent.Instance()
    sound.SoundChannel_BK.BStop = true
    sound.SoundChannel_VOICE.Pitch = 1.5
    Channel = sound.SoundEft_Cache:PlayOneShot(6000)
    EffectManagerComponent.Instance():Vibrate()
    EffectManagerComponent.Instance():Vibrate()
    Fired = {}
    local root = TriggerManagerComponent.Instance().TriggerManager.TimeTriggerRoot
    root:StartTmTg(0.1, function(s) Fired[#Fired + 1] = "tm" end)
    root:StartFmTg(2, function(s) Fired[#Fired + 1] = "fm" .. s end)
  )"), "");
  // Row 4 prints its id and text, and an unknown id gives nil instead of an error.
  EXPECT_EQ(Global("R"), "4:Loading:nil");
  // Read in pieces: game type 1, matching type 1, an empty password between the brackets, then -1
  // for the name "a" and 1 for "bob".
  EXPECT_EQ(Global("Common"), "11[]-11");

  EXPECT_EQ(Global("Saved"), "true");
  std::ifstream file(data.Path() / "SettingData.txt");
  std::stringstream text;
  text << file.rdbuf();
  // The keys are matched as one run of text, so the check depends on their order in the saved file
  // as well as on their values.
  EXPECT_NE(text.str().find(R"("m_BStop_BkMusic":true,"m_BStop_SoundEft":true)"), std::string::npos) << text.str();

  auto* sound = Corvane::SoundManagerComponent::Instance();
  EXPECT_TRUE(sound->SoundChannel_BK().BStop());
  EXPECT_FLOAT_EQ(sound->SoundChannel_VOICE().Pitch(), 1.5f);
  // The sound-effect flag is off now: a channel, nothing heard.
  auto* channel = Object<Corvane::SoundChannel>("Channel");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->AudioSource().OneShotCount(), 0);
  // The flag is cleared on the host's settings object, and the same Lua call then plays a sound.
  // That shows scripts and host code work on one settings record, not on copies.
  Corvane::SettingComponent::Instance()->GetSettingData().m_BStop_SoundEft = false;
  ASSERT_EQ(Run("Channel = SoundManagerComponent.Instance().SoundEft_Cache:PlayOneShot(6000)"), "");
  ASSERT_NE(Object<Corvane::SoundChannel>("Channel"), nullptr);
  EXPECT_EQ(Object<Corvane::SoundChannel>("Channel")->AudioSource().OneShotCount(), 1);

  EXPECT_EQ(Host::Vibration::Count(), 2);

  // Two frames are about 0.067 s: enough for the two-frame trigger, too short for the 0.1 s one.
  // The callback's argument is a float, which Lua prints as 0.0.
  Frames(2);
  // Fired is a table and Global reads a single value as text, so another chunk joins the entries
  // first.
  ASSERT_EQ(Run("R = table.concat(Fired, ' ')"), "");
  EXPECT_EQ(Global("R"), "fm0.0");
  // Four frames are about 0.133 s. Three would land right on 0.1 s, where rounding would decide
  // whether the timer had fired. The frame trigger must not show up a second time.
  Frames(2);
  ASSERT_EQ(Run("R = table.concat(Fired, ' ')"), "");
  EXPECT_EQ(Global("R"), "fm0.0 tm");
}

TEST_F(HostedBindings, TheWindowsMembersActOnTheirWindows) {
  // The loading window opens on layer 200 and is then moved to 400, so the parent check below can
  // pass only if SetLayer took effect. Before is recorded at 0.25, ahead of the animated change to
  // 1.
  ASSERT_EQ(Run(R"(
    local uim = UIManagerComponent.Instance()
    Loading = uim:OpenInstanceUIWindow("Loading_Window", 200)
    Loading:SetPercent(0.25)
    Before = tostring(Loading:HasFinish()) .. " " .. tostring(uim:GetUI("Loading_Window"):GetActive())
    Loading:SetPercent_Action(1, 0.2)
    Loading:SetDesText(4)
    uim.UILayerManagerCom:SetLayer(400, Loading)
    local ping = uim:OpenInstanceUIWindow("InGamePing_Window", 300)
    ping:GetComponentInChildren("UIPingText"):SetPing(150)
    Ping = ping
  )"), "");
  auto* loading = static_cast<Corvane::Loading_Window*>(ui->GetUI("Loading_Window"));
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(Global("Before"), "false true");
  // The destination is already 1 although no frame has run. HasFinish is asked again only after
  // ten frames, about 0.33 s, which is longer than the 0.2 given to SetPercent_Action.
  EXPECT_FLOAT_EQ(loading->Dest_Percent(), 1.0f);
  EXPECT_EQ(loading->GetTransform().Parent(), ui->UILayerManagerCom()->LayerOf(400));
  Frames(10);
  ASSERT_EQ(Run("R = tostring(Loading:HasFinish())"), "");
  EXPECT_EQ(Global("R"), "true");
  auto* pingWindow = ui->GetUI("InGamePing_Window");
  ASSERT_NE(pingWindow, nullptr);
  auto* pingText = pingWindow->GetGameObject().GetComponentInChildren<Corvane::UIPingText>(true);
  ASSERT_NE(pingText, nullptr);
  // The script passes a bare number and the component adds the unit.
  EXPECT_EQ(pingText->GetGameObject().GetComponent<Host::Text>()->GetText(), "150ms");

  // The text alerts: on the window itself, and through the common game functions.
  Frames(15);  // past the alerts' first half second
  ASSERT_EQ(Run("UIManagerComponent.Instance():OpenInstanceUIWindow('AlertText_Window', 300):AlertAct('first')"), "");
  auto* alert = static_cast<Corvane::AlertText_Window*>(ui->GetUI("AlertText_Window"));
  ASSERT_NE(alert, nullptr);
  ASSERT_FALSE(alert->Items().empty());
  EXPECT_EQ(alert->Items()[0].m_text_des->GetText(), "first");
  // Sixteen frames are about 0.53 s, just over the half second that must lie between two alerts; a
  // message sent sooner would be dropped and Items()[1] would not be the new text.
  Frames(16);
  ASSERT_EQ(Run("GameCommon.Instance():AlertText(4)"), "");
  // Here the script passes a text id, and row 4 of the text table reads "Loading".
  EXPECT_EQ(alert->Items()[1].m_text_des->GetText(), "Loading");

  // A destroyed window reads as gone.
  ASSERT_EQ(Run("UIManagerComponent.Instance():DestroyUI('Loading_Window')"), "");
  Frames(1);
  EXPECT_NE(Run("Loading:SetPercent(0.5)").find("Loading_Window: the object is gone"), std::string::npos);
}

TEST_F(HostedBindings, WrongArgumentsAreLuaErrors) {
  // Loading stays a global because several cases below call methods on it, each from a chunk of
  // its own.
  ASSERT_EQ(Run("Loading = UIManagerComponent.Instance():OpenInstanceUIWindow('Loading_Window', 200)"), "");
  struct Case {
    const char* code;
    const char* error;
  };
  // Expected texts are fragments of the full message. 2^40 is a float with a whole value, so it
  // passes as an integer and fails on the int32 range, while 1.5 fails as an integer. The string
  // '4' is not converted. An argument left out, as in Play(6000), fails the same type check as a
  // wrong one. With a dot in place of the colon, 0.5 lands where the window should be.
  const Case cases[] = {
      {"TableManagerComponent.Instance().TableManager:GetTable('Nope_Table')", "no table named 'Nope_Table' is bound"},
      {"TableManagerComponent.Instance().TableManager:GetTable('Text_Table'):GetRowById('4')", "must be an integer (got string)"},
      {"TableManagerComponent.Instance().TableManager:GetTable('Text_Table'):GetRowById(2^40)", "is out of range for int32"},
      {"SettingComponent.Instance().SettingData.m_BStop_BkMusic = 1", "must be a boolean (got number)"},
      {"SettingComponent.Instance().SettingData.m_FullScreen = true", "SettingData has no member 'm_FullScreen'"},
      {"SoundManagerComponent.Instance().SoundEft_Cache:PlayOneShot('x')", "SoundEft_Cache.PlayOneShot: argument 1 must be an integer"},
      {"SoundManagerComponent.Instance().SoundChannel_BK:Play(6000)", "argument 2 must be a boolean"},
      {"TriggerManagerComponent.Instance().TriggerManager.TimeTriggerRoot:StartTmTg(1, 5)", "argument 2 must be a function"},
      {"TriggerManagerComponent.Instance().TriggerManager.TimeTriggerRoot:StartFmTg(1.5, print)", "must be an integer"},
      {"GameCommon.Instance():AlertText({})", "must be an integer (got table)"},
      {"Loading:SetPercent('half')", "Loading_Window.SetPercent: argument 1 must be a number"},
      {"Loading.SetPercent(0.5)", "call it on a Loading_Window with ':'"},
      {"UIManagerComponent.Instance().UILayerManagerCom:SetLayer(300, Msg.New('Login_Req'))", "argument 2 must be a window (got Login_Req)"},
      {"Loading:GetComponentInChildren('Camera')", "no component type named 'Camera' is bound"},
      {"UIManagerComponent.Instance():OpenInstanceUIWindow('Nope_Window', 300)", "no window class named 'Nope_Window'"},
  };
  for (const Case& c : cases) {
    // All cases share one expectation, so the trace adds the Lua snippet that failed to the
    // output.
    SCOPED_TRACE(c.code);
    const std::string error = Run(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Opening the window and finding the component run in a separate chunk that must succeed, so the
  // error checked next can come only from SetPing.
  ASSERT_EQ(Run("local p = UIManagerComponent.Instance():OpenInstanceUIWindow('InGamePing_Window', 300)\n"
                "P = p:GetComponentInChildren('UIPingText')"),
            "");
  // -1 is a valid integer, so it passes the type check and is refused for its value.
  EXPECT_NE(Run("P:SetPing(-1)").find("the ping -1 is out of range"), std::string::npos);
  // Neither Global nor Object is called in this test, so nothing here has cleared the stack: it is
  // empty because the failed runs left nothing behind.
  EXPECT_EQ(lua_gettop(host.State()), 0);
}

}  // namespace
}  // namespace GameMain
