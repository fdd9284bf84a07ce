#include "services/scene/SceneManagerComponent.h"

#include "services/ServiceModules.h"

namespace Corvane {

void SceneManagerComponent::Awake() { m_SceneManager = ServiceModules::Get<Corvane::SceneManager>(); }

}  // namespace Corvane
