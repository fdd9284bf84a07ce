#pragma once
// A trigger the scheduler runs: pooled, held by a pool handle, and recycled once
// finished.
#include "framework/Trigger.h"
#include "protocol/IM_Recycle.h"

namespace Corvane {

class PooledTrigger : public Trigger, public IM_Recycle {
 public:
  // Empties the trigger through its Init, which lets go of what it carries, and
  // returns it to the shared pool. Reached through the trigger's handle.
  void Recycle() final;
};

}  // namespace Corvane
