#pragma once
// The login screen's procedure, after start-up: it waits for the lobby link, asks
// the lobby for its game version (203, once per frame until an answer 204 is
// stored), stops at the update prompt when the version differs from the game
// config's, and otherwise brings the package up to date under the loading bar,
// shows the start button and starts the hot-fix host on the verified package. It
// stays current until the hot-fix module changes state.
//
// Three routines on the work scheduler, each starting the next: the network check,
// the version check and the package check. A download that fails, or a package
// whose module does not load, stops the login at the login screen with the reason
// logged and shown (Failure()).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/ProcedureBase.h"
#include "net/NetWorkManagerBase.h"
#include "platform/host/engine/Routine.h"
#include "protocol/MsgBase.h"
#include "services/download/HttpDownloadPackage.h"

namespace GameMain {

class ILoginWindows;

class Procedure_Login : public ProcedureBase {
 public:
  using MsgPool = Corvane::NetWorkManagerBase::MsgPool;
  static constexpr const char* LoginWindow = "Login/Login_Window";
  static constexpr const char* LoadingWindow = "Login/Loading_Window";
  static constexpr const char* PromptUpdateWindow = "Login/PromptUpdate_Window";
  static constexpr int LoadingText = 58;
  static constexpr float PercentSeconds = 0.3f;

  // The lobby link as the login uses it; by default the TCP manager's. Tests give
  // their own.
  struct Links {
    MsgPool* tcpEvents = nullptr;
    std::function<bool(Corvane::MsgBase::Handle)> tcpSendLock;
    std::function<bool()> tcpConnected;
    static Links FromNetworkManagers();
  };

  Procedure_Login();
  explicit Procedure_Login(Links links);
  ~Procedure_Login() override;

  // Makes a login procedure, adds it and changes to it: what the setting procedure's
  // hand-over (ShellSeams::enterLogin) does.
  static void Enter(ProcedureOwner& fsm);

  void OnEnter(ProcedureOwner* fsm) override;
  void OnLeave(ProcedureOwner* fsm, bool isShutdown) override;
  void OnDestroy(ProcedureOwner* fsm) override;

  void Send_Get_GameVersion();
  void Get_GameVersion_Act(Corvane::MsgBase* msg, void* param);
  Host::Routine CheckNetTask();
  Host::Routine CheckGameVersionTask();
  Host::Routine CheckHotFix();
  // Points the hot-fix host at the verified package and loads the module; false
  // when it did not load.
  bool StartLogin();

  int Server_GameVersion() const { return m_Server_GameVersion; }
  Corvane::HttpDownloadPackage* Hdp() const { return m_hdp.get(); }
  // Why the login stopped short of the hot-fix module; empty otherwise.
  const std::string& Failure() const { return m_Failure; }

 private:
  Links& Net();
  ILoginWindows& Windows();
  // Runs a routine on the work scheduler; the procedure stops it when it goes.
  void Run(Host::Routine routine);
  // The login stops here: the reason is kept, logged and shown in the alert window.
  void Fail(const std::string& why);
  // The package download from the entry component's settings, or none (failed).
  std::unique_ptr<Corvane::HttpDownloadPackage> MakeDownload();

  int m_Server_GameVersion = -1;
  std::unique_ptr<Corvane::HttpDownloadPackage> m_hdp;
  Links m_Links;
  bool m_HasLinks = false;
  MsgPool::Action m_VersionHandler;
  MsgPool* m_HandlerPool = nullptr;  // where the 204 handler is registered
  Host::RoutineId m_Routine;        // the routine running now
  std::string m_Failure;
};

}  // namespace GameMain
