// The start-up chain from the entry component to the login procedure on the sample
// content: the order of the task tree, the logo's timings, the package-config
// bootstrap's copy table, and the steps that stop start-up with an alert.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameMainEntry.h"
#include "app/GameMainEntryComponent.h"
#include "app/ProcedureManager.h"
#include "app/Procedure_Logo.h"
#include "app/Procedure_Main.h"
#include "app/Procedure_Setting.h"
#include "app/async/WorkScheduler.h"
#include "framework/Utility.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/scene/GameObject.h"
#include "services/common/GameCommon.h"
#include "services/log/LogManager.h"
#include "services/quality/QualityManager.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "tests/app/AppFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/client/ClientRoad.h"
#include "tools/client/PackagedFiles.h"

namespace GameMain {
namespace {

using Corvane::Testing::ReadText;
using Corvane::Testing::TempFolder;
using Corvane::Testing::WriteText;

// Where start-up ends in these tests: a login procedure that only removes the
// setting procedure, as the real one does on enter.
class Procedure_LoginProbe : public ProcedureBase {
 public:
  void OnEnter(ProcedureOwner* fsm) override {
    fsm->RemoveFsmState(&Corvane::ClassOf<Procedure_Setting>());
    enteredAt = Host::Engine::Current().GetTime().TimeSinceStart();
  }
  // Engine time of the enter, negative until then; RunToLogin and the timing tests read it.
  double enteredAt = -1;
};

// The app's packaged files: the sample ones, and files of the test's own first.
class Packaged : public Corvane::IAndroidActivity {
 public:
  Packaged()
      : m_Sample({Corvane::Client::SourceDir() + "/data/Packaged", Corvane::Client::BinaryDir() + "/data/bundles"}) {}
  void Handle_SDKMsg(const std::string&) override {}
  std::optional<std::vector<uint8_t>> LoadResData(const std::string& path) override {
    ++reads[path];
    // A file set by the test hides the sample file of the same path, which is how Config replaces
    // the sample's package config. Any other path falls through to the sample folders.
    auto it = files.find(path);
    if (it != files.end()) return std::vector<uint8_t>(it->second.begin(), it->second.end());
    return m_Sample.LoadResData(path);
  }
  // A package config of the given version listing the names.
  void Config(uint32_t version, const std::vector<std::string>& names) {
    // Only the list is written here. A listed name still needs its content in files or in the
    // sample, or reading it finds nothing.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& n : names) items.push_back({{"FileName", n}, {"MD5", ""}});
    files["PackageConfig.json"] =
        nlohmann::json{{"VersionName", "t"}, {"VersionCode", version}, {"LSPackageItem", items}}.dump();
  }
  std::map<std::string, std::string> files;
  std::map<std::string, int> reads;

 private:
  Corvane::Client::PackagedFiles m_Sample;
};

// The shared alert window: what it was asked to show.
class RecordingAlert : public Corvane::IAlertWindow {
 public:
  void AlertAct(const std::string& message) override { m_Messages.push_back(message); }
  void AlertAct(int textId) override { m_Messages.push_back(std::to_string(textId)); }
  // The sum is recorded as one text: textId 100 with code 5 gives "105".
  void AlertCodeAct(int textId, int code) override { m_Messages.push_back(std::to_string(textId + code)); }
  const std::vector<std::string>& Messages() const { return m_Messages; }
  void Clear() { m_Messages.clear(); }

 private:
  std::vector<std::string> m_Messages;
};

// The ten names the sample package config is expected to list. Tests that write their own config
// start from this list so that the chain still finds its bundles.
const std::vector<std::string> kBundleFiles = {"Android", "ui", "audio", "common", "json", "skin",
                                               "game1", "game2", "game3", "game4"};

class StartUp : public ::testing::Test, public Testing::AppFixture {
 protected:
  // Everything the chain reaches through global seams is set here, before a test creates the entry
  // component, because the logo procedure starts as soon as the entry becomes active.
  StartUp() {
    Host::Resources::SetRoot(Corvane::Client::SourceDir() + "/data/Resources");
    engine.App().SetPersistentDataPath(data.Path());
    ShellSeams::Current().packagedFiles = &packaged;
    // Takes the place of the real login. The probe is added to the machine before the change to
    // it, and the fixture keeps a shared pointer so that enteredAt can be read afterwards.
    ShellSeams::Current().enterLogin = [this](ProcedureOwner& fsm) {
      login = std::make_shared<Procedure_LoginProbe>();
      fsm.AddFsmState(login);
      fsm.ChangeState(&Corvane::ClassOf<Procedure_LoginProbe>());
    };
    Corvane::GameCommon::Instance().SetAlertWindow([this]() -> Corvane::IAlertWindow* { return &alert; });
  }
  // The getter set in the constructor captures this fixture, so it is replaced by an empty one
  // before the alert member is destroyed.
  ~StartUp() override { Corvane::GameCommon::Instance().SetAlertWindow({}); }

