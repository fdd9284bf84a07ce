/*
 * Runs a match on frames made locally. Each update feeds input first, then moves the frames the
 * generator has closed into the recorder, and runs the catch-up rule last, so it sees them in the
 * same update. A stopped player does none of this.
 */
#include "lockstep/AlonePlayer.h"

namespace Corvane {

void AlonePlayer::Update(float scaled, float unscaled) {
  if (m_IsStop) return;
  if (m_PlayerInput) m_PlayerInput->Update(scaled, unscaled);
  if (m_FrameGenerator) {
    m_FrameGenerator->Update(scaled, unscaled);
    if (!m_FrameGenerator->Gen_Frame().empty())
      m_PlayerRecoder->PushBackFrame(m_FrameGenerator->GetGenFrame());
  }
  CatchUpRule();
}

void AlonePlayer::SendCommand(const Command& cmd) {
  if (m_FrameGenerator) m_FrameGenerator->SendCommand(cmd);
}

bool AlonePlayer::Load(const StartGame_Data& data) {
  Unload();
  m_FrameGenerator = std::make_unique<FrameGenerator>();
  m_PlayerRecoder = std::make_unique<Corvane::PlayerRecoder>();
  if (!MakeWorld(data.m_game_type())) return false;
  m_PlayerInput = CreatePlayerInput(m_WorldBase.get(), data.m_game_type());
  m_CB_Set.AddCBehaviour(m_PlayerInput.get());
  m_CB_Set.AddCBehaviour(m_FrameGenerator.get());
  m_CB_Set.AddCBehaviour(m_PlayerRecoder.get());
  m_CB_Set.AddCBehaviour(m_WorldBase.get());
  // Initialising the set comes before the start data is loaded, because the recorder's Init
  // empties its frames.
  m_CB_Set.Init();
  if (!GamePlayer::Load(data)) return false;
  m_PlayerInput->List_ISendCommand().push_back(m_FrameGenerator.get());
  m_WorldBase->List_ISendCommand().push_back(m_FrameGenerator.get());
  return true;
}

}  // namespace Corvane
