#pragma once
// The game's configuration tables: every table registered fresh and unloaded (the
// game's own first, then those registered with TableTypes) and loaded from its
// table asset.
#include <string>

#include "services/resources/ResourcesManagerMoudle.h"
#include "services/tables/TableManager.h"
#include "services/tables/TableTypes.h"

namespace Corvane {

class GameTables {
 public:
  // Registers a fresh T under its class name and asset id, replacing a table of
  // that name.
  template <typename T>
  static void Add(TableManager& tables, int assetId) {
    auto table = TableTypes::Wrap(std::make_shared<T>());
    Prepare(*table, TableTypeName<T>(), assetId);
    tables.AddOrUpdateTable(std::move(table));
  }

  // Registers every table again and loads them all; throws on a missing or bad table
  // asset.
  static void ReLoad(TableManager& tables, ResourcesManagerMoudle& resources);

 private:
  static void Prepare(IDataTable& table, const std::string& name, int assetId) {
    table.SetName(name);
    table.SetAssetId(assetId);
    table.SetIsLoad(false);
  }
};

}  // namespace Corvane
