/*
 * Rows of four required integers and an optional text, looked up by id through IdDataTable.
 */
#pragma once
// Props given for free; registered by nothing, kept for the hot-fix module.
#include <cstdint>
#include <optional>
#include <string>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct FreeProp_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::int32_t propid = 0;
  std::int32_t propnub = 0;
  std::int32_t freetype = 0;
  std::optional<std::string> des;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    if (!RowReader::ReadInt(row, "propid", propid)) return false;
    if (!RowReader::ReadInt(row, "propnub", propnub)) return false;
    if (!RowReader::ReadInt(row, "freetype", freetype)) return false;
    // A missing or null des leaves the optional empty and keeps the row, while a failed integer
    // above makes ParseTable throw for the whole table.
    des = RowReader::ReadText(row, "des");
    return true;
  }
};

class FreeProp_Table : public IdDataTable<FreeProp_Row> {};

}  // namespace Corvane
