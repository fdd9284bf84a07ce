// The login procedure frame by frame: the network check and its alert, the version
// requests and when the lobby's answer is compared, the update prompt, the package
// check under the loading bar with a loopback package server, the hot-fix host on
// the verified package, and the failures that stop the login with a word. Last, the
// whole login on the real windows and the real lobby link to the test lobby.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameMainEntry.h"
#include "app/GameMainEntryComponent.h"
#include "app/ProcedureManager.h"
#include "app/Procedure_Login.h"
#include "app/Procedure_Main.h"
#include "app/Procedure_Setting.h"
#include "app/hotfix/HotfixModule.h"
#include "lockstep/TriggerManagerComponent.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/engine/LogConsole.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "protocol/Messages.h"
#include "protocol/NetMsgEnum.h"
#include "services/common/GameCommon.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "tests/app/AppFixture.h"
#include "tests/services_more/PackageServer.h"
#include "tests/support/TempFolder.h"
#include "tools/client/ClientRoad.h"
#include "tools/testlobbyserver/TestLobbyServer.h"
#include "ui/UIManagerComponent.h"
#include "ui/UIWiring.h"
#include "ui/windows/Alert_Net_Window.h"
#include "ui/windows/Loading_Window.h"
#include "ui/windows/Login_Window.h"
#include "ui/windows/PromptUpdate_Window.h"

namespace GameMain {
namespace {

using Corvane::MsgBase;
using Corvane::NetMsgEnum;
using Corvane::Testing::TempFolder;

constexpr uint32_t Id(NetMsgEnum id) { return static_cast<uint32_t>(id); }
constexpr float kFrame = 1.0f / 30;

const char* const kConfig = "PackageConfig.json";
const char* const kModule = "HotFix = { HotFixMain = {} }\n"
                            "local M = HotFix.HotFixMain\n"
                            "function M.Init() Inited = true end\n"
                            "function M.Shutdown() end\n"
                            "function M.HandleEvent_HotFix(id, sender, param) end\n";
const char* const kPdb = "chunk=HotFix.lua\n";

std::string Hex(const Corvane::PackageSignature::PublicKey& key) {
  std::string hex;
  char digits[3];
  for (uint8_t b : key) {
    std::snprintf(digits, sizeof digits, "%02x", b);
    hex += digits;
  }
  return hex;
}

std::string ConfigJson(const std::vector<std::pair<std::string, std::string>>& files) {
  nlohmann::ordered_json j{{"VersionName", "1.0.2"}, {"VersionCode", 2}};
  j["LSPackageItem"] = nlohmann::ordered_json::array();
  for (const auto& [name, md5] : files) j["LSPackageItem"].push_back({{"FileName", name}, {"MD5", md5}});
  return j.dump();
}

// The lobby: each version request is answered at the next frame's module update,
// after the first `ignored` requests, which go unanswered (a late answer).
struct FakeLobby {
  int ignored = 0;
  int32_t version = 1;
  bool connected = true;
  int requests = 0;
  int pending = 0;
  Procedure_Login::MsgPool events;

  Procedure_Login::Links Links() {
    Procedure_Login::Links links;
    links.tcpEvents = &events;
    links.tcpSendLock = [this](MsgBase::Handle msg) {
      if (msg->MsgHead().m_msgid != Id(NetMsgEnum::Get_GameVersion_Req)) return false;
      if (++requests > ignored) ++pending;
      return true;
    };
    links.tcpConnected = [this] { return connected; };
    return links;
  }
  void Answer(int32_t answer) {
    Msg::Get_GameVersion_Res res;
    res.set_m_game_version(answer);
    MsgBase::Handle msg = MsgBase::CreateMsgBase(Id(NetMsgEnum::Get_GameVersion_Res), std::move(res));
    events.FireEvent(Id(NetMsgEnum::Get_GameVersion_Res), msg.get(), nullptr);
  }
  // The TCP manager's update: what arrived since the last frame is fired.
  void Deliver() {
    for (; pending > 0; --pending) Answer(version);
  }
};

// The windows, as calls in order, each with the frame and the requests sent so far;
// the bar goes to its target at once.
struct RecordingWindows : ILoginWindows {
  struct Call {
    std::string what;
    int frame;
    int requests;
  };
  std::vector<Call> calls;
  int frame = 0;
  const FakeLobby* lobby = nullptr;
  float bar = 0;
  int barFullAt = -1;
  int passedAt = -1;

