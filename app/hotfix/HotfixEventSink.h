#pragma once
// The match's events for the hot-fix module, passed on to HotfixModule: the
// game-over data goes as a message object that the script owns (a copy, so it
// stays valid after the world is gone). Dropped while the module is not loaded.
#include "lockstep/IHotFixEventSink.h"

namespace GameMain {

class HotfixEventSink : public Corvane::IHotFixEventSink {
 public:
  void SendEvent_ToHotFix(uint32_t eventId, const Corvane::GameOver_Data* sender) override;
};

}  // namespace GameMain
