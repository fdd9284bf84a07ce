// The balls: first speeds, direction correction, reflection, spin, speed levels,
// contacts with walls, paddles and borders, and the pool.
#include <cmath>

#include "tests/pingpong/PingPongFixture.h"

using namespace Corvane::PingPong;

namespace Corvane::Testing {
namespace {

using K = World_PingPongConstant;

FixVector3 V(double x, double y) { return {Fix64::FromDouble(x), Fix64::FromDouble(y), Fix64::Zero()}; }

TEST(PingPongBallRules, CorrectSpeedKeepsShallowDirectionsAndMakesSteepOnesDiagonal) {
  const double d = std::sqrt(0.5);
  struct Case {
    FixVector3 in;
    double x, y;
  } cases[] = {
      {V(-12, 18), -d, d},                                               // steeper than 45 degrees
      {V(19, -10), 19 / std::sqrt(461.0), -10 / std::sqrt(461.0)},      // kept, normalised
      {V(-15, 15), -d, d},                                               // exactly 45 degrees
      {V(0, 5), -d, d},                                                  // a zero part counts as negative
      {V(0, 0), 0, 0},                                                   // at rest stays at rest
  };
  for (const Case& c : cases) {
    FixVector3 v = c.in;
    PingPong_Ball::CorrectSpeed(v);
    EXPECT_NEAR(Near(v.x), c.x, 1e-6) << Near(c.in.x) << "," << Near(c.in.y);
    EXPECT_NEAR(Near(v.y), c.y, 1e-6) << Near(c.in.x) << "," << Near(c.in.y);
    EXPECT_EQ(v.z, Fix64::Zero());
  }
}

TEST(PingPongBallRules, HitReflectsOnlyWhatMovesIntoTheSurface) {
  const double d = std::sqrt(0.5);
  struct Case {
    FixVector2 v, n;
    double x, y;
  } cases[] = {
      {{12, 0}, {-1, 0}, -1, 0},  // into a paddle's face
      {{1, 1}, {0, -1}, d, -d},   // 45 degrees into the top wall
      {{-1, 0}, {-1, 0}, -1, 0},  // already moving away: unchanged
      {{0, 0}, {0, 1}, 0, 0},     // at rest
  };
  for (const Case& c : cases) {
    const FixVector2 r = PingPong_Ball::Hit(c.v, c.n);
    EXPECT_NEAR(Near(r.x), c.x, 1e-6);
    EXPECT_NEAR(Near(r.y), c.y, 1e-6);
  }
}

TEST(PingPongBallRules, SpinIsATenthOfTheTurnAngleWithinTwentyDegrees) {
  EXPECT_FLOAT_EQ(PingPong_Ball::Angle({12, 0}, {-1, 0}), 180.0f);
  EXPECT_NEAR(PingPong_Ball::Angle({1, 1}, {1, -1}), 90.0f, 1e-4);
  // The angle to or from a zero direction is 0, never NaN.
  EXPECT_EQ(PingPong_Ball::Angle({0, 0}, {-1, 0}), 0.0f);
  EXPECT_EQ(PingPong_Ball::Angle({1, 0}, {0, 0}), 0.0f);
  EXPECT_EQ(PingPong_Ball::Angle({0, 0}, {0, 0}), 0.0f);
  const int cases[][2] = {{180, 18}, {90, 9}, {9, 0}, {250, 20}, {-250, -20}, {-15, -1}, {199, 19}};
  for (const auto& c : cases) {
    int r = c[0];
    PingPong_Ball::CorrectRot(r);
    EXPECT_EQ(r, c[1]) << c[0];
  }
}

TEST(PingPongBallRules, ConstantsHoldTheirFixedPointBits) {
  const K& k = K::Instance();
  EXPECT_EQ(k.TSV_Left_Md.x.Raw(), -32641751449);
  EXPECT_EQ(k.TSV_Right_Md.x.Raw(), 32641751449);
  EXPECT_EQ(k.TSV_Left_Md.y.Raw(), -2147483648);
  EXPECT_EQ(k.TSV_Left_Up.y.Raw(), 7730941132);
  EXPECT_EQ(k.TSV_Left_Down.y.Raw(), -12025908428);
  EXPECT_EQ(k.Move_Speed_Max.Raw(), 4294967296);
  EXPECT_EQ(k.TAI_Speed.Raw(), -2147483648);
  EXPECT_EQ(k.GameTotalTime, 180);
}

class PingPongBallTest : public PingPongWorldFixture {
 protected:
  void SetUp() override {
    LoadMatch();
    ToPlay();
  }
  // The first ball placed just left of the computer's paddle face, moving right.
  PingPong_Ball& BallAtComputerPaddle(FixVector3 speed) {
    PingPong_Ball& ball = FirstBall();
    Computer().Actor().SetV3_Position(K::Instance().TSV_Right_Md);
    ball.SetV3_Position(V(7.2, -0.5));
    ball.SetSpeed(speed);
    StepCollisions();
    return ball;
  }
};

TEST_F(PingPongBallTest, FirstSpeedComesThirtyTurnsAfterTheSpawnFromFourDraws) {
  PingPong_Ball& ball = FirstBall();
  EXPECT_EQ(world->BallMg()->Ls_ActivePingPongBall().size(), 1u);
  EXPECT_EQ(ball.V3_Position(), FixVector3::Zero());
  // The same draws from a source of the same seed.
  WorldRandom draws;
  draws.SetSeed(7);
  const int a = draws.Next(10, 20), b = draws.Next(10, 20), sx = draws.Next_PNub_NNub(), sy = draws.Next_PNub_NNub();
  FixVector3 expected(Fix64::FromInt(a * sx), Fix64::FromInt(b * sy), Fix64::Zero());
  PingPong_Ball::CorrectSpeed(expected);
  expected = expected * Fix64::FromInt(12);
  Turns(29);
  EXPECT_EQ(ball.Speed(), FixVector3::Zero());
  Turns(1);
  EXPECT_EQ(ball.Speed(), expected);
  EXPECT_NEAR(ball.Speed().Magnitude().ToDouble(), 12.0, 1e-6);
}

TEST_F(PingPongBallTest, PaddleHitReflectsCountsAndShows) {
  PingPong_Ball& ball = BallAtComputerPaddle({12, 0, 0});
  host.log.clear();
  ball.Update(kTurn);
  EXPECT_EQ(ball.IColNub(), 1);
  EXPECT_EQ(ball.Speed(), FixVector3(-12, 0, 0));
  EXPECT_EQ(ball.IRot(), 18);
  EXPECT_EQ(Computer().Anim().PingPong_St(), PingPong_Anim::EPingPongSt::E_Col_St);
  EXPECT_EQ(host.log, (std::vector<std::string>{"sound 6402", "pitch 1", "effect 12003", "effect 12005"}));

  // Still touching the paddle in the next turn, now moving away: no second
  // reflection, but another hit with its sound and effects.
  ball.SetV3_Position(V(7.2, -0.5));
  StepCollisions();
  host.log.clear();
  ball.Update(kTurn);
  EXPECT_EQ(ball.IColNub(), 2);
  EXPECT_EQ(ball.Speed(), FixVector3(-12, 0, 0));
  EXPECT_EQ(ball.IRot(), 0);
  EXPECT_EQ(host.Count("sound 6402"), 1);
}

TEST_F(PingPongBallTest, SpeedRisesAtTheFifthAndTenthHitAndTheSoundAtTheFifteenth) {
  PingPong_Ball& ball = FirstBall();
  // speed after the hit, pitch of its sound
  const struct {
    int hits;
    int speed;
    float pitch;
  } levels[] = {{1, 12, 1},  {4, 12, 1},  {5, 18, 1},     {9, 18, 1},
                {10, 24, 1}, {14, 24, 1}, {15, 24, 1.5f}, {16, 24, 1.5f}};
  int done = 0;
  for (const auto& level : levels) {
    while (done < level.hits) {
      BallAtComputerPaddle({12, 0, 0});
      host.log.clear();
      ball.Update(kTurn);
      ++done;
    }
    EXPECT_EQ(ball.IColNub(), std::min(level.hits, 15)) << level.hits;
    EXPECT_EQ(ball.Speed(), FixVector3(-level.speed, 0, 0)) << level.hits;
    EXPECT_EQ(host.log[1], "pitch " + Num(level.pitch)) << level.hits;
  }
}

TEST_F(PingPongBallTest, WallBounceFlipsTheVerticalPartAndStaysDiagonal) {
  PingPong_Ball& ball = FirstBall();
  const double s = 12 * std::sqrt(0.5);
  ball.SetV3_Position(V(0, 2.3));
  ball.SetSpeed(V(s, s));
  StepCollisions();
  host.log.clear();
  ball.Update(kTurn);
  EXPECT_NEAR(Near(ball.Speed().x), s, 1e-6);
  EXPECT_NEAR(Near(ball.Speed().y), -s, 1e-6);
  EXPECT_EQ(ball.IRot(), 9);
  EXPECT_EQ(ball.IColNub(), 0);  // walls are not paddle hits
  EXPECT_EQ(host.log, (std::vector<std::string>{"effect 12003", "sound 6402", "pitch 1"}));
}

TEST_F(PingPongBallTest, BorderScoresForTheOtherSideAndANewBallComesIn) {
  PingPong_Ball& ball = FirstBall();
  ball.SetV3_Position(V(-7.9, 1.5));
  ball.SetSpeed(V(-12, 0));
  StepCollisions();
  host.log.clear();
  ball.Update(kTurn);
  EXPECT_EQ(Computer().GoalNub(), 1);
  EXPECT_EQ(Main().GoalNub(), 0);
  EXPECT_FALSE(ball.Active());
  ASSERT_EQ(world->BallMg()->Ls_ActivePingPongBall().size(), 1u);
  PingPong_Ball& next = FirstBall();
  EXPECT_NE(&next, &ball);
  EXPECT_EQ(next.V3_Position(), FixVector3::Zero());
  EXPECT_EQ(next.Speed(), FixVector3::Zero());
  EXPECT_EQ(host.Count("sound 6401"), 1);
  EXPECT_EQ(host.Count("vibrate"), 1);
  // The right slot (camp 1) shows the goal; its effect played.
  PingPong_Map::Score_Nub& slot = *world->PingPong_Map()->Right_ScoreNub();
  EXPECT_EQ(slot.ScoreAnim2()->Sp_Nub()->GetSprite(),
            DigitSprite(1));
  EXPECT_EQ(slot.Pes()->PlayCount(), 1);
  Turns(29);
  EXPECT_EQ(next.Speed(), FixVector3::Zero());
  Turns(1);
  EXPECT_NEAR(next.Speed().Magnitude().ToDouble(), 12.0, 1e-6);
}

TEST_F(PingPongBallTest, OneQueryWithTwoBordersOrABorderTwiceScoresOnce) {
  const PingPong_Map& map = *world->PingPong_Map();
  const struct {
    const char* what;
    std::vector<const Host::GameObject*> contacts;
    int left, right;
  } cases[] = {
      {"both borders", {map.Ob_Left(), map.Ob_Right()}, 0, 1},
      {"left border twice", {map.Ob_Left(), map.Ob_Left()}, 0, 1},
      {"right border, then the top wall", {map.Ob_Right(), map.Ob_Up()}, 1, 0},
  };
  for (const auto& c : cases) {
    Main().SetGoalNub(0);
    Computer().SetGoalNub(0);
    PingPong_Ball& ball = FirstBall();
    ball.SetSpeed(V(5, 5));
    std::vector<Physics2D::RaycastHit2D> hits;
    for (const Host::GameObject* go : c.contacts) hits.push_back(HitOf(go, {0, -1}));
    ball.Check_HitOther(hits);
    EXPECT_EQ(Main().GoalNub(), c.left) << c.what;
    EXPECT_EQ(Computer().GoalNub(), c.right) << c.what;
    // The retired ball's speed is left as it was; it is reset when spawned again.
    EXPECT_EQ(ball.Speed(), V(5, 5)) << c.what;
    EXPECT_FALSE(ball.Active()) << c.what;
    // One ball in play, and every ball either in play or free, once.
    const auto& active = world->BallMg()->Ls_ActivePingPongBall();
    const auto& free = world->BallMg()->FreeBalls();
    EXPECT_EQ(active.size(), 1u) << c.what;
    EXPECT_EQ(active.size() + free.size(), world->BallMg()->Balls().size()) << c.what;
    for (const auto& b : world->BallMg()->Balls()) {
      const auto n = std::count(active.begin(), active.end(), b.get()) + std::count(free.begin(), free.end(), b.get());
      EXPECT_EQ(n, 1) << c.what;
    }
  }
}

TEST_F(PingPongBallTest, ThePoolHandsOutFreeBallsInOrderAndNeverGrowsInPlay) {
  PingPong_BallMg& mg = *world->BallMg();
  ASSERT_EQ(mg.Balls().size(), 4u);
  PingPong_Ball* first = &FirstBall();
  // The two extra balls.
  mg.Spawn();
  mg.Spawn();
  EXPECT_EQ(mg.Ls_ActivePingPongBall().size(), 3u);
  EXPECT_EQ(mg.Balls().size(), 4u);
  // A goal: the scorer goes to the end of the free list, the other free ball comes in.
  PingPong_Ball* free = mg.FreeBalls().front();
  mg.RecyclePingPong_Ball(*first);
  EXPECT_EQ(mg.Ls_ActivePingPongBall().back(), free);
  EXPECT_EQ(mg.FreeBalls(), std::vector<PingPong_Ball*>{first});
  EXPECT_EQ(mg.Balls().size(), 4u);
  // The match ends: every ball leaves play and the list is empty.
  mg.GameOverAct();
  EXPECT_TRUE(mg.Ls_ActivePingPongBall().empty());
  EXPECT_EQ(mg.FreeBalls().size(), 4u);
  for (const auto& b : mg.Balls()) EXPECT_FALSE(b->Active());
}

}  // namespace
}  // namespace Corvane::Testing