  void Note(std::string what) { calls.push_back({std::move(what), frame, lobby ? lobby->requests : 0}); }
  const Call* Find(const std::string& what) const {
    for (const Call& c : calls)
      if (c.what == what) return &c;
    return nullptr;
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what == what;
    return n;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& c : calls)
      if (c.what.rfind("percent", 0) != 0) names.push_back(c.what);
    return names;
  }

  void CreateLoginWindow() override { Note("create login"); }
  void OpenLoginWindow() override { Note("open login"); }
  void SetStartGoShow(bool show) override { Note(show ? "start shown" : "start hidden"); }
  void CreateLoadingWindow() override { Note("create loading"); }
  void OpenLoadingWindow() override { Note("open loading"); }
  void SetLoadingActive(bool active) override { Note(active ? "loading active" : "loading inactive"); }
  void ResetPercent() override {
    bar = 0;
    Note("reset percent");
  }
  void SetDesText(int textId) override { Note("text " + std::to_string(textId)); }
  void SetPercent_Action(float target, float) override {
    bar = target;
    if (bar >= 1 && barFullAt < 0) barFullAt = frame;
    Note("percent");
  }
  // Asked only once the download has finished: the first true is the frame in
  // which the package check goes on.
  bool HasFinish() override {
    if (bar >= 1 && passedAt < 0) passedAt = frame;
    return bar >= 1;
  }
  void CloseLoadingWindow() override { Note("close loading"); }
  void CreatePromptUpdateWindow() override { Note("update prompt"); }
  void OpenNetAlert() override { Note("net alert"); }
};

struct RecordingAlert : Corvane::IAlertWindow {
  std::vector<std::string> messages;
  void AlertAct(const std::string& message) override { messages.push_back(message); }
  void AlertAct(int textId) override { messages.push_back(std::to_string(textId)); }
  void AlertCodeAct(int textId, int code) override { messages.push_back(std::to_string(textId + code)); }
};

// Runs the test's module update in the components' update of each frame.
struct UpdateHook : Host::Component {
  std::function<void()> update;
  void Update() override {
    if (update) update();
  }
};

class Login : public ::testing::Test, public Testing::AppFixture {
 protected:
  Login() {
    Host::LogConsole::Instance().SetEcho(false);
    Host::Resources::SetRoot(Corvane::Client::SourceDir() + "/data/Resources");
    engine.App().SetPersistentDataPath(data.Path());
    Corvane::TriggerManagerComponent::Instance();
    Corvane::ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->Init();
    EXPECT_TRUE(Corvane::ConfigManagerComponent::Instance()->ReLoadConfig());
    Corvane::GameCommon::Instance().SetAlertWindow([this]() -> Corvane::IAlertWindow* { return &alert; });
    windows.lobby = &lobby;

    Host::GameObject& object = Host::GameObject::Create("GameMainEntry");
    object.SetActive(false);  // never started: only its settings are read
    entry = &object.AddComponent<GameMainEntryComponent>();
    EntrySettings settings;
    settings.FtpUrl = server.BaseUrl();
    settings.FtpConfig = kConfig;
    settings.PackagePublicKey = Hex(server.PublicKey());
    entry->SetSettings(settings);
    GameMainEntry::GameMainEntryComponent(entry);
  }
  ~Login() override {
    // The procedures go while the lobby, the windows and the servers they use live.
    Fsm().Shutdown();
    GameMainEntry::GameMainEntryComponent(nullptr);
    Corvane::GameCommon::Instance().SetAlertWindow({});
    Host::LogConsole::Instance().SetEcho(true);
  }

