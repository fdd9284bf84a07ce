#pragma once
// Ranks by star threshold: upward ranks (medals > 0), downward ranks (medals < 0)
// and the no-grade row (medals 0).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/tables/DataTable.h"
#include "services/tables/IIDataTableRow.h"

namespace Corvane {

struct Rank_Row : IIDataTableRow {
  std::int32_t id = 0;
  std::optional<std::string> text;
  std::int32_t star = 0;
  std::int32_t pic = 0;
  std::int32_t medals = 0;
  std::int32_t rewardid = 0;

  bool ParseRow(const nlohmann::json& row) override {
    if (!RowReader::ReadInt(row, "id", id)) return false;
    text = RowReader::ReadText(row, "text");
    return RowReader::ReadInt(row, "star", star) && RowReader::ReadInt(row, "pic", pic) &&
           RowReader::ReadInt(row, "medals", medals) && RowReader::ReadInt(row, "rewardid", rewardid);
  }
};

class Rank_Table : public IdDataTable<Rank_Row> {
 public:
  // Upward ranks by ascending id, computed once.
  const std::vector<Rank_Row*>& Ls_Upward() { return Sorted(m_Ls_Upward, +1); }
  const std::vector<Rank_Row*>& Ls_Down() { return Sorted(m_Ls_Down, -1); }

  // The last no-grade row in file order; looked for again while there is none.
  Rank_Row* NoGrade_Row() {
    if (!m_NoGrade)
      for (auto& row : Dict())
        if (row.medals == 0) m_NoGrade = &row;
    return m_NoGrade;
  }

 protected:
  void OnParsed() override {
    m_Ls_Upward.reset();
    m_Ls_Down.reset();
    m_NoGrade = nullptr;
  }

 private:
  const std::vector<Rank_Row*>& Sorted(std::optional<std::vector<Rank_Row*>>& cache, int sign) {
    if (!cache) {
      cache.emplace();
      for (auto& row : Dict())
        if ((sign > 0 && row.medals > 0) || (sign < 0 && row.medals < 0)) cache->push_back(&row);
      // Compared, not subtracted: a difference of two ids can overflow.
      std::stable_sort(cache->begin(), cache->end(), [](const Rank_Row* a, const Rank_Row* b) { return a->id < b->id; });
    }
    return *cache;
  }

  std::optional<std::vector<Rank_Row*>> m_Ls_Upward;
  std::optional<std::vector<Rank_Row*>> m_Ls_Down;
  Rank_Row* m_NoGrade = nullptr;
};

}  // namespace Corvane
