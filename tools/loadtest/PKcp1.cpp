#include "tools/loadtest/PKcp1.h"

#include <algorithm>

#include "protocol/Messages.h"
#include "tools/loadtest/PressureWold.h"

namespace Corvane::LoadTest {

namespace Msg = GameMain::Msg;

void PLogin_St::OnEnter(Fsm::IFsm<PKcp1>* fsm) { fsm->Owner()->m_EPKcpSt = EPKcpSt::EPLogin; }

void PInGame_St::OnEnter(Fsm::IFsm<PKcp1>* fsm) {
  fsm->Owner()->m_EPKcpSt = EPKcpSt::EPInGame;
  m_CurTm = 0;
}

void PInGame_St::OnUpdate(Fsm::IFsm<PKcp1>* fsm, float elapseSeconds, float /*realElapseSeconds*/) {
  PKcp1& client = *fsm->Owner();
  m_CurTm += elapseSeconds;
  if (m_CurTm >= m_TotalTm) {
    client.GameOverAct();
    return;  // the game is over: no ping from a closed channel
  }
  m_CurTm_Ping += elapseSeconds;
  if (m_CurTm_Ping >= m_TotalTm_Ping) {
    m_CurTm_Ping = 0;
    client.Send_Ping_Msg();
  }
  client.SampleFrameLag();
}

void PGameOver_St::OnEnter(Fsm::IFsm<PKcp1>* fsm) {
  PKcp1& client = *fsm->Owner();
  client.m_EPKcpSt = EPKcpSt::EPGameOver;
  client.EndGame();
}

PKcp1::PKcp1(KService& service, LoadStats& stats, PKcpSettings settings, const MonotonicClock& clock)
    : m_Service(service), m_Stats(stats), m_Settings(settings), m_Clock(clock) {}

PKcp1::~PKcp1() { Shut(); }

bool PKcp1::Init() {
  m_KcpPeer = std::make_unique<PKcpPeer>(m_Service);
  m_EPKcpSt = EPKcpSt::EPLogin;
  m_Fsm = std::make_unique<Fsm::Fsm<PKcp1>>(this);
  m_Fsm->CreateFsmState<PLogin_St>();
  m_Fsm->CreateFsmState<PInGame_St>(std::make_shared<PInGame_St>(m_Settings.gameSeconds));
  m_Fsm->CreateFsmState<PGameOver_St>();
  m_Fsm->Start<PLogin_St>();

  StartGame_Data start;
  start.set_m_game_type(PressureWold::GameType);
  m_GamePlayer = std::make_unique<PServerPlayer>();
  m_GamePlayer->Init();
  m_GamePlayer->Load(start, m_KcpPeer.get(), &m_Stats);
  RegisterHandlers();
  return true;
}

void PKcp1::RegisterHandlers() {
  m_Evt_MsgPool.Clear();
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::PLogin_Res), [this](MsgBase* msg, void*) {
    if (!msg->Deserialize<Msg::PLogin_Res>()) return;
    Msg::GameReady_Req ready;
    ready.set_m_percent(100);
    Send(NetMsgEnum::GameReady_Req, ready);
  });
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::Ping_Msg), [this](MsgBase* msg, void*) {
    auto ping = msg->Deserialize<Msg::Ping_Msg>();
    if (!ping) return;
    const std::int64_t ticks = m_Clock.Now().count() / 100;
    m_Stats.RoundTripMs(static_cast<double>(ticks - ping->time()) / 10000.0);
  });
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::GameReady_Res), [](MsgBase*, void*) {});
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::GameStart_Req), [this](MsgBase*, void*) {
    // A start after the game ended (or a second one) changes nothing.
    if (m_EPKcpSt != EPKcpSt::EPLogin || !m_KcpPeer || !m_KcpPeer->HasChannel()) return;
    m_Fsm->ChangeState<PInGame_St>();
    m_StartedAtMs = m_Clock.NowMs();
    m_GamePlayer->Play();
  });
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::GetNextFrame_Res), [this](MsgBase* msg, void*) {
    const auto* res = msg->Body<Msg::GetNextFrame_Res>();
    if (!res || m_GamePlayer->IsStop()) return;
    for (const auto& frame : res->m_list_frame())
      m_GamePlayer->PlayerRecoder()->PushBackFrame(std::make_unique<Frame>(frame));
  });
  m_Evt_MsgPool.AddEvent(ToId(NetMsgEnum::GameOver_Res), [this](MsgBase* msg, void*) {
    if (!msg->Deserialize<Msg::GameOver_Res>()) return;
    EndGame();
  });
}

