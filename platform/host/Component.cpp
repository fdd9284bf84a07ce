/*
 * Links a component to its owner's transform and to the scene graph.
 */
#include "platform/host/Component.h"

#include "platform/host/GameObject.h"
#include "platform/host/SceneGraph.h"

namespace Host {

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  // The flag is stored first, so Refresh runs with the new state.
  if (m_GameObject != nullptr && !IsDestroyed()) m_GameObject->Graph().Refresh(*this);
}

}  // namespace Host
