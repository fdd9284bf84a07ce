#pragma once
// Fires once after a number of seconds of accumulated updates, handing its action
// the accumulated seconds; the objects it carries are only recycled with it.
#include "lockstep/CountingTrigger.h"

namespace Corvane {

class TimeTrigger : public CountingTrigger<float> {
 public:
  float StartTime() const { return Count(); }

 protected:
  float Step(float seconds) const override { return seconds; }
  TriggerFire Fire() const override { return TriggerFire{Count(), nullptr, nullptr}; }
};

}  // namespace Corvane
