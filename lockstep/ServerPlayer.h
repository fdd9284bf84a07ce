#pragma once
// The online match player: input leaves for the frame server, frames are requested
// every 1/30 s and turned as they arrive, and the link is checked once a second.
#include <memory>

#include "framework/UpdateTime.h"
#include "lockstep/GamePlayer.h"
#include "lockstep/KcpSendCommand.h"

namespace Corvane {

class ServerPlayer : public GamePlayer {
 public:
  static constexpr uint32_t InGameDrops_Msg = IHotFixEventSink::InGameDrops_Msg;

  // peer: the KCP link; none takes the registered network manager's.
  explicit ServerPlayer(IKcpCommandPeer* peer = nullptr) : m_Peer(peer) {}

  void Update(float scaled, float unscaled) override;
  using GamePlayer::Update;
  void SendCommand(const Command& cmd) override;
  bool Load(const StartGame_Data& data) override;

  void GetNextFrame_Update();
  void CheckOutOfTime();
  KcpSendCommand* KcpSender() const { return m_KcpSendCommand.get(); }
  PlayerInput* Input() const { return m_PlayerInput.get(); }

 private:
  IKcpCommandPeer* m_Peer;
  std::unique_ptr<PlayerInput> m_PlayerInput;
  std::unique_ptr<KcpSendCommand> m_KcpSendCommand;
  UpdateTime<void*, void*> m_Update_GenFrame;
  UpdateTime<void*, void*> m_Update_CheckOutOfTime;
};

}  // namespace Corvane
