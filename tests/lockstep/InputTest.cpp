/*
 * Feeds scripted keys and touches to the input classes and compares the commands they send. The
 * fixture loads a world with one main player, Run builds an input on that world and steps it frame
 * by frame, and a collector registered as a receiver stores what arrives. ExpectCommands then
 * compares type, position and sender in order, so a missing, extra or swapped command fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lockstep/ECommand.h"
#include "lockstep/WorldBase.h"
#include "tests/lockstep/support/Doubles.h"

namespace Corvane {
namespace {

using Host::KeyCode;
using Testing::ScriptedInput;

// Remembers every command handed to it.
struct Collector : ISendCommand {
  std::vector<Command> got;
  void SendCommand(const Command& cmd) override { got.push_back(cmd); }
};

// Adds nothing to WorldBase; the inputs need a world only to find the main player.
class InputWorld : public WorldBase {};

struct InputFixture : ::testing::Test {
  InputWorld world;
  ScriptedInput script;
  Collector sink;

  // Id 77 is the main player's, and ExpectCommands looks for it as the sender of every command.
  void SetUp() override {
    world.Init();
    StartGame_Data data;
    auto* p = data.add_m_ls_gameplayerdata();
    p->set_id(77);
    p->set_m_type(GamePlayerData::Main_Player);
    world.Load(data);
  }
  // Builds a new input for each call, but the sink belongs to the fixture, so a second call in one
  // test returns the first call's commands as well.
  template <class TInput>
  std::vector<Command> Run(int frames) {
    TInput input(&world, &script.input);
    input.Init();
    input.List_ISendCommand().push_back(&sink);
    for (int f = 0; f < frames; ++f) {
      // The script must set the frame's device state before the input reads it.
      script.Frame(f);
      input.Update(0.016f, 0.016f);
    }
    return sink.got;
  }
};

struct Expect { int type; float x, y; };
void ExpectCommands(const std::vector<Command>& got, const std::vector<Expect>& want) {
  // A fatal check, because the loop below indexes got by the size of want.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].command_type(), want[i].type) << i;
    EXPECT_EQ(got[i].f_x(), want[i].x) << i;
    EXPECT_EQ(got[i].f_y(), want[i].y) << i;
    EXPECT_EQ(got[i].command_sender(), 77) << i;
  }
}

// The key's number travels in f_x: A is 97, S is 98, D is 99 and C is 100. A press and release
// within frame 0 still give a down and an up, holding S over frames 1 to 3 repeats nothing, and X
// sends no command.
TEST_F(InputFixture, KeysPressAndReleaseInKeyOrderAsButtons) {
  script.Press(0, KeyCode::A);
  script.Release(0, KeyCode::A);
  script.Press(1, KeyCode::S);  // held for frames 1 to 3
  script.Release(4, KeyCode::S);
  script.Press(5, KeyCode::D);
  script.Press(5, KeyCode::C);
  script.Press(5, KeyCode::X);
  ExpectCommands(Run<KeyBoardInput>(6), {{EC_KeyBoard_Down, 97, 0},
                                         {EC_KeyBoard_Up, 97, 0},
                                         {EC_KeyBoard_Down, 98, 0},
                                         {EC_KeyBoard_Up, 98, 0},
#ifndef NDEBUG
                                         // the match-ending shortcut: debug builds only
                                         {EC_KeyBoard_Down, 99, 0},
#endif
                                         {EC_KeyBoard_Down, 100, 0}});
}

// Frame 1 sends a move to the start point although the finger rests, frame 2 sends none because
// the point is unchanged, and frames 3 and 4 send one each. A cancelled touch ends like a lifted
// one, with an up at its last point.
TEST_F(InputFixture, TouchSendsDownMovesOnlyWhenMovedAndUp) {
  script.Begin(0, 100, 200);
  // Frames 1 and 2 hold still: the first is away from the last move point (the origin).
  script.Move(3, 300, 200);
  script.Move(4, 500, 100);
  script.End(5, 500, 100);
  script.Begin(7, 10, 10);
  script.Cancel(8);
  // Commands carry world positions, so the scripted screen points are converted before they are
  // compared.
  const auto a = script.World(100, 200), b = script.World(300, 200), c = script.World(500, 100),
             d = script.World(10, 10);
  ExpectCommands(Run<TouchInput>(9), {{EC_TouchDown, a.x, a.y},
                                      {EC_TouchMove, a.x, a.y},
                                      {EC_TouchMove, b.x, b.y},
                                      {EC_TouchMove, c.x, c.y},
                                      {EC_TouchUp, c.x, c.y},
                                      {EC_TouchDown, d.x, d.y},
                                      {EC_TouchUp, d.x, d.y}});
}

// The up carries the point of release, 300, not the point of the press or of the move at 200.
TEST_F(InputFixture, TapIgnoresMovement) {
  script.Begin(0, 100, 100);
  script.Move(1, 200, 100);
  script.End(3, 300, 100);
  const auto a = script.World(100, 100), b = script.World(300, 100);
  ExpectCommands(Run<TapInput>(4), {{EC_TouchDown, a.x, a.y}, {EC_TouchUp, b.x, b.y}});
}

// The second load replaces the main player from SetUp with another kind, which leaves no player
// for the input to send for. Both runs share one sink, so the second check also covers the first
// run.
TEST_F(InputFixture, AWorldWithoutAMainPlayerIgnoresInput) {
  StartGame_Data data;
  data.add_m_ls_gameplayerdata()->set_m_type(GamePlayerData::Other_Player);
  world.Load(data);
  script.Press(0, KeyCode::A);
  script.Begin(0, 1, 1);
  EXPECT_TRUE(Run<KeyBoardInput>(1).empty());
  EXPECT_TRUE(Run<TouchInput>(1).empty());
}

}  // namespace
}  // namespace Corvane
