// Energy, the arc and circle attacks, their sequences and the kill credit.
#include "tests/pelloc/support/PellocFixture.h"

using namespace Corvane::Pelloc;

namespace Corvane::Testing {
namespace {

// Checks the attack rules on a started world of seven players. SetUp loads it, starts play and
// hides the cats in the list, so each test places just the ones it needs and nobody else gets in
// the way. Tests then set energy, phase or pushes directly, advance the world with Turn or one
// cat's attack with its own update, and read state, speed, energy and the kill record.
class Attacks : public PellocFixture {
 protected:
  void SetUp() override {
    LoadOrFail(PellocStart(7, {{kMain, GamePlayerData::Main_Player, 0},
                               {kOther, GamePlayerData::Other_Player, 1},
                               {1003, GamePlayerData::Other_Player, 2},
                               {1004, GamePlayerData::Other_Player, 3},
                               {1005, GamePlayerData::Other_Player, 4},
                               {1006, GamePlayerData::Other_Player, 5},
                               {1007, GamePlayerData::Other_Player, 6}}));
    StartPlay();
    for (CatPlayer* cat : W().Ls_CatPlayer()) Hide(*cat);
  }
};

// A normal update adds 4 energy, so 25 of them fill 100; OutBreak needs twice as many.
TEST_F(Attacks, EnergyFillsInTwentyFiveUpdatesOrFiftyInOutBreak) {
  CatPlayer& cat = Cat(kMain);
  Place(cat, 0.0f, 0.0f);
  const struct {
    EPhase phase;
    int updates;
  } cases[] = {{EPhase::EPhase_Normal, 25}, {EPhase::EPhase_OutBreak, 50}};
  for (const auto& c : cases) {
    cat.Set_EPhase(c.phase);
    cat.CatAttack().Reset();
    // Stops one update short, to show that the cat cannot attack just before the energy is full.
    for (int i = 0; i < c.updates - 1; ++i) cat.CatAttack().M_UpdateFrame_Evt_Act();
    EXPECT_LT(static_cast<int>(cat.CatAttack().Ack_Energy()), 100);
    EXPECT_FALSE(cat.CatAttack().CanAttack());
    cat.CatAttack().M_UpdateFrame_Evt_Act();
    EXPECT_EQ(static_cast<int>(cat.CatAttack().Ack_Energy()), 100) << c.updates;
    EXPECT_TRUE(cat.CatAttack().CanAttack());
  }
  cat.Set_EPhase(EPhase::EPhase_Normal);
  // 98 + 4 would be 102, so this update must stop at the limit.
  cat.CatAttack().Ack_Energy().SetDefaultValue(98);
  cat.CatAttack().M_UpdateFrame_Evt_Act();
  EXPECT_EQ(static_cast<int>(cat.CatAttack().Ack_Energy()), 100) << "capped, not 102";
}

// Tests the two conditions one at a time: first an idle cat with 96 energy, then full energy in
// the wrong state. Unchanged energy shows that a refused attack costs nothing.
TEST_F(Attacks, AnAttackWithoutFullEnergyOrOutsideIdleAndRunDoesNothing) {
  CatPlayer& cat = Cat(kMain);
  Place(cat, 0.0f, 0.0f);
  cat.CatAttack().Ack_Energy().SetDefaultValue(96);
  cat.CatAttack().Attack();
  EXPECT_EQ(cat.CatState(), ECatState::Idle);
  EXPECT_EQ(static_cast<int>(cat.CatAttack().Ack_Energy()), 96);
  cat.CatAttack().Ack_Energy().SetDefaultValue(100);
  // Being hit puts the cat in LoseControl, from which it may not attack.
  cat.BeAttack(1.0f, 0.0f);
  cat.CatAttack().Attack();
  EXPECT_EQ(cat.CatState(), ECatState::LoseControl);
  EXPECT_EQ(static_cast<int>(cat.CatAttack().Ack_Energy()), 100);
}

TEST_F(Attacks, AttackTestNeedsAnotherCatWithinReach) {
  CatPlayer& a = Cat(kMain);
  Place(a, 0.0f, 0.0f);
  EXPECT_FALSE(a.CatAttack().AttackTest()) << "alone, it finds only itself";
  // The one other cat in play, 1.4 away, is enough to turn the answer to true.
  Place(Cat(kOther), 1.4f, 0.0f);
  EXPECT_TRUE(a.CatAttack().AttackTest());
}

TEST_F(Attacks, ANormalArcAttackSprintsAtTenAndSlowsByOnePerUpdate) {
  CatPlayer& cat = Cat(kMain);
  Place(cat, 0.0f, 2.0f);
  cat.CatAttack().Ack_Energy().SetDefaultValue(100);
  cat.CatAttack().Attack();
  ASSERT_EQ(cat.CatState(), ECatState::Ack);
  EXPECT_NEAR(cat.CatActor().V3_Speed().Magnitude().ToDouble(), 10.0, 1e-6);
  // Starting the attack spends all of the energy.
  EXPECT_EQ(static_cast<int>(cat.CatAttack().Ack_Energy()), 0);
  Turn();
  EXPECT_NEAR(cat.CatActor().V3_Speed().Magnitude().ToDouble(), 9.0, 1e-3);
  // Frame array 103 ends the attack with game command 202.
  Turn(40);
  EXPECT_EQ(cat.CatState(), ECatState::Idle);
  Place(Cat(kOther), 0.0f, 0.0f);
  cat.Set_EPhase(EPhase::EPhase_OutBreak);
  Place(cat, 3.0f, 0.0f);
  cat.CatAttack().Ack_Energy().SetDefaultValue(100);
  cat.CatAttack().Attack();
  // The same attack starts at 15 instead of 10 in OutBreak.
  EXPECT_NEAR(cat.CatActor().V3_Speed().Magnitude().ToDouble(), 15.0, 1e-6);
}

TEST_F(Attacks, TheArcPushesEachCatOnceAndAtMostFive) {
  CatPlayer& a = Cat(kMain);
  // Facing -y; a cat straight ahead sits on two rays' ends only once in the list.
  Place(a, 0.0f, 1.0f);
  Place(Cat(kOther), 0.0f, 0.0f);
  // Called directly, so neither energy nor the Ack state is needed for the hit test.
  a.CatAttack().Attack_Scope();
  EXPECT_EQ(a.CatAttack().LastHitCount(), 1);
  EXPECT_EQ(Cat(kOther).CatState(), ECatState::LoseControl);
  EXPECT_LT(Cat(kOther).CatActor().V3_Speed().y.ToDouble(), -11.9) << "pushed along the facing with power 12";
  // The test adds no entry itself: the hit has recorded its attacker.
  EXPECT_EQ(W().KillObs()->AttackerOf(&Cat(kOther)), &a);

  // Six cats in a row along the facing: the merged list keeps its five places, the
  // first of them the attacker's own collider, which the ray starts in.
  for (CatPlayer* cat : W().Ls_CatPlayer()) Hide(*cat);
  a.Set_EPhase(EPhase::EPhase_OutBreak);
  const uint32_t row[] = {kOther, 1003, 1004, 1005, 1006, 1007};
  // Gives y = 0.7, 0.5, 0.3, 0.1, -0.1 and -0.3. From the attacker at 1.5 they stand 0.8 to 1.8
  // away, nearest first.
  for (int i = 0; i < 6; ++i) Place(Cat(row[i]), 0.0f, 0.7f - 0.2f * static_cast<float>(i));
  Place(a, 0.0f, 1.5f);
  a.CatAttack().Attack_Scope();
  // Five places less the attacker's own leave four: the cats at 0.7 down to 0.1 are pushed, and
  // those at -0.1 and -0.3 stay idle.
  EXPECT_EQ(a.CatAttack().LastHitCount(), 4);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Cat(row[i]).CatState(), i < 4 ? ECatState::LoseControl : ECatState::Idle) << "cat " << i;
}

TEST_F(Attacks, TheMouseOffTheIslandCreditsItsLastPusher) {
  CatPlayer& a = Cat(kMain);
  CatPlayer& b = Cat(kOther);
  CatPlayer& mouse = Cat(kMouse);
  Place(a, 0.0f, 0.0f);
  Place(b, 5.0f, 5.0f);
  // A pushes the mouse towards the edge; B pushes it again while it glides.
  Place(mouse, 4.0f, 0.0f);
  W().KillObs()->AddObs(&a, &mouse);
  mouse.BeAttack(12.0f, 0.0f);
  // Added after A's entry for the same mouse, so it takes over the credit.
  W().KillObs()->AddObs(&b, &mouse);
  // The turn limit keeps the loop finite if the mouse never leaves LoseControl.
  for (int i = 0; i < 30 && mouse.CatState() == ECatState::LoseControl; ++i) Turn();
  // The credit shows as a phase: the credited cat goes into OutBreak, while A stays normal.
  EXPECT_EQ(b.Phase(), EPhase::EPhase_OutBreak);
  EXPECT_EQ(a.Phase(), EPhase::EPhase_Normal);
  EXPECT_EQ(W().KillObs()->AttackerOf(&mouse), nullptr);
  // The credit is checked before this turn and Dead after it, so the credit does not wait for the
  // death state.
  Turn();
  EXPECT_EQ(mouse.CatState(), ECatState::Dead);
}

TEST_F(Attacks, TheMouseComingToRestOnTheIslandCreditsNobody) {
  CatPlayer& a = Cat(kMain);
  CatPlayer& mouse = Cat(kMouse);
  Place(a, -3.0f, -3.0f);
  Place(mouse, 0.0f, 0.0f);
  W().KillObs()->AddObs(&a, &mouse);
  // A push of 3 from the middle lets the mouse stop on the island, unlike the 12 near the edge in
  // the test above.
  mouse.BeAttack(3.0f, 0.0f);
  for (int i = 0; i < 30 && mouse.CatState() == ECatState::LoseControl; ++i) Turn();
  EXPECT_EQ(mouse.CatState(), ECatState::Idle);
  EXPECT_EQ(a.Phase(), EPhase::EPhase_Normal);
  // The entry must go when the mouse comes to rest, or a later fall would credit this old push.
  EXPECT_EQ(W().KillObs()->AttackerOf(&mouse), nullptr) << "the entry is gone";
}

TEST_F(Attacks, ParticleCommandWithoutItsAssetIdIsIgnored) {
  CatPlayer& cat = Cat(kMain);
  Place(cat, 0.0f, 0.0f);
  GameCommand empty;
  // Only the type is filled in; the handler has to notice the missing asset id and return without
  // throwing.
  empty.Command_Type = EGameCommand_Type::EC_PtcEft;
  EXPECT_NO_THROW(cat.HandleGameCommand(empty));
  GameCommand other;
  other.Command_Type = EGameCommand_Type::EC_Shoot_Act;
  // A command of this type leaves the idle cat's state as it was.
  cat.HandleGameCommand(other);
  EXPECT_EQ(cat.CatState(), ECatState::Idle);
}

TEST_F(Attacks, ADeathRespawnsTheCatAfterItsSequenceWithOneLifeLess) {
  CatPlayer& cat = Cat(kMain);
  // This point is off the island, so a single turn is enough for the cat to die.
  Place(cat, 9.0f, 0.0f);
  Turn();
  ASSERT_EQ(cat.CatState(), ECatState::Dead);
  int turns = 0;
  // The limit of 100 turns a cat that never respawns into a failed check instead of an endless
  // loop.
  while (cat.CatState() == ECatState::Dead && turns < 100) {
    Turn();
    ++turns;
  }
  // Counted from the turn after the one that entered Dead.
  EXPECT_EQ(turns, 45);
  EXPECT_EQ(static_cast<int>(cat.Life()), 9);
  EXPECT_EQ(cat.CatState(), ECatState::Idle) << "placed on a respawn point, on the island";
  EXPECT_TRUE(cat.IsOnGround());
}

}  // namespace
}  // namespace Corvane::Testing
