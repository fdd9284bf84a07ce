/*
 * Sets up the lockstep tables on creation, then fetches the trigger manager and keeps it for later
 * callers.
 */
#include "lockstep/TriggerManagerComponent.h"

#include "framework/ModuleRegistry.h"
#include "lockstep/TriggerTables.h"
#include "services/tables/TableManager.h"

namespace Corvane {

void TriggerManagerComponent::Awake() {
  TriggerTables::RegisterTableTypes();
  TriggerTables::UseTableManager(*ModuleRegistry::Current().GetModule<Corvane::TableManager>());
  m_tm = ModuleRegistry::Current().GetModule<Corvane::TriggerManager>();
  if (m_tm == nullptr) throw CorvaneException("TriggerManager NULL ");
}

// Returns a reference that is never to a null module: a failed lookup throws here just as in
// Awake.
Corvane::TriggerManager& TriggerManagerComponent::TriggerManager() {
  if (m_tm == nullptr) m_tm = ModuleRegistry::Current().GetModule<Corvane::TriggerManager>();
  if (m_tm == nullptr) throw CorvaneException("TriggerManager NULL ");
  return *m_tm;
}

}  // namespace Corvane
