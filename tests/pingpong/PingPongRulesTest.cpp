// The rules: results by goals and by time, the extra balls, the countdown, the
// closing phase; and the computer paddle.
#include <cmath>

#include "tests/pingpong/PingPongFixture.h"

using namespace Corvane::PingPong;

namespace Corvane::Testing {
namespace {

using GameMain::Msg::EFailure;
using GameMain::Msg::ETie;
using GameMain::Msg::EVictory;

FixVector3 V(double x, double y) { return {Fix64::FromDouble(x), Fix64::FromDouble(y), Fix64::Zero()}; }

class PingPongRulesTest : public PingPongWorldFixture {
 protected:
  // Plays turns with nobody ever reaching ten goals.
  void TurnsWithoutGoals(uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
      Main().SetGoalNub(0);
      Computer().SetGoalNub(0);
      Turns(1);
    }
  }
  GameMain::Msg::EGame_Result Result(int index) {
    return world->WorldGameOverNode().GameOver_Data().m_ls_gameoverplayerdata(index).m_game_result();
  }
  uint32_t ResultId(int index) {
    return world->WorldGameOverNode().GameOver_Data().m_ls_gameoverplayerdata(index).id();
  }
};

TEST_F(PingPongRulesTest, ResultsByGoalsAndByTime) {
  const struct {
    const char* what;
    bool computerFirst;
    int first, second;     // goals of start-data entries 0 and 1 when the turn starts
    float secondsLeft;     // time left when the turn starts
    GameMain::Msg::EGame_Result r0, r1;
  } cases[] = {
      {"ten goals against seven", false, 10, 7, 100, EVictory, EFailure},
      {"seven against ten", false, 7, 10, 100, EFailure, EVictory},
      {"ten against ten in one turn", false, 10, 10, 100, ETie, ETie},
      {"computer first, it has ten", true, 10, 3, 100, EVictory, EFailure},
      {"time out at five to three", false, 5, 3, 0.02f, ETie, ETie},
      {"time out and a tenth goal in one turn", false, 10, 3, 0.02f, ETie, ETie},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player.Shut();
    LoadMatch(11, c.computerFirst);
    ToPlay();
    world->GetSGPlayer(0)->SetGoalNub(c.first);
    world->GetSGPlayer(1)->SetGoalNub(c.second);
    world->RTime()->SetCurTime(c.secondsLeft);
    Turns(1);
    EXPECT_EQ(world->Wold_State(), EWold_State::E_GameOver);
    EXPECT_EQ(ResultId(0), world->GetSGPlayer(0)->Id());
    EXPECT_EQ(ResultId(1), world->GetSGPlayer(1)->Id());
    EXPECT_EQ(Result(0), c.r0);
    EXPECT_EQ(Result(1), c.r1);
    // The closing frame array reports the result to the hot-fix module.
    EXPECT_EQ(host.gameOverEvents, 0);
    Turns(61);
    EXPECT_EQ(host.gameOverEvents, 1);
    host.gameOverEvents = 0;
  }
}

TEST_F(PingPongRulesTest, ScoreNineToSevenThenAGoalWinsInThatTurn) {
  LoadMatch();
  ToPlay();
  Main().SetGoalNub(9);
  Computer().SetGoalNub(7);
  PingPong_Ball& ball = FirstBall();
  ball.SetV3_Position(V(7.9, 1.5));
  ball.SetSpeed(V(12, 0));
  Turns(1);  // the collider poses of the placed ball are those of the last step: it scores now
  EXPECT_EQ(Main().GoalNub(), 10);
  EXPECT_EQ(world->Wold_State(), EWold_State::E_GameOver);
  EXPECT_EQ(Result(0), EVictory);
  EXPECT_EQ(Result(1), EFailure);
}

TEST_F(PingPongRulesTest, WithoutTenGoalsExtraBallsJoinOnTurns1800And3000AndTurn5400Ties) {
  LoadMatch();
  ToPlay();
  const uint32_t start = player.FrameCount();
  // The opening's countdown played its own sounds.
  const int ticks = host.Count("sound 6104"), lasts = host.Count("sound 6105");
  auto inPlay = [this] { return world->BallMg()->Ls_ActivePingPongBall().size(); };
  TurnsWithoutGoals(1799);
  EXPECT_EQ(inPlay(), 1u);
  EXPECT_GT(world->RTime()->CurTime(), 120.0f);
  TurnsWithoutGoals(1);
  EXPECT_EQ(inPlay(), 2u);
  EXPECT_FLOAT_EQ(world->RTime()->CurTime(), 119.98902f);
  TurnsWithoutGoals(1199);
  EXPECT_EQ(inPlay(), 2u);
  TurnsWithoutGoals(1);
  EXPECT_EQ(inPlay(), 3u);
  EXPECT_FLOAT_EQ(world->RTime()->CurTime(), 79.98963f);
  EXPECT_EQ(host.Count("sound 6104"), ticks);
  TurnsWithoutGoals(2399);
  EXPECT_EQ(world->Wold_State(), EWold_State::E_InGaming);
  EXPECT_EQ(player.FrameCount() - start, 5399u);
  // The last ten seconds: a tick as the time drops below 10, 9, ... 2, and the last
  // sound below 1.
  EXPECT_EQ(host.Count("sound 6104") - ticks, 9);
  EXPECT_EQ(host.Count("sound 6105") - lasts, 1);
  TurnsWithoutGoals(1);
  EXPECT_EQ(world->Wold_State(), EWold_State::E_GameOver);
  EXPECT_LE(world->RTime()->CurTime(), 0.0f);
  EXPECT_EQ(Result(0), ETie);
  EXPECT_EQ(Result(1), ETie);
  // After the end the balls are out of play and the list of balls in play is empty.
  EXPECT_EQ(inPlay(), 0u);
  for (const auto& b : world->BallMg()->Balls()) EXPECT_FALSE(b->Active());
}

TEST_F(PingPongRulesTest, ClosingPhaseIgnoresASecondGameOverAndStandsStill) {
  LoadMatch();
  ToPlay();
  Turns(40);
  Main().SetGoalNub(10);
  Turns(1);
  ASSERT_EQ(world->Wold_State(), EWold_State::E_GameOver);
  const int overSounds = host.Count("sound 6403");
  GameCommand* again = GameCommand::Create();
  again->Command_Type = EGameCommand_Type::EC_GameOver;
  world->HandleGameCommand(*again);
  again->Recycle();
  const FixVector3 paddle = Computer().Actor().V3_Position();
  const float left = world->RTime()->CurTime();
  Turns(30);
  EXPECT_EQ(host.Count("sound 6403"), overSounds + 1);  // the closing array's own sound only
  EXPECT_EQ(world->RTime()->CurTime(), left);
  EXPECT_EQ(Computer().Actor().V3_Position(), paddle);
  Turns(31);
  EXPECT_EQ(host.gameOverEvents, 1);
}

TEST_F(PingPongRulesTest, ComputerPaddleStepsHalfAUnitTowardsTheBallComingAtIt) {
  // The computer on the left, at (-7.6, -0.5).
  StartGame_Data data = Run::PingPongStart(5);
  data.mutable_m_ls_gameplayerdata(0)->set_m_camp(1);
  data.mutable_m_ls_gameplayerdata(1)->set_m_camp(0);
  ASSERT_TRUE(Load(data));
  ToPlay();
  PingPong_AICat& cat = *Computer().AICat();
  PingPong_Ball& ball = FirstBall();
  // At rest (before its first speed) the ball is no target.
  cat.Update(kTurn);
  EXPECT_EQ(cat.BallTarget(), nullptr);
  ball.SetV3_Position(V(0, 0));
  ball.SetSpeed(V(-12, 0));
  cat.Update(kTurn);  // picks the target
  EXPECT_EQ(cat.BallTarget(), &ball);
  EXPECT_NEAR(Near(Computer().Actor().V3_Position().y), -0.5, 1e-9);
  cat.Update(kTurn);  // steps
  const double step = 0.5 * 0.5 / std::sqrt(7.6 * 7.6 + 0.25);
  EXPECT_NEAR(Near(Computer().Actor().V3_Position().y), -0.5 + step, 1e-6);
  EXPECT_NEAR(step, 0.0328, 1e-4);
  // A ball moving away: no step, the target stays.
  ball.SetSpeed(V(12, 0));
  const FixVector3 before = Computer().Actor().V3_Position();
  cat.Update(kTurn);
  EXPECT_EQ(Computer().Actor().V3_Position(), before);
  EXPECT_EQ(cat.BallTarget(), &ball);
  // Its target scores: the next turn picks the first ball in play coming at it.
  world->BallMg()->RecyclePingPong_Ball(ball);
  PingPong_Ball& extra = *world->BallMg()->Spawn();
  extra.SetSpeed(V(-12, 1));
  cat.Update(kTurn);
  EXPECT_EQ(cat.BallTarget(), &extra);
}

}  // namespace
}  // namespace Corvane::Testing
