// The world: loading and its checks, the phases, touch drags of the paddles, the
// head-up display and the shut.
#include <cmath>
#include <limits>

#include "services/effects/EftCache.h"
#include "services/effects/Smoke_AutoGenEft.h"
#include "tests/support/TempFolder.h"

#include "tests/pingpong/PingPongFixture.h"

using namespace Corvane::PingPong;

namespace Corvane::Testing {
namespace {

using K = World_PingPongConstant;

// Goes through doubles, so a value such as -7.6 is rounded to the nearest fixed-point step it can
// hold; z stays zero.
FixVector3 V3(double x, double y) { return {Fix64::FromDouble(x), Fix64::FromDouble(y), Fix64::Zero()}; }

// Adds nothing to the fixture but a suite name. gtest builds a new object for each test, so logs,
// player and world start afresh every time.
class PingPongWorldTest : public PingPongWorldFixture {};

TEST_F(PingPongWorldTest, StartDataWithoutTwoPlayersOfCampsZeroAndOneIsRefused) {
  // The game type is right and the ids are distinct in each case, so only the number of players or
  // their camps can cause the refusal. "three players" holds a full pair of camps 0 and 1 and must
  // still fail, and "camps 1 and 2" fails although the two camps differ.
  struct Case {
    const char* what;
    std::vector<int> camps;
  } cases[] = {{"one player", {0}}, {"three players", {0, 1, 1}}, {"both camp 0", {0, 0}}, {"camps 1 and 2", {1, 2}}};
  for (const Case& c : cases) {
    StartGame_Data data;
    data.set_m_game_type(World_PingPong::GameType);
    uint32_t id = 1;
    for (int camp : c.camps) {
      auto* p = data.add_m_ls_gameplayerdata();
      p->set_id(id++);
      p->set_m_camp(camp);
    }
    AlonePlayer refused;
    refused.Init();
    EXPECT_FALSE(refused.Load(data)) << c.what;
    auto* w = dynamic_cast<World_PingPong*>(refused.World());
    // The refused world stays reachable through the player so that its error can be read, yet it
    // must not be left behind as the global instance.
    ASSERT_NE(w, nullptr) << c.what;
    EXPECT_NE(w->LoadError().find("a paddle-ball match needs"), std::string::npos) << c.what << ": " << w->LoadError();
    EXPECT_EQ(World_PingPong::Instance(), nullptr) << c.what;
    refused.Shut();
  }
}

TEST_F(PingPongWorldTest, LoadFollowsTheStartDataOrderAndShowsTheHeads) {
  // With the computer as entry 0, start-data order and camp order disagree: GetSGPlayer(0) must
  // give the computer while GetPyByCamp(0) gives the main player. With the main player first,
  // mixing up the two lookups could go unnoticed.
  LoadMatch(7, /*computerFirst=*/true);
  ASSERT_EQ(world->Ls_PingPongPlayer().size(), 2u);
  EXPECT_EQ(world->Ls_PingPongPlayer()[0]->Id(), Run::kPingPongComputerId);
  EXPECT_EQ(world->GetSGPlayer(0), &Computer());
  EXPECT_EQ(world->GetSGPlayer(2), nullptr);
  EXPECT_EQ(world->GetPyByCamp(0), &Main());
  EXPECT_EQ(world->GetPlayer_ByName("PingPong_Player1001"), &Main());
  EXPECT_EQ(World_PingPong::Instance(), world);
  EXPECT_EQ(world->AI_UId(), 100u);
  // Camp 1 on the right, its cat turned 90 degrees; camp 0 on the left at -90.
  EXPECT_EQ(Computer().Actor().V3_Position(), K::Instance().TSV_Right_Md);
  EXPECT_EQ(Main().Actor().V3_Position(), K::Instance().TSV_Left_Md);
  auto angle = [](PingPong_Player& p) {
    return p.Actor().Go_Actor()->GetTransform().Find("Sp_Player")->LocalEulerAngles().z;
  };
  EXPECT_NEAR(angle(Computer()), 90.0f, 1e-3);
  // Euler angles read back between 0 and 360, so -90 appears as 270.
  EXPECT_NEAR(angle(Main()), 270.0f, 1e-3);
  EXPECT_EQ(Main().Actor().Go_Actor()->Name(), "PingPong_Player1001");
  // Only the main player's name label shows.
  EXPECT_TRUE(Main().Actor().Go_Actor()->GetTransform().Find("Text_Name")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Computer().Actor().Go_Actor()->GetTransform().Find("Text_Name")->GetGameObject().ActiveSelf());
  EXPECT_EQ(Main().Actor().TextName()->Text(), "Player");
  // The whole log is compared, so an extra call or another order fails too: both windows open
  // before the first player data is set, and the data follows start-data order, computer first.
  EXPECT_EQ(windows.log, (WindowLog{"open PingPongUI_Window 200", "open InGamePing_Window 300",
                                    "PingPongUI_Window.SetGpd 2001", "PingPongUI_Window.SetGpd 1001"}));
  EXPECT_EQ(world->PingPongUI(), windows.GetUI(IPingPongUI_Window::ClassName));
}

TEST_F(PingPongWorldTest, ShutClosesTheDisplaysAndClearsTheInstance) {
  LoadMatch();
  // Drops the entries made while loading, so that only the calls of the shut are compared below.
  windows.log.clear();
  // The fixture's destructor shuts the player once more, so a second Shut has to be harmless.
  player.Shut();
  EXPECT_EQ(World_PingPong::Instance(), nullptr);
  EXPECT_EQ(windows.log, (WindowLog{"destroy PingPongUI_Window", "close InGamePing_Window"}));
  EXPECT_EQ(Host::GameObject::Find("GameScene"), nullptr);
}

TEST_F(PingPongWorldTest, BallsPresentThroughTheirOwnWorldWhicheverLoadedLast) {
  LoadMatch();
  ToPlay();
  RecordingHost otherHost;
  AlonePlayer other;
  other.SetWorldHost(&otherHost);
  other.Init();
  ASSERT_TRUE(other.Load(Run::PingPongStart(8)));
  EXPECT_EQ(World_PingPong::Instance(), other.World());
  // Both worlds have presented things while loading or opening; clearing the two logs leaves only
  // what the single contact below causes.
  host.log.clear();
  otherHost.log.clear();
  FirstBall().SetSpeed({12, 12, 0});
  const Physics2D::RaycastHit2D wall[] = {HitOf(world->PingPong_Map()->Ob_Up(), {0, -1})};
  // The contact is handed over directly, without a turn, so no other ball, paddle or timer can add
  // entries. The pitch comes last because it is set on the channel that playing the sound returns.
  FirstBall().Check_HitOther(wall);
  EXPECT_EQ(host.log, (std::vector<std::string>{"effect 12003", "sound 6402", "pitch 1"}));
  EXPECT_TRUE(otherHost.log.empty());
  other.Shut();
  // Shutting the later world leaves no instance at all; the first world is still loaded but does
  // not become the instance again.
  EXPECT_EQ(World_PingPong::Instance(), nullptr);
}

TEST_F(PingPongWorldTest, TouchesDuringTheOpeningMoveNoPaddle) {
  LoadMatch();
  SendTouch(EC_TouchDown, Run::kPingPongMainId, 0);
  SendTouch(EC_TouchMove, Run::kPingPongMainId, 1);
  EXPECT_EQ(Main().Actor().V3_Position(), K::Instance().TSV_Left_Md);
  // The touch-down is not even remembered, so a drag begun in the opening does not carry over into
  // play.
  EXPECT_FALSE(Main().Input().BTouch());
  ToPlay();
  // The opening's frame array starts play on turn 90; the first ball is in at once.
  EXPECT_EQ(player.FrameCount(), 90u);
  EXPECT_EQ(world->BallMg()->Ls_ActivePingPongBall().size(), 1u);
  EXPECT_EQ(Main().PlayerState(), PingPong_Player::EPlayerState::Move);
}

TEST_F(PingPongWorldTest, DragsMoveThePaddleByBoundedStepsWithinItsRail) {
  LoadMatch();
  ToPlay();
  PingPong_Actor& paddle = Main().Actor();
  // Each move is measured from the last touch point, not from the paddle, and the point follows
  // the finger even when the step is cut. After 3.0 is cut to +1, the move to 2.0 counts as 2.0 -
  // 3.0 = -1; the 1.25 that was cut off is never made up.
  const struct {
    int type;
    float y;
    double paddle;
  } steps[] = {
      {EC_TouchDown, 0.25f, -0.5},  // no move on touch-down
      {EC_TouchMove, 0.75f, 0.0},   // +0.5
      {EC_TouchMove, 3.0f, 1.0},    // +2.25, cut to +1
      {EC_TouchMove, 2.0f, 0.0},    // exactly -1
      {EC_TouchMove, 0.5f, -1.0},   // -1.5, cut to -1
      {EC_TouchUp, 9.0f, -1.0},     // letting go moves nothing and keeps the last point
      {EC_TouchMove, 0.0f, -1.5},   // measured from that point, 0.5
  };
  for (const auto& s : steps) {
    SendTouch(s.type, Run::kPingPongMainId, s.y);
    EXPECT_NEAR(Near(paddle.V3_Position().y), s.paddle, 1e-6) << s.type << " " << s.y;
    EXPECT_EQ(paddle.V3_Position().x, K::Instance().TSV_Left_Md.x);
  }
  // At 1.5, a step of +0.5 stops at the rail's upper end; far down, at the lower end.
  paddle.SetV3_Position(V3(-7.6, 1.5));
  // Move is called directly here, so the rail's ends are tested apart from the touch arithmetic.
  // The comparison is exact: the paddle must land on the end point itself.
  paddle.Move(V3(0, 0.5));
  EXPECT_EQ(paddle.V3_Position(), K::Instance().TSV_Left_Up);
  // Steps left over once the lower end is reached must leave the paddle there.
  for (int i = 0; i < 8; ++i) paddle.Move(V3(0, -1));
  EXPECT_EQ(paddle.V3_Position(), K::Instance().TSV_Left_Down);
}

TEST_F(PingPongWorldTest, TouchValuesThatAreNoNumbersOrOutOfRangeStayOnTheRail) {
  LoadMatch();
  ToPlay();
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The fixed-point rule: NaN is 0, values beyond the range saturate.
  EXPECT_EQ(Fix64::FromFloat(nan), Fix64::Zero());
  // Converting a float that is out of range or NaN to an integer is undefined in C++, so these
  // cases must be settled before the conversion.
  EXPECT_EQ(Fix64::FromFloat(inf), Fix64::MaxValue());
  EXPECT_EQ(Fix64::FromFloat(-inf), Fix64::MinValue());
  EXPECT_EQ(Fix64::FromFloat(3e18f), Fix64::MaxValue());
  // A quarter is 2^30 in raw form, so one unit is 2^32 and the whole part reaches only to about
  // 2^31. That is why 3e18 saturates although it would fit a plain 64-bit integer.
  EXPECT_EQ(Fix64::FromFloat(0.25f).Raw(), int64_t{1} << 30);
  PingPong_Actor& paddle = Main().Actor();
  // The differences between touch points must saturate as well. From +inf to -inf the step is
  // MinValue - MaxValue, which would wrap to a tiny positive number but has to be cut to -1,
  // taking the paddle from 0.5 to -0.5. The NaN after it counts as 0, and 0 - MinValue has to give
  // +1, not a wrapped negative step.
  const struct {
    int type;
    float y;
    double paddle;
  } steps[] = {
      {EC_TouchDown, nan, -0.5}, {EC_TouchMove, inf, 0.5},   {EC_TouchMove, -inf, -0.5},
      {EC_TouchMove, nan, 0.5},  {EC_TouchMove, 1e30f, 1.5}, {EC_TouchMove, -1e30f, 0.5},
  };
  for (const auto& s : steps) {
    SendTouch(s.type, Run::kPingPongMainId, s.y);
    EXPECT_NEAR(Near(paddle.V3_Position().y), s.paddle, 1e-6) << s.y;
  }
}

TEST_F(PingPongWorldTest, CommandsOfSendersThatAreNoPlayerAreDropped) {
  LoadMatch();
  ToPlay();
  SendTouch(EC_TouchDown, 7, 0);
  SendTouch(EC_TouchMove, 7, 1);
  SendTouch(EC_TouchDown, Run::kPingPongMainId, 0);
  SendTouch(EC_TouchMove, Run::kPingPongMainId, 1);
  // Only the main player's own drag counts: -0.5 + 1 = 0.5. Had sender 7's drag reached this
  // paddle too, it would stand at 1.5.
  EXPECT_NEAR(Near(Main().Actor().V3_Position().y), 0.5, 1e-6);
  // A stray move applied to the computer would have left its touch point at y = 1.
  EXPECT_EQ(Computer().Input().Touch_CurPt(), FixVector3::Zero());
}

TEST_F(PingPongWorldTest, ScoreSlotsShowOneOrTwoDigits) {
  LoadMatch();
  PingPong_Map::Score_Nub& slot = *world->PingPong_Map()->Left_ScoreNub();
  // Sprites are compared as pointers, so the checks rely on the loader returning the same object
  // each time an id is asked for.
  auto sprite = [](int digit) { return DigitSprite(digit); };
  // 0 at load: the tens hidden, the units at the slot's centre.
  EXPECT_FALSE(slot.ScoreAnim1()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(slot.ScoreAnim2()->GetGameObject().ActiveSelf());
  EXPECT_EQ(slot.ScoreAnim2()->Sp_Nub()->GetSprite(), sprite(0));
  EXPECT_EQ(slot.ScoreAnim2()->GetTransform().LocalPosition(), Host::Vector3(0, 0, 0));
  slot.SetNub(10);
  EXPECT_TRUE(slot.ScoreAnim1()->GetGameObject().ActiveSelf());
  EXPECT_EQ(slot.ScoreAnim1()->Sp_Nub()->GetSprite(), sprite(1));
  EXPECT_EQ(slot.ScoreAnim2()->Sp_Nub()->GetSprite(), sprite(0));
  EXPECT_EQ(slot.ScoreAnim2()->GetTransform().LocalPosition(), Host::Vector3(0, 0, 0));
  // Beyond two digits the tens value is no digit, and that digit keeps its sprite.
  slot.SetNub(123);
  // 123 splits into tens 12 and units 3. The 1 still shown is left from the 10 set before, which
  // is what makes the kept sprite visible.
  EXPECT_EQ(slot.ScoreAnim1()->Sp_Nub()->GetSprite(), sprite(1));
  EXPECT_EQ(slot.ScoreAnim2()->Sp_Nub()->GetSprite(), sprite(3));
}

TEST_F(PingPongWorldTest, HitAnimationRunsItsTimeOnceAndThenIdles) {
  LoadMatch();
  ToPlay();
  PingPong_Anim& anim = Computer().Anim();
  anim.Col_Anim();
  EXPECT_EQ(anim.PingPong_St(), PingPong_Anim::EPingPongSt::E_Col_St);
  Turns(6);
  // A hit during the animation must not restart it. Counted from the first hit, it still runs
  // after 6 + 2 = 8 turns (0.27 s) and ends on the ninth; a restart here would keep it running
  // until turn 15.
  anim.Col_Anim();  // 0.2 s later: nothing new
  Turns(2);
  EXPECT_EQ(anim.PingPong_St(), PingPong_Anim::EPingPongSt::E_Col_St);
  Turns(1);  // 0.3 s after the first hit
  EXPECT_EQ(anim.PingPong_St(), PingPong_Anim::EPingPongSt::E_Idle_St);
}

TEST_F(PingPongWorldTest, PlaysWithTheClientsPresentationHost) {
  // The sound settings the presentation reads and writes stay in the test's folder.
  TempFolder data("pingpong");
  // Must come before Load, since the presentation may touch its settings from then on.
  content.Engine().App().SetPersistentDataPath(data.Path());
  ASSERT_TRUE(Load(Run::PingPongStart(3), /*recordingHost=*/false));
  const Match::Script script = Run::PingPongScript(3);
  // At most 1500 turns, about 50 seconds of play, or fewer if the match ends first.
  for (uint32_t frame = 0; frame < 1500 && world->Wold_State() != EWold_State::E_GameOver; ++frame) {
    // The script acts before the update, so its input is there when the turn runs.
    script(frame, player);
    player.Update(kTurn, kTurn);
  }
  EXPECT_TRUE(player.Failure().empty()) << player.Failure();
  // At least one goal shows that the match was really played through this host, not merely loaded
  // without a failure.
  EXPECT_GT(Main().GoalNub() + Computer().GoalNub(), 0);
  // The balls' smoke generators draw from the world's smoke pool.
  for (const auto& b : world->BallMg()->Balls())
    EXPECT_EQ(b->Go()->GetComponent<Smoke_AutoGenEft>()->Pool(), &world->EftCache()->GetPtcEftCache(12004));
}

}  // namespace
}  // namespace Corvane::Testing
