// The following camera: which camera frames the race at which lag, the lag penalty,
// and the logical target that only moves right and places the river.
#include <gtest/gtest.h>

#include "games/rivercrossing/Box_Info.h"
#include "games/rivercrossing/FrogCam.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "tests/rivercrossing/support/RiverCrossingFixture.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"

using namespace Corvane::RiverCrossing;

namespace Corvane {
namespace {

using FixMath::Fix64;
using FixMath::FixVector3;

class FrogCamTest : public Testing::RiverCrossingFixture {
 protected:
  void SetUp() override {
    RiverCrossingFixture::SetUp();
    LoadWorld(Testing::RiverCrossingStart(5, false));
    StartPlay();
  }
  FrogCam& Cam() { return *world->FrogCam(); }
  void At(Frog_Player& frog, Fix64 x) {
    frog.Frog_Actor().V3_Position(FixVector3(x, Fix64(2), Fix64()));
  }
};

TEST_F(FrogCamTest, TheLagChoosesTheCameraAndFourteenCostsTheLaggingFrogALife) {
  const struct {
    Fix64 lag;
    bool wide;
    bool penalty;
  } cases[] = {
      {Fix64::FromDouble(4.9), false, false},
      {Fix64(5), true, false},
      {Fix64::FromDouble(13.9), true, false},
      {Fix64(14), false, true},  // penalised, and the close camera frames the reborn frog
  };
  Cam().SetCamTargetX(Fix64(20));
  for (const auto& c : cases) {
    Frog(0).SetLife(5);
    At(Frog(0), Fix64(20) - c.lag);
    At(Frog(1), Fix64(21));
    Cam().Update(kTurn);
    EXPECT_EQ(Cam().WideCam(), c.wide) << c.lag.ToDouble();
    EXPECT_EQ(Cam().CVC1()->Priority() + Cam().CVC2()->Priority(), 1);
    EXPECT_EQ(Frog(0).Life(), c.penalty ? 4 : 5) << c.lag.ToDouble();
    EXPECT_EQ(Frog(1).Life(), 5);
  }
  // The reborn frog hangs one above the current box.
  EXPECT_EQ(Frog(0).Frog_Actor().V3_Position(),
            world->BoxGen()->Current_Box()->TSV3() + FixVector3(Fix64(), Fix64(1), Fix64()));
}

TEST_F(FrogCamTest, OfTwoFrogsLaggingAlikeTheFirstOfTheStartDataIsPenalised) {
  Cam().SetCamTargetX(Fix64(20));
  At(Frog(0), Fix64(6));
  At(Frog(1), Fix64(6));
  Cam().Update(kTurn);
  EXPECT_EQ(Frog(0).Life(), 4);
  EXPECT_EQ(Frog(1).Life(), 5);
}

TEST_F(FrogCamTest, TheTargetOnlyMovesRightAndTheRiverStandsUnderTheLogicalTarget) {
  Host::GameObject* target = Cam().Go_CamTarget();
  ASSERT_NE(target, nullptr);
  Cam().SetCamTargetX(Fix64(3));
  EXPECT_EQ(Cam().V3_CamTarget().x, Fix64(3));
  Cam().SetCamTargetX(Fix64(2));
  EXPECT_EQ(Cam().V3_CamTarget().x, Fix64(3));
  EXPECT_EQ(Cam().River_Info()->TSV3(), FixVector3(Fix64(3), Fix64(-6), Fix64()));
  // The target's object glides over rendered frames; the river does not wait for it.
  EXPECT_FLOAT_EQ(target->GetTransform().Position().x, 0.0f);
  EXPECT_FLOAT_EQ(Cam().River_Info()->GetGameObject().GetTransform().Position().x, 3.0f);
  EXPECT_FLOAT_EQ(Cam().River_Info()->GetGameObject().GetTransform().Position().y, -6.0f);
}

TEST_F(FrogCamTest, APenaltyThatTakesTheLastLifeEndsTheRaceInTheSameTurn) {
  Frog(0).SetLife(1);
  Cam().SetCamTargetX(Fix64(30));
  At(Frog(0), Fix64(10));
  At(Frog(1), Fix64(31));
  const FixVector3 before = Frog(0).Frog_Actor().V3_Position();
  Turn();
  EXPECT_EQ(Frog(0).Life(), 0);
  EXPECT_EQ(world->Wold_State(), EWold_State::E_GameOver);
  EXPECT_EQ(world->WorldGameOverNode().GetGameOverPlayerData(0).m_game_result(), GameMain::Msg::EFailure);
  EXPECT_EQ(world->WorldGameOverNode().GetGameOverPlayerData(1).m_game_result(), GameMain::Msg::EVictory);
  EXPECT_EQ(Frog(0).Frog_Actor().V3_Position().x, before.x) << "not reborn";
  // A frog out of lives takes no further penalty.
  Cam().Update(kTurn);
  EXPECT_EQ(Frog(0).Life(), 0);
}

}  // namespace
}  // namespace Corvane
