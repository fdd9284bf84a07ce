/*
 * Passes the scaled frame time to a scheduler that is built on first use, whether by an update or
 * an earlier caller.
 */
#include "lockstep/TriggerManager.h"

namespace Corvane {

void TriggerManager::Update(float scaled, float /*unscaled*/) { TimeTriggerRoot().Update(scaled); }

TimeTriggerRoot<TriggerManager>& TriggerManager::TimeTriggerRoot() {
  if (!m_TimeTriggerRoot)
    m_TimeTriggerRoot = std::make_unique<Corvane::TimeTriggerRoot<TriggerManager>>(this, Capacity);
  return *m_TimeTriggerRoot;
}

}  // namespace Corvane
