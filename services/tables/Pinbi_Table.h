#pragma once
// Words that player names must not contain.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/tables/DataTable.h"
#include "services/tables/FilteredRows.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Pinbi_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> text;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    text = RowReader::ReadText(row, "text");
    return true;
  }
};

class Pinbi_Table : public IdDataTable<Pinbi_Row> {
 public:
  // Every row, in table order.
  const std::vector<Pinbi_Row*>& Ls_Pinbi() {
    return m_Ls_Pinbi.Get(Dict(), [](const Pinbi_Row&) { return true; });
  }

 protected:
  void OnParsed() override { m_Ls_Pinbi.Reset(); }

 private:
  FilteredRows<Pinbi_Row> m_Ls_Pinbi;
};

}  // namespace Corvane
