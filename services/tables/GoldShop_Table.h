/*
 * Reads shop offers of five required integers and serves them by id or as two lists chosen by
 * goldtype. The lists are cached on first access and dropped after each parse.
 */
#pragma once
// Gold and diamond offers of the shop.
#include <cstdint>
#include <vector>

#include "services/tables/DataTable.h"
#include "services/tables/FilteredRows.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct GoldShop_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::int32_t goldtype = 0;
  std::int32_t price = 0;
  std::int32_t quantity = 0;
  std::int32_t picid = 0;

  bool ParseRow(const nlohmann::json& row) override {
    // The chain stops at the first member that fails; ParseTable then throws, so a half-filled row
    // is never stored.
    return RowReader::ReadInt(row, "id", id) && RowReader::ReadInt(row, "goldtype", goldtype) &&
           RowReader::ReadInt(row, "price", price) && RowReader::ReadInt(row, "quantity", quantity) &&
           RowReader::ReadInt(row, "picid", picid);
  }
};

class GoldShop_Table : public IdDataTable<GoldShop_Row> {
 public:
  const std::vector<GoldShop_Row*>& Ls_Gold_Row() {
    return m_Ls_Gold_Row.Get(Dict(), [](const GoldShop_Row& r) { return r.goldtype == 1; });
  }
  const std::vector<GoldShop_Row*>& Ls_Diamond_Row() {
    return m_Ls_Diamond_Row.Get(Dict(), [](const GoldShop_Row& r) { return r.goldtype == 2; });
  }

 protected:
  // Runs once the old rows are destroyed; without it Get would find a filled list and return
  // dangling pointers.
  void OnParsed() override {
    m_Ls_Gold_Row.Reset();
    m_Ls_Diamond_Row.Reset();
  }

 private:
  FilteredRows<GoldShop_Row> m_Ls_Gold_Row;
  FilteredRows<GoldShop_Row> m_Ls_Diamond_Row;
};

}  // namespace Corvane
