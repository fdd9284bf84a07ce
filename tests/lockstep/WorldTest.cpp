/*
 * Exercises WorldBase without a real game on top: what it learns from the start data, how it hands
 * frame and game commands to listeners, and what its built-in handlers ask of the host. Worlds are
 * initialised before commands are sent, and RecordingHost stands in for sound, animation and
 * outgoing events. Results are compared as ordered lists of strings, so a call that is extra,
 * missing or out of order fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lockstep/ECommand.h"
#include "lockstep/WorldBase.h"
#include "tests/lockstep/support/Doubles.h"

namespace Corvane {
namespace {

using Testing::RecordingHost;

// Adds nothing, so the tests see the behaviour of WorldBase itself.
class PlainWorld : public WorldBase {};

// Ids count up from 1 in list order, so an expected main id is also the player's position in the
// list, and 0 is left free to mean that there is none.
StartGame_Data Players(std::vector<std::pair<int, int>> typeAndSkin) {
  StartGame_Data data;
  uint32_t id = 1;
  for (auto [type, skin] : typeAndSkin) {
    auto* p = data.add_m_ls_gameplayerdata();
    p->set_id(id++);
    p->set_m_type(static_cast<GamePlayerData::PlayerType>(type));
    p->set_skin(skin);
  }
  return data;
}

TEST(WorldBaseTest, LoadFindsTheMainPlayerAndTheSameSkin) {
  struct Case { std::vector<std::pair<int, int>> players; bool sameSkin; uint32_t mainId; };
  // Type 0 marks a main player, and the last one wins: the fourth case has two and expects id 3.
  // The third case has three equal skins and still expects false, while two players with equal
  // skins give true even without a main player.
  const std::vector<Case> cases = {
      {{{0, 1000}, {1, 1000}}, true, 1},
      {{{0, 1000}, {1, 1001}}, false, 1},
      {{{0, 1000}, {1, 1000}, {2, 1000}}, false, 1},
      {{{1, 5}, {0, 5}, {0, 6}}, false, 3},
      {{{1, 5}, {2, 5}}, true, 0},
  };
  for (const auto& c : cases) {
    PlainWorld world;
    world.Init();
    world.Load(Players(c.players));
    EXPECT_EQ(world.HasSameSkin(), c.sameSkin);
    EXPECT_EQ(world.MainGamePlayerId(), c.mainId);
    EXPECT_EQ(world.MainGamePlayerData().has_value(), c.mainId != 0);
  }
}

TEST(WorldBaseTest, FrameCommandsFireInFrameOrderWithTheFrame) {
  PlainWorld world;
  world.Init();
  world.Load(Players({{0, 1}, {1, 1}}));
  std::vector<std::string> fired;
  for (uint32_t type : {100u, 102u})
    world.AddEvent_Input(type, [&, type](const Command* c, const Frame* f) {
      fired.push_back(std::to_string(type) + "/" + std::to_string(c->command_sender()) + "/" +
                      std::to_string(f->frame_id()));
    });
  Frame frame;
  frame.set_frame_id(9);
  // The two commands of type 100 surround one of type 102, so a world that grouped commands by
  // type would produce another order. Type 103 has no listener and must pass without effect.
  for (auto [type, sender] : std::vector<std::pair<int, int>>{{100, 1}, {102, 2}, {100, 2}, {103, 1}}) {
    auto* c = frame.add_commands();
    c->set_command_type(type);
    c->set_command_sender(sender);
  }
  world.HandleFrame(frame);
  EXPECT_EQ(fired, (std::vector<std::string>{"100/1/9", "102/2/9", "100/2/9"}));
}

TEST(WorldBaseTest, RemovedListenersNoLongerFireAndTheOthersStay) {
  PlainWorld world;
  world.Init();
  world.Load(Players({{0, 1}}));
  std::vector<std::string> fired;
  // The listeners are held in named Action objects because removal is given the listener itself,
  // along with its type.
  const WorldBase::InputPool::Action inputA = [&](const Command*, const Frame*) { fired.push_back("input a"); };
  const WorldBase::InputPool::Action inputB = [&](const Command*, const Frame*) { fired.push_back("input b"); };
  const WorldBase::GamePool::Action game = [&](const GameCommand*, void*) { fired.push_back("game"); };
  world.AddEvent_Input(100, inputA);
  world.AddEvent_Input(100, inputB);
  world.AddEvent_Game(7, game);
  world.RemoveEvent_Input(100, inputA);
  world.RemoveEvent_Input(101, inputB);  // another type: nothing
  world.RemoveEvent_Game(7, game);
  Command cmd;
  cmd.set_command_type(100);
  cmd.set_command_sender(1);
  world.HandleCommand(cmd);
  GameCommand gc;
  gc.Command_Type = static_cast<EGameCommand_Type>(7);
  world.HandleGameCommand(gc);
  // Only the second listener of type 100 is left: removing the first must not disturb it, and
  // neither must removing it under type 101, where it was never added.
  EXPECT_EQ(fired, std::vector<std::string>{"input b"});
}

GameCommand Cmd(EGameCommand_Type type, std::vector<int> ints, std::vector<float> floats) {
  GameCommand cmd;
  cmd.Command_Type = type;
  cmd.ILs_Data = std::move(ints);
  cmd.FLs_Data = std::move(floats);
  return cmd;
}

// The shape is the number of ints and floats a command carries. A sound takes one int, the asset,
// and an optional float, the pitch. Two ints for a sound, no int for music, or a lone int for the
// particle effect must play nothing.
TEST(WorldBaseTest, BuiltInGameCommandsPlayByTheirShape) {
  PlainWorld world;
  RecordingHost host;
  world.SetHost(&host);
  world.Init();
  using T = EGameCommand_Type;
  world.HandleGameCommand(Cmd(T::EC_SoundEft, {6000}, {1.2f}));
  world.HandleGameCommand(Cmd(T::EC_SoundEft, {6001}, {}));
  world.HandleGameCommand(Cmd(T::EC_SoundEft, {6000, 1}, {}));   // wrong shape: nothing
  world.HandleGameCommand(Cmd(T::EC_BkMusicEft, {6100}, {}));
  world.HandleGameCommand(Cmd(T::EC_BkMusicEft, {}, {}));
  world.HandleGameCommand(Cmd(T::EC_SkeletonEft, {4102}, {}));
  world.HandleGameCommand(Cmd(T::EC_PtcEft, {1}, {}));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"sound 6000", "sound 6001", "music 6100 loop",
                                                  "anim 4102 animation"}));
  // Reading channels by index would create an absent entry with pitch 1, so the call list above is
  // what proves that the sounds played.
  EXPECT_EQ(host.channels[6000].pitch, 1.2f);
  EXPECT_EQ(host.channels[6001].pitch, 1.0f);
}

// The host fails in two ways: 6000 returns a null channel and 6002 throws. The pitch sent with
// 6000 matters, since setting it without a null check would dereference the missing channel. Sound
// 6003 then shows that later commands still work.
TEST(WorldBaseTest, MissingOrBrokenSoundsAreSkippedAndTheWorldGoesOn) {
  PlainWorld world;
  RecordingHost host;
  host.missingClips = {6000};
  host.brokenAssets = {6002};
  world.SetHost(&host);
  world.Init();
  using T = EGameCommand_Type;
  EXPECT_NO_THROW(world.HandleGameCommand(Cmd(T::EC_SoundEft, {6000}, {1.5f})));
  EXPECT_NO_THROW(world.HandleGameCommand(Cmd(T::EC_SoundEft, {6002}, {})));
  world.HandleGameCommand(Cmd(T::EC_SoundEft, {6003}, {}));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"sound 6003"}));
}

TEST(WorldBaseTest, GameOverFinishReportsTheGameOverData) {
  PlainWorld world;
  RecordingHost host;
  world.SetHost(&host);
  world.Init();
  world.WorldGameOverNode().Init();
  // Indices 0 and 1 exist after the node's Init although no match was loaded, and index 2 is out
  // of range. Writing to index 1 lets the check below tell the two entries apart.
  world.WorldGameOverNode().GetGameOverPlayerData(1).set_id(8);
  EXPECT_THROW(world.WorldGameOverNode().GetGameOverPlayerData(2), std::out_of_range);
  world.HandleGameCommand(Cmd(EGameCommand_Type::EC_GameOver_Finish, {}, {}));
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].first, 100u);
  // The host keeps the pointer, not a copy, so the data is read while the world is still alive.
  ASSERT_NE(host.events[0].second, nullptr);
  EXPECT_EQ(host.events[0].second->m_ls_gameoverplayerdata_size(), 2);
  EXPECT_EQ(host.events[0].second->m_ls_gameoverplayerdata(1).id(), 8u);
}

TEST(WorldBaseTest, AGamesOverrideOfABuiltInHandlerIsTheOneCalled) {
  // The handler is overridden but never registered here, so the count moves only if the listener
  // set up by Init calls it virtually.
  struct Override : WorldBase {
    int starts = 0;
    void GameStart_Finish_Act(const GameCommand&) override { ++starts; }
  } world;
  world.Init();
  world.HandleGameCommand(Cmd(EGameCommand_Type::EC_GameStart_Finish, {}, {}));
  EXPECT_EQ(world.starts, 1);
  world.Init();  // clears and registers again: still once per command
  world.HandleGameCommand(Cmd(EGameCommand_Type::EC_GameStart_Finish, {}, {}));
  // Listeners left over from the first Init would run the handler twice and bring the count to 3.
  EXPECT_EQ(world.starts, 2);
}

}  // namespace
}  // namespace Corvane
