#pragma once
// One row of the asset table.
#include <cstdint>
#include <optional>
#include <string>

#include "services/tables/IIDataTableRow.h"
#include "services/tables/RowReader.h"

namespace Corvane {

struct AssetItem : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> AssetBundleName;
  std::optional<std::string> AssetName;
  std::optional<std::string> ResourceName;
  std::optional<std::string> Des;
  std::int32_t Tag = 0;

  // A row without "id" is the row of id 0 (JSON rows leave a zero id out). Refuses
  // a row whose "id" is not an integer, or whose "tag" is missing or not one,
  // rather than entering it under a made-up id.
  bool ParseRow(const nlohmann::json& row) override {
    if (!row.is_object()) return false;
    id = 0;
    if (row.contains("id") && !RowReader::ReadInt(row, "id", id)) return false;
    AssetBundleName = RowReader::ReadText(row, "AssetBundleName");
    AssetName = RowReader::ReadText(row, "AssetName");
    ResourceName = RowReader::ReadText(row, "ResourceName");
    Des = RowReader::ReadText(row, "des");
    return RowReader::ReadInt(row, "tag", Tag);
  }
};

}  // namespace Corvane
