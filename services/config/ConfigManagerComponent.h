#pragma once
// Registers the game's configuration tables and loads them, and loads the game
// config and the colour asset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "services/config/ColorAsset.h"
#include "services/config/GameConfig.h"
#include "services/resources/GameTables.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "services/tables/TableTypes.h"
#include "services/tables/TableManager.h"

namespace Corvane {

class ConfigManagerComponent : public Singleton<ConfigManagerComponent> {
 public:
  static constexpr int ColorAssetId = 4103;
  static constexpr const char* GameConfigPath = "Login/GameConfig";

  // The scene's component: the table registry and resource module of the
  // manager components.
  ConfigManagerComponent() = default;
  ConfigManagerComponent(TableManager& tables, ResourcesManagerMoudle& resources)
      : m_Tables(&tables), m_Resources(&resources) {}

  // Registers a fresh T under its class name and asset id, replacing a table of
  // that name.
  template <typename T>
  void AddTable(int assetid) {
    GameTables::Add<T>(Tables(), assetid);
  }

  // Registers every table again (fresh and unloaded): the game's own, then those of
  // TableTypes, and loads them all.
  bool ReLoadTable();
  // Game config from the built-in resource, colour asset 4103 by id.
  bool ReLoadConfig();

  const std::shared_ptr<GameConfig>& GetGameConfig() const { return m_GameConfig; }
  const std::shared_ptr<Corvane::ColorAsset>& GetColorAsset() const { return m_ColorAsset; }

 private:
  TableManager& Tables();
  ResourcesManagerMoudle& Resources();

  TableManager* m_Tables = nullptr;
  ResourcesManagerMoudle* m_Resources = nullptr;
  std::shared_ptr<GameConfig> m_GameConfig;
  std::shared_ptr<Corvane::ColorAsset> m_ColorAsset;
};

}  // namespace Corvane
