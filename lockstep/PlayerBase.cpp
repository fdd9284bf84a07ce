#include "lockstep/PlayerBase.h"

namespace Corvane {

bool PlayerBase::Init() {
  m_IsStop = true;
  m_FrameCount = 0;
  m_Evt_MsgPool.Clear();
  m_CB_Set.Clear();
  return true;
}

bool PlayerBase::Shut() {
  m_Evt_MsgPool.Clear();
  m_CB_Set.Shut();
  // The parts stay with their owners; the set forgets them so nothing shuts them twice.
  m_CB_Set.Clear();
  return CBehaviour::Shut();
}

void PlayerBase::GameFrameTurn(float seconds) {
  Update(seconds);
  ++m_FrameCount;
  if (!m_PlayerRecoder) return;
  const Frame* frame = m_PlayerRecoder->GetFrameById(m_FrameCount);
  if (frame != nullptr && frame->commands_size() > 0) HandleFrame(*frame);
}

}  // namespace Corvane
