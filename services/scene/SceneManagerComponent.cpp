/*
 * Looks up the scene module in the current registry on Awake and keeps its pointer.
 */
#include "services/scene/SceneManagerComponent.h"

#include "framework/ModuleRegistry.h"

namespace Corvane {

void SceneManagerComponent::Awake() { m_SceneManager = ModuleRegistry::Current().GetModule<Corvane::SceneManager>(); }

}  // namespace Corvane
