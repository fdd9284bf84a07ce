#pragma once
// Administration ids; registered by nothing, kept for the hot-fix module.
#include <cstdint>
#include <optional>
#include <string>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Gm_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::int32_t gmid = 0;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    if (!RowReader::ReadInt(row, "gmid", gmid)) return false;
    return true;
  }
};

class Gm_Table : public IdDataTable<Gm_Row> {};

}  // namespace Corvane
