// The cowboys: who stands where and thinks how, the rail, the arm, the magazine,
// life, violence and death, and the computer opponent's rhythm.
#include <algorithm>

#include "tests/cowboy/CowboyFixture.h"

#include "lockstep/SubtractiveRandom.h"

using namespace Corvane::Cowboy;

namespace Corvane::Testing {
namespace {
using FixMath::Fix64;

// The arm's angle is a fixed-point number, so its expected value is worked out from the step
// converted the same way. A value computed in float could differ in the last bits and fail the
// exact comparison.
const Fix64 kStepFix = Fix64::FromFloat(kStep);

// Compares whole entries, arguments included, so a call logged with another number is not counted.
int Count(const WindowLog& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

class CowboyTest : public DuelTest {
 protected:
  // No obstacle stops a bullet: shots fly straight to the far side.
  void ClearField() {
    // The obstacles stay in the active list; only their collision goes off. One generated after
    // this call is not covered, so call it once the field stands.
    for (Obstacles_Item* o : world->GetObstacles_Mg()->Active_Obstcles()) o->SetCollision(false);
  }
};

// Only the second player's data changes between cases. Camp 5 shows that the right side is not
// tied to camp 1, and the two human types share one brain and get no opponent logic, so AI() is
// null for them.
TEST_F(CowboyTest, CampSetsTheSideAndTheTypeSetsWhoPlays) {
  struct Case {
    GamePlayerData::PlayerType type;
    int camp;
    EStand_Dir side;
    ECoybooyBrain brain;
    bool opponentLogic;
  } cases[] = {
      {GamePlayerData::Main_Player, 0, EStand_Dir::EStand_Left, ECoybooyBrain::Brain_Player, false},
      {GamePlayerData::Other_Player, 1, EStand_Dir::EStand_Right, ECoybooyBrain::Brain_Player, false},
      {GamePlayerData::AI_Player, 5, EStand_Dir::EStand_Right, ECoybooyBrain::Brain_AI, true},
  };
  for (const Case& c : cases) {
    StartGame_Data data = CowboyScript::Start(3);
    data.mutable_m_ls_gameplayerdata(1)->set_m_type(c.type);
    data.mutable_m_ls_gameplayerdata(1)->set_m_camp(c.camp);
    ASSERT_TRUE(Load(data));
    EXPECT_EQ(Opponent().StandDir(), c.side) << c.camp;
    EXPECT_EQ(Opponent().CowboyBrain(), c.brain) << c.type;
    EXPECT_EQ(Opponent().AI() != nullptr, c.opponentLogic) << c.type;
    // The name is the same in all three cases, so neither the camp nor the type goes into it.
    EXPECT_EQ(Opponent().Actor()->Go_Actor()->Name(), "Cowboy1002");
  }
}

// One pass takes 3 seconds of rail time, which is 90 turns. The spawn time of 3/2 is half a pass,
// so the first end comes after 45 turns and each later one 90 turns after the last.
TEST_F(CowboyTest, TheRailTurnsAtItsEndsEveryNinetyTurns) {
  ASSERT_TRUE(Load());
  Play();
  Opponent().RemoveAI();  // nothing shoots at it
  CowboyMove& move = *Main().Move();
  EXPECT_EQ(move.TMoveCur(), Fix64(3) / Fix64(2));
  EXPECT_EQ(Main().Actor()->V3_Position(), (move.V3_Up() + move.V3_Down()) / Fix64(2));
  // A freshly spawned cowboy stands mid-rail moving up: 45 turns to the end.
  const struct {
    // The turns are counted from the previous entry. The running totals are 44, 45, 134, 135 and
    // 225, which puts a check on the last turn before each of the first two ends and on the turn
    // that reaches it.
    int turns;
    EMove_Dir dir;
  } steps[] = {{44, EMove_Dir::EMove_Up}, {1, EMove_Dir::EMove_Down}, {89, EMove_Dir::EMove_Down},
               {1, EMove_Dir::EMove_Up}, {90, EMove_Dir::EMove_Down}};
  int total = 0;
  for (const auto& s : steps) {
    Turn(s.turns);
    total += s.turns;
    EXPECT_EQ(move.Move_Dir(), s.dir) << "after " << total << " turns";
  }
  // Turn 225 has just reached the upper end. The time restarts at exactly zero there, with no
  // remainder carried into the next pass.
  EXPECT_EQ(move.TMoveCur(), Fix64::Zero());
  EXPECT_EQ(Main().Actor()->V3_Position(), move.V3_Up());
}

// The time counts along the current pass, so a reversal must replace t by 3 - t. At t = 1 going
// up, a third of the rail is done; going down, that same place is two thirds along, t = 2. Keeping
// t = 1 would make the cowboy jump.
TEST_F(CowboyTest, ReversingMirrorsTheTimeAlongThePassAndKeepsThePlace) {
  ASSERT_TRUE(Load());
  Play();
  CowboyMove& move = *Main().Move();
  move.SetTMoveCur(Fix64(1));
  move.SetMove_Dir(EMove_Dir::EMove_Up);
  const auto where = Main().Actor()->V3_Position();
  host.Clear();
  // Key 97 reverses the cowboy. No turn passes here, otherwise the time would already have moved
  // on from 2.
  Key(CowboyScript::MainId, 97);
  EXPECT_EQ(move.TMoveCur(), Fix64(2));
  EXPECT_EQ(move.Move_Dir(), EMove_Dir::EMove_Down);
  EXPECT_EQ(Main().Actor()->V3_Position(), where);
  EXPECT_EQ(host.Count("sound 6202"), 1);
}

TEST_F(CowboyTest, KeysActOnlyInPlayAndOnlyForACowboyOfTheWorld) {
  ASSERT_TRUE(Load());
  Key(CowboyScript::MainId, 97);  // still in the opening
  Key(CowboyScript::MainId, 98);
  EXPECT_EQ(Main().Move()->Move_Dir(), EMove_Dir::EMove_Up);
  EXPECT_EQ(Main().Gun()->IBullet_Nub(), 5);
  Play();
  // No cowboy has the id 4242, and 96 is no command of a cowboy. The valid key afterwards proves
  // that input does work by now, so the two before it were really ignored.
  Key(4242, 97);
  Key(CowboyScript::MainId, 96);
  EXPECT_EQ(Main().Move()->Move_Dir(), EMove_Dir::EMove_Up);
  Key(CowboyScript::MainId, 97);
  EXPECT_EQ(Main().Move()->Move_Dir(), EMove_Dir::EMove_Down);
}

TEST_F(CowboyTest, TheArmSweepsFromMinusThirtyToThirtyInSixtyTurns) {
  ASSERT_TRUE(Load());
  Play();
  CowboyGun& gun = *Main().Gun();
  Turn(1);
  // A sweep lasts 2 seconds, so one turn covers step / 2 of it, about 1/60. That moves the arm
  // from -30 to roughly -29 degrees.
  EXPECT_EQ(gun.Rot_Hand(), Fix64::Lerp(Fix64(-30), Fix64(30), kStepFix / Fix64(2)));
  // Together with the first turn this makes 59, the last turn on which the arm still rises.
  Turn(58);
  EXPECT_EQ(gun.Move_Dir(), EMove_Dir::EMove_Up);
  EXPECT_LT(gun.Rot_Hand(), Fix64(30));
  Turn(1);
  EXPECT_EQ(gun.Move_Dir(), EMove_Dir::EMove_Down);
  EXPECT_EQ(gun.Rot_Hand(), Fix64(30));
  // The arm stands still while the cowboy is not moving.
  Main().ChangeState(ECowboyState::Shoot);
  const Fix64 held = gun.Rot_Hand();
  // Five turns stay inside the shot sequence. A longer wait would let the cowboy return to Move
  // and the arm sweep again.
  Turn(5);
  EXPECT_EQ(gun.Rot_Hand(), held);
}

TEST_F(CowboyTest, FiveShotsEmptyTheMagazineAndTheReloadTicksFiveTimes) {
  ASSERT_TRUE(Load());
  ClearField();
  Play();
  CowboyGun& gun = *Main().Gun();
  for (int shot = 1; shot <= 5; ++shot) {
    // A shot must start from Move. If an earlier sequence were still running, the counts below
    // would mean nothing, so the test stops here.
    ASSERT_EQ(Main().CowboyState(), ECowboyState::Move) << "shot " << shot;
    Key(CowboyScript::MainId, 98);
    EXPECT_EQ(Main().CowboyState(), ECowboyState::Shoot);
    // The bullet is taken off at the key press, two frames or more before the shot leaves the gun.
    EXPECT_EQ(gun.IBullet_Nub(), 5 - shot);
    Turn(11);  // the shot sequence fires on its third frame and ends on its tenth
  }
  EXPECT_EQ(Count(windows.log, "CowboyUI_Window.HideBullet"), 5);
  EXPECT_EQ(gun.Gun_State(), EGun_State::E_Reloading);
  Key(CowboyScript::MainId, 98);  // ignored while reloading
  EXPECT_EQ(Main().CowboyState(), ECowboyState::Move);
  EXPECT_EQ(gun.IBullet_Nub(), 0);

  host.Clear();
  // The reload has been running since the fifth key press, during that shot's own sequence.
  // Subtracting the frames already counted stops one turn short of the hundredth: with 11 counted,
  // 88 turns lead to frame 99.
  Turn(100 - gun.IBullet_Reply_Frame() - 1);
  EXPECT_EQ(gun.Gun_State(), EGun_State::E_Reloading);
  Turn(1);
  EXPECT_EQ(gun.Gun_State(), EGun_State::E_Ready);
  EXPECT_EQ(gun.IBullet_Nub(), 5);
  EXPECT_EQ(Count(windows.log, "CowboyUI_Window.ShowBullet"), 5);
  EXPECT_EQ(Count(windows.log, "CowboyUI_Window.Alert_Click"), 1);
  // Five ticks in all: four at the raised pitch and one at the normal pitch. The two counts do not
  // overlap, because the entries differ in their text.
  EXPECT_EQ(host.Count("sound 6210 pitch 1.5"), 4);
  EXPECT_EQ(host.Count("sound 6210"), 1);
}

TEST_F(CowboyTest, TheComputersGunTicksNoDisplay) {
  ASSERT_TRUE(Load());
  Play();
  Opponent().RemoveAI();
  CowboyGun& gun = *Opponent().Gun();
  // Loading and spawning have already written to the log, so it is emptied to leave only what the
  // gun causes.
  windows.log.clear();
  for (int shot = 0; shot < 5; ++shot) {
    Key(CowboyScript::OpponentId, 98);  // the world hands it on; only the frame filter drops computer senders
    // Going straight back to Move cuts the shot sequence short, so the next key is accepted
    // without a turn passing. The reload has therefore not advanced when the loop ends and needs
    // its full 100 turns.
    Opponent().ChangeState(ECowboyState::Move);
  }
  EXPECT_EQ(gun.Gun_State(), EGun_State::E_Reloading);
  Turn(100);
  EXPECT_EQ(Count(windows.log, "CowboyUI_Window.HideBullet"), 0);
  EXPECT_EQ(Count(windows.log, "CowboyUI_Window.ShowBullet"), 0);
  EXPECT_EQ(host.Count("sound 6210"), 0);
}

TEST_F(CowboyTest, AtThirtyLifeACowboyTurnsViolentOnceAndNeverFlinchesAgain) {
  ASSERT_TRUE(Load());
  Play();
  Cowboy_Player& c = Main();
  // 35 is one ordinary hit of 5 above the threshold, so the next hit lands exactly on 30 and shows
  // that 30 itself already counts as violent.
  c.Life().Set(35);
  host.Clear();
  c.AddLife(-5);
  EXPECT_EQ(c.Life().Value(), 30);
  EXPECT_EQ(c.Cowboy_Energy(), ECowboy_Energy::E_Violent);
  EXPECT_EQ(c.CowboyState(), ECowboyState::BeAck);  // decided before the life changed
  EXPECT_EQ(host.Count("bk 6209"), 1);
  EXPECT_TRUE(c.Actor()->Ator()->GetBool("violent"));
  Turn(15);
  EXPECT_EQ(c.CowboyState(), ECowboyState::Move);  // the reaction lasts 15 turns
  // Two more hits, 30 to 25 to 20, cause no reaction, and the entry counted below stays at one
  // because the change happens on the first crossing only.
  c.AddLife(-5);
  c.AddLife(-5);
  EXPECT_EQ(c.CowboyState(), ECowboyState::Move);
  EXPECT_EQ(host.Count("bk 6209"), 1);
}

TEST_F(CowboyTest, AHitReactionLastsFifteenTurns) {
  ASSERT_TRUE(Load());
  Play();
  // 95 life is far above the violent threshold, where a hit would cause no reaction.
  Main().AddLife(-5);
  EXPECT_EQ(Main().CowboyState(), ECowboyState::BeAck);
  EXPECT_EQ(host.Count("sound 6201"), 1);
  Turn(14);
  EXPECT_EQ(Main().CowboyState(), ECowboyState::BeAck);
  Turn(1);
  EXPECT_EQ(Main().CowboyState(), ECowboyState::Move);
}

TEST_F(CowboyTest, TheFatalHitReachesTheBarThenTheLifeIsCutOffFromIt) {
  ASSERT_TRUE(Load());
  Play();
  Cowboy_Player& c = Main();
  c.Life().Set(40);  // violent now: no flinch
  c.Life().Set(10);
  windows.log.clear();
  c.AddLife(-10);
  EXPECT_EQ(c.CowboyState(), ECowboyState::Dead);
  EXPECT_EQ(c.Life().Value(), 0);
  EXPECT_FALSE(c.Actor()->Ator()->GetBool("violent"));
  // The comparison covers the whole log, so the hit sends the bar exactly one value, the final 0.
  // Cutting the bar off before that would leave it showing the old life.
  EXPECT_EQ(windows.log, (WindowLog{"CowboyPlayerUI0.SetLerpXieTiao 0 1"}));
  // A dead cowboy hit again stays at 0 and dead, and the bar hears nothing more.
  c.AddLife(-5);
  EXPECT_EQ(c.Life().Value(), 0);
  EXPECT_EQ(c.CowboyState(), ECowboyState::Dead);
  EXPECT_EQ(windows.log.size(), 1u);
  EXPECT_EQ(c.Life().Bar(), nullptr);
}

TEST_F(CowboyTest, TheNameTagAndThePanelsFollowThePlayers) {
  ASSERT_TRUE(Load());
  EXPECT_TRUE(Main().Actor()->Go_Actor()->GetTransform().Find("Text_Name")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Opponent().Actor()->Go_Actor()->GetTransform().Find("Text_Name")->GetGameObject().ActiveSelf());
  EXPECT_EQ(Count(windows.log, "CowboyPlayerUI0.SetGyd 1001"), 1);
  EXPECT_EQ(Count(windows.log, "CowboyPlayerUI1.SetGyd 1002"), 1);
  // Spawning set both lives to 100 through the bars.
  EXPECT_EQ(Count(windows.log, "CowboyPlayerUI0.SetLerpXieTiao 100 1"), 1);
  EXPECT_EQ(Count(windows.log, "CowboyPlayerUI1.SetLerpXieTiao 100 1"), 1);
}

TEST_F(CowboyTest, TheComputerDecidesFirstAfter120TurnsDrawingIntervalThenAction) {
  ASSERT_TRUE(Load());
  Play();
  CowboyAI& ai = *Opponent().AI();
  Turn(119);
  EXPECT_EQ(ai.Operate_Fm(), 1);
  EXPECT_EQ(Opponent().Gun()->IBullet_Nub(), 5);
  // This is a copy, so drawing from it leaves the world's generator untouched. It must be taken
  // right before the deciding turn, and the two draws must keep this order, or the predicted
  // numbers belong to other decisions.
  SubtractiveRandom copy = world->WorldRandom().Random();
  const int interval = copy.Next(60, 120);
  const int action = copy.Next(0, 100);
  Turn(1);
  EXPECT_EQ(ai.Operate_Fm(), interval);
  // Draws 0 to 69 are a shot, which shows at once as a bullet gone from the magazine.
  if (action < 70) {
    EXPECT_EQ(Opponent().Gun()->IBullet_Nub(), 4);
  } else {
    EXPECT_EQ(Opponent().Move()->Move_Dir(), EMove_Dir::EMove_Down);
  }
}

TEST_F(CowboyTest, TheComputersCountdownPausesDuringAHitReaction) {
  ASSERT_TRUE(Load());
  Play();
  Turn(50);
  // 50 of the first 120 turns are used up, so 70 are left. They must still read 70 after 14 turns
  // of reaction and 69 after the fifteenth.
  const int left = Opponent().AI()->Operate_Fm();
  Opponent().AddLife(-5);
  Turn(14);
  EXPECT_EQ(Opponent().AI()->Operate_Fm(), left);
  Turn(1);  // the reaction ends in the cowboy's own step, before its opponent logic
  EXPECT_EQ(Opponent().AI()->Operate_Fm(), left - 1);
}

}  // namespace
}  // namespace Corvane::Testing
