/*
 * Resolves the table manager and resource module on first use, then reloads the tables, the game
 * config and the rank colours through them.
 */
#include "services/config/ConfigManagerComponent.h"

#include <span>

#include "framework/XmlUtils.h"
#include "platform/host/assets/DataAsset.h"
#include "services/resources/GameTables.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"

namespace Corvane {

TableManager& ConfigManagerComponent::Tables() {
  // A manager passed to the constructor wins; the component singleton is asked only while the
  // pointer is null, and its answer is kept.
  if (!m_Tables) m_Tables = TableManagerComponent::Instance()->TableManager();
  if (!m_Tables) throw CorvaneException("TableManager NULL ");
  return *m_Tables;
}

ResourcesManagerMoudle& ConfigManagerComponent::Resources() {
  if (!m_Resources) m_Resources = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  if (!m_Resources) throw CorvaneException("m_rmm NULL ");
  return *m_Resources;
}

bool ConfigManagerComponent::ReLoadTable() {
  GameTables::ReLoad(Tables(), Resources());
  return true;
}

bool ConfigManagerComponent::ReLoadConfig() {
  auto text = Resources().LoadResourcesAssetDirectly<TextAsset>(GameConfigPath);
  if (!text) throw CorvaneException(std::string("GameConfig not found: ") + GameConfigPath);
  const auto& bytes = text->Text();
  // Parses into a local first, so a document that throws leaves the previous config in place.
  auto config = XmlUtils::XmlDeserialize<GameConfig>(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  m_GameConfig = std::make_shared<GameConfig>(std::move(config));

  // A missing colour asset is no error: rank colours fall back to white.
  m_ColorAsset.reset();
  // By now the old colours are gone and the new config is set, so a malformed colour asset throws
  // with GetColorAsset() null.
  if (Resources().GetAssetPackage().Find(ColorAssetId)) {
    auto asset = Resources().LoadAssetById<HostAsset>(ColorAssetId);
    // An asset that is null or of neither type leaves the colours null without an error.
    if (auto data = std::dynamic_pointer_cast<Host::DataAsset>(asset))
      m_ColorAsset = std::make_shared<Corvane::ColorAsset>(Corvane::ColorAsset::FromJson(data->Data()));
    else if (auto text = std::dynamic_pointer_cast<TextAsset>(asset))
      m_ColorAsset = std::make_shared<Corvane::ColorAsset>(Corvane::ColorAsset::FromJson(text->Text()));
  }
  return true;
}

}  // namespace Corvane
