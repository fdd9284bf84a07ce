#pragma once
// Colours of the rank medal classes. Stored as a data asset:
// {"type": "Data", "Dict_Colors": {"<medals>": [r, g, b, a], ...}}.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/host/math/Color.h"

namespace Corvane {

class ColorAsset {
 public:
  std::map<std::int32_t, Host::Color> Dict_Colors;

  // Throws CorvaneException naming the entry that is not a medal class with four
  // numbers.
  static ColorAsset FromJson(const std::string& text);
  static ColorAsset FromJson(const nlohmann::json& root);
};

}  // namespace Corvane
