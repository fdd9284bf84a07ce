// Any bytes as a scene-object template: parsed and instantiated, or a HostException;
// an instantiation that fails leaves no object behind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/engine/HostException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Host::Engine engine;
  try {
    auto tpl = Host::GameObjectTemplate::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (tpl->NodeCount() > 2000) return 0;  // large trees only slow the search down
    try {
      Host::GameObject& go = tpl->Instantiate();
      engine.Graph().Destroy(go);
    } catch (const Host::HostException&) {
    }
    engine.Graph().CollectDestroyed();
    if (engine.Graph().ObjectCount() != 0) __builtin_trap();
  } catch (const Host::HostException&) {
  }
  return 0;
}
