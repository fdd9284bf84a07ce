#pragma once
// Plays a recorded match: one frame per rendered frame, without catch-up, and stops
// at the replay's end frame.
#include "framework/UpdateTime.h"
#include "lockstep/GamePlayer.h"

namespace Corvane {

class ReplayPlayer : public GamePlayer {
 public:
  ReplayPlayer();

  void Update(float scaled, float unscaled) override;
  using GamePlayer::Update;
  bool Load(const ReplayData& data);
  using GamePlayer::Load;

  // Manual stepping, whether stopped or not.
  void SetFrameTurn(int n);
  void SetNextFrameTurn();

 private:
  void GameFrameTurn_Act();

  UpdateTime<void*, void*> m_UpdateTime;
};

}  // namespace Corvane
