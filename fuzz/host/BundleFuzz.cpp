// Any bytes as a bundle file: it opens or says why, and every asset it lists loads
// or fails with a HostException.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/host/assets/AssetBundle.h"
#include "platform/host/engine/HostException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto bundle = Host::AssetBundle::LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size), "fuzz", &error);
  if (!bundle) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (const std::string& name : bundle->GetAllAssetNames()) {
    try {
      bundle->LoadAsset(name);
    } catch (const Host::HostException&) {
    }
  }
  return 0;
}
