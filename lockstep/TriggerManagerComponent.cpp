#include "lockstep/TriggerManagerComponent.h"

#include <utility>

namespace Corvane {

TriggerManagerComponent::TriggerManagerComponent(ModuleLookup lookup) : m_Lookup(std::move(lookup)) {
  m_tm = m_Lookup ? m_Lookup() : nullptr;
  if (m_tm == nullptr) throw CorvaneException("TriggerManager NULL ");
}

Corvane::TriggerManager& TriggerManagerComponent::TriggerManager() {
  if (m_tm == nullptr && m_Lookup) m_tm = m_Lookup();
  if (m_tm == nullptr) throw CorvaneException("TriggerManager NULL ");
  return *m_tm;
}

}  // namespace Corvane
