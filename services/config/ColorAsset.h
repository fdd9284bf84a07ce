#pragma once
// Colours of the rank medal classes. Stored as a JSON data asset:
// {"Dict_Colors": {"<medals>": [r, g, b, a], ...}}.
#include <cstdint>
#include <map>
#include <string>

#include "platform/host/Color.h"
#include "services/resources/HostAsset.h"

namespace Corvane {

class ColorAsset : public HostAsset {
 public:
  std::map<std::int32_t, Host::Color> Dict_Colors;

  // Throws CorvaneException naming the entry that is not a medal class with four
  // numbers.
  static ColorAsset FromJson(const std::string& text);
};

}  // namespace Corvane
