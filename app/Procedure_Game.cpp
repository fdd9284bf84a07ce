/*
 * Runs one match from loading to teardown. OnInit registers the message handlers, SetLoadData
 * stores the start data, and Load builds the player that fits the server type. An offline match
 * plays at once, while an online one reports that it is ready and waits for the start message;
 * frame messages go into the player's recorder. OnDestroy takes the handlers out again, drops the
 * player and restores the asset and collector settings that OnInit changed.
 */
#include "app/Procedure_Game.h"

#include "app/ProcedureManagerComponent.h"
#include "app/ShellSeams.h"
#include "framework/CorvaneException.h"
#include "lockstep/AlonePlayer.h"
#include "lockstep/ServerPlayer.h"
#include "net/NetWorkManagerComponent.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/LogConsole.h"
#include "protocol/Messages.h"
#include "protocol/NetMsgEnum.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace GameMain {

using Corvane::MsgBase;
using Corvane::NetMsgEnum;

namespace {
Corvane::ResourcesManagerMoudle* Resources() {
  return Corvane::ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
}
void Log(Host::LogType type, const std::string& text) { Host::LogConsole::Instance().Write(type, text); }
}  // namespace

// The pointers, and the one held by the send function, are borrowed from the network managers,
// which have to outlive their use here.
Procedure_Game::Links Procedure_Game::Links::FromNetworkManagers() {
  Corvane::NetWorkManagerComponent& net = *Corvane::NetWorkManagerComponent::Instance();
  Links links;
  Corvane::KcpNetWorkManager* kcp = net.KcpNetWorkManager();
  Corvane::TcpNetWorkManager* tcp = net.TcpNetWorkManager();
  links.kcpEvents = &kcp->EventMsgPool();
  links.tcpEvents = &tcp->EventMsgPool();
  links.kcp = kcp;
  links.tcpSendLock = [tcp](MsgBase::Handle msg) { return tcp->SendLockMsg(std::move(msg)); };
  return links;
}

Procedure_Game::Procedure_Game() = default;
Procedure_Game::Procedure_Game(Links links) : m_HasLinks(true), m_Links(std::move(links)) {}
Procedure_Game::~Procedure_Game() = default;

Procedure_Game::Links& Procedure_Game::Net() {
  // Looked up on first use, so constructing the procedure does not need the network managers.
  // Links given to the constructor set the flag and are kept.
  if (!m_HasLinks) {
    m_Links = Links::FromNetworkManagers();
    m_HasLinks = true;
  }
  return m_Links;
}

GameMain::ProcedureManager* Procedure_Game::ProcedureManager() {
  return ProcedureManagerComponent::Instance()->ProcedureManager();
}

Corvane::RootBehaviour<Procedure_Game>& Procedure_Game::Root_Bv() {
  if (!m_Root_Bv) m_Root_Bv = std::make_unique<Corvane::RootBehaviour<Procedure_Game>>(this);
  return *m_Root_Bv;
}

void Procedure_Game::GameReady_Res_Act(MsgBase* msg, void*) {
  // Decodes the body but changes no match state, so the handler needs no object.
  if (msg) msg->Deserialize<GameMain::Msg::GameReady_Res>();
}

void Procedure_Game::OnInit(ProcedureOwner* fsm) {
  ProcedureBase::OnInit(fsm);
  m_Dict_TcpEvents.clear();
  m_Dict_KcpEvents.clear();
  Corvane::ResourcesManagerMoudle* rmm = Resources();
  // Manual detection and the disabled collector stay in force until OnDestroy reverses both.
  rmm->Set_Asset_Detect(Corvane::EAsset_Detect::Asset_Manual);
  rmm->UnloadUnusedAssets();
  Host::Engine::Current().App().SetGarbageCollectorEnabled(false);
  AddKcpEvent(static_cast<uint32_t>(NetMsgEnum::GameReady_Res), MsgAction(&Procedure_Game::GameReady_Res_Act));
  AddKcpEvent(static_cast<uint32_t>(NetMsgEnum::GameStart_Req),
              MsgAction::Bind<&Procedure_Game::GameStart_Req_Act>(this));
  AddKcpEvent(static_cast<uint32_t>(NetMsgEnum::GetNextFrame_Res),
              MsgAction::Bind<&Procedure_Game::GetNextFrame_Res_Act>(this));
}

