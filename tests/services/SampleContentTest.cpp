// A whole start-up load of the sample content in data/: the asset table, every
// configuration table, the game config and the colour asset, and every asset id a
// row names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "LockstepContent.h"
#include "services/config/ConfigManagerComponent.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/effects/AnimEftShow.h"
#include "services/effects/EffectComponents.h"
#include "platform/host/assets/Resources.h"
#include "services/resources/HostAssetLayer.h"
#include "services/tables/GoldShop_Table.h"
#include "services/tables/Head_Table.h"
#include "services/tables/Name_Table.h"
#include "services/tables/Pic_Table.h"
#include "services/tables/PropShop_Table.h"
#include "services/tables/Prop_Table.h"
#include "services/tables/Rank_Table.h"
#include "services/tables/Skin_Table.h"
#include "services/tables/UI_Table.h"

using namespace Corvane;

namespace {

std::string ContentFolder() {
  const char* source = std::getenv("CORVANE_SOURCE_DIR");
  return std::string(source ? source : ".") + "/data/Resources";
}

// The bundles the build made from the sample content.
std::string BundleFolder() {
  const char* binary = std::getenv("CORVANE_BINARY_DIR");
  return std::string(binary ? binary : ".") + "/data/bundles";
}

// The world's effect preload plays "animation" on the ready-go effect's skeleton,
// which its template names by id.
void ExpectReadyGo(ResourcesManagerMoudle& rmm) {
  auto effect = rmm.LoadAssetByIdClone<Host::GameObjectTemplate>(4102);
  ASSERT_NE(effect, nullptr);
  EffectComponents::Register(Host::ComponentRegistry::Instance());
  Host::GameObject& go = effect->Instantiate();
  auto* skeleton = go.GetComponent<Host::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_TRUE(skeleton->Valid());
  EXPECT_EQ(skeleton->GetSkeletonData(), rmm.LoadAssetById<Host::SkeletonData>(4104));
  EXPECT_NE(skeleton->GetSkeletonData()->FindAnimation("animation"), nullptr);
  EXPECT_NE(go.GetComponent<AnimEftShow>(), nullptr);
}

struct SampleContent : ::testing::Test {
  std::shared_ptr<HostAssetLayer> host = std::make_shared<HostAssetLayer>();
  ResourcesManagerMoudle rmm;
  TableManager tables;
  ConfigManagerComponent config{tables, rmm};

  void SetUp() override {
    Corvane::Testing::RegisterLockstepTables();
    Host::Resources::SetRoot(ContentFolder());
    rmm.SetAssetHost(host);
    rmm.Init();
    ASSERT_TRUE(config.ReLoadTable());
    ASSERT_TRUE(config.ReLoadConfig());
  }

  void ExpectAsset(int id, const std::string& where) {
    EXPECT_NE(rmm.GetAssetPackage().Find(id), nullptr) << where << " names asset " << id;
    if (rmm.GetAssetPackage().Find(id)) {
      EXPECT_NE(rmm.LoadAssetById<HostAsset>(id), nullptr) << where << " " << id;
    }
  }
};

}  // namespace

TEST_F(SampleContent, EveryTableTheGameConfigAndTheColourAssetLoad) {
  ASSERT_EQ(tables.Dict_Table().size(), 15u);
  int assetId = 2000;
  for (const auto& table : tables.Dict_Table()) {
    EXPECT_TRUE(table->IsLoad()) << table->Name();
    EXPECT_EQ(table->AssetId(), assetId++) << table->Name();
  }
  const auto& game = *config.GetGameConfig();
  EXPECT_EQ(game.ServerIp.value_or(""), "127.0.0.1");
  EXPECT_FALSE(game.ServerPort.value_or("").empty());
  EXPECT_GT(game.Game_Version, 0);
  ASSERT_NE(config.GetColorAsset(), nullptr);
  for (int medals = -3; medals <= 4; ++medals) EXPECT_TRUE(config.GetColorAsset()->Dict_Colors.count(medals)) << medals;
}

