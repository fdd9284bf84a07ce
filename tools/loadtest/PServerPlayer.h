#pragma once
// The load-test match player: frames come from the frame server at the client's
// own pull every 1/30 s and are turned by the common catch-up rule; commands leave
// through the load-test sender.
#include <memory>

#include "framework/UpdateTime.h"
#include "lockstep/GamePlayer.h"
#include "lockstep/PlayerInput.h"
#include "tools/loadtest/PKcpSendCommand.h"

namespace Corvane::LoadTest {

class PServerPlayer final : public GamePlayer {
 public:
  PServerPlayer() = default;

  bool Load(const StartGame_Data& data, PKcpPeer* peer, LoadStats* stats = nullptr);
  using GamePlayer::Load;
  void SendCommand(const Command& cmd) override;
  // The match update: input, frame turns, then the pull timer.
  void Update(float scaled, float unscaled) override;
  // The world step of one turn.
  void Update(float seconds) override { GamePlayer::Update(seconds); }
  void GetNextFrame_Update();

  PKcpSendCommand* KcpSendCommand() const { return m_KcpSendCommand.get(); }

 private:
  std::unique_ptr<KeyBoardInput> m_PlayerKeyBoardInput;
  std::unique_ptr<PKcpSendCommand> m_KcpSendCommand;
  UpdateTime<void*, void*> m_Update_GenFrame;
};

}  // namespace Corvane::LoadTest
