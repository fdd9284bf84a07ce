/*
 * Checks two ways to find a world: as the current instance of its kind, set by Load and cleared by
 * Shut or destruction, and from a node by way of the tree it hangs in. Worlds are made directly
 * and through players, and two of them overlap to show that the latest load holds the slot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "lockstep/AlonePlayer.h"
#include "lockstep/WorldInstance.h"
#include "lockstep/WorldOf.h"
#include "lockstep/Wold_View.h"

namespace Corvane {
namespace {

class DuelWorld : public WorldInstance<DuelWorld> {};
// Shares the slot of DuelWorld, because the slot belongs to the type named in WorldInstance, not
// to the class that is loaded.
class DuelTutorial : public DuelWorld {};
class RaceWorld : public WorldInstance<RaceWorld> {};

constexpr int kDuelWorld = 961;

TEST(WorldInstanceTest, TheInstanceIsTheLoadedWorldUntilItShutsOrGoes) {
  EXPECT_EQ(DuelWorld::Instance(), nullptr);
  {
    DuelWorld first;
    first.Init();
    EXPECT_EQ(DuelWorld::Instance(), nullptr);  // made, not loaded
    first.Load({});
    EXPECT_EQ(DuelWorld::Instance(), &first);
    EXPECT_EQ(RaceWorld::Instance(), nullptr);  // each kind has its own
    first.Shut();
    EXPECT_EQ(DuelWorld::Instance(), nullptr);

    first.Load({});
    auto second = std::make_unique<DuelTutorial>();  // a tutorial is a duel world too
    second->Init();
    second->Load({});
    EXPECT_EQ(DuelWorld::Instance(), second.get());
    first.Shut();  // an older world leaves the newer one registered
    EXPECT_EQ(DuelWorld::Instance(), second.get());
    second.reset();  // destroyed without a shut
    EXPECT_EQ(DuelWorld::Instance(), nullptr);
    // Loaded again so that the closing brace destroys a registered world that was not shut.
    first.Load({});
  }
  EXPECT_EQ(DuelWorld::Instance(), nullptr);
}

TEST(WorldInstanceTest, APlayersWorldIsTheInstanceForTheMatch) {
  GamePlayer::RegisterWorld(kDuelWorld, [] { return std::make_unique<DuelWorld>(); });
  StartGame_Data data;
  data.set_m_game_type(kDuelWorld);
  AlonePlayer player;
  player.Init();
  ASSERT_TRUE(player.Load(data));
  EXPECT_EQ(DuelWorld::Instance(), player.World());
  player.Shut();
  EXPECT_EQ(DuelWorld::Instance(), nullptr);
  {
    AlonePlayer abandoned;  // goes without a shut
    abandoned.Init();
    ASSERT_TRUE(abandoned.Load(data));
    EXPECT_EQ(DuelWorld::Instance(), abandoned.World());
  }
  EXPECT_EQ(DuelWorld::Instance(), nullptr);
}

TEST(WorldInstanceTest, NodesFindTheWorldThatOwnsTheirTree) {
  DuelWorld duel;
  duel.Init();
  auto* branch = duel.MakeNode<CNodeBehaviour>(nullptr);
  auto* leaf = duel.MakeNode<CNodeBehaviour>(branch);
  auto* view = duel.MakeNode<Wold_View>(branch);
  CNodeBehaviour loose;
  // A root that is not a world: a node below it has a tree, and still no world to find.
  RootBehaviour<int> otherRoot(nullptr);
  CNodeBehaviour underOther;
  otherRoot.Add(&underOther);

  EXPECT_EQ(WorldOf(*leaf), &duel);
  EXPECT_EQ(WorldOf<DuelWorld>(*leaf), &duel);
  EXPECT_EQ(WorldOf<RaceWorld>(*leaf), nullptr);
  EXPECT_EQ(WorldOf(duel.Root_Bv()), &duel);
  EXPECT_EQ(WorldOf(loose), nullptr);
  EXPECT_EQ(WorldOf(underOther), nullptr);
  EXPECT_EQ(view->World(), &duel);  // a view made without its world
  // The view finds its world through the tree when asked, so leaving the branch is enough to lose
  // it.
  branch->Remove(view);
  EXPECT_EQ(view->World(), nullptr);
}

}  // namespace
}  // namespace Corvane
