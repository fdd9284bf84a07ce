/*
 * Leads from the lobby link to the hot-fix module through a chain of routines. OnEnter registers
 * the version handler and starts CheckNetTask, which hands on to CheckGameVersionTask and that to
 * CheckHotFix, each started through Run. The lobby's answer arrives through the message pool, and
 * the waiting routine sees it only as a change of m_Server_GameVersion. Fail records why the chain
 * ended; it does not unwind anything, so its callers return right after it.
 */
#include "app/Procedure_Login.h"

#include "app/GameMainEntry.h"
#include "app/GameMainEntryComponent.h"
#include "app/Procedure_Setting.h"
#include "app/ShellSeams.h"
#include "app/async/WorkScheduler.h"
#include "app/hotfix/HotfixModule.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"
#include "protocol/Messages.h"
#include "protocol/NetMsgEnum.h"
#include "services/common/GameCommon.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/download/PackageSignature.h"

namespace GameMain {

using Async::WorkScheduler;
using Corvane::MsgBase;
using Corvane::NetMsgEnum;

namespace {
constexpr uint32_t Id(NetMsgEnum id) { return static_cast<uint32_t>(id); }

std::filesystem::path DataFolder() { return Host::Engine::Current().App().PersistentDataPath(); }
}  // namespace

Procedure_Login::Links Procedure_Login::Links::FromNetworkManagers() {
  Corvane::TcpNetWorkManager* tcp = Corvane::NetWorkManagerComponent::Instance()->TcpNetWorkManager();
  Links links;
  links.tcpEvents = &tcp->EventMsgPool();
  links.tcpSendLock = [tcp](MsgBase::Handle msg) { return tcp->SendLockMsg(std::move(msg)); };
  // The peer is fetched anew on each call, so one that is null now or replaced later is judged as
  // it stands at that moment.
  links.tcpConnected = [tcp] { return tcp->TcpPeer() != nullptr && tcp->TcpPeer()->IsConnected(); };
  return links;
}

Procedure_Login::Procedure_Login() = default;
Procedure_Login::Procedure_Login(Links links) : m_Links(std::move(links)), m_HasLinks(true) {}
Procedure_Login::~Procedure_Login() = default;

void Procedure_Login::Enter(ProcedureOwner& fsm) {
  // The state has to be in the machine before ChangeState can select it by its class.
  fsm.AddFsmState(std::make_shared<Procedure_Login>());
  fsm.ChangeState(&Corvane::ClassOf<Procedure_Login>());
}

Procedure_Login::Links& Procedure_Login::Net() {
  // Resolved on first use and not in the constructor, so a default-made procedure touches the
  // network manager only when it needs the link. Links given to the constructor set m_HasLinks and
  // are kept.
  if (!m_HasLinks) {
    m_Links = Links::FromNetworkManagers();
    m_HasLinks = true;
  }
  return m_Links;
}

ILoginWindows& Procedure_Login::Windows() {
  // Looked up on each call, with None() standing in for a null seam, so callers get a reference
  // they need not check.
  ILoginWindows* windows = ShellSeams::Current().loginWindows;
  return windows != nullptr ? *windows : ILoginWindows::None();
}

void Procedure_Login::Run(Host::Routine routine) {
  m_Routine = WorkScheduler::Instance()->StartRoutine(std::move(routine));
}

void Procedure_Login::Fail(const std::string& why) {
  // The reason is stored and logged before the alert is tried, so it is kept even when AlertText
  // throws; that exception is logged and goes no further.
  m_Failure = why;
  Host::LogConsole::Instance().Write(Host::LogType::Error, "login stopped: " + why);
  ReportStep("login stopped: " + why);
  try {
    Corvane::GameCommon::Instance().AlertText(why);
  } catch (const std::exception& e) {
    Host::LogConsole::Instance().Write(Host::LogType::Error, std::string("no alert window: ") + e.what());
  }
}

void Procedure_Login::OnEnter(ProcedureOwner* fsm) {
  ProcedureBase::OnEnter(fsm);
  // -1 stands for no answer yet. A version left over from an earlier entry would end the wait in
  // CheckGameVersionTask at once.
  m_Server_GameVersion = -1;
  m_Failure.clear();
  // The pool is remembered so that OnLeave removes the handler from the very pool it was added to;
  // with a null pool both steps are skipped.
  m_HandlerPool = Net().tcpEvents;
  m_VersionHandler = MsgPool::Action(this, [this](MsgBase* msg, void* param) { Get_GameVersion_Act(msg, param); });
  if (m_HandlerPool) m_HandlerPool->AddEvent(Id(NetMsgEnum::Get_GameVersion_Res), m_VersionHandler);
  ILoginWindows& windows = Windows();
  windows.CreateLoginWindow();
  fsm->RemoveFsmState(&Corvane::ClassOf<Procedure_Setting>());
  windows.SetStartGoShow(false);
  windows.CreateLoadingWindow();
  windows.SetLoadingActive(false);
  ReportProcedure("Procedure_Login");
  // Started last, when the handler is registered and the windows exist, because the routines rely
  // on both.
  Run(CheckNetTask());
}

void Procedure_Login::OnLeave(ProcedureOwner* fsm, bool isShutdown) {
  ProcedureBase::OnLeave(fsm, isShutdown);
  if (m_HandlerPool) m_HandlerPool->RemoveEvent(Id(NetMsgEnum::Get_GameVersion_Res), m_VersionHandler);
  m_HandlerPool = nullptr;
}

void Procedure_Login::OnDestroy(ProcedureOwner* fsm) {
  // A routine still running would outlive the procedure it works for.
  if (m_Routine.value != 0 && Host::Engine::Current().Routines().IsRunning(m_Routine))
    Host::Engine::Current().Routines().Stop(m_Routine);
  // The routine is dealt with first, since CheckHotFix reads m_hdp on every turn of its loop.
  m_hdp.reset();
  ProcedureBase::OnDestroy(fsm);
}

void Procedure_Login::Send_Get_GameVersion() {
  if (!Net().tcpSendLock) return;
  // The result of the send is not looked at: while no answer is stored, CheckGameVersionTask sends
  // again on the next frame.
  Net().tcpSendLock(MsgBase::CreateMsgBase(Id(NetMsgEnum::Get_GameVersion_Req), Msg::Get_GameVersion_Req{}));
}

void Procedure_Login::Get_GameVersion_Act(MsgBase* msg, void*) {
  if (msg == nullptr) return;
  auto res = msg->Deserialize<Msg::Get_GameVersion_Res>();
  // An answer that does not parse leaves m_Server_GameVersion as it was, so the version check goes
  // on asking.
  if (!res) {
    Host::LogConsole::Instance().Write(Host::LogType::Warning, "login: a game-version answer that does not parse");
    return;
  }
  m_Server_GameVersion = res->m_game_version();
}

// Polls the link once a frame and asks for the alert window on every turn that finds it down.
// There is no time limit; the loop ends only when the link is up.
Host::Routine Procedure_Login::CheckNetTask() {
  while (true) {
    if (Net().tcpConnected && Net().tcpConnected()) {
      Run(CheckGameVersionTask());
      co_return;
    }
    Windows().OpenNetAlert();
    co_await WorkScheduler::WaitForFrames(1);
  }
}

// Each turn sends a request, gives the answer until the end of the frame, and otherwise goes round
// again on the next one. A version of 0 counts as an answer, since only negative values mean
// unset.
Host::Routine Procedure_Login::CheckGameVersionTask() {
  while (true) {
    Send_Get_GameVersion();
    co_await Host::EndOfFrame{};
    if (m_Server_GameVersion >= 0) break;
    co_await Host::NextFrame{};
  }
  const auto config = Corvane::ConfigManagerComponent::Instance()->GetGameConfig();
  if (!config) {
    Fail("no game config to compare the lobby's game version with");
    co_return;
  }
  // Only an exact match goes on: with a client at 5, a lobby at 4 and a lobby at 6 both lead to
  // the update prompt.
  if (m_Server_GameVersion == config->Game_Version) {
    ReportStep("login: the lobby's game version " + std::to_string(m_Server_GameVersion) + " is the client's");
    Run(CheckHotFix());
    co_return;
  }
  ReportStep("login: the lobby's game version " + std::to_string(m_Server_GameVersion) + " is not the client's " +
             std::to_string(config->Game_Version) + "; update prompt");
  // The prompt is not a failure: Failure() stays empty and the chain ends here without a further
  // routine.
  Windows().CreatePromptUpdateWindow();
}

// Returns null only after Fail has been given the reason, so the caller has nothing to report and
// just returns.
std::unique_ptr<Corvane::HttpDownloadPackage> Procedure_Login::MakeDownload() {
  GameMainEntryComponent* entry = GameMainEntry::GameMainEntryComponent();
  if (entry == nullptr) {
    Fail("no entry component with the package settings");
    return nullptr;
  }
  const auto key = Corvane::PackageSignature::ParsePublicKey(entry->Settings().PackagePublicKey);
  if (!key) {
    Fail("the package public key of the settings is missing or not 64 hexadecimal digits");
    return nullptr;
  }
  // An exception from the constructor becomes a Fail here and does not escape into the routine
  // that asked for the download.
  try {
    return std::make_unique<Corvane::HttpDownloadPackage>(entry->FtpUrl(), entry->FtpConfig(), *key, DataFolder());
  } catch (const std::exception& e) {
    Fail(std::string("the package download cannot start: ") + e.what());
    return nullptr;
  }
}

Host::Routine Procedure_Login::CheckHotFix() {
  ILoginWindows& windows = Windows();
  windows.OpenLoginWindow();
  windows.OpenLoadingWindow();
  windows.SetLoadingActive(true);
  windows.ResetPercent();
  windows.SetDesText(LoadingText);
  windows.SetStartGoShow(false);
  // Leaves the loading window a frame of its own before the download is made.
  co_await WorkScheduler::WaitForFrames(1);

  m_hdp = MakeDownload();
  if (!m_hdp) co_return;
  m_hdp->StartDownload();
  ReportStep("login: package download started");
  // Both have to be done: after the last file the loop keeps running until the windows report
  // their finish too.
  while (!(m_hdp->HasFinished() && windows.HasFinish())) {
    // The bar stays where the download stopped, and the reason is shown: there is
    // nothing more to wait for.
    if (m_hdp->HasFailed()) {
      Fail("the package download failed: " + m_hdp->FailureMessage());
      co_return;
    }
    windows.SetPercent_Action(m_hdp->GetProcess(), PercentSeconds);
    co_await Host::NextFrame{};
  }
  ReportStep("login: package " + m_hdp->Config().VersionName + " up to date (" +
             std::to_string(m_hdp->Items().size()) + " of " + std::to_string(m_hdp->Config().LSPackageItem.size()) +
             " files downloaded, each checked against the signed config)");
  co_await WorkScheduler::WaitForFrames(1);

  windows.SetStartGoShow(true);
  windows.CloseLoadingWindow();
  co_await WorkScheduler::WaitForFrames(1);
  // The result is dropped on purpose: a failure has already gone through Fail, and after a success
  // this routine must not touch the procedure any more.
  StartLogin();
}

bool Procedure_Login::StartLogin() {
  GameMainEntryComponent* entry = GameMainEntry::GameMainEntryComponent();
  const auto key =
      entry != nullptr ? Corvane::PackageSignature::ParsePublicKey(entry->Settings().PackagePublicKey) : std::nullopt;
  if (!key) {
    Fail("no package settings to check the hot-fix module with");
    return false;
  }
  HotfixModule* hotfix = HotfixModule::Instance();
  // Uses the same folder, config name and key setting as MakeDownload, so the module is taken from
  // the package that was just brought up to date and is checked with the same key.
  hotfix->SetModuleSource(HotfixModule::VerifiedPackageSource(DataFolder(), entry->FtpConfig(), *key));
  ReportStep("login: starting the hot-fix module");
  // From here the module leads, and it may change or remove this procedure during
  // its Init: nothing of the procedure is touched after a load.
  if (hotfix->Init()) return true;
  Fail("the hot-fix module did not load (see the log)");
  return false;
}

}  // namespace GameMain
