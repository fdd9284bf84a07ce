#pragma once
// Lets a table class of another library, which has the table operations but does
// not derive from IDataTable, sit in the table registry.
#include <memory>

#include "services/tables/IDataTable.h"

namespace Corvane {

template <typename T>
class TableAdapter : public IDataTable {
 public:
  explicit TableAdapter(std::shared_ptr<T> table) : m_Table(std::move(table)) {}

  const std::string& Name() const override { return m_Table->Name(); }
  void SetName(std::string name) override { m_Table->SetName(std::move(name)); }
  int AssetId() const override { return m_Table->AssetId(); }
  void SetAssetId(int assetId) override { m_Table->SetAssetId(assetId); }
  bool IsLoad() const override { return m_Table->IsLoad(); }
  void SetIsLoad(bool isLoad) override { m_Table->SetIsLoad(isLoad); }
  bool ParseTable(const nlohmann::json& array) override { return m_Table->ParseTable(array); }

  const std::shared_ptr<T>& Table() const { return m_Table; }

 private:
  std::shared_ptr<T> m_Table;
};

}  // namespace Corvane
