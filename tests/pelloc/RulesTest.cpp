// The time and life rules and the results they write for the first two players.
#include "tests/pelloc/support/PellocFixture.h"

using namespace Corvane::Pelloc;

namespace Corvane::Testing {
namespace {

using Result = GameMain::Msg::EGame_Result;

class Rules : public PellocFixture {
 protected:
  // Loading is a separate step and not part of SetUp, because the tests need different start data
  // and one of them begins a new match for each row.
  void Begin(const StartGame_Data& data) {
    LoadOrFail(data);
    StartPlay();
    // The cats stand aside: only the rules decide.
    for (CatPlayer* cat : W().Ls_CatPlayer()) Hide(*cat);
  }
  // An entry is a position in the start data's player list, not an id or a slot: entry 0 is
  // whoever is listed first.
  Result ResultOf(int entry) { return W().WorldGameOverNode().GetGameOverPlayerData(entry).m_game_result(); }
  uint32_t IdOf(int entry) { return W().WorldGameOverNode().GetGameOverPlayerData(entry).id(); }
};

TEST_F(Rules, TimeRunsOutAsATieInTheFiveThousandFourHundredthTurn) {
  Begin(TwoCats());
  // 180 s at 30 turns a second make 5400 turns, so after 5399 about 1/30 s is left and play must
  // still be going on.
  Turn(5399);
  EXPECT_EQ(W().Wold_State(), EWold_State::E_InGaming);
  EXPECT_GT(W().Pelloc_RTime()->CurTime(), 0.0f);
  Turn();
  EXPECT_EQ(W().Wold_State(), EWold_State::E_GameOver);
  // The clock is not expected to land exactly on 0, since subtracting 1/30 s thousands of times
  // leaves a rounding error.
  EXPECT_LE(W().Pelloc_RTime()->CurTime(), 0.0f);
  EXPECT_EQ(ResultOf(0), GameMain::Msg::ETie);
  EXPECT_EQ(ResultOf(1), GameMain::Msg::ETie);
  EXPECT_EQ(IdOf(0), kMain);
  EXPECT_EQ(IdOf(1), kOther);
}

TEST_F(Rules, TheLifeRuleRanksTheFirstTwoPlayersByLives) {
  const struct {
    const char* what;
    bool mainFirst;
    // Any of the three running out ends the match, but only the first two are ranked. In the last
    // row the third cat is at 0, and 5 against 2 gives the main cat the victory.
    int mainLives, otherLives, thirdLives;
    Result main, other;
  } cases[] = {
      {"the other cat loses its last life", true, 3, 0, 10, GameMain::Msg::EVictory, GameMain::Msg::EFailure},
      {"the same with the other player listed first", false, 3, 0, 10, GameMain::Msg::EVictory,
       GameMain::Msg::EFailure},
      {"the main cat loses its last life", true, 0, 4, 10, GameMain::Msg::EFailure, GameMain::Msg::EVictory},
      {"both lose their last lives in one turn", true, 0, 0, 10, GameMain::Msg::ETie, GameMain::Msg::ETie},
      {"a third cat runs out; 5 against 2 decides", true, 5, 2, 0, GameMain::Msg::EVictory, GameMain::Msg::EFailure},
  };
  for (const auto& c : cases) {
    std::vector<PlayerSpec> players = {{kMain, GamePlayerData::Main_Player, 0},
                                       {kOther, GamePlayerData::Other_Player, 1},
                                       {2001, GamePlayerData::AI_Player, 2}};
    // The whole specs are swapped, so each player keeps its slot and only the order of the list
    // changes.
    if (!c.mainFirst) std::swap(players[0], players[1]);
    Begin(PellocStart(3, players));
    Cat(kMain).Life().SetValue(c.mainLives);
    Cat(kOther).Life().SetValue(c.otherLives);
    Cat(2001).Life().SetValue(c.thirdLives);
    Turn();
    ASSERT_EQ(W().Wold_State(), EWold_State::E_GameOver) << c.what;
    const int mainEntry = c.mainFirst ? 0 : 1;
    EXPECT_EQ(IdOf(mainEntry), kMain) << c.what;
    EXPECT_EQ(ResultOf(mainEntry), c.main) << c.what;
    EXPECT_EQ(ResultOf(1 - mainEntry), c.other) << c.what;
    // The world must be shut before the next row loads its own.
    player->Shut();
  }
}

TEST_F(Rules, TimeRunningOutWithALastLifeIsATie) {
  Begin(TwoCats());
  Turn(5399);
  // Both rules can now decide in the same turn. By lives alone it would be 10 against 0, a victory
  // for the main cat, so the tie shows that the time rule prevails.
  Cat(kOther).Life().SetValue(0);
  Turn();
  EXPECT_EQ(ResultOf(0), GameMain::Msg::ETie);
  EXPECT_EQ(ResultOf(1), GameMain::Msg::ETie);
}

TEST_F(Rules, TheDecisionPlaysTheClosingSequenceOnceAndReportsTheEnd) {
  Begin(TwoCats());
  Turn(90);  // the opening sequence has played out
  Cat(kOther).Life().SetValue(0);
  Turn();
  ASSERT_EQ(W().Wold_State(), EWold_State::E_GameOver);
  auto& scheduler = W().World_TimeTrigger()->TimeTriggerRoot();
  // Both counts are added because a newly scheduled trigger may still be pending; a second closing
  // sequence would raise the sum.
  const std::size_t before = scheduler.ActiveCount() + scheduler.PendingCount();
  // A repeated game over starts no second closing sequence.
  GameCommand again;
  again.Command_Type = EGameCommand_Type::EC_GameOver;
  W().HandleGameCommand(again);
  EXPECT_EQ(scheduler.ActiveCount() + scheduler.PendingCount(), before);
  int reported = 0;
  struct Sink : IWorldHost {
    int* n;
    // Counts event 100 alone, so other events sent during the closing sequence do not disturb the
    // total.
    void SendEvent_ToHotFix(uint32_t id, const GameOver_Data*) override { *n += id == 100 ? 1 : 0; }
  } sink;
  sink.n = &reported;
  W().SetHost(&sink);
  Turn(90);
  EXPECT_EQ(reported, 1) << "game command 4 ends the closing sequence";
  W().SetHost(nullptr);
  // A respawn after the end moves nobody and draws nothing.
  SubtractiveRandom untouched = W().WorldRandom().Random();
  const auto at = Cat(kMain).CatActor().V3_Position();
  W().ResPawn(Cat(kMain), 0);
  SubtractiveRandom after = W().WorldRandom().Random();
  EXPECT_EQ(after.InternalSample(), untouched.InternalSample());
  EXPECT_EQ(Cat(kMain).CatActor().V3_Position(), at);
  EXPECT_EQ(static_cast<int>(Cat(kMain).Life()), 10);
}

TEST_F(Rules, TheDisplayShowsTheRemainingTime) {
  Begin(TwoCats());
  // The load already logged a time of 180; clearing the log makes the search find the line from
  // the turn.
  windows.log.clear();
  Turn();
  const auto shown = std::find_if(windows.log.begin(), windows.log.end(),
                                  [](const std::string& l) { return l.rfind("PellocUI_Window.SetTime ", 0) == 0; });
  ASSERT_NE(shown, windows.log.end());
  // One turn takes 1/30 s off 180. The whole text is compared, so a change in number formatting
  // also fails here.
  EXPECT_EQ(*shown, "PellocUI_Window.SetTime 179.96666");
}

}  // namespace
}  // namespace Corvane::Testing

namespace Corvane::Testing {
namespace {

TEST_F(Rules, TheKillRuleNamesThePlayersWithoutResults) {
  Begin(TwoCats());
  // A separate rule object is built and triggered by hand, so neither lives nor time play a part.
  // Only the ids are checked, as this rule sets no results.
  Pelloc_RKill rule(&W());
  rule.GameOver();
  EXPECT_TRUE(rule.IsTrigger());
  EXPECT_EQ(W().Wold_State(), EWold_State::E_GameOver);
  EXPECT_EQ(IdOf(0), kMain);
  EXPECT_EQ(IdOf(1), kOther);
}

}  // namespace
}  // namespace Corvane::Testing
