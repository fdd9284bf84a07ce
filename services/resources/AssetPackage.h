#pragma once
// The asset table: every asset id with its bundle, name in the bundle, built-in
// resource path and tag.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/resources/AssetItem.h"

namespace Corvane {

class AssetPackage {
 public:
  // Ordered by id, so range queries walk ascending ids.
  using Dictionary = std::map<int, std::unique_ptr<AssetItem>>;

  const Dictionary& Dict_Assets() const { return m_Dict_Assets; }
  const AssetItem* Find(int id) const {
    auto it = m_Dict_Assets.find(id);
    return it == m_Dict_Assets.end() ? nullptr : it->second.get();
  }

  // Parses the JSON text; the root must be an array.
  void LoadAssetFromJson(const std::string& jsontxt);
  // Empties the table and enters every row in order; a row without "id" is id 0. A
  // refused row fails with CorvaneException naming its position and id, a repeated
  // id naming both rows' positions; rows before it stay.
  void ParseTable(const nlohmann::json& array);

  // Rows with ids from id_low to id_up inclusive, ascending, whose tag is tag.
  std::vector<const AssetItem*> GetTagByRange(int id_low, int id_up, int tag) const;

  // Raised by every parse, so holders of rows can tell the table changed.
  std::uint64_t Version() const { return m_Version; }

 private:
  Dictionary m_Dict_Assets;
  std::uint64_t m_Version = 0;
};

}  // namespace Corvane