void PKcp1::StartPrs(const std::string& ip, int port, uint32_t uid) {
  m_Ip = ip;
  m_Port = static_cast<uint32_t>(port);
  if (m_KcpPeer) m_KcpPeer->Connect(IPEndPoint(ip, port));
  m_Uid = uid;
  m_LoginIn = m_Settings.loginDelay;
}

void PKcp1::Update(float seconds) {
  if (!m_KcpPeer) return;
  for (auto& bytes : m_KcpPeer->TakeReceived())
    KcpPeerReceive(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  if (m_LoginIn >= 0) {
    m_LoginIn -= seconds;
    if (m_LoginIn < 0) {
      Msg::PLogin_Req login;
      login.set_m_uid(std::to_string(m_Uid));
      Send(NetMsgEnum::PLogin_Req, login);
    }
  }
  if (m_Fsm) m_Fsm->Update(seconds, seconds);
  if (m_GamePlayer) m_GamePlayer->Update(seconds, seconds);
}

bool PKcp1::Shut() {
  if (m_GamePlayer) {
    m_GamePlayer->Stop();
    m_GamePlayer->Shut();
    m_GamePlayer.reset();
  }
  if (m_KcpPeer) {
    m_KcpPeer->Dispose();
    m_KcpPeer.reset();
  }
  m_LoginIn = -1;
  return true;
}

void PKcp1::Send(NetMsgEnum id, const google::protobuf::Message& body) {
  if (!m_KcpPeer) return;
  MsgBase::Handle msg = MsgBase::Create();
  // Encoded at once from a copy the envelope keeps.
  std::shared_ptr<google::protobuf::Message> copy(body.New());
  copy->CopyFrom(body);
  msg->Serialize(ToId(id), copy);
  if (m_KcpPeer->Send(std::move(msg))) m_Stats.Sent();
}

void PKcp1::Send_Ping_Msg() {
  Msg::Ping_Msg ping;
  ping.set_time(m_Clock.Now().count() / 100);  // ticks of 100 ns
  ++m_PingsSent;
  Send(NetMsgEnum::Ping_Msg, ping);
}

void PKcp1::GameOverAct() {
  ++m_GameOvers;
  m_Fsm->ChangeState<PGameOver_St>();
}

void PKcp1::EndGame() {
  if (m_GamePlayer) m_GamePlayer->Stop();
  // The channel may be gone already (a 411 came first): closing twice does nothing.
  if (m_KcpPeer) m_KcpPeer->CloseChannel();
}

void PKcp1::SampleFrameLag() {
  if (m_StartedAtMs < 0 || !m_GamePlayer || !m_GamePlayer->PlayerRecoder()) return;
  const double expected = static_cast<double>(m_Clock.NowMs() - m_StartedAtMs) * 30.0 / 1000.0;
  const double have = m_GamePlayer->PlayerRecoder()->End_FrameId();
  m_Stats.FrameLag(std::max(0.0, expected - have));
}

void PKcp1::KcpPeerReceive(std::span<const uint8_t> bytes) {
  MsgBase::Handle msg = MsgBase::Create();
  if (!msg->CheckMsgHead(bytes)) return;
  m_Stats.Received();
  m_Evt_MsgPool.FireEvent(msg->MsgHead().m_msgid, msg.get(), nullptr);
}

}  // namespace Corvane::LoadTest
