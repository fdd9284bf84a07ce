#include "tools/loadtest/PLogin.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "framework/DebugHandler.h"
#include "framework/logging/HostLog.h"
#include "protocol/Messages.h"

namespace Corvane::LoadTest::Lobby {

namespace Msg = GameMain::Msg;

void PFree_St::OnEnter(Fsm::IFsm<PLogin>* /*fsm*/) { m_free_tg = false; }

void PFree_St::OnUpdate(Fsm::IFsm<PLogin>* fsm, float elapseSeconds, float /*realElapseSeconds*/) {
  PLogin& client = *fsm->Owner();
  m_CurTm_Ping += elapseSeconds;
  if (m_CurTm_Ping >= m_TotalTm_Ping) {
    m_CurTm_Ping = 0;
    client.Send_Ping_Msg();
  }
  if (!m_free_tg) {
    m_CurTm_Free += elapseSeconds;
    if (m_CurTm_Free >= m_TotalTm_Free) {
      SendMatch(client);
      m_free_tg = true;
    }
  }
  m_CurTm += elapseSeconds;
  if (m_CurTm >= m_TotalTm) client.GameOverAct();
}

void PFree_St::SendMatch(PLogin& client) { client.SendMatchOne_Free(); }

void PRank_St::SendMatch(PLogin& client) { client.SendMatchOne_Rank(); }

PLogin::PLogin(std::string ip, int port, std::string account, LoadStats& stats, PLoginSettings settings,
               const MonotonicClock& clock)
    : m_ip(std::move(ip)),
      m_port(port),
      m_account(std::move(account)),
      m_Stats(stats),
      m_Settings(settings),
      m_Clock(clock) {}

PLogin::~PLogin() {
  if (m_peer) m_peer->Dispose();
}

bool PLogin::Init() {
  if (m_peer) return false;  // started already
  m_peer = std::make_unique<TcpPeer>(m_Clock);
  m_peer->Init();
  m_Evt_MsgPool.Clear();
  m_Evt_MsgPool.m_BIgnore = false;
  m_peer->OnConnected.Add([] { DebugHandler::Log("Connected"); });
  m_peer->OnDisconnected.Add([] { DebugHandler::Log("OnDisconnected"); });
  m_peer->OnSocketReceive.Add([this](std::span<const uint8_t> bytes) { Receive(bytes); });

  m_Evt_MsgPool.Clear();
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::Ping_Msg), [this](MsgBase* msg, void*) {
    auto ping = msg->Deserialize<Msg::Ping_Msg>();
    if (!ping) return;
    m_Stats.RoundTripMs(static_cast<double>(m_Clock.Now().count() / 100 - ping->time()) / 10000.0);
  });
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::NeedLogin_Msg), [this](MsgBase* msg, void*) { NeedLogin_Act(msg); });
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::Login_Res), [](MsgBase*, void*) {});
  for (NetMsgEnum id : {NetMsgEnum::EnterMatching_Res, NetMsgEnum::ConfirmMatching_Req, NetMsgEnum::MakeSettlement_Req})
    m_Evt_MsgPool.AddEvent(ToId(id), [](MsgBase*, void*) {});
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::CreateRoom_Req), [](MsgBase* msg, void*) {
    auto room = msg->Deserialize<Msg::CreateRoom_Req>();
    if (room && room->m_result() >= 0) (void)room->m_server_type();
  });

  try {
    m_peer->Connect(m_ip, m_port);
  } catch (const std::exception& e) {
    // A bad address leaves the client silent, as a refused connect does.
    DebugHandler::LogError(std::string("PLogin ") + m_account + ": " + e.what());
  }

  m_Fsm = std::make_unique<Fsm::Fsm<PLogin>>("PLogin", this);
  m_Fsm->CreateFsmState<PRank_St>(std::make_shared<PRank_St>(m_Settings.gameSeconds));
  m_Fsm->CreateFsmState<PGameOver_St>();
  m_Fsm->CreateFsmState<PFree_St>(std::make_shared<PFree_St>(m_Settings.gameSeconds));
  m_Fsm->Start<PFree_St>();
  return CNodeBehaviour::Init();
}

void PLogin::Update(float seconds) {
  if (m_Fsm) m_Fsm->Update(seconds, seconds);
}

bool PLogin::Shut() {
  if (m_peer) m_peer->Dispose();
  return CNodeBehaviour::Shut();
}

void PLogin::Receive(std::span<const uint8_t> bytes) {
  MsgBase::Handle msg = MsgBase::Create();
  if (!msg->CheckMsgHead(bytes)) return;
  m_Stats.Received();
  m_Evt_MsgPool.FireEvent(msg->MsgHead().m_msgid, msg.get(), nullptr);
}

bool PLogin::Send(uint32_t id, const google::protobuf::Message& body) {
  if (!m_peer) return false;
  MsgBase::Handle msg = MsgBase::Create();
  std::shared_ptr<google::protobuf::Message> copy(body.New());
  copy->CopyFrom(body);
  msg->Serialize(id, copy);
  const bool sent = m_peer->Send(std::move(msg));
  if (sent) m_Stats.Sent();
  return sent;
}

void PLogin::Send_Ping_Msg() {
  Msg::Ping_Msg ping;
  ping.set_time(m_Clock.Now().count() / 100);  // ticks of 100 ns
  Send(ToId(NetMsgEnum::Ping_Msg), ping);
}

void PLogin::SendMatch(int matchingType, int gameType) {
  Msg::EnterMatching_Req req;
  req.set_m_matching_type(matchingType);
  req.set_m_game_type(gameType);
  req.set_m_skin(1);
  ++m_MatchRequests;
  Send(ToId(NetMsgEnum::EnterMatching_Req), req);
}

void PLogin::NeedLogin_Act(MsgBase* msg) {
  auto need = msg->Deserialize<Msg::NeedLogin_Msg>();
  if (!need || m_account.empty() || need->m_error() == 2) return;
  Msg::Login_Req login;
  login.set_m_account(m_account);
  login.set_m_game_version(m_version);
  if (Send(ToId(NetMsgEnum::Login_Req), login)) ++m_LoginsSent;
}

void PLogin::GameOverAct() {
  if (m_peer) m_peer->Dispose();
  m_Fsm->ChangeState<PGameOver_St>();
}

TestMainMenu::TestMainMenu(std::string ip, std::string port, int32_t count, PLoginSettings settings,
                           const MonotonicClock& clock)
    : m_ip(std::move(ip)), m_port(std::move(port)), MaxCount(count), m_Settings(settings), m_Clock(clock) {}

TestMainMenu::~TestMainMenu() { Quit(); }

void TestMainMenu::Start() {
  // A hundred clients log from their receive threads: the host log writes behind.
  if (auto* host = dynamic_cast<Logging::HostLog*>(&DebugHandler::ILog())) host->IsAsync(true);
  int32_t port = 0;
  std::from_chars(m_port.data(), m_port.data() + m_port.size(), port);
  const int32_t count = std::clamp(MaxCount, 0, MaxClients);
  for (int32_t i = 0; i < count; ++i) {
    m_Clients.push_back(
        std::make_unique<PLogin>(m_ip, port, fmt::format("Test{0}", i), m_Stats, m_Settings, m_Clock));
    m_Root.Add(m_Clients.back().get());
  }
}

void TestMainMenu::Quit() {
  for (auto& client : m_Clients) client->Shut();
}

}  // namespace Corvane::LoadTest::Lobby