  // Start-up's hand-over: the setting procedure, entered in the first frame's module
  // update, makes the login procedure and changes to it.
  void UseSeams(Procedure_Login::Links links) {
    ShellSeams::Current().loginWindows = &windows;
    ShellSeams::Current().enterLogin = [this, links](ProcedureOwner& fsm) {
      login = std::make_shared<Procedure_Login>(links);
      fsm.AddFsmState(login);
      fsm.ChangeState(&Corvane::ClassOf<Procedure_Login>());
    };
  }
  ProcedureManager::Machine& Fsm() { return GameMainEntry::GetModule<ProcedureManager>()->Fsm(); }
  // One frame as the entry component runs it: in the components' update, the link's
  // update and the machine; then the host's routines, tweens and end of frame.
  virtual void LinkUpdate() { lobby.Deliver(); }
  void ModuleUpdate() {
    windows.frame = frame;
    LinkUpdate();
    if (frame == 1) {
      if (!Fsm().HasState(&Corvane::ClassOf<Procedure_Main>()))
        Fsm().CreateFsmState(std::make_shared<Procedure_Main>());
      Fsm().CreateFsmState(std::make_shared<Procedure_Setting>());
      if (Fsm().IsRunning())
        Fsm().ChangeState(&Corvane::ClassOf<Procedure_Setting>());
      else
        Fsm().Start(&Corvane::ClassOf<Procedure_Setting>());
    }
    Fsm().Update(kFrame, kFrame);
  }
  void Turn() {
    if (!hook) hook = &Host::GameObject::Create("Modules").AddComponent<UpdateHook>();
    hook->update = [this] { ModuleUpdate(); };
    ++frame;
    Frame(kFrame);
    if (hotfixLoadedAt < 0 && HotfixModule::Instance()->IsLoad()) hotfixLoadedAt = frame;
  }
  void Turns(int n) {
    for (int i = 0; i < n; ++i) Turn();
  }
  // Frames (paced for the download's worker) until done, within a guard.
  bool TurnsUntil(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < guard) {
      Turn();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void PutPackage(const std::string& module = kModule) {
    server.Put("HotFix.dll", module);
    server.Put("HotFix.pdb", kPdb);
    server.PutSignedConfig(kConfig, ConfigJson({{"HotFix.dll", PackageServer::Md5(module)},
                                                {"HotFix.pdb", PackageServer::Md5(kPdb)}}));
  }
  // Back to the main procedure with the login gone, for the next case of a table.
  void Restart() {
    if (Fsm().HasState(&Corvane::ClassOf<Procedure_Login>())) {
      Fsm().ChangeState(&Corvane::ClassOf<Procedure_Main>());
      Fsm().RemoveFsmState(&Corvane::ClassOf<Procedure_Login>());
    }
    login.reset();
    windows.calls.clear();
    windows.bar = 0;
    windows.barFullAt = -1;
    windows.passedAt = -1;
    alert.messages.clear();
    frame = 0;
    hotfixLoadedAt = -1;
  }
  bool Ended() const {
    return hotfixLoadedAt >= 0 || (login && !login->Failure().empty()) || windows.Find("update prompt") != nullptr;
  }

  TempFolder data{"login"};
  PackageServer server;
  FakeLobby lobby;
  RecordingWindows windows;
  RecordingAlert alert;
  GameMainEntryComponent* entry = nullptr;
  std::shared_ptr<Procedure_Login> login;
  int frame = 0;
  int hotfixLoadedAt = -1;
  UpdateHook* hook = nullptr;
};

TEST_F(Login, EnteringMakesTheWindowsRemovesTheSettingProcedureAndAsksAtOnceWhenConnected) {
  lobby.version = 7;  // not the game config's 1: the login stops at the prompt
  UseSeams(lobby.Links());
  Turn();
  EXPECT_TRUE(Fsm().IsInState<Procedure_Login>());
  EXPECT_FALSE(Fsm().HasState<Procedure_Setting>());
  EXPECT_EQ(windows.Names(), (std::vector<std::string>{"create login", "start hidden", "create loading",
                                                      "loading inactive"}));
  EXPECT_EQ(lobby.requests, 1);  // in the first frame, with no alert
  Turns(5);
  EXPECT_EQ(windows.Count("net alert"), 0);
}

TEST_F(Login, WhileTheLobbyIsDownTheAlertOpensEveryFrameAndNothingIsAsked) {
  lobby.connected = false;
  lobby.version = 7;
  UseSeams(lobby.Links());
  Turns(4);
  EXPECT_EQ(windows.Count("net alert"), 4);
  EXPECT_EQ(lobby.requests, 0);
  lobby.connected = true;
  Turn();
  EXPECT_EQ(lobby.requests, 1);
  Turns(3);
  EXPECT_EQ(windows.Count("net alert"), 4);
}

TEST_F(Login, TheAnswerIsComparedAfterTwoRequestsAndOneMoreForEveryLateFrame) {
  struct Case {
    int ignored;
    int32_t version;
    const char* outcome;
    int requests;
  };
  // The sample game config's version is 1.
  const Case cases[] = {{0, 1, "open login", 2}, {1, 1, "open login", 3}, {3, 1, "open login", 5},
                        {0, 2, "update prompt", 2}, {2, 0, "update prompt", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ignored " + std::to_string(c.ignored) + ", version " + std::to_string(c.version));
    Restart();
    lobby.ignored = c.ignored;
    lobby.version = c.version;
    lobby.requests = 0;
    UseSeams(lobby.Links());
    Turns(c.ignored + 3);
    const RecordingWindows::Call* outcome = windows.Find(c.outcome);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->requests, c.requests);
    EXPECT_EQ(outcome->frame, c.requests);
    EXPECT_EQ(login->Server_GameVersion(), c.version);
    Turns(5);
    EXPECT_EQ(lobby.requests, c.requests) << "no request after the answer";
    if (std::string(c.outcome) == "update prompt") {
      // Nothing else happens: no package check, no download, no host.
      EXPECT_EQ(windows.Names().back(), "update prompt");
      EXPECT_EQ(login->Hdp(), nullptr);
      EXPECT_EQ(server.Requests(kConfig), 0);
      EXPECT_FALSE(HotfixModule::Instance()->IsLoad());
    }
  }
}

TEST_F(Login, LeavingRemovesTheVersionHandler) {
  lobby.connected = false;
  UseSeams(lobby.Links());
  Turn();
  lobby.Answer(5);
  EXPECT_EQ(login->Server_GameVersion(), 5);
  Fsm().ChangeState(&Corvane::ClassOf<Procedure_Main>());
  lobby.Answer(9);
  EXPECT_EQ(login->Server_GameVersion(), 5);
}

TEST_F(Login, ThePackageCheckFillsTheBarShowsTheStartButtonAndStartsTheHotFixHost) {
  PutPackage();
  UseSeams(lobby.Links());
  ASSERT_TRUE(TurnsUntil([&] { return Ended(); })) << login->Failure();
  ASSERT_TRUE(login->Failure().empty()) << login->Failure();
  EXPECT_EQ(windows.Names(),
            (std::vector<std::string>{"create login", "start hidden", "create loading", "loading inactive",
                                      "open login", "open loading", "loading active", "reset percent", "text 58",
                                      "start hidden", "start shown", "close loading"}));
  // The bar set to 1 is seen full in a later frame at the earliest; from the frame
  // in which both the download and the bar are done: one frame, the start button,
  // one frame, the host.
  ASSERT_GE(windows.barFullAt, 0);
  ASSERT_GT(windows.passedAt, windows.barFullAt);
  EXPECT_EQ(windows.Find("start shown")->frame, windows.passedAt + 1);
  EXPECT_EQ(windows.Find("close loading")->frame, windows.passedAt + 1);
  EXPECT_EQ(hotfixLoadedAt, windows.passedAt + 2);
  EXPECT_FLOAT_EQ(login->Hdp()->GetProcess(), 1.0f);
  EXPECT_TRUE(alert.messages.empty());
}

TEST_F(Login, ADownloadThatFailsOrAModuleThatIsNotVerifiedStopsAtTheLoginScreenWithTheReason) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* reason;
  };
  const Case cases[] = {
      {"a file that differs from the signed config",
       [this] {
         PutPackage();
         server.Put("HotFix.dll", "evil bytes");
       },
       "download failed"},
      {"a config signed with another key",
       [this] {
         PutPackage();
         server.Put(std::string(kConfig) + ".sig", std::string(64, 'x'));
       },
       "download failed"},
      {"a module that does not load",
       [this] { PutPackage("this is not a script"); },
       "hot-fix module did not load"},
      {"no public key in the settings",
       [this] {
         PutPackage();
         EntrySettings settings = entry->Settings();
         settings.PackagePublicKey.clear();
         entry->SetSettings(settings);
       },
       "public key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    c.arrange();
    UseSeams(lobby.Links());
    ASSERT_TRUE(TurnsUntil([&] { return Ended(); }));
    EXPECT_NE(login->Failure().find(c.reason), std::string::npos) << login->Failure();
    ASSERT_EQ(alert.messages.size(), 1u);
    EXPECT_EQ(alert.messages[0], login->Failure());
    EXPECT_FALSE(HotfixModule::Instance()->IsLoad());
    EXPECT_TRUE(Fsm().IsInState<Procedure_Login>());
    Turns(3);
    EXPECT_EQ(alert.messages.size(), 1u) << "said once, the routine has ended";
  }
}

TEST_F(Login, AModuleTamperedWithAfterTheDownloadIsNotLoaded) {
  PutPackage();
  UseSeams(lobby.Links());
  ASSERT_TRUE(TurnsUntil([&] { return login && login->Hdp() && login->Hdp()->HasFinished(); }));
  ASSERT_EQ(windows.Find("start shown"), nullptr);
  Corvane::Testing::WriteText(data / "HotFix.dll", "HotFix = { HotFixMain = { Init = function() end } }");
  ASSERT_TRUE(TurnsUntil([&] { return Ended(); }));
  EXPECT_FALSE(HotfixModule::Instance()->IsLoad());
  EXPECT_NE(login->Failure().find("hot-fix module did not load"), std::string::npos);
  EXPECT_NE(windows.Find("start shown"), nullptr);  // at the login screen
}

// The real windows on the sample UI and the TCP manager on the test lobby.
class LoginOnTheRealWindows : public Login {
 protected:
  LoginOnTheRealWindows() {
    Corvane::ConfigManagerComponent::Instance()->ReLoadTable();
    ui = &Corvane::UIWiring::CreateUIRoot();
    Corvane::UIWiring::Install(*ui);
    tcp = Corvane::NetWorkManagerComponent::Instance()->TcpNetWorkManager();
    auto config = std::make_shared<Corvane::GameConfig>(*Corvane::ConfigManagerComponent::Instance()->GetGameConfig());
    config->ServerIp = "127.0.0.1";
    config->ServerPort = std::to_string(lobbyServer.Port());
    tcp->SetGameConfigSource([config] { return config; });
    tcp->Init();
  }
  ~LoginOnTheRealWindows() override { tcp->Shutdown(); }
  void LinkUpdate() override {
    tcp->Update(kFrame, kFrame);
    ui->OnUpdate(kFrame, kFrame);
  }
  int VersionRequests() const {
    int n = 0;
    for (uint32_t id : lobbyServer.ReceivedIds()) n += id == Id(NetMsgEnum::Get_GameVersion_Req);
    return n;
  }
  template <class W>
  bool Shown() {
    W* w = ui->GetUI<W>();
    return w != nullptr && w->GetGameObject().ActiveSelf();
  }

