/*
 * Reads shop offers of five integers, all required, and looks them up by id.
 */
#pragma once
// Shop offers of props: the prop (link), its price and the currency (pricetype).
#include <cstdint>
#include <optional>
#include <string>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct PropShop_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::int32_t price = 0;
  std::int32_t pricetype = 0;
  std::int32_t goodstype = 0;
  std::int32_t link = 0;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    // ReadInt takes JSON integers only, so a price written as "12" or 12.0 refuses the row, and
    // ParseTable then throws and keeps the rows of the earlier parse.
    if (!RowReader::ReadInt(row, "price", price)) return false;
    if (!RowReader::ReadInt(row, "pricetype", pricetype)) return false;
    if (!RowReader::ReadInt(row, "goodstype", goodstype)) return false;
    if (!RowReader::ReadInt(row, "link", link)) return false;
    return true;
  }
};

class PropShop_Table : public IdDataTable<PropShop_Row> {};

}  // namespace Corvane
