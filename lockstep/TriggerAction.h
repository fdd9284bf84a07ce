#pragma once
// What a time or frame trigger hands its action when it fires.
#include <functional>

#include "lockstep/LockstepFramework.h"

namespace Corvane {

struct TriggerFire {
  // A time trigger's accumulated seconds; 0 for a frame trigger.
  float Seconds = 0;
  // The objects a frame trigger was started with (none for a time trigger). They are
  // recycled with the trigger right after the action returns: copy, never keep.
  IM_Recycle* Obj1 = nullptr;
  IM_Recycle* Obj2 = nullptr;
};

using TriggerAction = std::function<void(const TriggerFire&)>;

// A trigger the scheduler runs: pooled, and recycled by the scheduler once finished.
class PooledTrigger : public Trigger, public IM_Recycle {};

}  // namespace Corvane
