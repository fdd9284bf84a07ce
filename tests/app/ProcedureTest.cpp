// The procedure manager's machine as the procedures use it, and the logo scene's
// hand-over to the main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/EntrySettings.h"
#include "app/GameMainEntry.h"
#include "app/LogoStart.h"
#include "app/ProcedureManager.h"
#include "app/ProcedureManagerComponent.h"
#include "app/Procedure_Main.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/engine/LogConsole.h"
#include "platform/host/scene/GameObject.h"
#include "tests/app/AppFixture.h"
#include "tools/client/ClientRoad.h"

namespace GameMain {
namespace {

// Checks the procedure manager with small Step procedures that write each callback they get into
// this shared list, so a test can compare the whole call order at once. The Procedures fixture
// empties the list before each of its tests, since it outlives them. LogoScene builds on that
// fixture to time the change from the logo scene to the main scene, and the last tests load and
// parse entry settings.
std::vector<std::string> g_Log;

// Each N gives a type of its own. The machine finds, changes and removes states by type, so two
// steps in one machine need different numbers.
template <int N>
class Step : public ProcedureBase {
 public:
  void OnInit(ProcedureOwner*) override { g_Log.push_back(Name() + " init"); }
  void OnEnter(ProcedureOwner*) override { g_Log.push_back(Name() + " enter"); }
  void OnUpdate(ProcedureOwner*, float scaled, float unscaled) override {
    // std::to_string prints a float with six decimals, so 0.5f is logged as "0.500000".
    g_Log.push_back(Name() + " update " + std::to_string(scaled) + " " + std::to_string(unscaled));
  }
  void OnLeave(ProcedureOwner*, bool isShutdown) override {
    g_Log.push_back(Name() + (isShutdown ? " leave for shutdown" : " leave"));
  }
  void OnDestroy(ProcedureOwner*) override { g_Log.push_back(Name() + " destroy"); }
  static std::string Name() { return "step" + std::to_string(N); }
};

class Procedures : public ::testing::Test, public Testing::AppFixture {
 protected:
  Procedures() { g_Log.clear(); }
  ProcedureManager& Manager() { return *ProcedureManagerComponent::Instance()->ProcedureManager(); }
};

TEST_F(Procedures, TheComponentFindsTheRegistrysManagerAndTheMachineIsNamedAfterIt) {
  EXPECT_EQ(&Manager(), GameMainEntry::GetModule<ProcedureManager>());
  // Asked before the first Fsm() call, which hands out a machine although none was there until
  // then.
  EXPECT_FALSE(Manager().HasFsm());
  EXPECT_EQ(Manager().Fsm().Name(), Corvane::ClassOf<ProcedureManager>().FullName());
  Manager().Update(0.1f, 0.1f);  // no state: nothing happens
}

TEST_F(Procedures, ChangesRemovalsAndShutdownRunTheStepsInOrder) {
  ProcedureManager& pm = Manager();
  pm.Fsm().CreateFsmState(std::make_shared<Step<1>>());
  pm.Fsm().CreateFsmState(std::make_shared<Step<2>>());
  pm.Fsm().Start(&Corvane::ClassOf<Step<1>>());
  pm.Update(0.5f, 0.25f);
  pm.ChangeState<Step<2>>();
  EXPECT_TRUE(pm.IsInState<Step<2>>());
  EXPECT_FALSE(pm.IsInState<Step<1>>());
  // Step 1 is no longer current here, so its removal logs only "step1 destroy" and no second
  // leave.
  EXPECT_NE(pm.RemoveFsmState<Step<1>>(), nullptr);
  EXPECT_FALSE(pm.HasProcedure<Step<1>>());
  EXPECT_TRUE(pm.HasProcedure<Step<2>>());
  // No update has run since the change, so the 0.5 s spent in step 1 must not show in the time of
  // step 2.
  EXPECT_FLOAT_EQ(pm.Fsm().CurrentStateTime(), 0.0f);
  pm.Shutdown();
  // Both inits come with the creation of the states, before Start enters step 1. Only step 2 is
  // left at the shutdown, so it alone gets the shutdown form of leave.
  const std::vector<std::string> expected = {
      "step1 init", "step2 init", "step1 enter", "step1 update 0.500000 0.250000", "step1 leave",
      "step2 enter", "step1 destroy", "step2 leave for shutdown", "step2 destroy"};
  EXPECT_EQ(g_Log, expected);
}

TEST_F(Procedures, TheRegistrysUpdateReachesTheCurrentProcedure) {
  ProcedureManager& pm = Manager();
  pm.Fsm().CreateFsmState(std::make_shared<Step<1>>());
  pm.Fsm().Start(&Corvane::ClassOf<Step<1>>());
  // The two times differ, so a swap of scaled and unscaled time on the way to the procedure would
  // change the logged line.
  GameMainEntry::Update(0.125f, 0.0625f);
  EXPECT_EQ(g_Log.back(), "step1 update 0.125000 0.062500");
}

class LogoScene : public Procedures {
 protected:
  LogoScene() {
    Host::Resources::SetRoot(Corvane::Client::SourceDir() + "/data/Resources");
    engine.Graph().RegisterScene(LogoStart::MainScene, [this](Host::Scene&) {
      mainLoadedAt = Now();
      Host::GameObject::Create("main");
    });
    engine.Graph().RegisterScene(LogoStart::LogoScene, [](Host::Scene&) {
      Host::GameObject& logo = Host::GameObject::Create("LogoStart");
      logo.AddComponent<LogoStart>();
      logo.AddComponent<GameMainEntryComponent2>();
    });
    listener = Host::LogConsole::Instance().AddMainThreadListener(
        [this](std::string_view message, std::string_view, Host::LogType) { messages.emplace_back(message); });
  }
  // The listener captures this fixture and the console is a singleton that outlives it, so the
  // listener must go before messages does.
  ~LogoScene() override { Host::LogConsole::Instance().RemoveListener(listener); }

