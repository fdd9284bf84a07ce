// The frog: charging and the jump it gives, the flight, landing, walls, the water
// and rebirth, and the commands it ignores.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/rivercrossing/Box_Info.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "tests/rivercrossing/support/RiverCrossingFixture.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"

using namespace Corvane::RiverCrossing;

namespace Corvane {
namespace {

using FixMath::Fix64;
using FixMath::FixVector3;

// Records the effects the world asks for instead of showing them. A comparison adds 0 or 1 to its
// counter, so splashes and rebirths rise only for their own effect id, and a rebirth also needs
// the animation "1".
class CountingHost : public IWorldHost {
 public:
  int vibrations = 0, splashes = 0, rebirths = 0;
  std::vector<int> sounds;
  ISoundChannel* PlayOneShot(int id) override {
    sounds.push_back(id);
    return nullptr;
  }
  void PlayPtcEft(int id, Host::Vector3, std::optional<Host::Quaternion>) override { splashes += id == 13010; }
  void PlayAnimEft(int id, Host::Vector3, std::string_view anim, std::optional<Host::Quaternion>) override {
    rebirths += id == 13011 && anim == "1";
  }
  void Vibrate() override { ++vibrations; }
};

class FrogTest : public Testing::RiverCrossingFixture {
 protected:
  void SetUp() override {
    RiverCrossingFixture::SetUp();
    // Two human frogs: nothing moves but what the test does.
    LoadWorld(Testing::RiverCrossingStart(7, false));
    // The host is attached once the world is loaded and before the opening is played, so its
    // counters cover all that follows the load.
    world->SetHost(&host);
    StartPlay();
  }
  // Plays until the main frog stands on the first box.
  void LandMainFrog() {
    // The limit of 60 turns makes a frog that never lands fail the check below instead of looping
    // for ever. A frog that already stands idle costs no turn, so tests may call this at any
    // point.
    for (int i = 0; i < 60 && !Frog(0).IsIn<Frog_Idle>(); ++i) Turn();
    ASSERT_TRUE(Frog(0).IsIn<Frog_Idle>());
  }
  FixVector3 Speed() { return Frog(0).Frog_Control().TSSpeed(); }

