/*
 * Reads name rows, looks them up by id and collects those of one nametype.
 */
#pragma once
// Name fragments for random player names (nametype 1 and 2); row 2000 names the
// computer-controlled mouse.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Name_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> text;
  std::int32_t nametype = 0;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    text = RowReader::ReadText(row, "text");
    return RowReader::ReadInt(row, "nametype", nametype);
  }
};

class Name_Table : public IdDataTable<Name_Row> {
 public:
  // Walks the whole table and builds a new list on each call, empty when nothing matches. The list
  // is the caller's, but its pointers last only until the next parse.
  std::vector<Name_Row*> GetRowByNameType(int nametype) const {
    std::vector<Name_Row*> rows;
    for (auto& row : Dict())
      if (row.nametype == nametype) rows.push_back(&row);
    return rows;
  }
};

}  // namespace Corvane
