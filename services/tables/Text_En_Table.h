#pragma once
// English display texts; registered by nothing, kept for the hot-fix module.
#include <cstdint>
#include <optional>
#include <string>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Text_En_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> text;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    text = RowReader::ReadText(row, "text");
    return true;
  }
};

class Text_En_Table : public IdDataTable<Text_En_Row> {};

}  // namespace Corvane
