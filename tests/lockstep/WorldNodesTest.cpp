/*
 * Tests the smaller parts of a world: the countdown and its sounds, filter sets, camp colours and
 * skin choice, the release of scene objects, and the view that plays the opening and closing
 * arrays. A plain WorldBase subclass serves where a world is needed, and RecordingHost notes host
 * calls as text. The view test follows the longest path, from the view to the scheduler and, over
 * many updates, to the world's command handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lockstep/Actor.h"
#include "lockstep/CountDown_WR.h"
#include "lockstep/MsgFilter.h"
#include "lockstep/Wold_View.h"
#include "lockstep/WorldCommon.h"
#include "lockstep/World_Map.h"
#include "platform/host/engine/Engine.h"
#include "services/tables/Skin_Table.h"
#include "tests/lockstep/support/Doubles.h"
#include "tests/lockstep/support/TestWorld.h"

namespace Corvane {
namespace {

using Testing::RecordingHost;

class NodeWorld : public WorldBase {};

TEST(CountDownTest, CountsOneSecondPerCallAndEndsWithTheLastSound) {
  NodeWorld world;
  RecordingHost host;
  world.SetHost(&host);
  CountDown_WR countdown(&world);
  countdown.SetTrgCount(3);
  struct Step { float remaining; int count; const char* sound; };
  // The count drops by one when the remaining time is below it, at most once per call: 3.0 is not
  // below 3, 2.5 gives 2, and 0.2 gives 1 although less than a second is left. Reaching 0 plays
  // the last sound. Below zero the count goes to -1 without a sound and stays there.
  const std::vector<Step> steps = {{3.5f, 3, nullptr}, {3.0f, 3, nullptr}, {2.5f, 2, "sound 6104"},
                                   {0.2f, 1, "sound 6104"}, {0.1f, 0, "sound 6105"}, {0.0f, 0, nullptr},
                                   {-5.0f, -1, nullptr}, {-6.0f, -1, nullptr}};
  for (const auto& s : steps) {
    // Comparing with the number of calls so far also proves that the silent steps made no call.
    const std::size_t before = host.calls.size();
    countdown.UpdateCurTime(s.remaining);
    EXPECT_EQ(countdown.TrgCount(), s.count) << s.remaining;
    if (s.sound) {
      ASSERT_EQ(host.calls.size(), before + 1) << s.remaining;
      EXPECT_EQ(host.calls.back(), s.sound);
    } else {
      EXPECT_EQ(host.calls.size(), before) << s.remaining;
    }
  }
}

TEST(MsgFilterTest, SetStopsAtTheFirstFilterThatAnswersTrue) {
  struct Counting : MF_LockStep {
    bool answer;
    int asked = 0;
    explicit Counting(bool a) : answer(a) {}
    bool CheckFilter(void*, const GameCommand*, void*) override {
      ++asked;
      return answer;
    }
  };
  Counting a(false), b(true), c(true);
  MFS_LockStep set;
  EXPECT_FALSE(set.CheckAllFilter(nullptr, nullptr, nullptr));
  set.List_MsgFilter() = {&a, &b, &c};
  EXPECT_TRUE(set.CheckAllFilter(nullptr, nullptr, nullptr));
  // The first filter declines and the second accepts, so the third is not asked, and the sum is 2
  // instead of 3.
  EXPECT_EQ(a.asked + b.asked + c.asked, 2);
  MF_Sound sound;
  set.List_MsgFilter() = {&sound};
  EXPECT_FALSE(set.CheckAllFilter(nullptr, nullptr, nullptr));
}

TEST(WorldCommonTest, CampColoursAndSkinVariants) {
  auto& common = WorldCommon::Instance();
  EXPECT_EQ(common.GetCampColor(0).r, 1.0f);
  EXPECT_EQ(common.GetCampColor(1).b, 1.0f);
  // Camps out of range on either side get the same colour.
  EXPECT_EQ(common.GetCampColor(7).g, common.GetCampColor(-1).g);

  Skin_Table skins;
  skins.ParseTable(nlohmann::json::parse(R"([
    {"id": 1000, "gametype": 2, "picid": 1, "anim_id": "5001|5002"},
    {"id": 1001, "gametype": 2, "picid": 1, "anim_id": "5011"}])"));
  EXPECT_EQ(common.GetAssetIdBySkinId(skins, 1000, 1), 5002);
  EXPECT_EQ(common.GetAssetIdBySkinId(skins, 1000, 0), 5001);
  // Skin 1001 lists one asset, so variant 1 gives -1, the same answer as for a skin that has no
  // row.
  EXPECT_EQ(common.GetAssetIdBySkinId(skins, 1001, 1), -1);
  EXPECT_EQ(common.GetAssetIdBySkinId(skins, 4242, 0), -1);

  // The player's camp is 1 throughout, so the outcome depends on the skins. In the third case 9999
  // has no row and falls back to the default 1000. The two players' own skins, 1000 and 9999,
  // still count as different, which gives variant 0, asset 5001, and not the camp variant 5002.
  struct Case { int skinA, skinB, campOfB; int32_t assetOfB; };
  for (auto [skinA, skinB, camp, asset] : std::vector<Case>{{1000, 1000, 1, 5002},   // same skin: camp variant
                                                            {1001, 1000, 1, 5001},   // different: variant 0
                                                            {1000, 9999, 1, 5001}}) {  // unknown: the default
    NodeWorld world;
    world.Init();
    StartGame_Data data;
    auto* a = data.add_m_ls_gameplayerdata();
    a->set_skin(skinA);
    auto* b = data.add_m_ls_gameplayerdata();
    b->set_skin(skinB);
    b->set_m_camp(camp);
    world.Load(data);
    LockStepPlayer player;
    player.SetGamePlayerData(*b);
    EXPECT_EQ(common.SkinAssetFor(world, player, skins, 1000), asset) << skinA << " " << skinB;
  }
}

TEST(WorldNodesTest, ActorAndMapDestroyTheirSceneObjectsWhenShut) {
  Host::Engine engine;
  Actor actor;
  Host::GameObject& go = Host::GameObject::Create("Piece");
  actor.SetGo_Actor(&go);
  ASSERT_NE(actor.transform(), nullptr);
  // Shut destroys the object that was handed to the actor, so the reference go must not be used
  // from here on.
  actor.Shut();
  EXPECT_EQ(actor.Go_Actor(), nullptr);
  EXPECT_EQ(Host::GameObject::Find("Piece"), nullptr);

  World_Map map;
  // Init creates the scene object that Shut destroys again, so the map can be tested without
  // giving it one.
  map.Init();
  ASSERT_NE(map.Go_MainScene(), nullptr);
  EXPECT_EQ(map.Go_MainScene()->Name(), "GameScene");
  map.Shut();
  EXPECT_EQ(map.Go_MainScene(), nullptr);
  EXPECT_EQ(Host::GameObject::Find("GameScene"), nullptr);
}

TEST(WorldNodesTest, ViewPlaysTheOpeningAndClosingArraysIntoTheWorld) {
  struct ViewWorld : WorldBase {
    int starts = 0, startFinished = 0, overs = 0;
    // Kept apart from Init so that the view can first meet a world that has no scheduler.
    void Build() {
      auto* trigger = MakeNode<Corvane::World_TimeTrigger>(nullptr);
      SetWorld_TimeTrigger(trigger);
      trigger->TimeTriggerRoot().SetTables(&Testing::TestTables::Shared().commands,
                                           &Testing::TestTables::Shared().arrays);
    }
    void GameStart_Act(const GameCommand&) override { ++starts; }
    void GameStart_Finish_Act(const GameCommand&) override { ++startFinished; }
    void GameOver_Finish_Act(const GameCommand&) override { ++overs; }
  } world;
  world.Init();
  Wold_View view(&world);
  view.ReadyStart();  // no scheduler yet: nothing to play on
  world.Build();
  view.Init();
  view.ReadyStart();
  for (int pass = 1; pass <= 15; ++pass) {
    world.Update(0.033333335f, 0.033333335f);
    // Still 1 from the first pass to the last, so the early ReadyStart was not kept for later;
    // otherwise the opening would have run twice. The finish command follows in pass 15.
    EXPECT_EQ(world.starts, 1) << pass;
    EXPECT_EQ(world.startFinished, pass == 15 ? 1 : 0) << pass;
  }
  view.ReadyFinish();
  // The scheduler is a node of the world, so updating the world is enough to move the closing
  // array along.
  for (int pass = 1; pass <= 10; ++pass) world.Update(0.033333335f, 0.033333335f);
  EXPECT_EQ(world.overs, 1);
  view.Shut();
}

}  // namespace
}  // namespace Corvane
