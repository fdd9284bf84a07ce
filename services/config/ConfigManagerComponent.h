#pragma once
// Registers the game's configuration tables and loads them, and loads the game
// config and the colour asset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/config/ColorAsset.h"
#include "services/config/GameConfig.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "services/tables/TableAdapter.h"
#include "services/tables/TableManager.h"

namespace Corvane {

class ConfigManagerComponent {
 public:
  using TableFactory = std::function<std::shared_ptr<IDataTable>()>;
  static constexpr int ColorAssetId = 4103;
  static constexpr const char* GameConfigPath = "Login/GameConfig";

  ConfigManagerComponent(TableManager& tables, ResourcesManagerMoudle& resources)
      : m_Tables(tables), m_Resources(resources) {}

  // A table type another library defines (the lockstep tables 2013 and 2014):
  // ReLoadTable registers it after the game's own tables, in registration order.
  // Registering a name again replaces its entry.
  static void RegisterTableType(const std::string& name, int assetId, TableFactory factory);
  template <typename T>
  static void RegisterTableType(int assetId) {
    RegisterTableType(TableTypeName<T>(), assetId, [] { return Wrap(std::make_shared<T>()); });
  }

  // Creates a fresh T under its class name and asset id and registers it,
  // replacing a table of that name.
  template <typename T>
  void AddTable(int assetid) {
    auto table = Wrap(std::make_shared<T>());
    Prepare(*table, TableTypeName<T>(), assetid);
    m_Tables.AddOrUpdateTable(std::move(table));
  }

  // Registers every table again (fresh and unloaded) and loads them all.
  bool ReLoadTable();
  // Game config from the built-in resource, colour asset 4103 by id.
  bool ReLoadConfig();

  const std::shared_ptr<GameConfig>& GetGameConfig() const { return m_GameConfig; }
  const std::shared_ptr<Corvane::ColorAsset>& GetColorAsset() const { return m_ColorAsset; }

 private:
  template <typename T>
  static std::shared_ptr<IDataTable> Wrap(std::shared_ptr<T> table) {
    if constexpr (std::is_base_of_v<IDataTable, T>)
      return table;
    else
      return std::make_shared<TableAdapter<T>>(std::move(table));
  }
  static void Prepare(IDataTable& table, const std::string& name, int assetId) {
    table.SetName(name);
    table.SetAssetId(assetId);
    table.SetIsLoad(false);
  }

  TableManager& m_Tables;
  ResourcesManagerMoudle& m_Resources;
  std::shared_ptr<GameConfig> m_GameConfig;
  std::shared_ptr<Corvane::ColorAsset> m_ColorAsset;
};

}  // namespace Corvane
