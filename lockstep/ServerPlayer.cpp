/*
 * Connects input, world, recorder and network sender in Load, then drives them from Update.
 * Commands from the input and from the world share one KcpSendCommand. Two timers, advanced only
 * while the player is running, request frames and check the link.
 */
#include "lockstep/ServerPlayer.h"

#include "services/GameConstant.h"

namespace Corvane {

void ServerPlayer::Update(float scaled, float unscaled) {
  if (m_IsStop) return;
  if (m_PlayerInput) m_PlayerInput->Update(scaled, unscaled);
  CatchUpRule();
  m_Update_GenFrame.OnUpdate(scaled, nullptr, nullptr);
  m_Update_CheckOutOfTime.OnUpdate(scaled, nullptr, nullptr);
}

void ServerPlayer::SendCommand(const Command& cmd) {
  if (m_KcpSendCommand) m_KcpSendCommand->SendCommand(cmd);
}

void ServerPlayer::GetNextFrame_Update() {
  if (m_KcpSendCommand && m_PlayerRecoder) m_KcpSendCommand->GetNextFrame_Cmd(m_PlayerRecoder->End_FrameId());
}

// A missing sender or peer counts as a lost link. The event is sent again at each check for as
// long as the link is down.
void ServerPlayer::CheckOutOfTime() {
  IKcpCommandPeer* peer = m_KcpSendCommand ? m_KcpSendCommand->KcpNetWorkManager() : nullptr;
  if ((peer == nullptr || !peer->IsChannelConnected()) && m_WorldBase)
    m_WorldBase->Host().SendEvent_ToHotFix(InGameDrops_Msg, nullptr);
}

bool ServerPlayer::Load(const StartGame_Data& data) {
  Unload();
  m_KcpSendCommand = std::make_unique<KcpSendCommand>(m_Peer);
  m_PlayerRecoder = std::make_unique<Corvane::PlayerRecoder>();
  // The input below needs the world's pointer, so the world is made first; a failure returns
  // before anything is registered.
  if (!MakeWorld(data.m_game_type())) return false;
  m_PlayerInput = CreatePlayerInput(m_WorldBase.get(), data.m_game_type());
  m_CB_Set.AddCBehaviour(m_PlayerInput.get());
  m_CB_Set.AddCBehaviour(m_KcpSendCommand.get());
  m_CB_Set.AddCBehaviour(m_PlayerRecoder.get());
  m_CB_Set.AddCBehaviour(m_WorldBase.get());
  m_CB_Set.Init();
  // Must follow m_CB_Set.Init(), because PlayerInput::Init empties this list and the input would
  // then have nowhere to send.
  m_PlayerInput->List_ISendCommand().push_back(m_KcpSendCommand.get());
  m_WorldBase->List_ISendCommand().push_back(m_KcpSendCommand.get());
  // Giving an interval drops a timer's listeners, so the interval comes first.
  m_Update_GenFrame.Init(GameConstant::DeltaTimeF);
  // As the old listeners are gone, loading again does not double the requests.
  m_Update_GenFrame.Evt_Act().Add([this](void*, void*) { GetNextFrame_Update(); });
  m_Update_CheckOutOfTime.Init(static_cast<float>(GameConstant::TServerCheckOutOfTime));
  m_Update_CheckOutOfTime.Evt_Act().Add([this](void*, void*) { CheckOutOfTime(); });
  return GamePlayer::Load(data);
}

}  // namespace Corvane
