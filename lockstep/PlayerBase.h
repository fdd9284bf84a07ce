#pragma once
// A behaviour that owns one match's parts and advances it one frame turn at a time:
// each turn steps the world by exactly 1/30 s, then applies the recorded frame whose
// id is the new turn count.
#include <cstdint>
#include <memory>

#include "framework/CBehaviour.h"
#include "framework/CBehaviourSet.h"
#include "framework/EventMsgPool.h"
#include "lockstep/FrameRecoder.h"

namespace Corvane {

class PlayerBase : public CBehaviour {
 public:
  using CommandPool = EventMsgPool<const Command*, void*>;

  bool Init() override;
  bool Shut() override;

  virtual void GamePrepare_Act(const Command* /*cmd*/, void* /*obj*/) {}
  virtual void Play() { m_IsStop = false; }
  virtual void Stop() { m_IsStop = true; }
  using CBehaviour::Update;
  // One world step of seconds.
  virtual void Update(float /*seconds*/) {}
  // One frame turn.
  virtual void GameFrameTurn(float seconds);
  virtual void HandleFrame(const Frame& /*frame*/) {}

  void AddEvent(uint32_t type, const CommandPool::Action& act) { m_Evt_MsgPool.AddEvent(type, act); }
  void RemoveEvent(uint32_t type, const CommandPool::Action& act) { m_Evt_MsgPool.RemoveEvent(type, act); }

  bool IsStop() const { return m_IsStop; }
  uint32_t FrameCount() const { return m_FrameCount; }
  Corvane::PlayerRecoder* PlayerRecoder() const { return m_PlayerRecoder.get(); }

 protected:
  CBehaviourSet m_CB_Set;
  CommandPool m_Evt_MsgPool;
  std::unique_ptr<Corvane::PlayerRecoder> m_PlayerRecoder;
  bool m_IsStop = true;
  uint32_t m_FrameCount = 0;
};

}  // namespace Corvane
