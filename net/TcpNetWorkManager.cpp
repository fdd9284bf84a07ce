/*
 * Keeps one lobby connection going and hands its messages to handlers on the thread that runs
 * Update. The peer's workers only queue parsed messages or set an error flag; Update first starts
 * any reconnect, then fires the queued messages by id. CheckPing is the periodic half: it pings a
 * live link and retries one that is down. Errors and silence both pass through LinkDropped, the
 * flag, ReConnect and a delayed StartAutoConnect.
 */
#include "net/TcpNetWorkManager.h"

#include <stdexcept>

#include "framework/DebugHandler.h"
#include "lockstep/TriggerManager.h"
#include "protocol/Messages.h"
#include "services/GameConstant.h"
#include "framework/ModuleRegistry.h"
#include "services/config/ConfigManagerComponent.h"

namespace Corvane {

namespace {
// Until the application gives the UI's busy window, a lock message shows nothing.
class NoJuHuaWindow final : public IJuHuaWindow {
 public:
  void Open() override {}
  void Close() override {}
  bool IsOpen() const override { return false; }
};
}  // namespace

TcpNetWorkManager::TcpNetWorkManager(const MonotonicClock& clock)
    : NetWorkManagerBase(clock),
      m_JuHuaWindow(std::make_shared<NoJuHuaWindow>()), m_Alive(std::make_shared<TcpNetWorkManager*>(this)) {}

TcpNetWorkManager::~TcpNetWorkManager() {
  // The receive handler pushes into m_TcpPack_Queue, which member order destroys before m_TcpPeer,
  // so the workers must be joined before the members go.
  if (m_TcpPeer) m_TcpPeer->Dispose();
}

void TcpNetWorkManager::SetJuHuaWindow(std::shared_ptr<IJuHuaWindow> window) {
  if (window) m_JuHuaWindow = std::move(window);
}

bool TcpNetWorkManager::Init() {
  NetWorkManagerBase::Init();
  Ut_Login().Init(static_cast<float>(GameConstant::Instance().TTcpCheckPing));
  Ut_Login().Evt_Act().Add(
      Delegate<void(void*, void*)>(this, [this](void* s, void* p) { CheckPing(s, p); }));
  if (m_TcpPeer) m_TcpPeer->Dispose();
  m_TcpPeer = std::make_unique<Corvane::TcpPeer>(Clock());
  m_TcpPeer->EPeerState(EPeerState::EDisConnect);
  // The workers start before the handlers are added below. In state EDisConnect their steps return
  // early, so they raise nothing until a later Connect.
  m_TcpPeer->InitThread();
  m_TcpPeer->InitBlockBuffer();
  m_TcpPeer->OnSocketReceive.Add(
      Delegate<void(std::span<const uint8_t>)>(this, [this](std::span<const uint8_t> p) { TcpPeerReceive(p); }));
  m_TcpPeer->OnException.Add(
      Delegate<void(const std::exception&)>(this, [this](const std::exception& e) { TcpPeerException(e); }));
  return true;
}

bool TcpNetWorkManager::Shutdown() {
  if (m_TcpPeer) {
    m_TcpPeer->EPeerState(EPeerState::EDisConnect);
    m_TcpPeer->Dispose();
    m_TcpPeer.reset();
  }
  // Cleared only after the workers are joined, so no late frame can be queued behind it.
  m_TcpPack_Queue.Clear();
  return NetWorkManagerBase::Shutdown();
}

void TcpNetWorkManager::Update(float elapseSeconds, float realElapseSeconds) {
  NetWorkManagerBase::Update(elapseSeconds, realElapseSeconds);
  // The exchange folds several errors since the last update into one reconnect. The connect starts
  // 5 frames later and the ping follows at frame 10; if the connect is still open then, Send
  // refuses the ping.
  if (m_SocketErrorPending.exchange(false)) {
    ReConnect();
    std::weak_ptr<TcpNetWorkManager*> alive = m_Alive;
    Triggers().StartFmTg(PingAfterErrorFrames, [alive](const TriggerFire&) {
      if (auto self = alive.lock()) (*self)->Ping_Msg_Send();
    });
  }
  m_TcpPack_Queue.Switch();
  while (!m_TcpPack_Queue.Empty()) {
    MsgBase::Handle msg = m_TcpPack_Queue.Pop();
    m_UnansweredSince.reset();
    // Closed before the handler runs: a handler may send a lock message itself, and closing
    // afterwards would hide the window it just opened.
    CloseJuHuaUI();
    // Recycled when the handle goes, also when a handler throws.
    EventMsgPool().FireEvent(msg->MsgHead().m_msgid, msg.get(), nullptr);
  }
}

void TcpNetWorkManager::TcpPeerReceive(std::span<const uint8_t> payload) {
  MsgBase::Handle msg = MsgBase::Create();
  if (!msg->CheckMsgHead(payload)) return;  // dropped; the handle returns it to the pool
  m_TcpPack_Queue.Push(std::move(msg));
}

void TcpNetWorkManager::TcpPeerException(const std::exception& error) {
  LinkDropped(std::string("lobby link error: ") + error.what());
}

void TcpNetWorkManager::LinkDropped(const std::string& why) {
  if (m_TcpPeer) m_TcpPeer->EPeerState(EPeerState::EDisConnect);
  DebugHandler::LogWarning(why);
  m_SocketErrorPending = true;
}

std::chrono::milliseconds TcpNetWorkManager::SilenceLimit() const {
  return m_SilenceLimit.value_or(std::chrono::seconds(GameConstant::Instance().TTcpCheckPing) * SilentChecks);
}

bool TcpNetWorkManager::IsSilent() const {
  constexpr int64_t ticksPerMs = 10'000;
  return m_UnansweredSince && NowTicks() - *m_UnansweredSince >= SilenceLimit().count() * ticksPerMs;
}

void TcpNetWorkManager::CheckPing(void* /*sender*/, void* /*param*/) {
  if (!m_TcpPeer) return;
  if (m_TcpPeer->IsConnected()) {
    if (!IsAutoPing()) return;
    // With a 5 s period and the default limit, a ping unanswered since 0 s is followed by others
    // at 5 s and 10 s, and the check at 15 s drops the link.
    if (IsSilent()) {
      LinkDropped("lobby link silent: pings unanswered for " + std::to_string(SilenceLimit().count()) + " ms");
      return;
    }
    Ping_Msg_Send();
    return;
  }
  // Also reached while a connect is still in progress; Connect then returns without disturbing it.
  CloseJuHuaUI();
  if (m_Act_AlertNet) m_Act_AlertNet();
  if (IsAutoConnect()) ConnectToLobby();
}

void TcpNetWorkManager::ReConnect_Msg_Act(MsgBase* /*msg*/, void* /*param*/) { ReConnect(); }

void TcpNetWorkManager::ReConnect() {
  DisConnect();
  // The trigger holds a weak reference because a shared one would keep the token lockable after
  // the manager it points to is destroyed.
  std::weak_ptr<TcpNetWorkManager*> alive = m_Alive;
  Triggers().StartFmTg(ReConnectFrames, [alive](const TriggerFire&) {
    if (auto self = alive.lock()) (*self)->StartAutoConnect();
  });
}

void TcpNetWorkManager::StartAutoConnect() {
  m_IsAutoConnect = true;
  if (m_TcpPeer) ConnectToLobby();
}

// A port that is not a number raises std::invalid_argument, as the config is wrong.
void TcpNetWorkManager::ConnectToLobby() {
  // A ping left open on the old link would otherwise count as silence of the new one and drop it
  // at a later check.
  m_UnansweredSince.reset();
  auto config = Config();
  m_TcpPeer->Connect(config->ServerIp.value_or(""), std::stoi(config->ServerPort.value_or("")));
}

bool TcpNetWorkManager::SendLockMsg(MsgBase::Handle msg) {
  // The window opens only for a queued frame, since a refused one brings no answer that would make
  // Update close it.
  if (!m_TcpPeer || !m_TcpPeer->Send(std::move(msg))) return false;
  OpenJuHuaUI();
  return true;
}

bool TcpNetWorkManager::SendReplyMsg(MsgBase::Handle msg) {
  return m_TcpPeer && m_TcpPeer->Send(std::move(msg));
}

void TcpNetWorkManager::DisConnect() {
  if (m_TcpPeer) m_TcpPeer->DisConnect();
}

void TcpNetWorkManager::OpenAlertUI() {
  CloseJuHuaUI();
  if (m_Act_AlertNet) m_Act_AlertNet();
}

void TcpNetWorkManager::CloseJuHuaUI() { m_JuHuaWindow->Close(); }
void TcpNetWorkManager::OpenJuHuaUI() { m_JuHuaWindow->Open(); }

void TcpNetWorkManager::Ping_Msg_Send() {
  if (!m_TcpPeer) return;
  GameMain::Msg::Ping_Msg ping;
  const int64_t now = NowTicks();
  ping.set_time(now);
  // Later pings leave the first time in place. Restarting the count at each ping, 5 s apart, would
  // keep it from ever reaching a 15 s limit. A refused ping starts no count.
  if (m_TcpPeer->Send(MsgBase::CreateMsgBase(NetMsgEnum::Ping_Msg, std::move(ping))) && !m_UnansweredSince) {
    m_UnansweredSince = now;
  }
}

TimeTriggerRoot<TriggerManager>& TcpNetWorkManager::Triggers() {
  if (m_TriggerRootSource) return m_TriggerRootSource();
  TriggerManager* manager = ModuleRegistry::Current().GetModule<TriggerManager>();
  if (manager == nullptr) throw CorvaneException("TriggerManager NULL ");
  return manager->TimeTriggerRoot();
}

std::shared_ptr<const GameConfig> TcpNetWorkManager::Config() {
  std::shared_ptr<const GameConfig> config =
      m_GameConfigSource ? m_GameConfigSource() : ConfigManagerComponent::Instance()->GetGameConfig();
  if (!config) throw CorvaneException("GameConfig NULL ");
  return config;
}

}  // namespace Corvane
