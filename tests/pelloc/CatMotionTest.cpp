// A cat's motion and states: turning while idle, running to the cap, braking to a
// stop, collisions between cats, the phases and the ground test.
#include "tests/pelloc/support/PellocFixture.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"
#include "services/scene/HostExtension.h"

using namespace Corvane::Pelloc;

namespace Corvane::Testing {
namespace {

using FixMath::Fix64;
using FixMath::FixVector3;

class CatMotion : public PellocFixture {
 protected:
  void SetUp() override {
    LoadOrFail();
    StartPlay();
    Hide(Cat(kOther));
    Hide(Cat(kMouse));
    Place(Cat(kMain), 0.0f, 0.0f);
  }
  // Fixed-point values are converted to double for comparison only; nothing flows back into the
  // simulation.
  double Speed(CatPlayer& cat) const { return cat.CatActor().V3_Speed().Magnitude().ToDouble(); }
  // The angle of the facing from -y, degrees.
  double Heading(CatPlayer& cat) const {
    // The arguments are arranged so that -y reads 0 and +x reads 90 degrees. The result wraps at
    // 180, so a test that adds up turns must stay below 54 of them at 3.33 degrees each.
    const FixVector3 f = cat.CatActor().Facing();
    return std::atan2(f.x.ToDouble(), -f.y.ToDouble()) * 180.0 / 3.14159265358979323846;
  }
};

TEST_F(CatMotion, IdleCatTurnsOneStepPerTurn) {
  CatPlayer& cat = Cat(kMain);
  Turn();
  EXPECT_NEAR(Heading(cat), 3.3333335, 1e-4);
  // 30 turns of 3.3333335 degrees make 100.00001. The looser tolerance leaves room for rounding
  // that builds up over the turns.
  Turn(29);
  EXPECT_NEAR(Heading(cat), 100.0, 1e-3);
  EXPECT_EQ(cat.CatState(), ECatState::Idle);
}

TEST_F(CatMotion, RunningReachesTheCapInTheFifthTurnAndBrakesToIdleInTheFourth) {
  CatPlayer& cat = Cat(kMain);
  Key(cat, EC_KeyBoard_Down, 97.0f);
  Turn();  // idle turns once and enters Run
  EXPECT_EQ(cat.CatState(), ECatState::Run);
  const struct {
    int turn;
    double speed;
  } running[] = {{1, 1.0}, {2, 2.0}, {3, 3.0}, {4, 4.0}, {5, 5.0}, {6, 5.0}};
  for (const auto& row : running) {
    Turn();
    EXPECT_NEAR(Speed(cat), row.speed, 1e-3) << "running turn " << row.turn;
  }
  Key(cat, EC_KeyBoard_Up, 97.0f);
  const struct {
    int turn;
    double speed;
    ECatState state;
  } braking[] = {{1, 4.0, ECatState::Run}, {2, 3.0, ECatState::Run}, {3, 2.0, ECatState::Run},
                 {4, 0.0, ECatState::Idle}};
  for (const auto& row : braking) {
    Turn();
    EXPECT_NEAR(Speed(cat), row.speed, 1e-3) << "braking turn " << row.turn;
    EXPECT_EQ(cat.CatState(), row.state) << "braking turn " << row.turn;
  }
  EXPECT_TRUE(cat.CatActor().IsStop());
}

TEST_F(CatMotion, ACollisionImpulseIsCappedAndPointsAwayFromTheOther) {
  CatPlayer& a = Cat(kMain);
  CatPlayer& b = Cat(kOther);
  Place(b, 0.6f, 0.0f);
  Place(a, 0.0f, 0.0f);
  // Calling the check directly, without a turn, lets just this cat test for a collision. A whole
  // turn would give the other cat its own test too.
  EXPECT_TRUE(a.CheckCollision());
  // 20 is at least twice the cap: the speed becomes the cap itself.
  EXPECT_NEAR(Speed(a), 5.0, 1e-6);
  EXPECT_LT(a.CatActor().V3_Speed().x.ToDouble(), -4.99);
  EXPECT_EQ(a.CatState(), ECatState::LoseControl);
  // Only the cat that tests is pushed.
  EXPECT_EQ(b.CatState(), ECatState::Idle);
  EXPECT_EQ(Speed(b), 0.0);
}

TEST_F(CatMotion, CoincidentCatsGetNoPushButBothLoseControl) {
  CatPlayer& a = Cat(kMain);
  CatPlayer& b = Cat(kOther);
  Place(b, 1.0f, 1.0f);
  Place(a, 1.0f, 1.0f);
  // The cats share one point, so there is no direction to push along and both speeds stay 0. The
  // state change still happens, and a full turn brings it to both cats.
  Turn();
  EXPECT_EQ(a.CatState(), ECatState::LoseControl);
  EXPECT_EQ(b.CatState(), ECatState::LoseControl);
  EXPECT_EQ(Speed(a), 0.0);
  EXPECT_EQ(Speed(b), 0.0);
}

TEST_F(CatMotion, AHitInLoseControlReplacesTheVelocityWithoutAnotherEntry) {
  CatPlayer& cat = Cat(kMain);
  cat.BeAttack(3.0f, 0.0f);
  ASSERT_EQ(cat.CatState(), ECatState::LoseControl);
  // Leaving the state clears the kill record: it stays, so the state was not left.
  W().KillObs()->AddObs(&Cat(kOther), &cat);
  cat.BeAttack(0.0f, -4.0f);
  EXPECT_EQ(cat.CatState(), ECatState::LoseControl);
  EXPECT_EQ(W().KillObs()->AttackerOf(&cat), &Cat(kOther));
  EXPECT_NEAR(cat.CatActor().V3_Speed().y.ToDouble(), -4.0, 1e-6);
  // The first hit's 3 along x is replaced, not added to. Comparing the raw fixed-point value makes
  // this check exact.
  EXPECT_EQ(cat.CatActor().V3_Speed().x.Raw(), 0);
}

TEST_F(CatMotion, PhasesSetReachPowerAndAura) {
  CatPlayer& cat = Cat(kMain);
  cat.Set_EPhase(EPhase::EPhase_OutBreak);
  EXPECT_EQ(cat.CatAttack().Ack_Dist(), 2.0f);
  EXPECT_EQ(cat.CatAttack().Ack_Power(), 15.0f);
  EXPECT_TRUE(cat.CatActor().Ack2Shown());
  // A second out-break changes nothing; normal always resets.
  cat.CatActor().SetAck2Active(false);
  // The aura was just switched off by hand while the phase stayed in out-break. If the repeated
  // call did its work again, the aura would come back.
  cat.Set_EPhase(EPhase::EPhase_OutBreak);
  EXPECT_FALSE(cat.CatActor().Ack2Shown()) << "the aura is not switched on again";
  cat.Set_EPhase(EPhase::EPhase_Normal);
  EXPECT_EQ(cat.CatAttack().Ack_Dist(), 1.5f);
  EXPECT_EQ(cat.CatAttack().Ack_Power(), 12.0f);
  EXPECT_FALSE(cat.CatActor().Ack2Shown());
}

TEST_F(CatMotion, BothButtonsWithFullEnergyTurnRunAndAttackInOneUpdate) {
  CatPlayer& cat = Cat(kMain);
  // Sets the energy directly, so the attack is possible in the very first turn without waiting for
  // it to charge.
  cat.CatAttack().Ack_Energy().SetDefaultValue(100);
  Key(cat, EC_KeyBoard_Down, 97.0f);
  Key(cat, EC_KeyBoard_Down, 98.0f);
  Turn();
  // One idle step of heading shows that the idle turn ran before the attack began, all within a
  // single update.
  EXPECT_NEAR(Heading(cat), 3.3333335, 1e-4);
  EXPECT_EQ(cat.CatState(), ECatState::Ack);
  // The sprint of a normal attack: 10 along the facing, less one step of braking.
  EXPECT_NEAR(Speed(cat), 10.0, 1e-3);
}

TEST_F(CatMotion, ACatOffTheIslandDiesWhenIdleAndGlidesFirstWhenRunning) {
  CatPlayer& cat = Cat(kMain);
  Place(cat, 9.0f, 0.0f);
  Turn();
  EXPECT_EQ(cat.CatState(), ECatState::Dead);
  // The two cats are 9 apart, too far to collide, so the LoseControl expected below comes from
  // leaving the island.
  Place(Cat(kOther), 9.0f, 9.0f);
  Key(Cat(kOther), EC_KeyBoard_Down, 97.0f);
  Cat(kOther).ChangeState(ECatState::Run);
  Turn();
  EXPECT_EQ(Cat(kOther).CatState(), ECatState::LoseControl);
}

TEST_F(CatMotion, AuraKeysChangeOnlyTheLooks) {
  CatPlayer& cat = Cat(kMain);
  Key(cat, EC_KeyBoard_Down, 99.0f);
  // No turn runs between the key and the check: the command takes effect as soon as it is handled.
  EXPECT_TRUE(cat.CatActor().Ack2Shown());
  EXPECT_EQ(cat.Phase(), EPhase::EPhase_Normal);
  Key(cat, EC_KeyBoard_Down, 100.0f);
  EXPECT_FALSE(cat.CatActor().Ack2Shown());
}

}  // namespace
}  // namespace Corvane::Testing

