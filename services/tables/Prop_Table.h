#pragma once
// Props: skins, head icons and borders, gold and diamonds (prop_type), with the row they link to.
#include <cstdint>
#include <optional>
#include <string>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Prop_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> text;
  std::int32_t prop_type = 0;
  std::int32_t pic = 0;
  std::int32_t link = 0;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    text = RowReader::ReadText(row, "text");
    if (!RowReader::ReadInt(row, "prop_type", prop_type)) return false;
    if (!RowReader::ReadInt(row, "pic", pic)) return false;
    if (!RowReader::ReadInt(row, "link", link)) return false;
    return true;
  }
};

class Prop_Table : public IdDataTable<Prop_Row> {};

}  // namespace Corvane
