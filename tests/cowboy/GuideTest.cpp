// The tutorial duel: the guide window paces it, the computer cowboy never acts, and
// play starts with the right cowboy at 20 life.
#include "tests/cowboy/CowboyFixture.h"

using namespace Corvane::Cowboy;

namespace Corvane::Testing {
namespace {

class GuideTest : public DuelTest {
 protected:
  // The cast is unchecked, so it holds only when the world was loaded as a tutorial. Each test
  // here passes true as the second argument of Load for that reason.
  World_Cowboy_Guide& Guide() { return static_cast<World_Cowboy_Guide&>(*world); }
};

TEST_F(GuideTest, LoadingOpensTheDisplayAndStartsTheGuideWithoutStartingTheDuel) {
  ASSERT_TRUE(Load(CowboyScript::Start(4, 101), true));
  EXPECT_EQ(World_Cowboy::Instance(), world.get());
  const WindowLog opened{"open CowboyUI_Window 200", "open CowboyUI_Guild_Window 400",
                         "CowboyUI_Guild_Window.SetWorld_Cowboy_Guide world", "CowboyUI_Guild_Window.StartGuild"};
  WindowLog seen;
  // The log also holds calls to the panels. Keeping just the openings and the guide window's own
  // calls, in order, leaves a list that any extra window would lengthen.
  for (const auto& e : windows.log)
    if (e.rfind("open", 0) == 0 || e.rfind("CowboyUI_Guild", 0) == 0) seen.push_back(e);
  EXPECT_EQ(seen, opened) << "no ping window in the tutorial";
  EXPECT_EQ(Guide().Main_Py(), &Main());
  EXPECT_EQ(Guide().Other_Py(), &Opponent());
  EXPECT_EQ(Opponent().AI(), nullptr);
  // Unspawned and waiting: nothing acts before the guide's first step.
  EXPECT_EQ(Main().Life().Value(), 0);
  // 200 turns is well beyond the 91 that lead into play in the next test, so the world is truly
  // waiting and not just slow to start.
  Turn(200);
  EXPECT_EQ(world->Fsm(), ECowboyWorldState::Prepare);
  Key(CowboyScript::MainId, 98);
  EXPECT_EQ(Main().Gun()->IBullet_Nub(), 5);
}

TEST_F(GuideTest, TheGuidesFirstStepRespawnsWithTheRightCowboyViolentAtTwenty) {
  ASSERT_TRUE(Load(CowboyScript::Start(4, 101), true));
  // Phase 2 is set beforehand so that the return to phase 1 checked below is a real change.
  world->SetPhase(EPhase::EPhase_2);
  host.Clear();
  Guide().Guide_Prepare();
  // 20 is below the violent threshold of 30, so the spawn itself makes this cowboy violent, and
  // later hits cause no reaction.
  EXPECT_EQ(Opponent().Life().Value(), 20);
  EXPECT_EQ(Opponent().Cowboy_Energy(), ECowboy_Energy::E_Violent);
  EXPECT_EQ(host.Count("bk 6209"), 1);
  EXPECT_EQ(Main().Life().Value(), 100);
  EXPECT_EQ(world->Phase(), EPhase::EPhase_1);
  // The guide then plays the opening; its last command puts the world into play.
  world->GetWold_CowboyView()->ReadyStart();
  Turn(91);
  ASSERT_EQ(world->Fsm(), ECowboyWorldState::InGaming);
  // Opponent logic would make its first decision after 120 turns and further ones less than 120
  // apart, so 600 turns leave room for several.
  Turn(600);
  EXPECT_EQ(Opponent().Gun()->IBullet_Nub(), 5) << "the computer cowboy never shoots";
  EXPECT_EQ(Opponent().CowboyState(), ECowboyState::Move) << "and never flinches";
  // Four power-1 hits end it.
  for (int hit = 0; hit < 4; ++hit) Opponent().AddLife(-5);
  // The hits take the life from 20 through 15, 10 and 5 to 0, but the verdict falls on the next
  // turn.
  Turn(1);
  EXPECT_EQ(world->Fsm(), ECowboyWorldState::GameOver);
}

TEST_F(GuideTest, ATutorialWithoutBothPlayersIsRefused) {
  StartGame_Data data = CowboyScript::Start(4, 101);
  // Two main players leave nobody for the other role. The world survives the failed load, so its
  // reason can still be read.
  data.mutable_m_ls_gameplayerdata(1)->set_m_type(GamePlayerData::Main_Player);
  EXPECT_FALSE(Load(data, true));
  EXPECT_EQ(world->LoadError(), "the tutorial needs a main player and another player");
}

TEST_F(GuideTest, ShuttingDestroysTheWindowsAndClearsTheInstance) {
  ASSERT_TRUE(Load(CowboyScript::Start(4, 101), true));
  windows.log.clear();
  world->Shut();
  // The ping window is told to close although the tutorial did not open it.
  EXPECT_EQ(windows.log, (WindowLog{"destroy CowboyUI_Guild_Window", "destroy CowboyUI_Window",
                                    "close InGamePing_Window"}));
  EXPECT_EQ(World_Cowboy::Instance(), nullptr);
  // The world object outlives Shut and is released only now, so the instance was cleared by Shut
  // and not by the destructor.
  world.reset();
}

}  // namespace
}  // namespace Corvane::Testing
