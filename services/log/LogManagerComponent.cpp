/*
 * Finds the log module in the registry and keeps its pointer; Awake throws without one, while the
 * getter looks again and may return null.
 */
#include "services/log/LogManagerComponent.h"

#include "framework/CorvaneException.h"
#include "framework/ModuleRegistry.h"

namespace Corvane {

void LogManagerComponent::Awake() {
  m_lm = ModuleRegistry::Current().GetModule<Corvane::LogManager>();
  if (!m_lm) throw CorvaneException("m_lm NULL ");
}

Corvane::LogManager* LogManagerComponent::LogManager() {
  if (!m_lm) m_lm = ModuleRegistry::Current().GetModule<Corvane::LogManager>();
  return m_lm;
}

}  // namespace Corvane
