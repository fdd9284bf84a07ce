/*
 * Destroys the shown scene object through its own scene graph, then clears the handle before the
 * base node shuts.
 */
#include "lockstep/Actor.h"

#include "platform/host/scene/SceneGraph.h"

namespace Corvane {

bool Actor::Shut() {
  if (Host::GameObject* go = m_Go_Actor.Get()) go->Graph().Destroy(*go);
  m_Go_Actor = {};
  return CNodeBehaviour::Shut();
}

Host::Transform* Actor::transform() const {
  Host::GameObject* go = m_Go_Actor.Get();
  return go != nullptr ? &go->GetTransform() : nullptr;
}

}  // namespace Corvane
