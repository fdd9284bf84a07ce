#include "platform/host/scene/Component.h"

#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  if (m_GameObject != nullptr && !IsDestroyed()) m_GameObject->Graph().Refresh(*this);
}

}  // namespace Host
