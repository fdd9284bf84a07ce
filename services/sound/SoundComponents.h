#pragma once
// The sound components that scene-object templates may name.
#include "platform/host/scene/ComponentRegistry.h"

namespace Corvane {

struct SoundComponents {
  // Registers them; registering again changes nothing.
  static void Register(Host::ComponentRegistry& registry);
};

}  // namespace Corvane
