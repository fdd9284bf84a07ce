// The two rules that end the race and the computer frog's charge timing.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/rivercrossing/Land_Map.h"
#include "games/rivercrossing/RTime.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/River_AIFrog.h"
#include "tests/rivercrossing/support/RiverCrossingFixture.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"

using namespace Corvane::RiverCrossing;

namespace Corvane {
namespace {

using FixMath::Fix64;
using GameMain::Msg::EFailure;
using GameMain::Msg::ETie;
using GameMain::Msg::EVictory;

// Keeps the id of each sound in the order asked for, so a test can check that a sound was played
// an exact number of times, not just that it was heard.
class SoundHost : public IWorldHost {
 public:
  std::vector<int> sounds;
  ISoundChannel* PlayOneShot(int id) override {
    sounds.push_back(id);
    return nullptr;
  }
  long Count(int id) const { return std::count(sounds.begin(), sounds.end(), id); }
};

class RulesTest : public Testing::RiverCrossingFixture {
 protected:
  void SetUp() override {
    RiverCrossingFixture::SetUp();
    LoadWorld(Testing::RiverCrossingStart(21, false));
    world->SetHost(&host);
    StartPlay();
    host.sounds.clear();  // the opening's own countdown
  }
  // The index follows the order of the players in the start data, the same order that Frog(i) uses
  // in these tests.
  GameMain::Msg::EGame_Result Result(int i) {
    return world->WorldGameOverNode().GetGameOverPlayerData(i).m_game_result();
  }
  SoundHost host;
};

TEST_F(RulesTest, AFrogWithoutLivesEndsTheRaceAndTheFrogWithMoreLivesWins) {
  const struct {
    int l0, l1;
    GameMain::Msg::EGame_Result r0, r1;
  } cases[] = {
      {3, 0, EVictory, EFailure},
      {0, 2, EFailure, EVictory},
      {0, 0, ETie, ETie},
  };
  for (const auto& c : cases) {
    // A race that is over can't be played on, so each case loads a new one. The lives are then set
    // by hand, and the next turn has to notice them.
    LoadWorld(Testing::RiverCrossingStart(21, false));
    StartPlay();
    Turns(5);
    Frog(0).SetLife(c.l0);
    Frog(1).SetLife(c.l1);
    Turn();
    ASSERT_EQ(world->Wold_State(), EWold_State::E_GameOver) << c.l0 << " " << c.l1;
    EXPECT_EQ(Result(0), c.r0) << c.l0 << " " << c.l1;
    EXPECT_EQ(Result(1), c.r1) << c.l0 << " " << c.l1;
    EXPECT_EQ(world->WorldGameOverNode().GetGameOverPlayerData(0).id(), Testing::kMainFrog);
    EXPECT_EQ(world->WorldGameOverNode().GetGameOverPlayerData(1).id(), Testing::kComputerFrog);
    world->Shut();
  }
}

TEST_F(RulesTest, TheClockEndsTheRaceAsATieInTurn5400AndCountsTheLastTenSecondsAloud) {
  // The lives differ on purpose: 4 against 2 would give a winner if the clock compared them, so
  // the tie below shows that running out of time ignores lives.
  Frog(0).SetLife(4);
  Frog(1).SetLife(2);
  int turn = 0;
  int phaseTurn = 0;
  // The bound of 6000 lies above the expected 5400, so a clock that never ends the race gives a
  // failed check and not an endless loop.
  while (world->Wold_State() == EWold_State::E_InGaming && turn < 6000) {
    Turn();
    ++turn;
    if (phaseTurn == 0 && world->Land_Map()->TianKongEft()->Playing()) phaseTurn = turn;
  }
  EXPECT_EQ(turn, 5400);
  // The race lasts 180 s at 30 turns a second, so 30 s are left after 150 * 30 = 4500 turns.
  EXPECT_EQ(phaseTurn, 4500) << "the sky starts to change at 30 s left";
  EXPECT_LE(world->RTime()->CurTime(), 0.0f);
  EXPECT_EQ(Result(0), ETie);
  EXPECT_EQ(Result(1), ETie);
  // Nine sounds of one id and a single one of the other make up the ten counted seconds.
  EXPECT_EQ(host.Count(6104), 9);
  EXPECT_EQ(host.Count(6105), 1);
  EXPECT_EQ(host.Count(6403), 1) << "the closing sound, once";
}

TEST_F(RulesTest, ALifeLostInTheTurnBeforeTheTimeOutMakesATie) {
  // Leaves exactly one turn on the clock, so that the lost life and the time-out meet in the same
  // turn. By lives alone the first frog would win; the time-out takes precedence and gives a tie.
  Turns(5399);
  ASSERT_EQ(world->Wold_State(), EWold_State::E_InGaming);
  Frog(1).SetLife(0);  // as if lost by the frog's own update, after the rules ran
  Turn();
  EXPECT_EQ(world->Wold_State(), EWold_State::E_GameOver);
  EXPECT_EQ(Result(0), ETie);
  EXPECT_EQ(Result(1), ETie);
}

TEST_F(RulesTest, ASecondGameOverInTheClosingPhaseIsIgnored) {
  Frog(0).SetLife(0);
  Turn();
  ASSERT_EQ(world->Wold_State(), EWold_State::E_GameOver);
  // The race has already ended by its own rule, so this second call must change nothing: the
  // closing sound stays at one.
  world->RaiseGameOver();
  EXPECT_EQ(host.Count(6403), 1);
  const auto frozen = Frog(1).Frog_Actor().V3_Position();
  Turns(20);
  EXPECT_EQ(Frog(1).Frog_Actor().V3_Position(), frozen) << "the tree stands still after the race";
}

using ComputerFrog = Testing::RiverCrossingFixture;

TEST_F(ComputerFrog, ReleasesAfterTheFewestStepsThatCoverItsDrawnChargeTime) {
  LoadWorld(Testing::RiverCrossingStart(4));
  StartPlay();
  Frog_Player& ai = Frog(1);
  const Fix64 T = Fix64::FromFloat(kTurn);
  int checked = 0;
  River_AIFrog* brain = ai.RootBv().GetCNode<River_AIFrog>();
  ASSERT_NE(brain, nullptr);
  EXPECT_EQ(Frog(0).RootBv().GetCNode<River_AIFrog>(), nullptr) << "the player's frog has no brain";
  for (int turn = 0; turn < 3000 && checked < 12 && world->Wold_State() == EWold_State::E_InGaming; ++turn) {
    // Comparing the state before and after the turn finds the turn in which a charge begins.
    // Counting from any later turn would make the steps come out short.
    const bool charging = ai.IsIn<Frog_Foco>();
    Turn();
    if (charging || !ai.IsIn<Frog_Foco>()) continue;
    // The brain started a charge this turn (the frog landed and stood idle) and drew
    // how long to hold it: one of 0, 0.001, ..., 1.999.
    const Fix64 drawn = brain->TFoco();
    EXPECT_GE(drawn, Fix64());
    EXPECT_LT(drawn, Fix64(2));
    int steps = 0;
    // The limit of 200 is above the 150 updates after which a held charge is dropped, so the loop
    // ends even if the brain never releases.
    while (ai.IsIn<Frog_Foco>() && steps < 200) {
      Turn();
      ++steps;
    }
    if (!ai.IsIn<Frog_Jump>()) continue;  // penalised by the camera meanwhile
    // A charge lasts at least one step, even when 0 was drawn. For 0.05 s one step gives 0.033,
    // which is too short, and two give 0.067, so two are expected.
    int expected = 1;
    while (T * expected < drawn) ++expected;
    EXPECT_EQ(steps, expected) << "drawn " << drawn.ToDouble();
    // The speed follows the steps held, not the time drawn. Two steps give k = 2/45 and a speed of
    // about 2.62; a draw of 1.999 takes 60 steps, which the clamp cuts to 1, for a speed of 16.
    const Fix64 k = Fix64::Clamp(T * steps / Fix64::FromDouble(1.5), Fix64(), Fix64::One());
    EXPECT_EQ(ai.Frog_Control().TSSpeed().x, Fix64(2) + Fix64(14) * k) << "drawn " << drawn.ToDouble();
    ++checked;
  }
  // Charges cut short are skipped above, so without this minimum the test could pass having
  // compared hardly any.
  EXPECT_GE(checked, 8);
}

}  // namespace
}  // namespace Corvane
