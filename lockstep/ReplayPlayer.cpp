#include "lockstep/ReplayPlayer.h"

#include "services/GameConstant.h"

namespace Corvane {

// The timer is never given an interval, so it fires on every update.
ReplayPlayer::ReplayPlayer() = default;

void ReplayPlayer::Update(float scaled, float /*unscaled*/) {
  if (m_IsStop) return;
  if (!m_PlayerRecoder || m_FrameCount >= m_PlayerRecoder->End_FrameId()) {
    Stop();
    return;
  }
  m_UpdateTime.OnUpdate(scaled, nullptr, nullptr);
}

void ReplayPlayer::GameFrameTurn_Act() { GameFrameTurn(GameConstant::DeltaTimeF); }

bool ReplayPlayer::Load(const ReplayData& data) {
  Unload();
  m_PlayerRecoder = std::make_unique<ReplayRecoder>();
  if (!MakeWorld(data.m_startgame_data().m_game_type())) return false;
  m_CB_Set.AddCBehaviour(m_PlayerRecoder.get());
  m_CB_Set.AddCBehaviour(m_WorldBase.get());
  m_CB_Set.Init();
  if (!m_WorldBase->Load(data.m_startgame_data())) {
    Fail("World refused the replay's start data");
    return false;
  }
  m_PlayerRecoder->LoadReplayData(data);
  // Interval 0: the timer fires on every update; a second load does not add a second turn.
  m_UpdateTime.Init(0);
  m_UpdateTime.Evt_Act().Add([this](void*, void*) { GameFrameTurn_Act(); });
  return true;
}

void ReplayPlayer::SetFrameTurn(int n) {
  for (int i = 0; i < n; ++i) GameFrameTurn(GameConstant::DeltaTimeF);
}

void ReplayPlayer::SetNextFrameTurn() { GameFrameTurn(GameConstant::DeltaTimeF); }

}  // namespace Corvane
