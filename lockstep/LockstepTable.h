#pragma once
// The shape both lockstep tables share: name, asset id, loaded flag and the rows by
// id, in ascending id order.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/CorvaneException.h"

namespace Corvane {

template <class TRow>
class LockstepTable {
 public:
  virtual ~LockstepTable() = default;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  int AssetId() const { return m_AssetId; }
  void SetAssetId(int assetId) { m_AssetId = assetId; }
  bool IsLoad() const { return m_IsLoad; }
  void SetIsLoad(bool isLoad) { m_IsLoad = isLoad; }

  // Builds a new dictionary from a JSON array of rows. A malformed row or a duplicate
  // id aborts the parse and leaves the table as it was.
  virtual bool ParseTable(const nlohmann::json& array) {
    if (!array.is_array()) throw CorvaneException(m_Name + " not an array");
    std::map<int, std::unique_ptr<TRow>> dict;
    for (const auto& element : array) {
      auto row = std::make_unique<TRow>();
      row->ParseRow(element);
      const int id = row->Id;
      if (!dict.emplace(id, std::move(row)).second)
        throw CorvaneException(m_Name + " duplicate id " + std::to_string(id));
    }
    m_dict = std::move(dict);
    m_IsLoad = true;
    return true;
  }

  const TRow* GetRowById(int id) const {
    auto it = m_dict.find(id);
    return it == m_dict.end() ? nullptr : it->second.get();
  }
  const std::map<int, std::unique_ptr<TRow>>& Dict() const { return m_dict; }

 protected:
  explicit LockstepTable(std::string name, int assetId) : m_Name(std::move(name)), m_AssetId(assetId) {}

  std::map<int, std::unique_ptr<TRow>> m_dict;

 private:
  std::string m_Name;
  int m_AssetId = 0;
  bool m_IsLoad = false;
};

}  // namespace Corvane
