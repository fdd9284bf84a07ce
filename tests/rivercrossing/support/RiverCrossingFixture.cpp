/*
 * Runs one race world at a time for a test. LoadWorld creates and loads it, so it has to come
 * before Turn, StartPlay, Press and Release, which all dereference the world pointer. Loading,
 * turns and placements end with a collision step, so later ray queries meet the current poses.
 */
#include "tests/rivercrossing/support/RiverCrossingFixture.h"

#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "platform/host/scene/SceneGraph.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"

using namespace Corvane::RiverCrossing;

namespace Corvane::Testing {

// Registration comes before the content is built. The content is never deleted, so no destructor
// of it runs at process exit.
Match::MatchContent& SharedContent() {
  static Match::MatchContent* content = [] {
    World_RiverCrossing::Register();
    return new Match::MatchContent();
  }();
  return *content;
}

void RiverCrossingFixture::SetUp() { SharedContent(); }

void RiverCrossingFixture::TearDown() {
  if (world) {
    world->Shut();
    world.reset();
  }
  Host::SceneGraph::Current().CollectDestroyed();
}

void RiverCrossingFixture::LoadWorld(const StartGame_Data& data) {
  world = World_RiverCrossing::Create();
  world->SetWindows(&windows);
  world->Init();
  ASSERT_TRUE(world->Load(data));
  Host::SceneGraph::Current().Collisions().Step(kTurn);
}

void RiverCrossingFixture::LoadWorld() { LoadWorld(RiverCrossingStart(7)); }

void RiverCrossingFixture::Turn() {
  world->Update(kTurn, kTurn);
  Host::SceneGraph::Current().Collisions().Step(kTurn);
}

void RiverCrossingFixture::StartPlay() {
  // Stops after 200 turns, about 6.7 seconds of game time, so an opening that never ends fails the
  // assertion below instead of hanging the test.
  for (int i = 0; i < 200 && world->Wold_State() != EWold_State::E_InGaming; ++i) Turn();
  ASSERT_EQ(world->Wold_State(), EWold_State::E_InGaming);
}

void RiverCrossingFixture::Place(Frog_Player& frog, float x, float y) {
  frog.Frog_Actor().V3_Position(
      FixMath::FixVector3(FixMath::Fix64::FromFloat(x), FixMath::Fix64::FromFloat(y), FixMath::Fix64()));
  Host::SceneGraph::Current().Collisions().Step(kTurn);
}

void RiverCrossingFixture::Press(Frog_Player& frog) {
  world->Frog_Act(*CommandCommon::CreateCommand(EC_TouchDown, static_cast<int>(frog.Id())));
}

void RiverCrossingFixture::Release(Frog_Player& frog) {
  world->Frog_Act(*CommandCommon::CreateCommand(EC_TouchUp, static_cast<int>(frog.Id())));
}

}  // namespace Corvane::Testing
