/*
 * Rebuilds the configuration tables in two passes: ReLoad first registers a fresh, unloaded
 * instance of each table, then has the table manager load them through a callback that turns an
 * asset id into text. The resource module supplies that text, so it must be able to resolve asset
 * ids before ReLoad is called.
 */
#include "services/resources/GameTables.h"

#include "framework/CorvaneException.h"
#include "platform/host/assets/DataAsset.h"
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

void GameTables::ReLoad(TableManager& tables, ResourcesManagerMoudle& resources) {
  Add<Prop_Table>(tables, 2000);
  Add<UI_Table>(tables, 2001);
  Add<Text_Table>(tables, 2002);
  Add<Pic_Table>(tables, 2003);
  Add<Rank_Table>(tables, 2004);
  Add<Skin_Table>(tables, 2005);
  Add<GoldShop_Table>(tables, 2006);
  Add<Package_Table>(tables, 2007);
  Add<PropShop_Table>(tables, 2008);
  Add<Head_Table>(tables, 2009);
  Add<Name_Table>(tables, 2010);
  Add<Gift_Table>(tables, 2011);
  Add<Pinbi_Table>(tables, 2012);
  // These come after the game's own tables, so a registered type with the same name replaces the
  // built-in one.
  for (const auto& t : TableTypes::Registered()) {
    auto table = t.factory();
    Prepare(*table, t.name, t.assetId);
    tables.AddOrUpdateTable(std::move(table));
  }
  // Registration is complete by now, so a throw during loading leaves the fresh tables registered,
  // not the previous ones.
  tables.LoadAllTable([&resources](int assetId) {
    auto text = resources.LoadAssetById<TextAsset>(assetId);
    if (!text) throw CorvaneException("table asset " + std::to_string(assetId) + " is not a text asset");
    return text->Text();
  });
}

}  // namespace Corvane
