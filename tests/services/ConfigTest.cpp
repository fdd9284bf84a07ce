/*
 * Checks how the config component loads tables, the XML game config and the colour asset, using
 * text held in memory by a fake host. The fixture gives the host to the resource module and fills
 * it before Init, so each reload starts from known texts. Tests then overwrite or erase one text
 * and look at what the component still holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeAssetHost.h"
#include "framework/CorvaneException.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/tables/Text_Table.h"
#include "services/tables/UI_Table.h"

using namespace Corvane;
using Corvane::Testing::FakeAssetHost;

namespace {

struct ConfigFixture : ::testing::Test {
  std::shared_ptr<FakeAssetHost> host = std::make_shared<FakeAssetHost>();
  ResourcesManagerMoudle rmm;
  TableManager tables;
  // Built from references to tables and rmm, so it must stay declared below them: members are
  // constructed in order and destroyed in reverse.
  ConfigManagerComponent config{tables, rmm};

  void SetUp() override {
    rmm.SetAssetHost(host);
    std::string table = "[";
    for (int id = 2000; id <= 2012; ++id)
      table += R"({"id":)" + std::to_string(id) + R"(,"ResourceName":"T/)" + std::to_string(id) + R"(","tag":0},)";
    // Each row added by the loop ends in a comma; this closing row has none, which keeps the array
    // valid JSON.
    table += R"({"id":4103,"ResourceName":"C/colours","tag":0}])";
    host->AddText("Json/AssetPackage", table);
    // An empty array is enough for a table to count as loaded.
    for (int id = 2000; id <= 2012; ++id) host->AddText("T/" + std::to_string(id), "[]");
    host->AddText("Login/GameConfig",
                  "<?xml version=\"1.0\"?><GameConfig><ServerIp>127.0.0.1</ServerIp><ServerPort>70000x</ServerPort>"
                  "<Game_Version>3</Game_Version></GameConfig>");
    host->AddText("C/colours", R"({"Dict_Colors":{"1":[1,0,0,1],"-2":[0,0,1,0.5]}})");
    rmm.Init();
  }
};

}  // namespace

TEST_F(ConfigFixture, ReloadingReplacesEveryTableWithAFreshOne) {
  ASSERT_TRUE(config.ReLoadTable());
  auto first = tables.GetTable<Text_Table>();
  ASSERT_TRUE(first->IsLoad());
  ASSERT_TRUE(config.ReLoadTable());
  EXPECT_NE(tables.GetTable<Text_Table>(), first);
  EXPECT_TRUE(tables.GetTable<Text_Table>()->IsLoad());
  EXPECT_TRUE(first->IsLoad());  // holders of the old table keep it
}

TEST_F(ConfigFixture, AFailingTableStopsTheLoadAfterTheOnesBeforeIt) {
  host->AddText("T/2002", R"([{"text":"no id"}])");
  EXPECT_THROW(config.ReLoadTable(), CorvaneException);
  EXPECT_TRUE(tables.GetTable<UI_Table>()->IsLoad());
  // Text_Table is registered but not loaded, so GetTable still returns an object that can be
  // asked.
  EXPECT_FALSE(tables.GetTable<Text_Table>()->IsLoad());
}

TEST_F(ConfigFixture, GameConfigKeepsMissingFieldsAtTheirDefaults) {
  ASSERT_TRUE(config.ReLoadConfig());
  const auto& game = *config.GetGameConfig();
  EXPECT_EQ(game.ServerIp.value_or(""), "127.0.0.1");
  EXPECT_EQ(game.ServerPort.value_or(""), "70000x");  // only the lobby link converts it
  EXPECT_EQ(game.Game_Version, 3);
  EXPECT_EQ(game.RenameNumb, 0);
  EXPECT_FALSE(game.Account.has_value());
  ASSERT_NE(config.GetColorAsset(), nullptr);
  EXPECT_EQ(config.GetColorAsset()->Dict_Colors.at(-2).a, 0.5f);

  auto before = config.GetGameConfig();
  ASSERT_TRUE(config.ReLoadConfig());
  EXPECT_NE(config.GetGameConfig(), before);
}

TEST_F(ConfigFixture, BrokenGameConfigKeepsTheEarlierOne) {
  ASSERT_TRUE(config.ReLoadConfig());
  auto before = config.GetGameConfig();
  // Three ways to fail: a version that is no number, a different root element, and an element left
  // open.
  for (const char* text : {"<GameConfig><Game_Version>x</Game_Version></GameConfig>", "<Other/>", "<GameConfig>"}) {
    host->AddText("Login/GameConfig", text);
    // Dropped so that the reload fetches the new text rather than an asset the module may still
    // hold.
    rmm.UnloadResourcesAsset("Login/GameConfig");
    EXPECT_ANY_THROW(config.ReLoadConfig()) << text;
    EXPECT_EQ(config.GetGameConfig(), before) << text;
  }
  host->resources.erase("Login/GameConfig");
  rmm.UnloadResourcesAsset("Login/GameConfig");
  EXPECT_THROW(config.ReLoadConfig(), CorvaneException);
}

TEST_F(ConfigFixture, AMissingColourAssetIsNoError) {
  host->resources.erase("C/colours");
  ASSERT_TRUE(config.ReLoadConfig());
  EXPECT_EQ(config.GetColorAsset(), nullptr);
}
