/*
 * Tests the facade through which game code asks for table rows, names, sprites, ranks, colours and
 * alerts. The fixture builds small tables from JSON, a fake host with a few sprites and a colour
 * asset, and binds all of them to a facade of its own. Rows that lead nowhere are put in
 * deliberately, so lookups can be followed to the point where they give null, an empty text or an
 * exception. The last two tests work without the fixture: one drives the engine's tweens, the
 * other leaves the facade unbound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AlertWindowDouble.h"
#include "FakeAssetHost.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"
#include "services/common/GameCommon.h"
#include "tests/support/ProcessReset.h"

using namespace Corvane;

namespace {

// Builds a T, names it after its type, parses the JSON into it and adds it to the manager, where
// it takes the place of an earlier table of that type. The returned pointer lets a test compare it
// with what the facade hands out.
template <typename T>
std::shared_ptr<T> Table(TableManager& tables, const std::string& json) {
  auto table = std::make_shared<T>();
  table->SetName(TableTypeName<T>());
  TableManager::LoadTable(*table, json);
  tables.AddOrUpdateTable(table);
  return table;
}

struct GameCommonFixture : ::testing::Test {
  TableManager tables;
  // The facade keeps tables it has already read, so one shared between tests would answer with
  // rows of an earlier test.
  GameCommon common;  // a fresh facade per test; the game uses GameCommon::Instance()
  std::shared_ptr<Testing::FakeAssetHost> host = std::make_shared<Testing::FakeAssetHost>();
  ResourcesManagerMoudle rmm;
  ColorAsset colours;

  void SetUp() override {
    // Upward ranks at positions 0..7 with stars 10..80; downward -10..-30; no grade.
    std::string ranks = R"([{"id":100,"star":0,"pic":0,"medals":0,"rewardid":0})";
    // Position i gets id i + 1, star 10 * (i + 1) and medals 1 + i % 4; position 2, for instance,
    // is id 3 with star 30 and medals 3.
    for (int i = 0; i < 8; ++i)
      ranks += R"(,{"id":)" + std::to_string(i + 1) + R"(,"star":)" + std::to_string(10 * (i + 1)) +
               R"(,"pic":0,"medals":)" + std::to_string(1 + i % 4) + R"(,"rewardid":0})";
    // The row for -30 stands before the one for -10, so the downward lookup cannot lean on the
    // table's order.
    ranks += R"(,{"id":21,"star":-30,"pic":0,"medals":-2,"rewardid":0},{"id":20,"star":-10,"pic":0,"medals":-1,"rewardid":0}])";
    Table<Rank_Table>(tables, ranks);
    Table<Pinbi_Table>(tables, R"([{"id":1,"text":"gm"},{"id":2}])");
    Table<Name_Table>(tables, R"([{"id":1,"text":"Cat","nametype":1},{"id":2,"text":"Frog","nametype":1},
                                  {"id":3,"text":"Brave","nametype":2}])");
    Table<Text_Table>(tables, R"([{"id":43,"text":"Cat Brawl"},{"id":64,"text":"Casual"},{"id":65,"text":"Ranked"},
                                  {"id":8,"text":"Code "}])");
    Table<Skin_Table>(tables, R"([{"id":1,"gametype":1,"picid":5,"anim_id":"1|2"},{"id":2,"gametype":2,"picid":5,"anim_id":"1"},
                                  {"id":3,"gametype":1,"picid":5,"anim_id":"1"}])");
    // Props 11 and 12 share link 7 and differ only in type, and prop 13 links to skin 99, which
    // has no row.
    Table<Prop_Table>(tables, R"([{"id":10,"prop_type":1,"pic":0,"link":3},{"id":11,"prop_type":2,"pic":0,"link":7},
                                  {"id":12,"prop_type":3,"pic":0,"link":7},{"id":13,"prop_type":1,"pic":0,"link":99}])");
    Table<PropShop_Table>(tables, R"([{"id":1,"price":1,"pricetype":1,"goodstype":1,"link":13},
                                      {"id":2,"price":1,"pricetype":1,"goodstype":1,"link":11},
                                      {"id":3,"price":1,"pricetype":1,"goodstype":1,"link":10}])");
    // Head 5 leads to a sprite. Picture 70 of head 7 is not in the asset table, and picture 404 of
    // head 6 is listed there without a resource behind it.
    Table<Head_Table>(tables, R"([{"id":7,"picid":70,"headtype":2},{"id":5,"picid":50,"headtype":1},{"id":6,"picid":404,"headtype":1}])");
    common.SetTableManager(&tables);

    host->AddText("Json/AssetPackage", R"([{"id":50,"ResourceName":"S/50","tag":0},{"id":7011,"ResourceName":"S/d","tag":0},
                                           {"id":404,"ResourceName":"S/none","tag":0},{"id":7000,"ResourceName":"S/atlas","tag":0}])");
    host->resources["S/50"] = std::make_shared<Host::Sprite>();
    host->resources["S/d"] = std::make_shared<Host::Sprite>();
    auto atlas = std::make_shared<Host::SpriteAtlas>();
    auto gold = std::make_shared<Host::Sprite>();
    gold->SetName("gold");
    atlas->sprites.push_back(gold);
    host->resources["S/atlas"] = atlas;
    // Row 1 resolves, row 2 names a sprite the atlas lacks, and row 3 names an atlas id the asset
    // table lacks.
    Table<Pic_Table>(tables, R"([{"id":1,"atalasid":7000,"picname":"gold"},{"id":2,"atalasid":7000,"picname":"none"},
                                 {"id":3,"atalasid":9999,"picname":"gold"}])");
    rmm.SetAssetHost(host);
    rmm.Init();
    common.SetResources(&rmm);
    colours.Dict_Colors[2] = Host::Color(1, 0, 0, 1);
    common.SetColorAsset([this] { return &colours; });
  }
};

}  // namespace

TEST_F(GameCommonFixture, NameRule) {
  struct Case {
    const char* name;
    int result;
  };
  // Length is measured in UTF-16 units, not bytes, and must be 2 to 8. The result is 1 for a
  // usable name, -1 for a wrong length and -2 for a blocked word.
  const Case cases[] = {
      {"a", -1},                      // 1 unit
      {"abcdefghi", -1},              // 9 units
      {"agm", -2},                    // blocked word
      {"abcdefgh", 1},                // 8 units, clean
      {"\xE7\x8C\xAB\xE7\x8C\xAB", 1},  // two Chinese characters: 2 units, 6 bytes
      {"\xF0\x9F\x98\x80", 1},        // one emoji: a surrogate pair, 2 units
      {"g", -1},                      // the length test comes first
  };
  for (const auto& c : cases) EXPECT_EQ(common.CanUseName(c.name), c.result) << c.name;
  EXPECT_FALSE(common.HasPinbizi("clean"));  // the row without a word blocks nothing

  Table<Pinbi_Table>(tables, R"([{"id":1,"text":""}])");
  // The fixture's facade has already read the old word table and would go on using it, so the
  // replaced one needs a new facade.
  GameCommon fresh;
  fresh.SetTableManager(&tables);
  EXPECT_EQ(fresh.CanUseName("anyone"), -2);  // an empty word is in every name
}

TEST_F(GameCommonFixture, RanksByStars) {
  // Zero stars has a row of its own and does not go through the thresholds.
  EXPECT_EQ(common.GetRankRowByStar(0)->id, 100);
  EXPECT_EQ(common.GetRankRowByStar(35)->id, 3);  // star 30 is the last not above 35
  EXPECT_EQ(common.GetRankRowByStar(5), nullptr);  // below every upward threshold
  // Below zero the comparison turns round: -15 has passed -10 but not -30, while -40 has passed
  // both and takes the farther one. -5 has not reached the first.
  EXPECT_EQ(common.GetRankRowByStar(-15)->id, 20);
  EXPECT_EQ(common.GetRankRowByStar(-40)->id, 21);
  EXPECT_EQ(common.GetRankRowByStar(-5), nullptr);

  EXPECT_EQ(common.MakeSettlementAfter(40)->id, 100);  // position 3 -> no grade
  EXPECT_EQ(common.MakeSettlementAfter(80)->id, 3);    // position 7 -> position 2
  EXPECT_EQ(common.MakeSettlementAfter(0)->id, 100);

  EXPECT_EQ(common.GetColorByRank(common.GetRankRowByStar(20)), Host::Color(1, 0, 0, 1));  // medals 2
  // Medals 1 has no entry in the colour asset, which gives white and is no error. The same holds
  // once the colour source is taken away.
  EXPECT_EQ(common.GetColorByRank(common.GetRankRowByStar(10)), Host::Color::White());
  common.SetColorAsset(nullptr);
  EXPECT_EQ(common.GetColorByRank(common.GetRankRowByStar(20)), Host::Color::White());
}

TEST_F(GameCommonFixture, NoGradeRowEvenWithEmptyLists) {
  TableManager only;
  Table<Rank_Table>(only, R"([{"id":9,"star":0,"pic":0,"medals":0,"rewardid":0}])");
  GameCommon fresh;
  fresh.SetTableManager(&only);
  // With neither upward nor downward rows the zero row is still found, and any other star count
  // gives null.
  EXPECT_EQ(fresh.GetRankRowByStar(0)->id, 9);
  EXPECT_EQ(fresh.GetRankRowByStar(3), nullptr);
}

TEST_F(GameCommonFixture, TimeFormatsAndTexts) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Hours are dropped, not carried into the minutes: 3605 seconds is one hour and 5 seconds and
  // shows 00:05. Fractions are cut, so 59.9 stays at 59.
  for (Case c : {Case{75, "01:15"}, Case{3605, "00:05"}, Case{0, "00:00"}, Case{59.9, "00:59"}, Case{180, "03:00"}})
    EXPECT_EQ(GameCommon::Get_M_S_ByS(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(common.GetMatchingName(1), "Casual");
  EXPECT_EQ(common.GetMatchingName(7), "Casual");
  EXPECT_EQ(common.GetMatchingName(2), "Ranked");
  EXPECT_EQ(common.GetMatchingName(3), "");  // no row: the empty text
  EXPECT_EQ(common.GetSmallGameName(1), "Cat Brawl");
  for (int bad : {0, 5}) {
    EXPECT_THROW(common.GetSmallGameName(bad), CorvaneException);
    try {
      common.GetGameLogo(bad);
    } catch (const CorvaneException& e) {
      // The number follows the text without a space, as in "not found gametype5".
      EXPECT_EQ(std::string(e.what()), "not found gametype" + std::to_string(bad));
    }
  }
}

TEST_F(GameCommonFixture, ComputerPlayerIds) {
  // The ids sit at the edges of two ranges, 100 to 200 and 500 to 900, with both ends included.
  for (std::uint32_t id : {99u, 201u, 499u, 901u}) EXPECT_FALSE(GameCommon::Is_AI_Id(id)) << id;
  for (std::uint32_t id : {100u, 200u, 500u, 900u}) EXPECT_TRUE(GameCommon::Is_AI_Id(id)) << id;
  // 150 lies inside the first of those ranges, yet it is not a monster id.
  EXPECT_FALSE(GameCommon::Is_AIMONSTER_Id(150));
}

TEST_F(GameCommonFixture, NamesSkinsAndShop) {
  // A value just below 1 picks the last entry of a list. Of Cat and Frog it takes 0.99 * 2 = 1.98,
  // so index 1, which is Frog; of skins 1 and 3 for game type 1 it takes 3.
  common.SetRandom([] { return 0.99; });
  EXPECT_EQ(common.GetRndName(), "BraveFrog");
  EXPECT_EQ(common.GetRndSkin(1), 3);
  EXPECT_EQ(common.GetDefaultSkin(1)->id, 1);
  EXPECT_THROW(common.GetDefaultSkin(4), std::out_of_range);
  EXPECT_THROW(common.GetName_Type(9), std::out_of_range);

  // Two props link to 7. Looking up by head picks the one of type 2, and the next line reaches the
  // other by naming type 3.
  EXPECT_EQ(common.GetPropByHeadId(7)->id, 11);
  EXPECT_EQ(common.GetPropByLinkId(7, 3)->id, 12);
  EXPECT_EQ(common.GetPropByLinkId(7, 1), nullptr);
  // Shop skins: props of type skin only; a skin prop linking no skin row is kept in
  // the full list and left out by game type.
  ASSERT_EQ(common.Ls_AllShopSkin().size(), 2u);
  // The first shop row sells prop 13, whose skin 99 does not exist, so the entry stays with a null
  // skin row. Code that walks the full list has to expect that.
  EXPECT_EQ(common.Ls_AllShopSkin()[0].m_Skin_Row, nullptr);
  auto cat = common.GetShopSkin_ByGameType(1);
  ASSERT_EQ(cat.size(), 1u);
  EXPECT_EQ(cat[0].m_Skin_Row->id, 3);

  // Kept in a variable because the filter takes a pointer to the list. It holds only rows of game
  // type 1, so asking for 2 leaves nothing, and a null list counts as empty.
  auto skins = common.Skin_Table()->GetRowByGameType(1);
  EXPECT_EQ(GameCommon::GetLsByGameType(&skins, 2).size(), 0u);
  EXPECT_TRUE(GameCommon::GetLsByGameType(nullptr, 1).empty());
}

TEST_F(GameCommonFixture, SpritesAndDefaults) {
  EXPECT_NE(common.GetHeadSprite(5), nullptr);
  EXPECT_EQ(common.GetHeadSprite(6), nullptr);   // listed, but nothing loads
  EXPECT_EQ(common.GetHeadSprite(99), nullptr);  // no head row
  // Of the three head rows only head 5 yields a sprite; the others are left out of the result, not
  // returned as null entries.
  EXPECT_EQ(common.GetHeadSprites().size(), 1u);
  EXPECT_NE(common.GetSpriteByPriceType(2), nullptr);
  EXPECT_EQ(common.GetSpriteByPriceType(1), nullptr);  // 7008 is not in this table
  // Going through picture row 1 ends at the same sprite object as naming atlas 7000 and "gold"
  // directly.
  EXPECT_EQ(common.GetAtlasSprite(1), common.GetAtlasSprite(7000, "gold"));
  EXPECT_NE(common.GetAtlasSprite(1), nullptr);
  EXPECT_EQ(common.GetAtlasSprite(2), nullptr);   // no such sprite in the atlas
  EXPECT_EQ(common.GetAtlasSprite(3), nullptr);   // no such atlas
  EXPECT_EQ(common.GetAtlasSprite(99), nullptr);  // no picture row
  // 5 is the first type 1 row in the head table, and 7 is its only type 2 row.
  EXPECT_EQ(common.GetDefaultHeadIcon(), 5);
  EXPECT_EQ(common.GetDefaultBorder(), 7);
}

TEST_F(GameCommonFixture, TablesAreKeptAfterAReload) {
  auto first = common.Text_Table();
  // Replaces the table in the manager only. The facade read its own before this and keeps
  // returning that one.
  Table<Text_Table>(tables, "[]");
  EXPECT_EQ(common.Text_Table(), first);
  TableManager empty;
  GameCommon unbound;
  unbound.SetTableManager(&empty);
  // A table the manager does not have is an exception, not a null pointer.
  EXPECT_THROW(unbound.Text_Table(), CorvaneException);
}

TEST_F(GameCommonFixture, AlertsGoToTheSharedWindow) {
  Testing::AlertWindowDouble window(*common.Text_Table());
  // The facade calls this function for each alert, so opened counts attempts, including those that
  // show nothing.
  common.SetAlertWindow([&]() -> IAlertWindow* {
    ++window.opened;
    return &window;
  });
  common.AlertTextCode(8, 42);
  window.now = 0.2;
  common.AlertText("too soon");
  window.now = 1.0;
  // An id without a row must not use up the waiting time: the next alert comes at the same moment,
  // 1.0, and is shown.
  common.AlertText(12345);  // no row: nothing shown
  common.AlertText(64);
  // The first alert joins text 8, "Code ", with the number 42. The one at 0.2 came too soon after
  // it and was dropped.
  EXPECT_EQ(window.shown, (std::vector<std::string>{"Code 42", "Casual"}));
  EXPECT_EQ(window.opened, 4);
}

TEST(GameCommonDelay, CallsBackAfterTheSeconds) {
  // The delay runs on this engine's tweens, so it has to exist before DelayAction is called.
  Host::Engine engine;
  int calls = 0;
  GameCommon::DelayAction(0.5f, [&] { ++calls; });
  engine.Tweens().Update(0.3f, 0.3f);
  EXPECT_EQ(calls, 0);
  // The two steps add up to 0.6 seconds, past the 0.5 asked for, and the callback has run exactly
  // once.
  engine.Tweens().Update(0.3f, 0.3f);
  EXPECT_EQ(calls, 1);
}

// Nothing set: the facade reads what the manager components of the registry hold.
TEST(GameCommonUnset, ReadsTheManagerComponents) {
  Testing::ProcessReset reset;
  Host::Engine engine;
  auto host = std::make_shared<Testing::FakeAssetHost>();
  host->AddText("Json/AssetPackage", R"([{"id":50,"ResourceName":"S/50","tag":0}])");
  host->resources["S/50"] = std::make_shared<Host::Sprite>();
  // Taken from the registry, not built locally, because an unbound facade looks there for its
  // modules.
  auto* rmm = reset.Modules().GetModule<ResourcesManagerMoudle>();
  rmm->SetAssetHost(host);
  rmm->Init();
  auto* tables = reset.Modules().GetModule<TableManager>();
  auto texts = Table<Text_Table>(*tables, R"([{"id":64,"text":"Casual"}])");

  GameCommon unset;
  EXPECT_EQ(unset.Text_Table(), texts);
  EXPECT_EQ(unset.GetMatchingName(1), "Casual");
  EXPECT_EQ(unset.GetSprite(50), host->resources["S/50"]);
  EXPECT_EQ(unset.GetSprite(51), nullptr);  // not in the asset table
  // The config component has loaded no colour asset yet: every rank shows white.
  Rank_Row row{};
  EXPECT_EQ(unset.GetColorByRank(&row), Host::Color::White());
}
