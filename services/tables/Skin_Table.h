#pragma once
// Skins per game type; anim_id lists the skeleton assets of the skin (index 0 for
// camp 0, index 1 for camp 1).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Skin_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> text;
  std::int32_t gametype = 0;
  std::int32_t picid = 0;
  std::vector<std::int32_t> anim_id;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    text = RowReader::ReadText(row, "text");
    if (!RowReader::ReadInt(row, "gametype", gametype)) return false;
    if (!RowReader::ReadInt(row, "picid", picid)) return false;
    auto anim = RowReader::ReadText(row, "anim_id");
    if (!anim) return false;
    anim_id.clear();
    for (auto piece : RowReader::Split(*anim, '|')) {
      std::int32_t v = 0;
      if (!RowReader::ParseInt(piece, v)) return false;
      anim_id.push_back(v);
    }
    return true;
  }
};

class Skin_Table : public IdDataTable<Skin_Row> {
 public:
  // A new list of the skins of that game type, in table order.
  std::vector<Skin_Row*> GetRowByGameType(int gametype) const {
    std::vector<Skin_Row*> rows;
    for (auto& row : Dict())
      if (row.gametype == gametype) rows.push_back(&row);
    return rows;
  }
};

}  // namespace Corvane
