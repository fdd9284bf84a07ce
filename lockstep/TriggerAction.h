#pragma once
// What a time or frame trigger hands its action when it fires.
#include <functional>

#include "protocol/IM_Recycle.h"

namespace Corvane {

struct TriggerFire {
  // A time trigger's accumulated seconds; 0 for a frame trigger.
  float Seconds = 0;
  // The objects a frame trigger was started with (none for a time trigger), lent to
  // the action: the trigger owns them and recycles them with itself at the end of
  // the pass. Copy, never keep.
  IM_Recycle* Obj1 = nullptr;
  IM_Recycle* Obj2 = nullptr;
};

using TriggerAction = std::function<void(const TriggerFire&)>;

}  // namespace Corvane
