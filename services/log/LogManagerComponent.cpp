#include "services/log/LogManagerComponent.h"

#include "framework/CorvaneException.h"
#include "services/ServiceModules.h"

namespace Corvane {

void LogManagerComponent::Awake() {
  m_lm = ServiceModules::Get<Corvane::LogManager>();
  if (!m_lm) throw CorvaneException("m_lm NULL ");
}

Corvane::LogManager* LogManagerComponent::LogManager() {
  if (!m_lm) m_lm = ServiceModules::Get<Corvane::LogManager>();
  return m_lm;
}

}  // namespace Corvane