  // The entry component on its scene object, as the main scene makes it.
  GameMainEntryComponent& StartEntry(EntrySettings settings = {}) {
    Host::GameObject& object = Host::GameObject::Create("GameMainEntry");
    // Inactive while the component is added, so that its start-up runs only at SetActive(true),
    // when the settings are in place.
    object.SetActive(false);
    GameMainEntryComponent& entry = object.AddComponent<GameMainEntryComponent>();
    entry.SetSettings(settings);
    object.SetActive(true);
    return entry;
  }
  // Frames of 1/60 s until the login procedure is current or the limit passes.
  bool RunToLogin(double limitSeconds = 10) {
    // The limit is compared with the engine's clock, not with the time since this call: after 2.3
    // s of frames a limit of 10 leaves 7.7 s. A recorded start-up failure ends the loop early.
    while (Now() < limitSeconds && !(login && login->enteredAt >= 0) && Procedure_Setting::StartUpFailure().empty())
      Frame();
    return login && login->enteredAt >= 0;
  }
  ProcedureManager& Procedures() { return *GameMainEntry::GetModule<ProcedureManager>(); }

  TempFolder data{"startup"};
  Packaged packaged;
  RecordingAlert alert;
  // Null until the chain calls enterLogin, hence the check in RunToLogin before enteredAt is read.
  std::shared_ptr<Procedure_LoginProbe> login;
};

TEST_F(StartUp, TheEntryAppliesItsSettingsAndStartsTheLogoProcedure) {
  // A display that reports 0 dpi must lead to the fallback of 96 checked below; it has to be set
  // before the entry starts.
  engine.GetDisplay().SetDpi(0);
  EntrySettings settings;
  settings.FtpUrl = "http://packages.example/";
  settings.NeverSleep = true;
  GameMainEntryComponent& entry = StartEntry(settings);
  EXPECT_EQ(GameMainEntry::GameMainEntryComponent(), &entry);
  EXPECT_FLOAT_EQ(Corvane::Utility::Converter::ScreenDpi(), 96.0f);
  // The configured address gets the platform folder "Android/" appended.
  EXPECT_EQ(entry.FtpUrl(), "http://packages.example/Android/");
  EXPECT_EQ(entry.Asset_Mode(), Corvane::Asset_Mode::AssetBundle);
  EXPECT_EQ(engine.App().SleepTimeout(), -1);
  // No frame has run yet, so the logo procedure is entered during the activation of the entry
  // object itself.
  EXPECT_TRUE(Procedures().IsInState<Procedure_Logo>());
}

TEST_F(StartUp, GameSpeedPausesResumesAndClampsBelowZero) {
  GameMainEntryComponent& entry = StartEntry();
  entry.GameSpeed(1.5f);
  entry.PauseGame();
  // The second pause must not store the paused speed 0 as the one to return to; the resume below
  // still has to give 1.5.
  entry.PauseGame();
  EXPECT_TRUE(entry.IsGamePaused());
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);
  entry.ResumeGame();
  EXPECT_FLOAT_EQ(entry.GameSpeed(), 1.5f);
  entry.ResumeGame();  // running: nothing changes
  EXPECT_FLOAT_EQ(entry.GameSpeed(), 1.5f);
  entry.ResetNormalGameSpeed();
  EXPECT_TRUE(entry.IsNormalGameSpeed());
  entry.GameSpeed(-2.0f);
  EXPECT_FLOAT_EQ(entry.GameSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);
}

TEST_F(StartUp, QuitCallsTheHookSwallowsItsErrorAndShutsTheModulesDown) {
  int quits = 0;
  GameMainEntryComponent::s_OnApplicationQuit = [&] {
    ++quits;
    // Thrown after the count, so the test shows both that the hook ran and that the module
    // shutdown went on after its error.
    throw std::runtime_error("hook failed");
  };
  StartEntry();
  Frame();
  engine.Driver().Quit();
  Frame();
  // The hook is static and holds a reference to the local counter, so it must be cleared before
  // the test returns.
  GameMainEntryComponent::s_OnApplicationQuit = nullptr;
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(GameMainEntry::CorvaneModules().empty());
}

TEST_F(StartUp, PauseAndFocusReachTheirHooksWhoseErrorsAreSwallowed) {
  std::vector<std::string> calls;
  GameMainEntryComponent::s_OnApplicationPause = [&](bool paused) {
    calls.push_back(paused ? "paused" : "resumed");
    // The hook throws on the pause as well, so "resumed" in the list shows that an error does not
    // keep the next call from arriving.
    throw std::runtime_error("hook failed");
  };
  GameMainEntryComponent::s_OnApplicationFocus = [&](bool focused) { calls.push_back(focused ? "focus" : "blur"); };
  StartEntry();
  Frame();
  engine.Driver().SetPaused(true);
  engine.Driver().SetPaused(false);
  engine.Driver().SetFocus(false);
  // Both hooks are static and refer to the local list, so they are cleared while it still exists.
  GameMainEntryComponent::s_OnApplicationPause = nullptr;
  GameMainEntryComponent::s_OnApplicationFocus = nullptr;
  EXPECT_EQ(calls, (std::vector<std::string>{"paused", "resumed", "blur"}));
}

TEST_F(StartUp, TheChainEndsInLoginWithTheManagersInRegistryOrderAndTheLogoGone) {
  StartEntry();
  ASSERT_TRUE(RunToLogin()) << Procedure_Setting::StartUpFailure();
  EXPECT_TRUE(Procedures().IsInState<Procedure_LoginProbe>());
  EXPECT_FALSE(Procedures().HasProcedure<Procedure_Setting>());
  EXPECT_FALSE(Procedures().HasProcedure<Procedure_Logo>());
  // The main procedure is already in the machine at this point, although it has not been entered.
  EXPECT_TRUE(Procedures().HasProcedure<Procedure_Main>());
  // The registry's order: resources (10) first, the log before the links (5, in
  // creation order), the quality module (-10) last.
  const auto& modules = GameMainEntry::CorvaneModules();
  // Fatal on failure, because the lines below read the first, second and last module and need them
  // to exist.
  ASSERT_GE(modules.size(), 5u);
  EXPECT_NE(dynamic_cast<Corvane::ResourcesManagerMoudle*>(modules.front().get()), nullptr);
  EXPECT_NE(dynamic_cast<Corvane::LogManager*>(std::next(modules.begin())->get()), nullptr);
  EXPECT_NE(dynamic_cast<Corvane::QualityManager*>(modules.back().get()), nullptr);
  // The base bundles are open, the packaged config is the stored one.
  auto* rmm = GameMainEntry::GetModule<Corvane::ResourcesManagerMoudle>();
  for (const char* bundle : {"ui", "audio", "common", "json", "skin"})
    EXPECT_NE(rmm->GetLoadedAssetBundle(bundle), nullptr) << bundle;
  EXPECT_EQ(GameMainEntry::GameMainEntryComponent()->PackageConfig().LSPackageItem.size(), kBundleFiles.size());
  EXPECT_TRUE(alert.Messages().empty());
}

TEST_F(StartUp, TheLogoIsShownAfterItsFadeAndFadesOutInTheFirstFrameAfterTheHold) {
  StartEntry();
  // Good only while the procedure is in the machine. The chain has removed it by the time login is
  // reached, so the logo and its sprite are read before RunToLogin and not after.
  auto& logo = *Procedures().Fsm().GetState<Procedure_Logo>();
  Host::SpriteRenderer* sprite = logo.Sp_Logo();
  ASSERT_NE(sprite, nullptr);
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
  while (Now() < 0.3 - 1e-6) Frame();
  // The loop above stops at the first frame that reaches 0.3 s; one more frame lets the fade set
  // its final value. The 1e-6 absorbs the rounding of the summed frame times.
  Frame();
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
  // The sample tree is done well before the hold ends at 2.3 s.
  while (Now() < 2.3 - 1e-6) Frame();
  EXPECT_TRUE(logo.SettingLoaded());
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
  ASSERT_TRUE(RunToLogin());
  // The fade-out starts in the frame after the hold and lasts 0.3 s.
  EXPECT_GE(login->enteredAt, 2.6 - 1e-6);
  // Fade-in 0.3 s, hold 2 s and fade-out 0.3 s make 2.6 s. Two frames of 1/60 s for the changes of
  // step put the limit at about 2.633 s.
  EXPECT_LE(login->enteredAt, 2.6 + 2.0 / 60 + 1e-6);
}

TEST_F(StartUp, ATreeThatFinishesAfterTheHoldStartsTheFadeOutInTheFrameAfterIt) {
  // Ninety extra packaged files, one per 1/30 s: the tree needs over 3 s.
  std::vector<std::string> names = kBundleFiles;
  // Ninety files at 1/30 s each take 3 s, which is past the end of the hold at 2.3 s, so the tree
  // and not the hold decides when the fade-out starts.
  for (int i = 0; i < 90; ++i) {
    names.push_back("extra/file" + std::to_string(i));
    packaged.files[names.back()] = "x";
  }
  packaged.Config(1, names);
  StartEntry();
  auto& logo = *Procedures().Fsm().GetState<Procedure_Logo>();
  while (!logo.SettingLoaded() && Now() < 10) Frame();
  const double treeDone = Now();
  EXPECT_GT(treeDone, 3.0);
  ASSERT_TRUE(RunToLogin());
  // The hold is long over, so only the 0.3 s fade-out lies between the end of the tree and login.
  // A second hold would add 2 s and break the upper limit.
  EXPECT_GE(login->enteredAt, treeDone + 0.3 - 1e-6);
  EXPECT_LE(login->enteredAt, treeDone + 0.3 + 2.0 / 60 + 1e-6);
}

// The package-config bootstrap alone, as the tree runs it.
class PackageCopy : public StartUp {
 protected:
  // The inactive entry does not register itself, so it is registered by hand here for the task to
  // find its settings.
  PackageCopy() {
    Host::GameObject& object = Host::GameObject::Create("GameMainEntry");
    object.SetActive(false);  // never started: only its settings are read
    entry = &object.AddComponent<GameMainEntryComponent>();
    entry->SetSettings(EntrySettings{});
    GameMainEntry::GameMainEntryComponent(entry);
  }
  // The registration is a plain pointer to a component of this test's scene, so it is taken back
  // before the next test.
  ~PackageCopy() override { GameMainEntry::GameMainEntryComponent(nullptr); }
  // Runs the task to its end; the number of files it copied, or -1 when it stopped.
  int Run() {
    // The failure text is static. One left by an earlier run would end the loop below before its
    // first frame.
    Procedure_Setting::ClearStartUpFailure();
    Procedure_Setting::UTask_GetFtpConfig task;
    bool finished = false;
    task.Act_Finish([&](Async::UTask&) { finished = true; });
    Async::WorkScheduler::Instance()->StartRoutine(task.TaskDo());
    // Each frame moves the routine on. The loop ends when the task finishes, when a failure is
    // recorded, or after 200 frames, about 6.7 s.
    for (int i = 0; i < 200 && !finished && Procedure_Setting::StartUpFailure().empty(); ++i) Frame(1.0f / 30);
    return finished ? task.Copied() : -1;
  }
  // Gives 0 when nothing readable is stored, so the tests use versions from 1 up.
  uint32_t StoredVersion() {
    auto stored = Procedure_Setting::UTask_GetFtpConfig::ReadStored(data / "PackageConfig.json");
    return stored ? stored->VersionCode : 0;
  }
  GameMainEntryComponent* entry = nullptr;
};

TEST_F(PackageCopy, CopiesOnFirstStartAndWhenThePackagedVersionIsNewerOnly) {
  packaged.files["a.txt"] = "A1";
  packaged.files["sub/b.txt"] = "B1";
  struct Launch {
    const char* what;
    uint32_t packagedVersion;
    int copied;
    uint32_t stored;
  };
  // The rows share one data folder, so each starts from the version the row before it stored.
  // Version 4 after 3 copies both files; version 2 after 4 copies none and leaves 4 stored.
  const Launch launches[] = {{"first start", 3, 2, 3}, {"same package", 3, 0, 3}, {"newer package", 4, 2, 4},
                             {"after the newer one", 4, 0, 4}, {"older package", 2, 0, 4}};
  for (const Launch& l : launches) {
    packaged.Config(l.packagedVersion, {"a.txt", "sub/b.txt"});
    // The content follows the version, so a wrong copy would show: the last row packages "A2", and
    // the file must still hold "A4" afterwards.
    packaged.files["a.txt"] = "A" + std::to_string(l.packagedVersion);
    EXPECT_EQ(Run(), l.copied) << l.what;
    EXPECT_EQ(StoredVersion(), l.stored) << l.what;
  }
  EXPECT_EQ(ReadText(data / "a.txt"), "A4");
  EXPECT_EQ(ReadText(data / "sub/b.txt"), "B1");
  // The last package was version 2, so the entry was given the stored config and not the packaged
  // one.
  EXPECT_EQ(entry->PackageConfig().VersionCode, 4u);
  // No partial file may remain beside the finished copy.
  EXPECT_FALSE(std::filesystem::exists(data / "a.txt.part"));
}

TEST_F(PackageCopy, ACorruptStoredConfigCountsAsAbsent) {
  packaged.files["a.txt"] = "A";
  packaged.Config(5, {"a.txt"});
  WriteText(data / "PackageConfig.json", "{ not json");
  // With the stored config unreadable there is no version to compare, so the one listed file is
  // copied as on a first start.
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(StoredVersion(), 5u);
  EXPECT_EQ(entry->PackageConfig().VersionCode, 5u);
}

TEST_F(PackageCopy, StopsWithAnAlertOnAnUnsafeNameAMissingFileOrAnUnreadablePackagedConfig) {
  struct Case {
    const char* what;
    std::function<void(Packaged&)> arrange;
  };
  const Case cases[] = {
      {"a name that climbs out", [](Packaged& p) { p.Config(1, {"../escaped.txt"}); }},
      {"an absolute name", [](Packaged& p) { p.Config(1, {"/tmp/absolute.txt"}); }},
      {"a missing packaged file", [](Packaged& p) { p.Config(1, {"nowhere.txt"}); }},
      {"an unreadable packaged config", [](Packaged& p) { p.files["PackageConfig.json"] = "[broken"; }},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the count of one below belongs to this case alone.
    alert.Clear();
    // The cases share one Packaged object, but each writes PackageConfig.json anew, so the config
    // of the case before has no effect.
    c.arrange(packaged);
    EXPECT_EQ(Run(), -1) << c.what;
    EXPECT_FALSE(Procedure_Setting::StartUpFailure().empty()) << c.what;
    EXPECT_EQ(alert.Messages().size(), 1u) << c.what;
    // The config must not be stored when the copy stops, or the next start would take the
    // incomplete copy for a finished one.
    EXPECT_FALSE(std::filesystem::exists(data / "PackageConfig.json")) << c.what;
  }
  // "../escaped.txt" seen from the data folder would land in its parent, so that is where the test
  // looks.
  EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "escaped.txt"));
}

TEST_F(StartUp, ABaseBundleThatDoesNotLoadStopsStartUpWithAnAlert) {
  std::vector<std::string> names = kBundleFiles;
  // Without its entry in the config the "ui" bundle is not copied to the data folder, so the later
  // step that opens the base bundles fails on it.
  std::erase(names, "ui");
  packaged.Config(1, names);
  StartEntry();
  EXPECT_FALSE(RunToLogin(6));
  EXPECT_NE(Procedure_Setting::StartUpFailure().find("ui"), std::string::npos);
  ASSERT_EQ(alert.Messages().size(), 1u);
  // The chain stops where it is: the machine stays in the logo procedure and login is not entered.
  EXPECT_TRUE(Procedures().IsInState<Procedure_Logo>());
}

}  // namespace
}  // namespace GameMain
