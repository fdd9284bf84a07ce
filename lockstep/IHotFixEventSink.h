#pragma once
// Where a match's events for the hot-fix module go. The hot-fix host implements it;
// events raised while nobody listens are dropped.
#include <cstdint>

#include "lockstep/LockstepRecords.h"

namespace Corvane {

class IHotFixEventSink {
 public:
  // The match ended; the sender is the world's game-over data.
  static constexpr uint32_t GameOver_Msg = 100;
  // The frame-server link is down during an online match; no sender.
  static constexpr uint32_t InGameDrops_Msg = 101;

  virtual ~IHotFixEventSink() = default;
  virtual void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) = 0;
};

}  // namespace Corvane
