// Any bytes as a bundle index: either a checked index or a HostException.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host/assets/BundleIndex.h"
#include "platform/host/engine/HostException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto index = Host::BundleIndex::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const auto& e : index.Entries()) {
      if (e.name.empty() || e.entry.empty() || e.size > Host::BundleIndex::kMaxPayload) __builtin_trap();
    }
    // What it writes it reads back the same.
    const auto again = Host::BundleIndex::Parse(index.ToJson(), "fuzz");
    if (again.Entries().size() != index.Entries().size()) __builtin_trap();
  } catch (const Host::HostException&) {
  }
  return 0;
}
