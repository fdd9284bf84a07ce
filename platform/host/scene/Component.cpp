/*
 * Gives components a readable class name and passes changes of the enabled flag on to the scene
 * graph.
 */
#include "platform/host/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

Component::~Component() = default;

std::string Component::TypeName() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free; if it fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : raw;
}

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  // Before it is attached, a component only stores the flag.
  if (m_GameObject != nullptr && !IsDestroyed()) m_GameObject->Graph().Refresh(*this);
}

}  // namespace Host
