// Any text as the colour asset: it reads or raises CorvaneException, and each key of
// Dict_Colors is a medal class (a whole decimal number) with four channels.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/CorvaneException.h"
#include "fuzz/FuzzCheck.h"
#include "services/config/ColorAsset.h"

using namespace Corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ColorAsset asset;
  try {
    asset = ColorAsset::FromJson(text);
  } catch (const CorvaneException&) {
    return 0;
  }
  const nlohmann::json root = nlohmann::json::parse(text);
  const auto& colors = root.at("Dict_Colors");
  FUZZ_CHECK(asset.Dict_Colors.size() <= colors.size());
  for (const auto& [key, value] : colors.items()) {
    std::int32_t medals = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), medals);
    FUZZ_CHECK(ec == std::errc{} && end == key.data() + key.size() && asset.Dict_Colors.count(medals) == 1);
    FUZZ_CHECK(value.is_array() && value.size() == 4);
  }
  return 0;
}
