/*
 * Turns the JSON text of the asset table into rows keyed by id and answers tag queries over id
 * ranges. Syntax and root type are checked before ParseTable runs, so text that fails there leaves
 * the old rows and version in place.
 */
#include "services/resources/AssetPackage.h"

#include "framework/CorvaneException.h"

namespace Corvane {

void AssetPackage::LoadAssetFromJson(const std::string& jsontxt) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(jsontxt);
  } catch (const nlohmann::json::exception& e) {
    throw CorvaneException(std::string("AssetPackage is not JSON: ") + e.what());
  }
  if (!root.is_array()) throw CorvaneException("AssetPackage is not a JSON array");
  ParseTable(root);
}

void AssetPackage::ParseTable(const nlohmann::json& array) {
  m_Dict_Assets.clear();
  // Raised before any row is read, so a parse that throws halfway also counts as a change.
  ++m_Version;
  std::map<int, int> positions;  // id -> row that entered it, for the duplicate message
  int position = 0;
  for (const auto& element : array) {
    auto item = std::make_unique<AssetItem>();
    std::string where = "AssetPackage: row " + std::to_string(position);
    if (!item->ParseRow(element)) throw CorvaneException(where + " (id " + RowReader::IdText(element) + ") refused");
    int id = item->id;
    // For two rows of id 5 at positions 0 and 1, emplace keeps position 0 and the message reads
    // "row 1 repeats id 5 of row 0".
    auto [first, added] = positions.emplace(id, position);
    if (!added)
      throw CorvaneException(where + " repeats id " + std::to_string(id) + " of row " + std::to_string(first->second));
    m_Dict_Assets.emplace(id, std::move(item));
    ++position;
  }
}

// The pointers belong to the table and dangle after the next ParseTable.
std::vector<const AssetItem*> AssetPackage::GetTagByRange(int id_low, int id_up, int tag) const {
  std::vector<const AssetItem*> rows;
  if (id_low > id_up) return rows;
  for (auto it = m_Dict_Assets.lower_bound(id_low); it != m_Dict_Assets.end() && it->first <= id_up; ++it)
    if (it->second->Tag == tag) rows.push_back(it->second.get());
  return rows;
}

}  // namespace Corvane
