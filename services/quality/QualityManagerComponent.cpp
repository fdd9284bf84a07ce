#include "services/quality/QualityManagerComponent.h"

#include "framework/CorvaneException.h"
#include "services/ServiceModules.h"

namespace Corvane {

void QualityManagerComponent::Awake() {
  m_qm = ServiceModules::Get<Corvane::QualityManager>();
  if (!m_qm) throw CorvaneException("m_qm NULL ");
}

Corvane::QualityManager* QualityManagerComponent::QualityManager() {
  if (!m_qm) m_qm = ServiceModules::Get<Corvane::QualityManager>();
  return m_qm;
}

}  // namespace Corvane
