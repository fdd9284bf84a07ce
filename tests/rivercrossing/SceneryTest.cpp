// The scenery strips and the sky: pieces recycled behind the camera's logical
// target, strips that are too short refused, the sky's colour change over rendered
// time, and none of it touching the race.
#include <gtest/gtest.h>

#include "framework/Rnd.h"
#include "games/rivercrossing/Land_Map.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/present/SpriteRenderer.h"
#include "tests/rivercrossing/support/RiverCrossingFixture.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"

using namespace Corvane::RiverCrossing;

namespace Corvane {
namespace {

// Builds strips by hand, apart from the loaded world, so a test can choose the number of pieces
// and feed in target positions directly.
class SceneryTest : public Testing::RiverCrossingFixture {
 protected:
  // A foreground strip (spacing 27, first piece at (0, -0.8)) of the given pieces.
  ForeLand_Info& Strip(int pieces) {
    Host::GameObject& root = Host::GameObject::Create("Strip");
    m_Objects.push_back(&root);
    for (int i = 0; i < pieces; ++i) {
      Host::GameObject& piece = Host::GameObject::Create("Piece" + std::to_string(i));
      piece.GetTransform().SetParent(&root.GetTransform());
    }
    // The component is added once the pieces hang under the root, and Init is left to the test,
    // since one of them expects it to throw.
    return root.AddComponent<ForeLand_Info>();
  }
  void TearDown() override {
    // The test's own objects go first, before the fixture takes down what it set up.
    for (Host::GameObject* go : m_Objects) go->Graph().Destroy(*go);
    RiverCrossingFixture::TearDown();
  }
  static float X(const Host::GameObject* piece) { return piece->GetTransform().Position().x; }

 private:
  std::vector<Host::GameObject*> m_Objects;
};

TEST_F(SceneryTest, APieceMovesOnceTheTargetIsTwoSpacingsPastItAndGoesRightOfTheRightmost) {
  ForeLand_Info& strip = Strip(3);
  strip.Init();
  ASSERT_EQ(strip.InUse().size(), 3u);
  EXPECT_FLOAT_EQ(X(strip.InUse()[0]), 0.0f);
  EXPECT_FLOAT_EQ(X(strip.InUse()[2]), 54.0f);
  EXPECT_FLOAT_EQ(strip.InUse()[0]->GetTransform().Position().y, -0.8f);
  Host::GameObject* leftmost = strip.InUse()[0];
  // The pieces stand at 0, 27 and 54. The leftmost is due once the target is more than 2 * 27 = 54
  // past it, so exactly 54 moves nothing and 54.5 does. Its new place is 54 + 27 = 81.
  strip.CheckCanGen({54.0f, 0.0f, 0.0f});
  EXPECT_EQ(strip.InUse()[0], leftmost) << "not yet past 54";
  strip.CheckCanGen({54.5f, 0.0f, 0.0f});
  // With exactly three pieces the recycled one is the only free one: it comes back.
  EXPECT_EQ(strip.InUse().back(), leftmost);
  EXPECT_FLOAT_EQ(X(strip.InUse().back()), 81.0f);
  EXPECT_TRUE(leftmost->ActiveSelf());
}

TEST_F(SceneryTest, ATargetThatJumpsSeveralSpacingsMovesOnePiecePerTurn) {
  ForeLand_Info& strip = Strip(5);
  strip.Init();
  // Three of the five pieces stand at 0, 27 and 54, and two are free. Although 200 is over seven
  // spacings on, each call takes away one piece on the left and adds one on the right: the last
  // stands at 81, then at 108.
  strip.CheckCanGen({200.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(X(strip.InUse()[0]), 27.0f);
  strip.CheckCanGen({200.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(X(strip.InUse()[0]), 54.0f);
  EXPECT_FLOAT_EQ(X(strip.InUse().back()), 108.0f);
}

TEST_F(SceneryTest, AStripOfFewerThanThreePiecesIsRefused) {
  ForeLand_Info& strip = Strip(2);
  try {
    strip.Init();
    FAIL() << "a strip of two pieces loaded";
  } catch (const CorvaneException& e) {
    // The message is checked as well, so that an exception thrown for another reason doesn't count
    // as refusing a short strip.
    EXPECT_NE(std::string(e.what()).find("at least 3"), std::string::npos) << e.what();
  }
}

TEST_F(SceneryTest, TheSkyBlendsToItsEndColoursOverThirtyRenderedSeconds) {
  Host::GameObject& go = Host::GameObject::Create("Sky");
  go.AddComponent<Host::SpriteRenderer>();
  // Frame lets the test run Update itself, once after each step of the clock, so the blend depends
  // only on the time given here.
  struct Sky : TianKongEft {
    void Frame() { Update(); }
  };
  Sky& sky = go.AddComponent<Sky>();
  sky.C3_Upper1 = {0, 0, 1, 1};
  sky.C3_Upper2 = {1, 0, 0, 1};
  sky.C3_Down1 = {0, 1, 0, 1};
  sky.C3_Down2 = {1, 1, 1, 1};
  sky.PlayTianKongNormal();
  Host::Material& mat = go.GetComponent<Host::SpriteRenderer>()->GetMaterial();
  EXPECT_EQ(mat.GetColor("_Color0").b, 1.0f);
  sky.PlayJianBian();
  Host::Time& time = Host::Engine::Current().GetTime();
  for (int i = 0; i < 15; ++i) {
    time.Advance(1.0f);
    sky.Frame();
  }
  EXPECT_TRUE(sky.Playing());
  // After 15 of 30 s the upper colour's red is halfway from 0 to 1.
  EXPECT_NEAR(mat.GetColor("_Color0").r, 0.5f, 1e-4);
  // Sixteen more seconds make 31, past the end of the blend. It must stop on the end colours
  // themselves, which is why these are compared exactly and the halfway value is not.
  for (int i = 0; i < 16; ++i) {
    time.Advance(1.0f);
    sky.Frame();
  }
  EXPECT_FALSE(sky.Playing());
  EXPECT_EQ(mat.GetColor("_Color0").r, 1.0f);
  EXPECT_EQ(mat.GetColor("_Color1").b, 1.0f);
  go.Graph().Destroy(go);
}

TEST_F(SceneryTest, TheSceneryDrawsNothingFromTheWorldsRandomSource) {
  std::vector<uint64_t> hashes;
  // The race's seed stays the same and only the seed of Rnd changes. Equal state hashes after 300
  // turns show that nothing drawn from Rnd finds its way into the race.
  for (int rnd : {1, 999}) {
    // Seeded before the load, so that anything drawn while the world is being set up differs
    // between the two runs too.
    Rnd::SetSeed(rnd);
    LoadWorld(Testing::RiverCrossingStart(8));
    StartPlay();
    Turns(300);
    hashes.push_back(world->StateHash());
    world->Shut();
    world.reset();
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
}  // namespace Corvane
