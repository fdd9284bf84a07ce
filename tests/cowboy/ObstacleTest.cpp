// The obstacle field and the map it stands on: the first field, the three kinds'
// contacts, removal and regrowth, the free-point search, and the map data check.
#include <set>

#include "tests/cowboy/CowboyFixture.h"

#include "lockstep/SubtractiveRandom.h"
#include "platform/host/assets/DataAsset.h"
#include "services/resources/ResourcesManagerComponent.h"

using namespace Corvane::Cowboy;

namespace Corvane::Testing {
namespace {
using FixMath::Fix64;
using FixMath::FixVector3;

// Only the normal is filled in. The tests pass the hit straight to OnCollision, so neither physics
// nor a turn is involved in it.
Physics2D::RaycastHit2D HitWithNormal(float x, float y) {
  Physics2D::RaycastHit2D hit;
  hit.normal = FixMath::FixVector2::FromFloat(x, y);
  return hit;
}

class ObstacleTest : public DuelTest {
 protected:
  // Looked up on each call because a test may load a second world, which would leave a stored
  // reference dangling.
  Obstacles_Mg& Mg() { return *world->GetObstacles_Mg(); }
  const Game2MapData& Map() { return world->GetCowboy_Map()->GameMapData(); }
};

TEST_F(ObstacleTest, TheFirstFieldPutsOneObstacleInEveryAreaAndRepeatsForTheSameSeed) {
  ASSERT_TRUE(Load(11));
  std::vector<std::pair<int, int>> first;
  for (const Obstacles_Item* o : Mg().Active_Obstcles()) first.push_back({o->GridIndex(), static_cast<int>(o->EObstacles())});
  // One obstacle per area, in the order of the areas, which lets the index into this list stand
  // for the area below.
  ASSERT_EQ(first.size(), Map().Ls_Area.size());
  for (std::size_t area = 0; area < first.size(); ++area) {
    int points[4];
    Map().GetAreaIndexes(static_cast<int>(area), points);
    EXPECT_TRUE(std::set<int>(points, points + 4).count(first[area].first)) << "area " << area;
  }
  // The draws alternate kind and corner, area by area.
  SubtractiveRandom replay(11);
  for (std::size_t area = 0; area < first.size(); ++area) {
    const int r = replay.Next(0, 100);
    const int corner = replay.Next(0, 4);
    int points[4];
    Map().GetAreaIndexes(static_cast<int>(area), points);
    EXPECT_EQ(first[area].first, points[corner]);
    // The first bound is inclusive and so is the second: 60 still gives kind 0, 61 to 70 give kind
    // 1, and 71 upwards gives kind 2.
    EXPECT_EQ(first[area].second, r <= 60 ? 0 : r > 70 ? 2 : 1) << "draw " << r;
  }
  ASSERT_TRUE(Load(11));
  std::vector<std::pair<int, int>> again;
  for (const Obstacles_Item* o : Mg().Active_Obstcles()) again.push_back({o->GridIndex(), static_cast<int>(o->EObstacles())});
  EXPECT_EQ(again, first);
}

TEST_F(ObstacleTest, ThePhasesSetTheKindThresholdsAndTheBulletsStartingRebounds) {
  ASSERT_TRUE(Load());
  struct Case {
    EPhase phase;
    int cactus, pyramid, split, rebound;
  } cases[] = {{EPhase::EPhase_2, 20, 40, 100, 2}, {EPhase::EPhase_1, 60, 70, 100, 0}};
  // Phase 2 comes first, so the second case shows that going back to phase 1 restores the values
  // instead of merely finding them unchanged.
  for (const Case& c : cases) {
    host.Clear();
    world->SetPhase(c.phase);
    EXPECT_EQ(Mg().IP_Cactus(), c.cactus);
    EXPECT_EQ(Mg().IP_Pramid(), c.pyramid);
    EXPECT_EQ(Mg().IP_Split(), c.split);
    EXPECT_EQ(Mg().IBullet_Rebound(), c.rebound);
    // The sounds and the effect belong to entering phase 2. The host log is emptied for each case,
    // so phase 1 must add none of them.
    const bool two = c.phase == EPhase::EPhase_2;
    EXPECT_EQ(world->GetCowboy_Map()->Map_Ator()->GetBool("show"), two);
    EXPECT_EQ(host.Count("sound 6207"), two ? 1 : 0);
    EXPECT_EQ(host.Count("bkpitch 1.3"), two ? 1 : 0);
    EXPECT_EQ(host.Count("ptc 11023"), two ? 1 : 0);
  }
}

// Three hits in a row on the same obstacle, given by hand. The first two only advance its stage
// and reflect the bullet; the third destroys it and raises the power.
TEST_F(ObstacleTest, ACactusTakesThreeHitsAndRaisesTheBulletsPower) {
  ASSERT_TRUE(Load());
  Play();
  Obstacles_Item& cactus = *Mg().Generate(EObstacles_Type::E_Cactus, 0);
  Bullet& b = Launch(Main(), Fx(0, 0), FixVector3::FromFloat(7, 0, 0));
  const int stages[] = {1, 2};
  for (int stage : stages) {
    // The same normal serves both hits, since a reflection does not depend on which way along its
    // axis the normal points. The speed goes from 7 to -7 and back to 7.
    Mg().OnCollision(b, HitWithNormal(-1, 0), cactus);
    EXPECT_EQ(cactus.Idle_Index(), stage);
    EXPECT_EQ(cactus.AnimState(), EAnimState::E_BeAck);
  }
  EXPECT_EQ(b.Speed(), FixVector3::FromFloat(7, 0, 0)) << "reflected twice";
  Mg().OnCollision(b, HitWithNormal(-1, 0), cactus);
  EXPECT_EQ(cactus.AnimState(), EAnimState::E_Siwang);
  EXPECT_FALSE(cactus.Collider()->Enabled()) << "a dying obstacle stops no bullet";
  EXPECT_EQ(b.Power(), EPower::EPower2);
  // Unlike the splitter, a destroyed cactus still reflects, so the third hit turns 7 into -7.
  EXPECT_EQ(b.Speed(), FixVector3::FromFloat(-7, 0, 0));
}

TEST_F(ObstacleTest, ADestroyedPyramidThrowsTheBulletBackAtSpeedTen) {
  ASSERT_TRUE(Load());
  Play();
  Obstacles_Item& pyramid = *Mg().Generate(EObstacles_Type::E_Pramid, 0);
  Bullet& b = Launch(Main(), Fx(0, 0), FixVector3::FromFloat(7, 0, 0));
  Mg().OnCollision(b, HitWithNormal(-1, 0), pyramid);
  Mg().OnCollision(b, HitWithNormal(1, 0), pyramid);
  EXPECT_EQ(b.Speed(), FixVector3::FromFloat(7, 0, 0));
  host.Clear();
  Mg().OnCollision(b, HitWithNormal(-1, 0), pyramid);
  // The first two hits merely mirror the speed, 7 to -7 to 7. The destroying hit also changes its
  // size, from 7 to 10.
  EXPECT_EQ(b.Speed(), FixVector3::FromFloat(-10, 0, 0));
  // The same three hits on a cactus would have given power 2.
  EXPECT_EQ(b.Power(), EPower::EPower1) << "pyramids count no rebounds";
  EXPECT_EQ(pyramid.AnimState(), EAnimState::E_Siwang);
  EXPECT_EQ(host.Count("ptc 11016"), 1);
}

TEST_F(ObstacleTest, ADestroyedSplitterSplitsAPowerTwoBulletIntoTwo) {
  ASSERT_TRUE(Load());
  Play();
  Obstacles_Item& splitter = *Mg().Generate(EObstacles_Type::E_Split, 0);
  Bullet& b = Launch(Main(), Fx(0, 0), FixVector3::FromFloat(7, 0, 0));
  // The power is set by hand so that the case does not depend on how a bullet earns it.
  b.SetPower(EPower::EPower2);
  Mg().OnCollision(b, HitWithNormal(-1, 0), splitter);
  Mg().OnCollision(b, HitWithNormal(1, 0), splitter);
  host.Clear();
  Mg().OnCollision(b, HitWithNormal(-1, 0), splitter);
  EXPECT_EQ(splitter.AnimState(), EAnimState::E_Siwang);
  EXPECT_EQ(host.Count("sound 6203"), 1);
  EXPECT_EQ(host.Count("ptc 11012"), 1);
  int power2 = 0;
  // The cache also holds bullets that are not in flight, so only active ones are counted.
  for (const auto& other : Main().Gun()->BulletCache()->All())
    if (other->Active() && other->Power() == EPower::EPower2) ++power2;
  EXPECT_EQ(power2, 2);
  // Two reflections have brought the speed back to the right. A third one would have made it
  // negative.
  EXPECT_GT(b.Speed().x, Fix64::Zero()) << "a destroyed splitter does not reflect";
}

TEST_F(ObstacleTest, AnObstacleLeavesThirtyTurnsAfterItsDeathAndANewOneGrowsLater) {
  ASSERT_TRUE(Load());
  Play();
  // The phase must change before the cactus is generated, because an obstacle gets its number of
  // hits from the phase it is created in.
  world->SetPhase(EPhase::EPhase_2);
  Opponent().RemoveAI();  // no bullets, no other draws
  int free = 0;
  while (Mg().HasGridPoint(free)) ++free;
  Obstacles_Item& cactus = *Mg().Generate(EObstacles_Type::E_Cactus, free);
  const std::size_t field = Mg().Active_Obstcles().size();
  Bullet& b = Launch(Main(), Fx(0, 0), FixVector3::FromFloat(7, 0, 0));
  // The bullet is taken out of flight so that the turns below cannot carry it into anything. It
  // still serves as the argument of the hits, which are given by hand.
  b.SetActive(false);
  b.BulletCache()->UnSpawn(&b);
  while (cactus.AnimState() != EAnimState::E_Siwang) Mg().OnCollision(b, HitWithNormal(-1, 0), cactus);
  Turn(29);
  EXPECT_EQ(Mg().Active_Obstcles().size(), field) << "a dying obstacle still holds its point";
  // The regrowth delay is drawn on the turn the dead obstacle leaves. The copy is therefore taken
  // after 29 turns, just before that draw, and yields the same delay of 60 to 159 turns.
  SubtractiveRandom copy = world->WorldRandom().Random();
  const int delay = copy.Next(60, 160);
  Turn(1);
  EXPECT_EQ(Mg().Active_Obstcles().size(), field - 1);
  // The delay counts from the turn of removal. With a delay of 60, the field is still one short
  // after 59 turns and full again after the sixtieth.
  Turn(delay - 1);
  EXPECT_EQ(Mg().Active_Obstcles().size(), field - 1);
  Turn(1);
  ASSERT_EQ(Mg().Active_Obstcles().size(), field);
  // New obstacles are added at the end of the list, so the last one is the one just grown.
  EXPECT_EQ(Mg().Active_Obstcles().back()->IRebound(), 1) << "one hit destroys an obstacle of phase 2";
}

TEST_F(ObstacleTest, ANewObstacleTakesTheNextFreePointOrSkipsWhenNoneIsFree) {
  ASSERT_TRUE(Load());
  const int count = static_cast<int>(Map().Default_Vec3.size());
  // Fill every point but one, then the drawn point wraps on to it.
  int spare = 0;
  while (Mg().HasGridPoint(spare)) ++spare;
  for (int i = 0; i < count; ++i)
    if (i != spare && !Mg().HasGridPoint(i)) Mg().Generate(EObstacles_Type::E_Cactus, i);
  // Whatever point is drawn, the search can only end at the spare one. With 24 points, a draw of
  // 23 and point 2 free, it goes on through 0 and 1 to 2.
  Obstacles_Item* grown = Mg().Generate();
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown->GridIndex(), spare);
  // With every point taken the generation is skipped after one lap, drawing only the point.
  SubtractiveRandom copy = world->WorldRandom().Random();
  copy.Next(0, count);
  EXPECT_EQ(Mg().Generate(), nullptr);
  // Equal next samples mean both generators stand at the same place. Had the skipped generation
  // also drawn a kind, the world's would be one number ahead.
  EXPECT_EQ(world->WorldRandom().Random().InternalSample(), copy.InternalSample());
}

TEST_F(ObstacleTest, TheMapDataIsCheckedWhenItLoads) {
  EnsureContent();
  auto asset = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::DataAsset>(11001);
  ASSERT_TRUE(asset);
  const nlohmann::json good = asset->Data();
  Game2MapData data;
  // An empty text means the data was accepted; otherwise the text is the reason for refusal.
  EXPECT_EQ(Game2MapData::FromJson(good, data), "");
  // Each case breaks one rule of otherwise good data. In the first, area 6 starts at point 22,
  // which is still on the grid of 0 to 23, but its corner 26 is not, and the message names that
  // corner.
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    const char* error;
  } cases[] = {
      {"an area past the grid", [](nlohmann::json& j) { j["Ls_Area"].push_back(22); },
       "area 6 names point 26 of 24"},
      {"a negative area", [](nlohmann::json& j) { j["Ls_Area"][0] = -1; }, "area 0 names point -1 of 24"},
      {"as many points as areas",
       [](nlohmann::json& j) {
         // An area starting at point 0 is valid in itself, so 24 of them break nothing but the
         // rule on the count.
         j["Ls_Area"] = nlohmann::json::array();
         for (int i = 0; i < 24; ++i) j["Ls_Area"].push_back(0);
       },
       "the map has 24 points for 24 areas; it needs more points than areas"},
      {"no areas", [](nlohmann::json& j) { j["Ls_Area"] = nlohmann::json::array(); }, "the map has no area"},
      {"a bad point", [](nlohmann::json& j) { j["Default_Vec3"][0] = "x"; },
       "Default_Vec3 holds a point that is not three numbers"},
      {"no stride", [](nlohmann::json& j) { j.erase("Y_Area"); }, "Y_Area is missing"},
      {"no rail end", [](nlohmann::json& j) { j.erase("V3_Right_Down"); }, "V3_Right_Down is not three numbers"},
  };
  for (const Case& c : cases) {
    // A new copy for each case keeps one case's damage out of the next.
    nlohmann::json bad = good;
    c.spoil(bad);
    EXPECT_EQ(Game2MapData::FromJson(bad, data), c.error) << c.what;
  }
}

