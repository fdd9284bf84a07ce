#pragma once
// The shared shape of the time and frame triggers: a pooled trigger that counts up
// on every update and fires its action once, when the count reaches its target. It
// owns the two objects it was started with until it is recycled.
#include <utility>

#include "lockstep/PooledTrigger.h"
#include "lockstep/TriggerAction.h"
#include "protocol/MessagePool.h"

namespace Corvane {

template <class TCount>
class CountingTrigger : public PooledTrigger {
 public:
  void Start(TCount target, TriggerAction act, Pooled<IM_Recycle> obj1, Pooled<IM_Recycle> obj2) {
    m_IsStart = true;
    m_Act = std::move(act);
    m_Count = 0;
    m_Target = target;
    TriggerTimes(1);
    m_obj1 = std::move(obj1);
    m_obj2 = std::move(obj2);
  }

  void Update(float seconds) final {
    if (!m_IsStart || !HasTrigger()) return;
    m_Count += Step(seconds);
    if (m_Count >= m_Target) {
      if (m_Act) m_Act(Fire());
      TriggerTimes(TriggerTimes() - 1);
    }
  }

  // Recycles the carried objects, first obj1 then obj2, and clears the rest.
  bool Init() final {
    m_obj1.reset();
    m_obj2.reset();
    m_Act = nullptr;
    m_IsStart = false;
    m_Count = 0;
    m_Target = 0;
    TriggerTimes(1);
    return true;
  }

  bool IsStart() const { return m_IsStart; }
  IM_Recycle* Obj1() const { return m_obj1.get(); }
  IM_Recycle* Obj2() const { return m_obj2.get(); }

 protected:
  // How far one update of seconds advances the count.
  virtual TCount Step(float seconds) const = 0;
  // What the action is handed when the trigger fires.
  virtual TriggerFire Fire() const = 0;

  TCount Count() const { return m_Count; }

 private:
  TriggerAction m_Act;
  TCount m_Count = 0;
  TCount m_Target = 0;
  bool m_IsStart = false;
  Pooled<IM_Recycle> m_obj1;
  Pooled<IM_Recycle> m_obj2;
};

}  // namespace Corvane
