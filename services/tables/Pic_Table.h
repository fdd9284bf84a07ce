#pragma once
// Sprites by picture id: an atlas asset and the sprite's name inside it.
#include <cstdint>
#include <optional>
#include <string>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Pic_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::int32_t atalasid = 0;
  std::optional<std::string> picname;
  std::optional<std::string> des;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    if (!RowReader::ReadInt(row, "atalasid", atalasid)) return false;
    picname = RowReader::ReadText(row, "picname");
    des = RowReader::ReadText(row, "des");
    return true;
  }
};

class Pic_Table : public IdDataTable<Pic_Row> {};

}  // namespace Corvane
