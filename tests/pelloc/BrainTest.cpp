// The computer cats and the mouse: their draws, facing and edge tests, and what
// they do with them.
#include "tests/pelloc/support/PellocFixture.h"

using namespace Corvane::Pelloc;

namespace Corvane::Testing {
namespace {

constexpr uint32_t kComputer = 2001;

class Brains : public PellocFixture {
 protected:
  void SetUp() override {
    // The computer cat is listed second, in slot 1. Hiding all cats afterwards leaves the island
    // empty, so each test brings in just the cats it needs with Place.
    LoadOrFail(PellocStart(11, {{kMain, GamePlayerData::Main_Player, 0}, {kComputer, GamePlayerData::AI_Player, 1}}));
    StartPlay();
    for (CatPlayer* cat : W().Ls_CatPlayer()) Hide(*cat);
  }
  // The cast result is dereferenced unchecked, so this needs a loaded world in which the cat with
  // id kComputer has a CatAICat brain. MouseBrain has the same precondition for kMouse.
  CatAICat& ComputerBrain() { return *dynamic_cast<CatAICat*>(Cat(kComputer).CatAI()); }
  CatAIMouse& MouseBrain() { return *dynamic_cast<CatAIMouse*>(Cat(kMouse).CatAI()); }
};

TEST_F(Brains, TheComputerCatsDrawChoosesTheMouseUpToSeventy) {
  const struct {
    int draw;
    // 70 and 71 are the two sides of the boundary: 70 still gives the mouse, 71 gives the
    // human-driven cat.
    uint32_t target;
  } cases[] = {{0, kMouse}, {70, kMouse}, {71, kMain}, {99, kMain}};
  for (const auto& c : cases) {
    // Reseeding directly before the call makes the chosen number the one that GetTarget draws. A
    // draw slipped in between would shift the result.
    W().WorldRandom().SetSeed(SeedDrawing(c.draw));
    CatPlayer* target = ComputerBrain().GetTarget();
    ASSERT_NE(target, nullptr) << c.draw;
    EXPECT_EQ(target->Id(), c.target) << c.draw;
  }
}

TEST_F(Brains, TheMousesPersonalityDrawAndItsLooks) {
  const struct {
    int draw;
    EMouseBrain brain;
    EPhase phase;
    float reach;
    float power;
  } cases[] = {{0, EMouseBrain::EMouse_Coward, EPhase::EPhase_Normal, 1.5f, 12.0f},
               {70, EMouseBrain::EMouse_Coward, EPhase::EPhase_Normal, 1.5f, 12.0f},
               {71, EMouseBrain::EMouse_Destruction, EPhase::EPhase_OutBreak, 2.0f, 15.0f},
               {90, EMouseBrain::EMouse_Destruction, EPhase::EPhase_OutBreak, 2.0f, 15.0f},
               {91, EMouseBrain::EMouse_Radical, EPhase::EPhase_Normal, 1.5f, 12.0f}};
  CatPlayer& mouse = Cat(kMouse);
  for (const auto& c : cases) {
    // The row for 90 follows one that ends in the out-break phase. Without this reset its phase,
    // reach and power would already match before the draw.
    mouse.Set_EPhase(EPhase::EPhase_Normal);
    W().WorldRandom().SetSeed(SeedDrawing(c.draw));
    MouseBrain().SetRndMouseBrain();
    EXPECT_EQ(MouseBrain().MouseBrain(), c.brain) << c.draw;
    EXPECT_EQ(mouse.Phase(), c.phase) << c.draw;
    EXPECT_EQ(mouse.CatAttack().Ack_Dist(), c.reach) << c.draw;
    EXPECT_EQ(mouse.CatAttack().Ack_Power(), c.power) << c.draw;
    EXPECT_EQ(mouse.CatActor().Ack2Shown(), c.phase == EPhase::EPhase_OutBreak) << c.draw;
    EXPECT_EQ(mouse.CatAttack().EAttack(), EAttackType::E_Attack_Circle);
  }
}

TEST_F(Brains, FacingMeansWithinAboutEightDegrees) {
  CatPlayer& cat = Cat(kComputer);
  Place(cat, 0.0f, 0.0f);  // facing -y
  // From the origin, (0.4, -3) lies about 7.6 degrees off -y and passes, while (0.5, -3) lies
  // about 9.5 degrees off and fails. The last row is the cat's own position, which gives no
  // direction and counts as not facing.
  const struct {
    float x, y;
    bool toward;
  } cases[] = {{0.0f, -3.0f, true}, {0.4f, -3.0f, true}, {0.5f, -3.0f, false}, {0.0f, 3.0f, false},
               {0.0f, 0.0f, false}};
  for (const auto& c : cases)
    EXPECT_EQ(ComputerBrain().IsToward(FixMath::FixVector3::FromFloat(c.x, c.y, 0.0f)), c.toward)
        << c.x << "," << c.y;
}

TEST_F(Brains, AComputerCatRunsAtItsTargetAndLetsGoBeforeTheEdge) {
  CatPlayer& cat = Cat(kComputer);
  CatPlayer& main = Cat(kMain);
  Place(main, 0.0f, -4.0f);
  Place(cat, 0.0f, 3.0f);  // facing -y, straight at the main cat
  W().WorldRandom().SetSeed(SeedDrawing(80));
  Turn();  // draws its target: the human-driven cat
  EXPECT_EQ(ComputerBrain().Target(), &main);
  EXPECT_FALSE(cat.WorldInput().Press_A());
  Hide(main);
  // Seen from (0, 3), the new spot is about 1.6 degrees off -y, so one idle turn of 3.33 degrees
  // still leaves it inside the facing tolerance.
  Place(main, 0.2f, -4.0f);
  Turn();  // the cat turned a step but still faces its target: it holds A
  EXPECT_TRUE(cat.WorldInput().Press_A());
  // With the target off the island, the run cannot end in a collision with it, so the edge test is
  // what stops the cat.
  Hide(main);
  // The counter bounds the wait to 120 turns: a cat that held A forever would fail the next check
  // instead of hanging the run.
  int turns = 0;
  while (cat.WorldInput().Press_A() && turns++ < 120) Turn();
  EXPECT_FALSE(cat.WorldInput().Press_A());
  EXPECT_EQ(ComputerBrain().Target(), nullptr);
  // It let go when the point 2 ahead left the island (radius 5), then braked on it.
  const double y = cat.CatActor().V3_Position().y.ToDouble();
  // At the cap of 5 and 30 turns a second, a cat covers about 0.17 a turn, so the release falls
  // slightly before or after y = -3 and the range allows for that.
  EXPECT_LT(y, -2.9);
  EXPECT_GT(y, -3.3);
  Turn(10);
  EXPECT_TRUE(cat.IsOnGround());
  EXPECT_EQ(cat.CatState(), ECatState::Idle);
}

TEST_F(Brains, AComputerCatWaitsWhileItsTargetIsNotIdleOrRunning) {
  CatPlayer& cat = Cat(kComputer);
  Place(Cat(kMain), 0.0f, -3.0f);
  Place(cat, 0.0f, 3.0f);
  W().WorldRandom().SetSeed(SeedDrawing(80));
  Turn();
  ASSERT_EQ(ComputerBrain().Target(), &Cat(kMain));
  Cat(kMain).ChangeState(ECatState::Dead);
  Turn(3);
  EXPECT_FALSE(cat.WorldInput().Press_A());
  // The target is kept while the cat waits, so no new draw is made. Letting go at the edge, by
  // contrast, clears it.
  EXPECT_EQ(ComputerBrain().Target(), &Cat(kMain));
}

TEST_F(Brains, WanderPointsLieInTheIslandsSquareInHundredths) {
  W().World_Pelloc_MapNode()->Map_C2d()->SetRadius(4.5f);
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 2000; ++i) {
    const FixMath::FixVector3 p = W().World_Pelloc_MapNode()->GetMapRndVect3();
    for (double v : {p.x.ToDouble(), p.y.ToDouble()}) {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      // A coordinate is -4.5 plus a whole number of hundredths, so this must come out whole but
      // for rounding. The upper bound of 7.99 means at most 799 steps, which is 3.49.
      const double steps = (v + 4.5) * 100.0;
      EXPECT_NEAR(steps, std::round(steps), 1e-3);
    }
  }
  EXPECT_NEAR(lo, -4.5, 1e-6);
  EXPECT_LE(hi, -4.5 + 7.99 + 1e-6);
  EXPECT_GT(hi, 3.3);
}

TEST_F(Brains, ACowardMouseWandersAndNeverAttacks) {
  CatPlayer& mouse = Cat(kMouse);
  Place(mouse, 0.0f, 0.0f);
  MouseBrain().SetMouseBrain(EMouseBrain::EMouse_Coward);
  Turn();
  EXPECT_TRUE(MouseBrain().HasTarget());
  // The main cat stands about 0.71 away, within the normal reach of 1.5, and the mouse gets energy
  // 100 next. Only its personality is left to hold back an attack.
  Place(Cat(kMain), 0.5f, 0.5f);
  mouse.CatAttack().Ack_Energy().SetDefaultValue(100);
  for (int i = 0; i < 200; ++i) {
    Turn();
    ASSERT_NE(mouse.CatState(), ECatState::Ack) << "turn " << i;
  }
}

TEST_F(Brains, ARadicalMouseNeverChoosesItself) {
  CatPlayer& mouse = Cat(kMouse);
  Place(mouse, 0.0f, 0.0f);
  MouseBrain().SetMouseBrain(EMouseBrain::EMouse_Radical);
  Turn(5);
  EXPECT_FALSE(MouseBrain().HasTarget()) << "nobody else is on the island";
  Place(Cat(kMain), 0.0f, -3.0f);
  Place(mouse, 0.0f, 0.0f);
  Turn();
  ASSERT_TRUE(MouseBrain().HasTarget());
  // The target is held as a point, so it is compared with the main cat's position and not with a
  // pointer.
  EXPECT_NEAR(MouseBrain().V3Target().y.ToDouble(), -3.0, 1e-6);
}

}  // namespace
}  // namespace Corvane::Testing
