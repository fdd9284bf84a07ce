#include "tools/client/ClientWiring.h"

#include "app/Procedure_Login.h"
#include "app/Procedure_Setting.h"
#include "games/cowboy/World_Cowboy.h"
#include "games/pelloc/World_Pelloc_Guide.h"
#include "app/ShellSeams.h"
#include "lockstep/windows/IWorldWindows.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "services/common/GameCommon.h"
#include "services/effects/EffectComponents.h"
#include "ui/UIManagerComponent.h"
#include "ui/UIWiring.h"

namespace Corvane::Client {

namespace {
// The offline road's login: no lobby, package or hot-fix module; start-up is done,
// so it removes the setting procedure and starts the offline match.
class Procedure_LoginStandIn : public GameMain::ProcedureBase {
 public:
  explicit Procedure_LoginStandIn(ClientWiring& wiring) : m_Wiring(wiring) {}
  void OnEnter(GameMain::ProcedureOwner* fsm) override {
    ProcedureBase::OnEnter(fsm);
    fsm->RemoveFsmState(&ClassOf<GameMain::Procedure_Setting>());
    if (m_Wiring.onProcedure) m_Wiring.onProcedure("Procedure_Login");
    m_Begin = true;
  }
  void OnUpdate(GameMain::ProcedureOwner* fsm, float, float) override {
    if (!m_Begin) return;
    m_Begin = false;
    // The managers exist once start-up is done: the UI comes up behind its seams.
    m_Wiring.InstallUI();
    if (m_Wiring.offline) m_Wiring.offline->Begin(*fsm);
  }

 private:
  ClientWiring& m_Wiring;
  bool m_Begin = false;
};
}  // namespace

// What connects to what in this program:
//   module lookup        every component finds its module in ModuleRegistry::Current()
//                        (the process registry; GameMainEntry is its façade)
//   lockstep tables      the trigger component registers them when start-up enables it
//   games' worlds        GamePlayer::RegisterWorld, from the game's registration below
//   template components  the host's component registry: the effects' and each game's
//   packaged files       ShellSeams::packagedFiles -> PackagedFiles (data/Packaged, the built bundles)
//   SDK bridge           the SDK manager's defaults: the in-process phone stand-in and
//                        the JSON-lines analytics of the persistent data folder
//   login procedure      ShellSeams::enterLogin -> Procedure_Login (online; its windows through
//                        ShellSeams::loginWindows, which UIWiring::Install sets), or
//                        Procedure_LoginStandIn below (offline)
//   hot-fix module       HotfixModule, loaded by the login from the verified package of the
//                        loopback package server; ShellSeams::hotFixSink (the worlds' events)
//                        -> HotFixRoad, which passes them on to the module (online), or
//                        -> OfflineMatch (offline)
//   UI root              UIWiring::CreateUIRoot at the login step ("UI/UIRoot")
//   in-match windows     ShellSeams::worldWindows -> UIWiring::WorldWindows() (displays, guides,
//                        the ping window), with the game worlds they reach through
//                        UIWiring::SetGameWorlds
//   worlds' host         the client's presentation host (sound, effects, vibration)
//   alert window         GameCommon::SetAlertWindow -> PrintingAlertWindow during start-up,
//                        AlertText_Window once the UI is up (UIWiring::Install)
//   busy window          TcpNetWorkManager::SetJuHuaWindow -> the UI's JuHua window (UIWiring::Install)
//   quality's UI manager QualityManager::SetUIManagerComponent -> the UI's (UIWiring::Install)
//   loading window       ShellSeams::createLoadingWindow -> none (nothing loads through it yet)
void ClientWiring::Wire(const GameRegistration& game, std::vector<std::filesystem::path> packagedFolders) {
  // The games' worlds and the components of their templates, and the shared effects'.
  game.registerGame();
  EffectComponents::Register(Host::ComponentRegistry::Instance());

  // The app's packaged files, for the package-config bootstrap.
  packaged = std::make_unique<PackagedFiles>(std::move(packagedFolders));

  GameMain::ShellSeams& seams = GameMain::ShellSeams::Current();
  seams = GameMain::ShellSeams{};
  seams.packagedFiles = packaged.get();
  seams.enterLogin = [this](GameMain::ProcedureOwner& fsm) {
    if (offline) {
      fsm.AddFsmState(std::make_shared<Procedure_LoginStandIn>(*this));
      fsm.ChangeState(&ClassOf<Procedure_LoginStandIn>());
      return;
    }
    // The login's windows come up as it enters, so the UI comes first.
    InstallUI();
    GameMain::Procedure_Login::Enter(fsm);
    if (road) road->Begin(fsm);
  };
  seams.onProcedure = [this](const std::string& name) {
    if (onProcedure) onProcedure(name);
  };
  seams.onStep = [this](const std::string& step) { std::fprintf(out, "%s\n", step.c_str()); };
  // The worlds: the hot-fix events go to the road (HotFixRoad hands them on to the
  // hot-fix module; the offline match keeps them); the in-match windows and
  // presentation host are the UI's and the client's.
  seams.hotFixSink = HotFixSink();
  seams.worldWindows = &IWorldWindows::None();
  seams.worldHost = nullptr;

  // The shared alert window of the common operations.
  GameCommon::Instance().SetAlertWindow([this]() -> IAlertWindow* { return &alert; });
}

void ClientWiring::InstallUI() {
  if (ui != nullptr) return;
  ui = &UIWiring::CreateUIRoot();
  UIWiring::Install(*ui, HotFixSink());
  // What the displays and guides reach of the games beyond the window seams.
  UIWiring::SetGameWorlds({
      .cowboyWorld = [] { return static_cast<WorldBase*>(Cowboy::World_Cowboy::Instance()); },
      .pellocGuide_Prepare =
          [](WorldBase& w) {
            if (auto* guide = dynamic_cast<Pelloc::World_Pelloc_Guide*>(&w)) guide->Prepare();
          },
      .pellocGuide_Guild_Mouse =
          [](WorldBase& w) {
            if (auto* guide = dynamic_cast<Pelloc::World_Pelloc_Guide*>(&w)) guide->Guild_Mouse();
          },
      .cowboyGuide_Prepare =
          [](WorldBase& w) {
            auto* guide = dynamic_cast<Cowboy::World_Cowboy_Guide*>(&w);
            if (guide == nullptr) return;
            guide->Guide_Prepare();
            if (Cowboy::Wold_CowboyView* view = guide->GetWold_CowboyView()) view->ReadyStart();
          },
  });
  GameMain::ShellSeams::Current().worldWindows = &UIWiring::WorldWindows();
}

std::string ClientWiring::DumpWindows() const {
  if (ui == nullptr) return Dump(alert);
  std::string dump = ui->DumpWindows();
  while (!dump.empty() && dump.back() == '\n') dump.pop_back();
  return dump.empty() ? "windows: none" : "windows:\n" + dump;
}

void ClientWiring::Unwire() {
  UIWiring::SetGameWorlds({});
  GameMain::ShellSeams::Reset();
  GameCommon::Instance().SetAlertWindow({});
}

}  // namespace Corvane::Client
