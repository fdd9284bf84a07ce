#pragma once
// A derived row list of a table, built on the first access that finds it empty
// (so a filter without matches is walked again on every access).
#include <vector>

namespace Corvane {

template <typename TRow>
class FilteredRows {
 public:
  template <typename TDict, typename TPred>
  const std::vector<TRow*>& Get(const TDict& dict, TPred pred) {
    if (m_Rows.empty())
      for (auto& row : dict)
        if (pred(row)) m_Rows.push_back(&row);
    return m_Rows;
  }
  void Reset() { m_Rows.clear(); }

 private:
  std::vector<TRow*> m_Rows;
};

}  // namespace Corvane
