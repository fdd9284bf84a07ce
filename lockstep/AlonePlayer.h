#pragma once
// The offline match player: input goes to a local frame generator that closes one
// frame per 1/30 s of frame time.
#include <memory>

#include "lockstep/FrameGenerator.h"
#include "lockstep/GamePlayer.h"

namespace Corvane {

class AlonePlayer : public GamePlayer {
 public:
  void Update(float scaled, float unscaled) override;
  using GamePlayer::Update;
  void SendCommand(const Command& cmd) override;
  bool Load(const StartGame_Data& data) override;

  FrameGenerator* Generator() const { return m_FrameGenerator.get(); }
  PlayerInput* Input() const { return m_PlayerInput.get(); }

 private:
  std::unique_ptr<FrameGenerator> m_FrameGenerator;
  std::unique_ptr<PlayerInput> m_PlayerInput;
};

}  // namespace Corvane
