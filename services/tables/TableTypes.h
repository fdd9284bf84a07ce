#pragma once
// Table types that other libraries define (the lockstep tables 2013 and 2014):
// registered once at start-up, created afresh by every reload of the tables, after
// the game's own tables and in registration order.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "services/tables/IDataTable.h"
#include "services/tables/TableAdapter.h"
#include "services/tables/TableTypeName.h"

namespace Corvane {

class TableTypes {
 public:
  using Factory = std::function<std::shared_ptr<IDataTable>()>;
  struct Entry {
    std::string name;
    int assetId;
    Factory factory;
  };

  // Registering a name again replaces its entry.
  static void Register(const std::string& name, int assetId, Factory factory);
  template <typename T>
  static void Register(int assetId) {
    Register(TableTypeName<T>(), assetId, [] { return Wrap(std::make_shared<T>()); });
  }
  static const std::vector<Entry>& Registered();

  // A table as the registry holds it: itself, or an adapter for a class that only
  // has the table operations.
  template <typename T>
  static std::shared_ptr<IDataTable> Wrap(std::shared_ptr<T> table) {
    if constexpr (std::is_base_of_v<IDataTable, T>)
      return table;
    else
      return std::make_shared<TableAdapter<T>>(std::move(table));
  }

 private:
  static std::vector<Entry>& Entries();
};

}  // namespace Corvane
