#pragma once
// Windows by their type name: the asset id of each window's template.
#include <cstdint>
#include <optional>
#include <string>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct UI_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> uitype;
  std::int32_t assetid = 0;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    uitype = RowReader::ReadText(row, "uitype");
    if (!uitype) return false;  // the key of the table
    return RowReader::ReadInt(row, "assetid", assetid);
  }
};

class UI_Table : public DataTable<UI_Row, std::string> {
 public:
  UI_Row* GetRowByUIType(const std::string& uitype) const { return FindRow(uitype); }

 protected:
  std::string KeyOf(const UI_Row& row) const override { return *row.uitype; }
  const char* KeyName() const override { return "uitype"; }
};

}  // namespace Corvane
