#pragma once
// The shape both lockstep tables share: a configuration table whose rows are kept by
// id, in ascending id order.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/CorvaneException.h"
#include "services/tables/IDataTable.h"

namespace Corvane {

template <class TRow>
class SortedIdTable : public DataTableBase {
 public:
  // Builds a new dictionary from a JSON array of rows. A malformed row or a duplicate
  // id aborts the parse and leaves the table as it was.
  bool ParseTable(const nlohmann::json& array) override {
    if (!array.is_array()) throw CorvaneException(Name() + " not an array");
    std::map<int, std::unique_ptr<TRow>> dict;
    for (const auto& element : array) {
      auto row = std::make_unique<TRow>();
      row->ParseRow(element);
      const int id = row->Id;
      if (!dict.emplace(id, std::move(row)).second)
        throw CorvaneException(Name() + " duplicate id " + std::to_string(id));
    }
    m_dict = std::move(dict);
    SetIsLoad(true);
    return true;
  }

  const TRow* GetRowById(int id) const {
    auto it = m_dict.find(id);
    return it == m_dict.end() ? nullptr : it->second.get();
  }
  const std::map<int, std::unique_ptr<TRow>>& Dict() const { return m_dict; }

 protected:
  SortedIdTable(std::string name, int assetId) {
    SetName(std::move(name));
    SetAssetId(assetId);
  }

  std::map<int, std::unique_ptr<TRow>> m_dict;
};

}  // namespace Corvane
