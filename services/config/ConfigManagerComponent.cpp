#include "services/config/ConfigManagerComponent.h"

#include <span>

#include "framework/XmlUtils.h"
#include "platform/host/assets/DataAsset.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"
#include "services/tables/GoldShop_Table.h"
#include "services/tables/Gift_Table.h"
#include "services/tables/Head_Table.h"
#include "services/tables/Name_Table.h"
#include "services/tables/Package_Table.h"
#include "services/tables/Pic_Table.h"
#include "services/tables/Pinbi_Table.h"
#include "services/tables/PropShop_Table.h"
#include "services/tables/Prop_Table.h"
#include "services/tables/Rank_Table.h"
#include "services/tables/Skin_Table.h"
#include "services/tables/Text_Table.h"
#include "services/tables/UI_Table.h"

namespace Corvane {

TableManager& ConfigManagerComponent::Tables() {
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
  AddTable<Prop_Table>(2000);
  AddTable<UI_Table>(2001);
  AddTable<Text_Table>(2002);
  AddTable<Pic_Table>(2003);
  AddTable<Rank_Table>(2004);
  AddTable<Skin_Table>(2005);
  AddTable<GoldShop_Table>(2006);
  AddTable<Package_Table>(2007);
  AddTable<PropShop_Table>(2008);
  AddTable<Head_Table>(2009);
  AddTable<Name_Table>(2010);
  AddTable<Gift_Table>(2011);
  AddTable<Pinbi_Table>(2012);
  for (const auto& t : TableTypes::Registered()) {
    auto table = t.factory();
    Prepare(*table, t.name, t.assetId);
    Tables().AddOrUpdateTable(std::move(table));
  }
  Tables().LoadAllTable([this](int assetId) {
    auto text = Resources().LoadAssetById<TextAsset>(assetId);
    if (!text) throw CorvaneException("table asset " + std::to_string(assetId) + " is not a text asset");
    return text->Text();
  });
  return true;
}

bool ConfigManagerComponent::ReLoadConfig() {
  auto text = Resources().LoadResourcesAssetDirectly<TextAsset>(GameConfigPath);
  if (!text) throw CorvaneException(std::string("GameConfig not found: ") + GameConfigPath);
  const auto& bytes = text->Text();
  auto config = XmlUtils::XmlDeserialize<GameConfig>(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  m_GameConfig = std::make_shared<GameConfig>(std::move(config));

  // A missing colour asset is no error: rank colours fall back to white.
  m_ColorAsset.reset();
  if (Resources().GetAssetPackage().Find(ColorAssetId)) {
    auto asset = Resources().LoadAssetById<HostAsset>(ColorAssetId);
    if (auto data = std::dynamic_pointer_cast<Host::DataAsset>(asset))
      m_ColorAsset = std::make_shared<Corvane::ColorAsset>(Corvane::ColorAsset::FromJson(data->Data()));
    else if (auto text = std::dynamic_pointer_cast<TextAsset>(asset))
      m_ColorAsset = std::make_shared<Corvane::ColorAsset>(Corvane::ColorAsset::FromJson(text->Text()));
  }
  return true;
}

}  // namespace Corvane
