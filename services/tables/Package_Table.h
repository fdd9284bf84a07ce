/*
 * Turns the text of ls_info into integer pairs while the row is parsed: "3,10|4,1" gives (3, 10)
 * and (4, 1).
 */
#pragma once
// Goods packages: ls_info lists (item, count) pairs written "a,b|c,d".
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/CorvaneException.h"
#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Package_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> ls_info;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    auto info = RowReader::ReadText(row, "ls_info");
    // Refuses only a missing or null text. An empty one passes, splits into one empty piece and
    // throws below.
    if (!info) return false;
    ls_info.clear();
    for (auto piece : RowReader::Split(*info, '|')) {
      auto parts = RowReader::Split(piece, ',');
      // A wrong count such as "5,2,1" throws here, while "5,x" returns false and ParseTable
      // reports the row.
      if (parts.size() != 2) throw CorvaneException("Package Error" + std::string(piece));
      std::pair<std::int32_t, std::int32_t> pair;
      if (!RowReader::ParseInt(parts[0], pair.first) || !RowReader::ParseInt(parts[1], pair.second)) return false;
      ls_info.push_back(pair);
    }
    return true;
  }
};

class Package_Table : public IdDataTable<Package_Row> {};

}  // namespace Corvane
