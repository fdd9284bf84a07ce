// The two rules: the life rule's verdicts and the clock's phase, countdown and tie.
#include "tests/cowboy/CowboyFixture.h"

#include "protocol/MessagePool.h"

using namespace Corvane::Cowboy;

namespace Corvane::Testing {
namespace {
using Result = GameMain::Msg::EGame_Result;

class RulesTest : public DuelTest {
 protected:
  // Entry 0 is the main player and entry 1 the opponent, in the order of the start data.
  Result ResultOf(int entry) {
    return world->WorldGameOverNode().GetGameOverPlayerData(entry).m_game_result();
  }
  uint32_t IdOf(int entry) { return world->WorldGameOverNode().GetGameOverPlayerData(entry).id(); }
};

TEST_F(RulesTest, TheLifeRuleDecidesTheTurnAfterTheFatalHit) {
  struct Case {
    int mainLife, opponentLife;
    Result main, opponent;
  } cases[] = {
      {0, 40, GameMain::Msg::EFailure, GameMain::Msg::EVictory},
      {40, 0, GameMain::Msg::EVictory, GameMain::Msg::EFailure},
      {0, 0, GameMain::Msg::ETie, GameMain::Msg::ETie},  // both killed in one turn
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Load());
    Play();
    Turn(1);
    Main().Life().Set(10);
    Opponent().Life().Set(10);
    // Both lives stand at 10, so the difference leads to the wanted value: -10 makes 0, and +30
    // makes 40.
    Main().AddLife(c.mainLife - 10);
    Opponent().AddLife(c.opponentLife - 10);
    // A fatal hit does not end the match by itself. The rule looks at both lives on the next turn,
    // which is why two deaths before it give a tie and not a win for whoever died second.
    EXPECT_EQ(world->Fsm(), ECowboyWorldState::InGaming);
    Turn(1);
    EXPECT_EQ(world->Fsm(), ECowboyWorldState::GameOver);
    EXPECT_EQ(world->Wold_State(), EWold_State::E_GameOver);
    EXPECT_EQ(IdOf(0), CowboyScript::MainId);
    EXPECT_EQ(IdOf(1), CowboyScript::OpponentId);
    EXPECT_EQ(ResultOf(0), c.main);
    EXPECT_EQ(ResultOf(1), c.opponent);
  }
}

TEST_F(RulesTest, CommandNinetyNineEndsTheMatchByTheLives) {
  ASSERT_TRUE(Load());
  Play();
  Key(CowboyScript::MainId, 99);
  EXPECT_EQ(world->Fsm(), ECowboyWorldState::GameOver);
  // Nobody was hit, so the lives are equal and the result is a tie.
  EXPECT_EQ(ResultOf(0), GameMain::Msg::ETie);
  EXPECT_EQ(ResultOf(1), GameMain::Msg::ETie);
  // The closing sequence ends with the report to the hot-fix module.
  Turn(60);
}

TEST_F(RulesTest, ASecondGameOverDoesNotRestartTheClosingSequence) {
  ASSERT_TRUE(Load());
  Play();
  Key(CowboyScript::MainId, 99);
  Turn(1);
  auto& triggers = world->World_TimeTrigger()->TimeTriggerRoot();
  // Both counts are added because a newly made trigger may wait as pending before it becomes
  // active.
  const auto active = triggers.ActiveCount() + triggers.PendingCount();
  GameCommand_(EGameCommand_Type::EC_GameOver);
  EXPECT_EQ(triggers.ActiveCount() + triggers.PendingCount(), active);
}

TEST_F(RulesTest, TheClockStartsPhaseTwoOnTurn1800AndTiesOnTurn5400) {
  ASSERT_TRUE(Load());
  Play();
  // Without this the computer's shots could decide the match by life long before the clock runs
  // out.
  Opponent().RemoveAI();
  Turn(1799);
  EXPECT_EQ(world->Phase(), EPhase::EPhase_1);
  Turn(1);
  EXPECT_EQ(world->Phase(), EPhase::EPhase_2);
  // Not quite 120: the clock takes the step off a float every turn, and the rounding adds up. The
  // expected number includes that drift, so changing the order or type of the subtraction would
  // show here.
  EXPECT_FLOAT_EQ(world->GetRTime()->CurTime(), 119.98902f);
  host.Clear();
  Turn(3599);
  EXPECT_EQ(world->Fsm(), ECowboyWorldState::InGaming);
  EXPECT_EQ(host.Count("sound 6104"), 9);  // below 9, 8, ... 1 seconds left
  EXPECT_EQ(host.Count("sound 6105"), 1);  // below 1
  Turn(1);
  EXPECT_EQ(world->Fsm(), ECowboyWorldState::GameOver);
  // The match ends on the first turn that takes the clock below zero. One turn earlier about 0.024
  // seconds were left, so turn 5399 is still in play.
  EXPECT_NEAR(world->GetRTime()->CurTime(), -0.0094928f, 1e-7);
  EXPECT_EQ(host.Count("sound 6105"), 1);
  EXPECT_EQ(host.Count("sound 6104"), 9);
  EXPECT_EQ(ResultOf(0), GameMain::Msg::ETie);
  EXPECT_EQ(ResultOf(1), GameMain::Msg::ETie);
  // The display gets the clock as it is, without cutting the negative remainder to zero.
  EXPECT_EQ(windows.log.back(), "CowboyUI_Window.SetTime -0.009493");
}

TEST_F(RulesTest, TheRulesAndTheComputerGiveTheirCommandsBackToThePool) {
  ASSERT_TRUE(Load());
  Play();
  MessagePool& pool = MessagePool::Instance();
  // Counted before the decision. A command that was taken and not given back would leave the pool
  // one short afterwards.
  const int32_t commands = pool.GetPoolCount<Command>();
  Turn(125);  // the computer's first decision
  EXPECT_EQ(pool.GetPoolCount<Command>(), commands);
  Key(CowboyScript::MainId, 99);
  // Read after the first game over, so that the commands it used do not blur the comparison. The
  // second one is ignored by the world but must still return its command.
  const int32_t games = pool.GetPoolCount<GameCommand>();
  world->GetRLife()->GameOver();  // decided again: the world ignores it
  EXPECT_EQ(pool.GetPoolCount<GameCommand>(), games);
}

TEST_F(RulesTest, TheClockStandsStillOutsidePlay) {
  ASSERT_TRUE(Load());
  Turn(60);  // the opening
  EXPECT_FLOAT_EQ(world->GetRTime()->CurTime(), 180.0f);
  // 3/2 is the mid-rail time of a fresh spawn, so the cowboy has not moved either.
  EXPECT_EQ(Main().Move()->TMoveCur(), FixMath::Fix64(3) / FixMath::Fix64(2));
}

}  // namespace
}  // namespace Corvane::Testing
