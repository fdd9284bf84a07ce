#pragma once
// Fires once after a number of updates, lending its action the objects it carries;
// a trigger of 0 or 1 frames fires on its first update.
#include "lockstep/CountingTrigger.h"

namespace Corvane {

class FrameTrigger : public CountingTrigger<int> {
 protected:
  int Step(float /*seconds*/) const override { return 1; }
  TriggerFire Fire() const override { return TriggerFire{0, Obj1(), Obj2()}; }
};

}  // namespace Corvane