TEST_F(SampleContent, RowsNameOnlyAssetsAndRowsThatExist) {
  for (auto& row : tables.GetTable<Pic_Table>()->Dict()) ExpectAsset(row.atalasid, "Pic_Table");
  for (auto& row : tables.GetTable<Skin_Table>()->Dict()) {
    ExpectAsset(row.picid, "Skin_Table");
    EXPECT_EQ(row.anim_id.size(), 2u) << "skin " << row.id;
    for (int id : row.anim_id) ExpectAsset(id, "Skin_Table anim_id");
  }
  for (auto& row : tables.GetTable<GoldShop_Table>()->Dict()) ExpectAsset(row.picid, "GoldShop_Table");
  for (auto& row : tables.GetTable<Head_Table>()->Dict()) ExpectAsset(row.picid, "Head_Table");
  for (auto& row : tables.GetTable<UI_Table>()->Dict()) ExpectAsset(row.assetid, "UI_Table");
  for (auto& row : tables.GetTable<Rank_Table>()->Dict()) ExpectAsset(row.pic, "Rank_Table");

  auto skins = tables.GetTable<Skin_Table>();
  auto props = tables.GetTable<Prop_Table>();
  auto heads = tables.GetTable<Head_Table>();
  for (auto& row : props->Dict()) {
    if (row.prop_type == 1) {
      EXPECT_NE(skins->GetRowById(row.link), nullptr) << "prop " << row.id;
    }
    if (row.prop_type == 2 || row.prop_type == 3) {
      EXPECT_NE(heads->GetRowById(row.link), nullptr) << "prop " << row.id;
    }
    EXPECT_NE(tables.GetTable<Pic_Table>()->GetRowById(row.pic), nullptr) << "prop " << row.id;
  }
  for (auto& row : tables.GetTable<PropShop_Table>()->Dict())
    if (row.goodstype == 1) {
      EXPECT_NE(props->GetRowById(row.link), nullptr) << "shop " << row.id;
    }

  for (int gametype = 1; gametype <= 4; ++gametype)
    EXPECT_FALSE(skins->GetRowByGameType(gametype).empty()) << gametype;
  ASSERT_NE(tables.GetTable<Name_Table>()->GetRowById(2000), nullptr);
  EXPECT_EQ(tables.GetTable<Name_Table>()->GetRowById(2000)->text.value_or(""), "Mouse");

  // Game commands that play assets name assets of the table; frame arrays name
  // game commands that exist, for every sequence the worlds start.
  auto lockstep = Corvane::Testing::CheckLockstepTables(tables.FindTable("GameCommand_Table"),
                                                        tables.FindTable("FrameArray_Table"));
  EXPECT_TRUE(lockstep.problems.empty()) << lockstep.problems.front();
  for (int id : lockstep.assetIds) ExpectAsset(id, "GameCommand_Table");
}

TEST(SampleBundles, TheStartUpLoadsEverythingFromTheBundles) {
  Host::Engine engine;  // its frame clock paces the background opens
  Corvane::Testing::RegisterLockstepTables();
  Host::Resources::SetRoot(ContentFolder());  // the game config stays a built-in resource
  ResourcesManagerMoudle rmm;
  rmm.SetAssetHost(std::make_shared<HostAssetLayer>());
  rmm.SetPersistentDataPath(BundleFolder());
  rmm.SetAsset_Mode(Asset_Mode::AssetBundle);
  ASSERT_NO_THROW(rmm.Init());
  EXPECT_EQ(rmm.ReferencedCount("Android"), 1);
  EXPECT_EQ(rmm.ReferencedCount("json"), 1);

  for (const char* name : {"ui", "audio", "common", "json", "skin"}) {
    auto routine = rmm.LoadAssetBundleAsync(name, nullptr);
    // One step per host frame: background opens finish in a later frame.
    for (int frame = 0; frame < 100 && routine->MoveNext(); ++frame) engine.GetTime().Advance(1 / 30.0f);
    EXPECT_NE(rmm.GetLoadedAssetBundle(name), nullptr) << name;
  }
  EXPECT_EQ(rmm.ReferencedCount("json"), 1);    // already loaded by init
  // Opened as ui's dependency, asked for again (no new reference), then skin's.
  EXPECT_EQ(rmm.ReferencedCount("common"), 2);

  TableManager tables;
  ConfigManagerComponent config{tables, rmm};
  ASSERT_TRUE(config.ReLoadTable());
  ASSERT_TRUE(config.ReLoadConfig());
  for (const auto& table : tables.Dict_Table()) EXPECT_TRUE(table->IsLoad()) << table->Name();
  EXPECT_NE(config.GetColorAsset(), nullptr);

  ExpectReadyGo(rmm);
  // Every asset of the table loads from its bundle; the game bundles load on
  // first use and go again with their dependencies at the end of a match.
  for (const auto& [id, item] : rmm.GetAssetPackage().Dict_Assets())
    EXPECT_NE(rmm.LoadAssetById<HostAsset>(id), nullptr) << "asset " << id;
  for (int game = 1; game <= 4; ++game) {
    std::string name = "game" + std::to_string(game);
    rmm.UnloadAssetBundleInternal(name);
    rmm.UnloadDependencies(name);
    EXPECT_FALSE(rmm.HasBundleEntry(name)) << name;
  }
  EXPECT_EQ(rmm.ReferencedCount("common"), 2);
  EXPECT_EQ(rmm.ReferencedCount("skin"), 1);
}

TEST_F(SampleContent, TheReadyGoEffectIsATemplateWithASkeletalAnimation) {
  Host::Engine engine;  // resources are the engine's
  Host::Resources::SetRoot(ContentFolder());
  ExpectReadyGo(rmm);
}
