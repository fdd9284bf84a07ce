#pragma once
// A loaded frog race, driven turn by turn by hand: the sample content on an engine
// of its own, the world loaded from the start data with recording windows, and
// helpers that place frogs and step turns the way the match player does.
#include <gtest/gtest.h>

#include <memory>

#include "games/rivercrossing/Frog_Player.h"
#include "games/rivercrossing/World_RiverCrossing.h"
#include "tests/lockstep/support/WindowDoubles.h"
#include "tools/match/MatchContent.h"

namespace Corvane::Testing {

using namespace Corvane::RiverCrossing;

// The content and the world's registration, shared by every test of the process.
Match::MatchContent& SharedContent();

class RiverCrossingFixture : public ::testing::Test {
 protected:
  static constexpr float kTurn = 0.033333335f;

  void SetUp() override;
  void TearDown() override;

  // Loads a world from the start data (the default race when none is given).
  void LoadWorld(const StartGame_Data& data);
  void LoadWorld();
  // One turn: the world's update, then the collision step, as the match player does.
  void Turn();
  void Turns(int n) {
    for (int i = 0; i < n; ++i) Turn();
  }
  // Plays the opening until the race is on.
  void StartPlay();
  // Places a frog and steps the collision scene so the rays see the same poses.
  void Place(Frog_Player& frog, float x, float y);
  void Press(Frog_Player& frog);
  void Release(Frog_Player& frog);
  Frog_Player& Frog(int i) { return *world->Ls_Player()[static_cast<size_t>(i)]; }

  std::unique_ptr<World_RiverCrossing> world;
  RecordingWindows windows;
};

}  // namespace Corvane::Testing