void Procedure_Game::Remember(std::map<uint32_t, MsgAction>& dict, MsgPool* pool, uint32_t id,
                              const MsgAction& handler) {
  // Checked before anything is stored, so a duplicate id leaves both the dictionary and the pool
  // as they were. The dictionary keeps the handler because OnDestroy needs the same id and handler
  // to remove it.
  if (dict.count(id) != 0)
    throw Corvane::CorvaneException("An item with the same key has already been added. Key: " + std::to_string(id));
  dict.emplace(id, handler);
  if (pool) pool->AddEvent(id, handler);
}

void Procedure_Game::AddKcpEvent(uint32_t id, const MsgAction& handler) {
  Remember(m_Dict_KcpEvents, Net().kcpEvents, id, handler);
}

void Procedure_Game::AddTcpEvent(uint32_t id, const MsgAction& handler) {
  Remember(m_Dict_TcpEvents, Net().tcpEvents, id, handler);
}

void Procedure_Game::SetLoadData(const GameMain::Msg::RoomData& /*room*/, const Corvane::StartGame_Data& start) {
  Root_Bv().Clear();
  Root_Bv().Init();
  // Load reads this copy, so the data has to be set before it is called.
  m_Cache_StartGame_Data = start;
  m_Game_St = PGame_St::EGame_Loading;
}

bool Procedure_Game::Load() {
  m_LoadFailure.clear();
  const bool offline = m_IServer_Type == OfflineServerType;
  // A repeated Load shuts the earlier player before replacing it.
  if (m_GamePlayer) m_GamePlayer->Shut();
  if (offline) {
    m_GamePlayer = std::make_unique<Corvane::AlonePlayer>();
  } else {
    m_GamePlayer = std::make_unique<Corvane::ServerPlayer>(Net().kcp);
  }
  const ShellSeams& seams = ShellSeams::Current();
  // Handed over before Init and Load, so the player has them from the start.
  m_GamePlayer->SetHotFixSink(seams.hotFixSink);
  m_GamePlayer->SetWorldWindows(seams.worldWindows);
  if (seams.worldHost) m_GamePlayer->SetWorldHost(seams.worldHost);
  m_GamePlayer->Init();
  // A player that reports success but has no world counts as failed too.
  if (!m_GamePlayer->Load(m_Cache_StartGame_Data) || m_GamePlayer->World() == nullptr) {
    // Built while the player still exists, because its own failure text goes with it. For type 3
    // without such a text, the result is "the match of game type 3 did not load".
    m_LoadFailure = "the match of game type " + std::to_string(m_Cache_StartGame_Data.m_game_type()) +
                    " did not load" + (m_GamePlayer->Failure().empty() ? "" : ": " + m_GamePlayer->Failure());
    Log(Host::LogType::Error, m_LoadFailure);
    m_GamePlayer->Shut();
    m_GamePlayer.reset();
    return false;
  }
  // Offline there is no server to wait for. Online, the state changes to playing only when
  // GameStart_Req_Act runs.
  if (offline) {
    m_GamePlayer->Play();
    m_Game_St = PGame_St::EGame_Playing;
  } else {
    LoadGameMsg(100);
  }
  return true;
}

void Procedure_Game::LoadGameMsg(int percent) {
  GameMain::Msg::GameReady_Req ready;
  ready.set_m_percent(percent);
  if (Corvane::IKcpCommandPeer* kcp = Net().kcp) kcp->KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, ready));
}

