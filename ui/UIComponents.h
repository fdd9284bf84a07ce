#pragma once
// The UI's components that window templates may carry, with their template fields.
namespace Host {
class ComponentRegistry;
}

namespace Corvane {

void RegisterUIComponents(Host::ComponentRegistry& registry);

}  // namespace Corvane
