#pragma once
// The template fields of the UI canvas model's components.
namespace Host {

class ComponentRegistry;

void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace Host
