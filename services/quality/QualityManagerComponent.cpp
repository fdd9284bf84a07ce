/*
 * Fetches the quality module from the registry in Awake, which throws if there is none; the
 * accessor fetches again while the pointer is null.
 */
#include "services/quality/QualityManagerComponent.h"

#include "framework/CorvaneException.h"
#include "framework/ModuleRegistry.h"

namespace Corvane {

void QualityManagerComponent::Awake() {
  m_qm = ModuleRegistry::Current().GetModule<Corvane::QualityManager>();
  if (!m_qm) throw CorvaneException("m_qm NULL ");
}

Corvane::QualityManager* QualityManagerComponent::QualityManager() {
  if (!m_qm) m_qm = ModuleRegistry::Current().GetModule<Corvane::QualityManager>();
  return m_qm;
}

}  // namespace Corvane
