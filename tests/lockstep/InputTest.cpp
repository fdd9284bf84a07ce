#include <gtest/gtest.h>

#include <vector>

#include "lockstep/ECommand.h"
#include "lockstep/WorldBase.h"
#include "tests/lockstep/support/Doubles.h"

namespace Corvane {
namespace {

using Testing::ScriptedInput;

// Remembers every command handed to it.
struct Collector : ISendCommand {
  std::vector<Command> got;
  void SendCommand(const Command& cmd) override { got.push_back(cmd); }
};

class InputWorld : public WorldBase {};

struct InputFixture : ::testing::Test {
  InputWorld world;
  ScriptedInput device;
  Collector sink;

  void SetUp() override {
    world.Init();
    StartGame_Data data;
    auto* p = data.add_m_ls_gameplayerdata();
    p->set_id(77);
    p->set_m_type(GamePlayerData::Main_Player);
    world.Load(data);
  }
  template <class TInput>
  std::vector<Command> Run(int frames) {
    TInput input(&world, &device);
    input.Init();
    input.List_ISendCommand().push_back(&sink);
    for (device.frame = 0; device.frame < frames; ++device.frame) input.Update(0.016f, 0.016f);
    return sink.got;
  }
};

struct Expect { int type; float x, y; };
void ExpectCommands(const std::vector<Command>& got, const std::vector<Expect>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].command_type(), want[i].type) << i;
    EXPECT_EQ(got[i].f_x(), want[i].x) << i;
    EXPECT_EQ(got[i].f_y(), want[i].y) << i;
    EXPECT_EQ(got[i].command_sender(), 77) << i;
  }
}

TEST_F(InputFixture, KeysPressAndReleaseInKeyOrderAsButtons) {
  device.script[0].down = {'A'};
  device.script[0].up = {'A'};
  device.script[1].down = {'S'};  // held for frames 1 to 3
  device.script[4].up = {'S'};
  device.script[5].down = {'D', 'C', 'X'};
  ExpectCommands(Run<KeyBoardInput>(6), {{EC_KeyBoard_Down, 97, 0},
                                         {EC_KeyBoard_Up, 97, 0},
                                         {EC_KeyBoard_Down, 98, 0},
                                         {EC_KeyBoard_Up, 98, 0},
                                         {EC_KeyBoard_Down, 99, 0},
                                         {EC_KeyBoard_Down, 100, 0}});
}

TEST_F(InputFixture, TouchSendsDownMovesOnlyWhenMovedAndUp) {
  device.Touch(0, 100, 200, TouchPhase::Began);
  device.Touch(1, 100, 200, TouchPhase::Stationary);  // away from the last move point (0,0)
  device.Touch(2, 100, 200, TouchPhase::Stationary);
  device.Touch(3, 300, 200, TouchPhase::Moved);
  device.Touch(4, 500, 100, TouchPhase::Moved);
  device.Touch(5, 500, 100, TouchPhase::Ended);
  device.Touch(7, 0, 0, TouchPhase::Canceled);
  ExpectCommands(Run<TouchInput>(8), {{EC_TouchDown, 1, 2},
                                      {EC_TouchMove, 1, 2},
                                      {EC_TouchMove, 3, 2},
                                      {EC_TouchMove, 5, 1},
                                      {EC_TouchUp, 5, 1},
                                      {EC_TouchUp, 0, 0}});
}

TEST_F(InputFixture, TapIgnoresMovement) {
  device.Touch(0, 100, 100, TouchPhase::Began);
  device.Touch(1, 200, 100, TouchPhase::Moved);
  device.Touch(2, 300, 100, TouchPhase::Stationary);
  device.Touch(3, 300, 100, TouchPhase::Ended);
  ExpectCommands(Run<TapInput>(4), {{EC_TouchDown, 1, 1}, {EC_TouchUp, 3, 1}});
}

TEST_F(InputFixture, AWorldWithoutAMainPlayerIgnoresInput) {
  StartGame_Data data;
  data.add_m_ls_gameplayerdata()->set_m_type(GamePlayerData::Other_Player);
  world.Load(data);
  device.script[0].down = {'A'};
  device.Touch(0, 1, 1, TouchPhase::Began);
  EXPECT_TRUE(Run<KeyBoardInput>(1).empty());
  EXPECT_TRUE(Run<TouchInput>(1).empty());
}

}  // namespace
}  // namespace Corvane
