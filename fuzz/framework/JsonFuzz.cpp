// Any bytes given to the JSON reader either read or raise CorvaneException; what
// reads writes back to text that reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/CorvaneException.h"
#include "framework/JsonUtils.h"

namespace {
struct Settings {
  int width = 0;
  std::string language;
  bool sound = false;
  std::vector<double> values;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Settings, width, language, sound, values)
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  try {
    const auto value = Corvane::JsonUtils::JsonDeserialize<nlohmann::json>(bytes);
    const std::string text = value.dump();
    const auto again = Corvane::JsonUtils::JsonDeserialize_String<nlohmann::json>(text);
    if (again.dump() != text) std::abort();
  } catch (const Corvane::CorvaneException&) {
  }
  try {
    const auto settings = Corvane::JsonUtils::JsonDeserialize<Settings>(bytes);
    Corvane::JsonUtils::JsonSerialize_String(settings);
  } catch (const Corvane::CorvaneException&) {
  }
  return 0;
}
