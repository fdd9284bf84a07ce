#pragma once
// The registry of configuration tables by name, and their loading from text assets.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/CorvaneModule.h"
#include "services/tables/IDataTable.h"
#include "services/tables/TableAdapter.h"
#include "services/tables/TableTypeName.h"

namespace Corvane {

class TableManager : public CorvaneModule {
 public:
  using TablePtr = std::shared_ptr<IDataTable>;
  // Gives the text of the asset with that id; throws when there is none.
  using TextLoader = std::function<std::string(int assetId)>;

  // Registers the table under its Name. Throws "null IDataTable" for no table and
  // "readly have <name>" when the name is taken.
  void AddTable(TablePtr table);
  // Registers the table, replacing one of the same name.
  void AddOrUpdateTable(TablePtr table);
  bool RemoveTable(const std::string& name);
  void Clear();

  // The table registered under T's class name when it is a T; else none.
  template <typename T>
  std::shared_ptr<T> GetTable() const {
    auto table = FindTable(TableTypeName<T>());
    if constexpr (std::is_base_of_v<IDataTable, T>) {
      return std::dynamic_pointer_cast<T>(table);
    } else {
      auto adapter = std::dynamic_pointer_cast<TableAdapter<T>>(table);
      return adapter ? adapter->Table() : nullptr;
    }
  }
  TablePtr FindTable(const std::string& name) const;

  // Registered tables in registration order.
  const std::vector<TablePtr>& Dict_Table() const { return m_Tables; }

  // Parses every registered table not loaded yet, in registration order. The
  // first failure propagates; tables parsed before it stay loaded.
  void LoadAllTable(const TextLoader& loadText);
  // One table from its asset's text: the text must be a JSON array.
  static void LoadTable(IDataTable& table, const std::string& text);

  // The registry starts empty at every start-up.
  bool BeforeInit() override {
    Clear();
    return true;
  }
  void Update(float, float) override {}

 private:
  std::vector<TablePtr> m_Tables;
  std::unordered_map<std::string, TablePtr> m_dict_table;
};

}  // namespace Corvane
