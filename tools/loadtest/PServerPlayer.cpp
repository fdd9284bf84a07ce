/*
 * Plays a match as an online player whose parts are wired in Load and driven from Update. The
 * keyboard input and the world both send through one command sender, and a fixed-interval timer
 * asks that same sender for further frames. Once the player is stopped, neither input, turns nor
 * pulls go on.
 */
#include "tools/loadtest/PServerPlayer.h"

#include "services/GameConstant.h"

namespace Corvane::LoadTest {

bool PServerPlayer::Load(const StartGame_Data& data, PKcpPeer* peer, LoadStats* stats) {
  Unload();
  m_KcpSendCommand = std::make_unique<PKcpSendCommand>(peer, stats);
  m_PlayerRecoder = std::make_unique<Corvane::PlayerRecoder>();
  // The load test plays no sounds and opens no windows.
  SetWorldHost(&IWorldHost::Silent());
  if (!MakeWorld(data.m_game_type())) return false;
  // The world must exist by now, since the input takes a raw pointer to it; a failed MakeWorld
  // returns before any behaviour is added.
  m_PlayerKeyBoardInput = std::make_unique<KeyBoardInput>(m_WorldBase.get());
  m_CB_Set.AddCBehaviour(m_PlayerKeyBoardInput.get());
  m_CB_Set.AddCBehaviour(m_KcpSendCommand.get());
  m_CB_Set.AddCBehaviour(m_PlayerRecoder.get());
  m_CB_Set.AddCBehaviour(m_WorldBase.get());
  m_CB_Set.Init();
  m_PlayerKeyBoardInput->List_ISendCommand().push_back(m_KcpSendCommand.get());
  m_WorldBase->List_ISendCommand().push_back(m_KcpSendCommand.get());
  // Giving an interval drops a timer's listeners, so the interval comes first.
  m_Update_GenFrame.Init(GameConstant::DeltaTimeF);
  m_Update_GenFrame.Evt_Act().Add([this](void*, void*) { GetNextFrame_Update(); });
  return GamePlayer::Load(data);
}

void PServerPlayer::SendCommand(const Command& cmd) {
  if (m_KcpSendCommand) m_KcpSendCommand->SendCommand(cmd);
}

void PServerPlayer::Update(float scaled, float unscaled) {
  if (m_IsStop) return;
  if (m_PlayerKeyBoardInput) m_PlayerKeyBoardInput->Update(scaled, unscaled);
  CatchUpRule();
  m_Update_GenFrame.OnUpdate(scaled, nullptr, nullptr);
}

void PServerPlayer::GetNextFrame_Update() {
  if (m_IsStop || !m_KcpSendCommand || !m_PlayerRecoder) return;
  // The request carries the recorder's end frame id, so it follows what has been recorded, not how
  // often the timer fired.
  m_KcpSendCommand->GetNextFrame_Cmd(m_PlayerRecoder->End_FrameId());
}

}  // namespace Corvane::LoadTest