TEST_F(ObstacleTest, TheSampleMapFollowsTheGridRule) {
  ASSERT_TRUE(Load());
  Game2MapDataView view;
  // Six columns 1.5 apart and four rows 1.8 apart give 24 points centred on the origin: x runs
  // from -3.75 to 3.75 and y from -2.7 to 2.7.
  view.V3_Start = Host::Vector3(-3.75f, -2.7f, 0);
  view.Interval_X = 1.5f;
  view.Interval_Y = 1.8f;
  view.X_Nub = 6;
  view.Y_Nub = 4;
  view.X_Area = 2;
  view.Y_Area = 6;
  Game2MapData built;
  view.Rebuild(built);
  // The sizes must agree before the loop, which indexes both lists with the same i.
  ASSERT_EQ(built.Default_Vec3.size(), Map().Default_Vec3.size());
  for (std::size_t i = 0; i < built.Default_Vec3.size(); ++i) {
    EXPECT_FLOAT_EQ(built.Default_Vec3[i].x, Map().Default_Vec3[i].x) << i;
    EXPECT_FLOAT_EQ(built.Default_Vec3[i].y, Map().Default_Vec3[i].y) << i;
  }
  EXPECT_EQ(built.Ls_Area, Map().Ls_Area);
}

TEST_F(ObstacleTest, StartDataWithoutTwoPlayersIsRefused) {
  StartGame_Data one = CowboyScript::Start(1);
  // The message reports the number of players left, here one.
  one.mutable_m_ls_gameplayerdata()->RemoveLast();
  EXPECT_FALSE(Load(one));
  EXPECT_EQ(world->LoadError(), "the start data has 1 players; a duel needs two");
}

}  // namespace
}  // namespace Corvane::Testing
