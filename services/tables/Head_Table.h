/*
 * Serves head rows by id and as two cached lists split by headtype, in file order. The lists point
 * into the base table's dictionary and are rebuilt on the first access after a parse.
 */
#pragma once
// Head icons (headtype 1) and head borders (headtype 2) with their sprite assets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/tables/DataTable.h"
#include "services/tables/FilteredRows.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Head_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::int32_t picid = 0;
  std::int32_t headtype = 0;
  std::optional<std::string> des;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id) || !RowReader::ReadInt(row, "picid", picid) ||
        !RowReader::ReadInt(row, "headtype", headtype))
      return false;
    // Read last because it cannot refuse the row: no des simply leaves it empty.
    des = RowReader::ReadText(row, "des");
    return true;
  }
};

class Head_Table : public IdDataTable<Head_Row> {
 public:
  const std::vector<Head_Row*>& Ls_Head_Icon() {
    return m_Ls_Head_Icon.Get(Dict(), [](const Head_Row& r) { return r.headtype == 1; });
  }
  // The reference is to the cached list itself, so a caller that keeps it sees it emptied by the
  // next parse.
  const std::vector<Head_Row*>& Ls_Head_Border() {
    return m_Ls_Head_Border.Get(Dict(), [](const Head_Row& r) { return r.headtype == 2; });
  }

 protected:
  void OnParsed() override {
    m_Ls_Head_Icon.Reset();
    m_Ls_Head_Border.Reset();
  }

 private:
  FilteredRows<Head_Row> m_Ls_Head_Icon;
  FilteredRows<Head_Row> m_Ls_Head_Border;
};

}  // namespace Corvane