  CountingHost host;
};

// The jump grows with the share of 1.5 s that was held, capped at 1. Sideways that gives 2 at no
// charge and 2 + 14 = 16 at a full one; upwards it runs from 2 to 8.
TEST_F(FrogTest, TheChargeSetsTheJumpSpeed) {
  const struct {
    int updates;
    Fix64 vx, vy;
  } cases[] = {
      {0, Fix64(2), Fix64(2)},    // press and release in one turn
      {45, Fix64(16), Fix64(8)},  // 45 steps pass 1.5 s: the full jump
      {90, Fix64(16), Fix64(8)},
  };
  for (const auto& c : cases) {
    LandMainFrog();
    Press(Frog(0));
    ASSERT_TRUE(Frog(0).IsIn<Frog_Foco>()) << c.updates;
    Turns(c.updates);
    Release(Frog(0));
    ASSERT_TRUE(Frog(0).IsIn<Frog_Jump>()) << c.updates;
    EXPECT_EQ(Speed().x, c.vx) << c.updates;
    EXPECT_EQ(Speed().y, c.vy) << c.updates;
    // Back onto the first box for the next case.
    Frog(0).Birth(RiverCrossingConstant::Instance().TSV_Rebirth_Mid);
    // Set after Birth so that this position is the one that stands: the frog hangs above the first
    // box, and the next LandMainFrog brings it down there.
    Frog(0).Frog_Actor().V3_Position(world->BoxGen()->First_Box().TSV3() + RiverCrossingConstant::Instance().TSV_Rebirth_Mid);
  }
  // 44 steps fall short of 1.5 s: not yet the full jump.
  LandMainFrog();
  Press(Frog(0));
  Turns(44);
  Release(Frog(0));
  // At 30 turns a second, 44 steps are 44/45 of the full charge, so the speed is about 2 + 14 *
  // 0.978 = 15.7. The two bounds show that the charge is close to full but not rounded up to it.
  EXPECT_LT(Speed().x, Fix64(16));
  EXPECT_GT(Speed().x, Fix64(15));
}

TEST_F(FrogTest, AChargeHeldPastFiveSecondsIsDroppedAtThe150thUpdate) {
  LandMainFrog();
  Press(Frog(0));
  // 149 turns are about 4.97 s, just inside the limit; the single turn after them reaches 5 s.
  // Splitting them pins the drop to one exact update.
  Turns(149);
  EXPECT_TRUE(Frog(0).IsIn<Frog_Foco>());
  Turn();
  EXPECT_TRUE(Frog(0).IsIn<Frog_Idle>());
  Release(Frog(0));
  EXPECT_TRUE(Frog(0).IsIn<Frog_Idle>()) << "the release after a dropped charge does nothing";
}

TEST_F(FrogTest, AFullJumpTurnsToFallingInTheTwelfthFlightUpdateAndFallsNoFasterThanFour) {
  LandMainFrog();
  Press(Frog(0));
  Turns(45);
  Release(Frog(0));
  // The full jump starts upwards at 8. Eleven updates leave some of that speed and the twelfth
  // uses up the rest, which is what changes the state.
  Turns(11);
  EXPECT_TRUE(Frog(0).IsIn<Frog_Jump>());
  EXPECT_GT(Speed().y, Fix64());
  Turn();
  EXPECT_TRUE(Frog(0).IsIn<Frog_Fall>());
  EXPECT_LE(Speed().y, Fix64());
  // IsIn and PlayerState answer different questions here: the first sees the falling state, the
  // second still reports the jump. Code that needs to know whether a frog is falling can't rely on
  // PlayerState alone.
  EXPECT_EQ(Frog(0).PlayerState(), EPlayerState::Jump) << "the falling state keeps the state before";
  // Until it lands (the landing keeps the speed of its last step).
  for (int i = 0; i < 40; ++i) {
    Turn();
    if (!Frog(0).IsIn<Frog_Fall>()) break;
    EXPECT_GE(Speed().y, Fix64(-4));
  }
}

TEST_F(FrogTest, AFrogFallingAgainstABoxSideLosesItsSidewaysSpeed) {
  const Box_Info& box = world->BoxGen()->BoxAt(2);
  // The box's position is its middle, so half the width to the left is its side.
  const float left = (box.TSV3().x - box.FWidth() / 2).ToFloat();
  // The face reaches 0.1 short of the box's side, level with its collider.
  Place(Frog(0), left - 0.5f, -3.55f);
  // At speed 3 one turn covers 3 / 30 = 0.1, just the gap left in front of the face, so a single
  // turn brings the frog to the side. Only the sideways speed is lost; the frog goes on falling.
  Frog(0).Frog_Control().SetTSSpeed(FixVector3(Fix64(3), Fix64(-1), Fix64()));
  Turn();
  EXPECT_EQ(Speed().x, Fix64());
  EXPECT_TRUE(Frog(0).IsIn<Frog_Fall>());
}

TEST_F(FrogTest, TheWaterCostsALifeAfterFifteenTurnsAndTheFrogIsRebornAboveTheCurrentBox) {
  Place(Frog(0), 60.0f, -4.95f);
  Turn();
  ASSERT_EQ(Frog(0).PlayerState(), EPlayerState::FallInWater);
  EXPECT_EQ(host.splashes, 1);
  // Taken after the turn that put the frog in the water, because that turn may still have moved
  // it. From here on the height must not change until the rebirth.
  const Fix64 surface = Frog(0).Frog_Actor().V3_Position().y;
  // The fifteen turns count from the one after the splash: fourteen leave the life untouched, and
  // the next takes it and lets the frog fall again.
  Turns(14);
  EXPECT_EQ(Frog(0).PlayerState(), EPlayerState::FallInWater);
  EXPECT_EQ(Frog(0).Frog_Actor().V3_Position().y, surface) << "still in the water";
  EXPECT_EQ(Frog(0).Life(), 5);
  Turn();
  EXPECT_EQ(Frog(0).Life(), 4);
  EXPECT_TRUE(Frog(0).IsIn<Frog_Fall>());
  const FixVector3 current = world->BoxGen()->Current_Box()->TSV3();
  EXPECT_EQ(Frog(0).Frog_Actor().V3_Position().x, current.x);
  EXPECT_EQ(host.vibrations, 1) << "the local player's frog vibrates the phone";
  EXPECT_EQ(host.rebirths, 1);
  EXPECT_EQ(std::count(windows.log.begin(), windows.log.end(), "RiverCrossingUI_Window.ReduceLife 0"), 1);
}

TEST_F(FrogTest, AFrogThatLosesItsLastLifeInTheWaterIsPenalisedOnlyOnce) {
  Frog(1).SetLife(1);
  Place(Frog(1), 60.0f, -4.95f);
  // Long enough for a second penalty to show: one turn to enter the water and fifteen for the
  // first penalty make 16, and another fifteen would end at 31. With no life left the frog stays
  // in the water.
  Turns(40);
  EXPECT_EQ(Frog(1).Life(), 0);
  EXPECT_EQ(Frog(1).PlayerState(), EPlayerState::FallInWater);
  EXPECT_EQ(std::count(windows.log.begin(), windows.log.end(), "RiverCrossingUI_Window.ReduceLife 1"), 1);
  EXPECT_EQ(host.vibrations, 0) << "only the local player's frog vibrates the phone";
}

TEST_F(FrogTest, PressesOutsideIdleAndCommandsOfOtherSendersAreIgnored) {
  ASSERT_TRUE(Frog(0).IsIn<Frog_Fall>());
  Press(Frog(0));
  EXPECT_TRUE(Frog(0).IsIn<Frog_Fall>());
  LandMainFrog();
  // Each command has one thing wrong with it: the first is a press from a sender who owns neither
  // frog, the second comes from the right sender but is a move, not a press.
  world->Frog_Act(*CommandCommon::CreateCommand(EC_TouchDown, 7));
  world->Frog_Act(*CommandCommon::CreateCommand(EC_TouchMove, static_cast<int>(Testing::kMainFrog)));
  EXPECT_TRUE(Frog(0).IsIn<Frog_Idle>());
  Release(Frog(0));
  EXPECT_TRUE(Frog(0).IsIn<Frog_Idle>());
}

TEST_F(FrogTest, TheTurnsNameTheAnimationAndTheRenderedFrameShowsTheLastOne) {
  LandMainFrog();
  Frog_AnimShow* show = Frog(0).Frog_Anim().AnimShow();
  ASSERT_NE(show, nullptr);
  // The landing asked for "xialuo" then standing; the frame shows it.
  show->LateUpdate();
  auto* skeleton = Frog(0).Frog_Actor().Go_Actor()->GetComponent<Host::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_NE(skeleton->State().GetCurrent(0), nullptr);
  EXPECT_EQ(skeleton->State().GetCurrent(0)->AnimationName(), "xialuo");
  // "xialuo" is playing and the standing animation waits behind it, so one landing fills both the
  // current place and the queue.
  EXPECT_EQ(skeleton->State().QueuedCount(0), 1u);
  // A charge and its release in the same turn: only the jump's animation is shown.
  Press(Frog(0));
  Release(Frog(0));
  // Turns and commands only note the name wanted; LateUpdate hands it to the skeleton. Until then
  // a later request replaces an earlier one, so the charge's animation never reaches the screen.
  EXPECT_TRUE(show->Pending());
  EXPECT_EQ(show->Asked(), "jingzhi");
  show->LateUpdate();
  EXPECT_EQ(skeleton->State().GetCurrent(0)->AnimationName(), "jingzhi");
  EXPECT_FALSE(show->Pending());
}

using Opening = Testing::RiverCrossingFixture;

TEST_F(Opening, CommandsDuringTheOpeningDoNothingAndTheFrogsHang) {
  LoadWorld();
  const FixVector3 start = Frog(0).Frog_Actor().V3_Position();
  Press(Frog(0));
  // StartPlay is not called, so these 30 turns fall well inside the 90 of the opening. The press
  // before them must neither start a charge nor be kept for later.
  Turns(30);
  EXPECT_EQ(world->Wold_State(), EWold_State::E_Prepare);
  EXPECT_EQ(Frog(0).PlayerState(), EPlayerState::InActive);
  EXPECT_EQ(Frog(0).Frog_Actor().V3_Position(), start);
  EXPECT_EQ(start, RiverCrossingConstant::Instance().TSVStart_Player1);
  EXPECT_EQ(Frog(1).Frog_Actor().V3_Position(), RiverCrossingConstant::Instance().TSVStart_Player2);
}

}  // namespace
}  // namespace Corvane