namespace Corvane::Testing {
namespace {

TEST_F(CatMotion, TheAuraFollowsItsAlertAfterHalfASecond) {
  IWorldHost shown;  // any host but the silent one shows the looks
  W().SetHost(&shown);
  CatPlayer& cat = Cat(kMain);
  Host::GameObject* aura = HostExtension::FindChild(*cat.CatActor().Go_Actor(), "Part_Ack2_Buf");
  ASSERT_NE(aura, nullptr);
  EXPECT_FALSE(aura->ActiveSelf());
  cat.Set_EPhase(EPhase::EPhase_OutBreak);
  auto& tweens = Host::Engine::Current().Tweens();
  // The tweens are advanced by hand: 0.4 s is still short of the half second, and 0.2 s more makes
  // 0.6 s and passes it. Ack2Shown changes at once, which is why the game object itself is
  // examined here.
  tweens.Update(0.4f, 0.4f);
  EXPECT_FALSE(aura->ActiveSelf());
  tweens.Update(0.2f, 0.2f);
  EXPECT_TRUE(aura->ActiveSelf());
  cat.Set_EPhase(EPhase::EPhase_Normal);
  // Switching off needs no tween update; the object is hidden immediately.
  EXPECT_FALSE(aura->ActiveSelf());
  // The host lives on this function's stack and the fixture outlives it, so the world must drop
  // the pointer first.
  W().SetHost(nullptr);
}

}  // namespace
}  // namespace Corvane::Testing