  static Corvane::TestLobbyServerSettings LobbySettings() {
    Corvane::TestLobbyServerSettings settings;
    settings.maxRunMs = 30000;
    settings.gameVersion = 1;
    settings.versionRequestsIgnored = 2;
    return settings;
  }
  Corvane::TestLobbyServer lobbyServer{LobbySettings()};
  Corvane::UIManagerComponent* ui = nullptr;
  Corvane::TcpNetWorkManager* tcp = nullptr;
};

TEST_F(LoginOnTheRealWindows, TheLoginWaitsForTheLinkAsksUntilAnsweredAndHandsOverToTheModule) {
  PutPackage();
  ShellSeams::Current().enterLogin = [this](ProcedureOwner& fsm) {
    login = std::make_shared<Procedure_Login>();
    fsm.AddFsmState(login);
    fsm.ChangeState(&Corvane::ClassOf<Procedure_Login>());
  };
  Turn();
  // Not connected yet: the network alert is up.
  EXPECT_TRUE(Shown<Corvane::Alert_Net_Window>());
  EXPECT_TRUE(Shown<Corvane::Login_Window>());
  EXPECT_FALSE(Shown<Corvane::Loading_Window>());
  tcp->StartAutoConnect();
  ASSERT_TRUE(TurnsUntil([&] { return Ended(); })) << login->Failure();
  ASSERT_TRUE(login->Failure().empty()) << login->Failure();
  EXPECT_GE(VersionRequests(), 4);  // two unanswered, then at least two more
  EXPECT_EQ(login->Server_GameVersion(), 1);
  EXPECT_EQ(ui->GetUI<Corvane::PromptUpdate_Window>(), nullptr);
  EXPECT_FALSE(Shown<Corvane::Loading_Window>());
  EXPECT_TRUE(ui->GetUI<Corvane::Loading_Window>()->HasFinish());
  EXPECT_TRUE(Shown<Corvane::Login_Window>());
  EXPECT_TRUE(ui->GetUI<Corvane::Login_Window>()->GetGameObject().GetTransform().Find("canvas200/img_start")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(HotfixModule::Instance()->IsLoad());
}

}  // namespace
}  // namespace GameMain
