/*
 * Finds the entry registered under a type name, makes the component and lets the entry's reader
 * fill it from JSON fields.
 */
#include "platform/host/scene/ComponentRegistry.h"

#include "platform/host/engine/HostException.h"

namespace Host {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

// Passes itself along because calling Instance() from inside this constructor would re-enter the
// initialization of the static it is building.
ComponentRegistry::ComponentRegistry() { RegisterHostComponents(*this); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName, const JsonFields& fields,
                                                     const GameObjectTemplateAssets& assets) const {
  auto it = m_Entries.find(typeName);
  if (it == m_Entries.end()) throw HostException(fields.Where() + ": unknown component type '" + std::string(typeName) + "'");
  auto component = it->second.make();
  if (it->second.read) {
    it->second.read(*component, fields, assets);
  } else {
    fields.AllowOnly({});
  }
  return component;
}

}  // namespace Host
