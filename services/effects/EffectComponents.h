#pragma once
// The effect and view components that scene-object templates may name.
#include "platform/host/scene/ComponentRegistry.h"

namespace Corvane {

struct EffectComponents {
  // Registers them; registering again changes nothing.
  static void Register(Host::ComponentRegistry& registry);
};

}  // namespace Corvane
