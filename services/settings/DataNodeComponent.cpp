/*
 * Keeps a borrowed pointer to the data-node module: Awake fails loudly when the registry gives
 * none, while the getter retries the lookup and may return null.
 */
#include "services/settings/DataNodeComponent.h"

#include "framework/CorvaneException.h"
#include "framework/ModuleRegistry.h"

namespace Corvane {

void DataNodeComponent::Awake() {
  m_dnm = ModuleRegistry::Current().GetModule<Corvane::DataNodeManager>();
  if (!m_dnm) throw CorvaneException("DataNodeManager NULL ");
}

Corvane::DataNodeManager* DataNodeComponent::DataNodeManager() {
  if (!m_dnm) m_dnm = ModuleRegistry::Current().GetModule<Corvane::DataNodeManager>();
  return m_dnm;
}

}  // namespace Corvane
