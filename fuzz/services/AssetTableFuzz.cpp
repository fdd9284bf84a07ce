// Any text as the asset table: it loads or raises CorvaneException; a loaded table
// holds one row per element under the id and tag the element gives exactly (an
// element without an id is the row of id 0), and a range query gives what a walk
// over all rows gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "framework/CorvaneException.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/services/FuzzJson.h"
#include "services/resources/AssetPackage.h"

using namespace Corvane;

namespace {

void Range(const AssetPackage& package, int low, int up, int tag) {
  const auto rows = package.GetTagByRange(low, up, tag);
  std::size_t expected = 0;
  for (const auto& [id, item] : package.Dict_Assets())
    if (id >= low && id <= up && item->Tag == tag) ++expected;
  FUZZ_CHECK(rows.size() == expected);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    FUZZ_CHECK(rows[i]->id >= low && rows[i]->id <= up && rows[i]->Tag == tag);
    if (i > 0) FUZZ_CHECK(rows[i - 1]->id < rows[i]->id);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  AssetPackage package;
  bool loaded = true;
  try {
    package.LoadAssetFromJson(text);
  } catch (const CorvaneException&) {
    loaded = false;
  }
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!loaded) {
    // The rows before the refused one stay.
    if (root.is_array()) FUZZ_CHECK(package.Dict_Assets().size() <= root.size());
    return 0;
  }
  FUZZ_CHECK(root.is_array() && package.Dict_Assets().size() == root.size() && package.Version() == 1);
  for (const auto& element : root) {
    const auto id = element.contains("id") ? FuzzJson::Int32(element, "id") : std::optional<int32_t>(0);
    const auto tag = FuzzJson::Int32(element, "tag");
    FUZZ_CHECK(id && tag);
    const AssetItem* item = package.Find(*id);
    FUZZ_CHECK(item != nullptr && item->id == *id && item->Tag == *tag);
    Range(package, *id, *id, *tag);
  }
  for (int tag : {0, 1, 2, 3}) Range(package, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), tag);
  Range(package, 5, 4, 0);
  return 0;
}
