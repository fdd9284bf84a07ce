/*
 * Sorts the parsed gift rows into two lists by gift_type, each filled on first access with
 * pointers to rows the base table owns. A new parse replaces those rows, so OnParsed empties both
 * lists.
 */
#pragma once
// Gifts: normal rewards (gift_type 1) and daily boxes (gift_type 2).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/tables/DataTable.h"
#include "services/tables/FilteredRows.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Gift_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> reward;
  std::int32_t gift_type = 0;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    reward = RowReader::ReadText(row, "reward");
    return RowReader::ReadInt(row, "gift_type", gift_type);
  }
};

class Gift_Table : public IdDataTable<Gift_Row> {
 public:
  const std::vector<Gift_Row*>& Ls_Gift_Normal_Row() {
    return m_Ls_Gift_Normal_Row.Get(Dict(), [](const Gift_Row& r) { return r.gift_type == 1; });
  }
  const std::vector<Gift_Row*>& Ls_Gift_DailyBox_Row() {
    // A row with gift_type 3, say, lands in neither list but is still found by id.
    return m_Ls_Gift_DailyBox_Row.Get(Dict(), [](const Gift_Row& r) { return r.gift_type == 2; });
  }

 protected:
  void OnParsed() override {
    m_Ls_Gift_Normal_Row.Reset();
    m_Ls_Gift_DailyBox_Row.Reset();
  }

 private:
  // Holds borrowed pointers, valid until the next successful parse.
  FilteredRows<Gift_Row> m_Ls_Gift_Normal_Row;
  FilteredRows<Gift_Row> m_Ls_Gift_DailyBox_Row;
};

}  // namespace Corvane
