#pragma once
#include <cstdint>

#include "framework/CNodeBehaviour.h"

namespace Corvane {

// A node for one-shot or counted triggers; it does not pass Init and Shut on to
// its children.
class Trigger : public CNodeBehaviour {
 public:
  bool Init() override {
    m_TriggerTimes = 1;
    return true;
  }
  bool Shut() override { return true; }
  virtual bool HasTrigger() { return m_TriggerTimes > 0; }
  virtual void Reset() {}

  int32_t TriggerTimes() const noexcept { return m_TriggerTimes; }
  void TriggerTimes(int32_t times) noexcept { m_TriggerTimes = times; }

 protected:
  int32_t m_TriggerTimes = 0;
};

}  // namespace Corvane
