/*
 * Builds the medal-to-colour map from JSON. The text overload parses, rethrows parse errors as
 * CorvaneException and hands over to the object overload, which returns the asset only once every
 * entry has passed.
 */
#include "services/config/ColorAsset.h"

#include "framework/CorvaneException.h"
#include "services/tables/RowReader.h"

namespace Corvane {

ColorAsset ColorAsset::FromJson(const std::string& text) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw CorvaneException(std::string("ColorAsset is not JSON: ") + e.what());
  }
  return FromJson(root);
}

ColorAsset ColorAsset::FromJson(const nlohmann::json& root) {
  ColorAsset asset;
  if (!root.is_object() || !root.contains("Dict_Colors") || !root["Dict_Colors"].is_object())
    throw CorvaneException("ColorAsset has no Dict_Colors object");
  for (const auto& [key, value] : root["Dict_Colors"].items()) {
    std::int32_t medals = 0;
    // Requires a real array because size() also counts an object's members; a failure here also
    // keeps the channel tests from changing the verdict.
    bool ok = RowReader::ParseInt(key, medals) && value.is_array() && value.size() == 4;
    if (ok)
      for (const auto& channel : value) ok = ok && channel.is_number();
    if (!ok) throw CorvaneException("ColorAsset entry " + key + " is not a medal class with four channels");
    asset.Dict_Colors[medals] =
        Host::Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
  }
  return asset;
}

}  // namespace Corvane
