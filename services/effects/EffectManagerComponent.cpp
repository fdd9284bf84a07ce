/*
 * Links the scene to the effect module: Awake registers the component types, then fetches the
 * module, while Vibrate goes straight to the host.
 */
#include "services/effects/EffectManagerComponent.h"

#include "framework/CorvaneException.h"
#include "framework/ModuleRegistry.h"
#include "platform/host/present/Vibration.h"
#include "services/effects/EffectComponents.h"

namespace Corvane {

void EffectManagerComponent::Awake() {
  EffectComponents::Register(Host::ComponentRegistry::Instance());  // before any effect template is made
  m_em = ModuleRegistry::Current().GetModule<Corvane::EffectManager>();
  if (!m_em) throw CorvaneException("m_em NULL ");
}

Corvane::EffectManager* EffectManagerComponent::EffectManager() {
  // Covers a call made before Awake; a null result is handed back here, where Awake throws.
  if (!m_em) m_em = ModuleRegistry::Current().GetModule<Corvane::EffectManager>();
  return m_em;
}

void EffectManagerComponent::Vibrate() { Host::Vibration::Vibrate(); }

}  // namespace Corvane