void Procedure_Game::GameStart_Req_Act(MsgBase* msg, void*) {
  if (msg) msg->Deserialize<GameMain::Msg::GameStart_Req>();
  // There is no player before Load, nor after a failed one.
  if (!m_GamePlayer) {
    Log(Host::LogType::Warning, "a match start arrived before the match was loaded; ignored");
    return;
  }
  GameMain::Msg::GameStart_Res res;
  res.set_m_result(1);
  // A missing link skips only the answer; the match starts all the same.
  if (Corvane::IKcpCommandPeer* kcp = Net().kcp) kcp->KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameStart_Res, res));
  m_GamePlayer->Play();
  m_Game_St = PGame_St::EGame_Playing;
}

void Procedure_Game::GetNextFrame_Res_Act(MsgBase* msg, void*) {
  if (!msg || !m_GamePlayer || !m_GamePlayer->PlayerRecoder()) return;
  const auto* res = msg->Body<GameMain::Msg::GetNextFrame_Res>();
  if (!res) return;
  Corvane::FrameRecoder& recorder = *m_GamePlayer->PlayerRecoder();
  // The recorder takes ownership of what it is given, so each frame is copied out of the message,
  // in the order of the list.
  for (const auto& frame : res->m_list_frame())
    recorder.PushBackFrame(std::make_unique<GameMain::Msg::Frame>(frame));
}

void Procedure_Game::OnUpdate(ProcedureOwner* fsm, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
  // Runs on unscaled time, so a game speed of 0 does not stop it; the player gets both times.
  Root_Bv().Update(realElapseSeconds);
  if (m_GamePlayer) m_GamePlayer->Update(elapseSeconds, realElapseSeconds);
}

bool Procedure_Game::SendReplayData(int replayType) {
  if (!m_GamePlayer || !m_GamePlayer->PlayerRecoder()) {
    Log(Host::LogType::Warning, "no replay to upload: the match was not loaded");
    return false;
  }
  GameMain::Msg::SendReplayData_Req req;
  req.set_m_replaydatatype(replayType);
  *req.mutable_m_replaydata() = m_GamePlayer->PlayerRecoder()->SaveToReplayData();
  // Links without a TCP sender refuse the upload as well; otherwise the result is the sender's
  // own.
  if (!Net().tcpSendLock) return false;
  return Net().tcpSendLock(MsgBase::CreateMsgBase(NetMsgEnum::SendReplayData_Req, req));
}

void Procedure_Game::OnDestroy(ProcedureOwner* fsm) {
  ProcedureBase::OnDestroy(fsm);
  // Two of the handlers are bound to this object, so they must leave the pools before it is gone.
  for (const auto& [id, handler] : m_Dict_TcpEvents)
    if (Net().tcpEvents) Net().tcpEvents->RemoveEvent(id, handler);
  m_Dict_TcpEvents.clear();
  for (const auto& [id, handler] : m_Dict_KcpEvents)
    if (Net().kcpEvents) Net().kcpEvents->RemoveEvent(id, handler);
  m_Dict_KcpEvents.clear();
  // The player and its world go before the bundles their objects came from.
  if (m_GamePlayer) {
    m_GamePlayer->Shut();
    m_GamePlayer.reset();
  }
  // Tests the member, since Root_Bv() would create one only to shut it.
  if (m_Root_Bv) m_Root_Bv->Shut();
  Corvane::ResourcesManagerMoudle* rmm = Resources();
  // Covers game1, game2, game3 and game4, each followed by its dependencies.
  for (int n = 1; n <= 4; ++n) {
    const std::string bundle = "game" + std::to_string(n);
    rmm->UnloadAssetBundleInternal(bundle);
    rmm->UnloadDependencies(bundle);
  }
  rmm->Set_Asset_Detect(Corvane::EAsset_Detect::Asset_Auto);
  Host::Engine::Current().App().SetGarbageCollectorEnabled(true);
  // Comes last, after the player and the bundles have been let go, so that what they held can be
  // freed too.
  rmm->UnloadUnusedAssets();
}

}  // namespace GameMain