  // Negative until the main scene's builder has run, which the test tells from a load at time 0.
  double mainLoadedAt = -1;
  std::vector<std::string> messages;
  Host::LogConsole::ListenerId listener{};
};

TEST_F(LogoScene, TheMainSceneComesInAtOnceAndTheLogoSceneGoesInTheFirstFrameAfterTheWait) {
  engine.Graph().LoadScene(LogoStart::LogoScene);
  double logoGoneAt = -1;
  // At most 200 frames of 1/30 s, about 6.7 s, so a logo scene that never goes fails the test
  // instead of hanging it.
  for (int i = 0; i < 200 && logoGoneAt < 0; ++i) {
    Frame(1.0f / 30);
    if (engine.Graph().GetSceneByName(LogoStart::LogoScene) == nullptr) logoGoneAt = Now();
  }
  EXPECT_GE(mainLoadedAt, 0.0);
  EXPECT_LT(mainLoadedAt, 0.1);
  EXPECT_NE(engine.Graph().GetSceneByName(LogoStart::MainScene), nullptr);
  EXPECT_GE(logoGoneAt, 2.0);
  // The wait is 2 s and the frames are 1/30 s long, so two frames of slack put the limit at about
  // 2.067 s.
  EXPECT_LE(logoGoneAt, 2.0 + 2.0 / 30 + 1e-6);
  EXPECT_NE(std::find(messages.begin(), messages.end(), "StartNewScene:finish"), messages.end());
}

TEST(EntrySettingsFile, TheSampleFileLoadsAndMissingKeysKeepTheirDefaults) {
  const EntrySettings sample = EntrySettings::Load(Corvane::Client::SourceDir() + "/data/Client.json");
  EXPECT_EQ(sample.FtpConfig, "PackageConfig.json");
  EXPECT_EQ(sample.LobbyIp.value_or(""), "127.0.0.1");
  const EntrySettings partial = EntrySettings::Parse(R"({"FtpUrl": "http://x/", "LobbyPort": ""})", "t");
  EXPECT_EQ(partial.FtpUrl, "http://x/");
  EXPECT_EQ(partial.FtpConfig, "PackageConfig.json");
  EXPECT_FALSE(partial.LobbyPort.has_value());  // empty: the game config's address stays
  EXPECT_TRUE(partial.NeverSleep);
}

TEST(EntrySettingsFile, AWrongTypeOrAFileThatIsNoObjectFailsNamingIt) {
  // The first two texts give a known key the wrong type, the third is valid JSON but an array, and
  // the fourth is no JSON.
  for (const char* text : {R"({"Enable_Log": "yes"})", R"({"GameSpeed": "fast"})", "[1, 2]", "not json"}) {
    try {
      EntrySettings::Parse(text, "client.json");
      // Reached only when Parse accepts the text. The failure is not fatal, so the remaining texts
      // are still tried.
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("client.json"), std::string::npos) << text;
    }
  }
  EXPECT_THROW(EntrySettings::Load("/nonexistent/client.json"), std::runtime_error);
}

}  // namespace
}  // namespace GameMain
