/*
 * Drives the online, offline and replay players turn by turn and checks when turns run, in what
 * order, and when they stop. Frames enter a player's recorder, Update decides from the lag how
 * many to turn, and a probe world writes each update and command into a log that the tests
 * compare. The probe's settings are static and outlive a test, so each test that turns a probe
 * world sets them before it starts. A log that lives in a test must be detached before it goes out
 * of scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "lockstep/AlonePlayer.h"
#include "lockstep/ReplayPlayer.h"
#include "lockstep/ServerPlayer.h"
#include "platform/host/engine/Engine.h"
#include "tests/lockstep/support/Doubles.h"

namespace Corvane {
namespace {

using Testing::FakeKcpPeer;
using Testing::RecordingHost;
using Testing::ScriptedInput;

// Serves both as the key the factory is registered under and as the game type in the start data;
// the two must match for a load to succeed.
constexpr int kProbeWorld = 901;
// The probe compares the turn length with this value exactly, so it has to be this very float and
// not a rounded 1/30.
constexpr float kDt = 0.033333335f;

// Writes down each tree update and each input command, in the order they happen.
class ProbeWorld : public WorldBase {
 public:
  // Static because the player creates the world through a factory, which gives a test no instance
  // to hand the log to. Not owned; null turns logging off.
  static inline std::vector<std::string>* log = nullptr;
  static inline int throwOnUpdate = 0;  // the update number that fails, 0 for none
  int updates = 0;

  // Registers a handler for command types 100 to 102. A command of type 100 with f_x 97 in frame 2
  // is logged as "cmd 100 f2 x97".
  bool Load(const Corvane::StartGame_Data& data) override {
    WorldBase::Load(data);
    for (uint32_t type : {100u, 101u, 102u}) {
      // The type is captured by value, since the loop variable is gone when the handler runs.
      AddEvent_Input(type, [type](const Command* cmd, const Frame* frame) {
        if (log) log->push_back("cmd " + std::to_string(type) + " f" + std::to_string(frame->frame_id()) +
                                " x" + std::to_string(static_cast<int>(cmd->f_x())));
      });
    }
    return true;
  }
  void Update(float seconds, float) override {
    // Counted before the throw, so the failing update is included in the count but leaves no line
    // in the log.
    ++updates;
    if (updates == throwOnUpdate) throw std::runtime_error("broken rule");
    // Logs "update 1" when the world got exactly kDt and "update 0" otherwise, so the expected
    // logs also check the turn length.
    if (log) log->push_back("update " + std::to_string(seconds == kDt));
  }
};

// Holds a main player, 1001, and a computer player, 1003; any other sender id is a stranger to the
// match.
StartGame_Data ProbeStart(int type = kProbeWorld) {
  StartGame_Data data;
  data.set_m_game_type(type);
  data.set_m_seed(5);
  auto* main = data.add_m_ls_gameplayerdata();
  main->set_id(1001);
  main->set_m_type(GamePlayerData::Main_Player);
  auto* ai = data.add_m_ls_gameplayerdata();
  ai->set_id(1003);
  ai->set_m_type(GamePlayerData::AI_Player);
  return data;
}

// Gives every command in the frame the same sender. The pairs are the command type and f_x, in the
// order they are added.
std::unique_ptr<Frame> FrameWith(uint32_t id, std::vector<std::pair<int, float>> commands, int sender = 1001) {
  auto frame = FrameRecoder::CreateFrame(id);
  for (auto [type, x] : commands) {
    auto* c = frame->add_commands();
    c->set_command_type(type);
    c->set_command_sender(sender);
    c->set_f_x(x);
  }
  return frame;
}

struct PlayerFixture : ::testing::Test {
  std::vector<std::string> log;
  FakeKcpPeer peer;
  // Declared after the peer it points to, so it is destroyed first.
  ServerPlayer player{&peer};

  // Leaves every test with a loaded, playing player at turn 0 and an empty log.
  void SetUp() override {
    GamePlayer::RegisterWorld(kProbeWorld, [] { return std::make_unique<ProbeWorld>(); });
    ProbeWorld::log = &log;
    ProbeWorld::throwOnUpdate = 0;
    player.Init();
    ASSERT_TRUE(player.Load(ProbeStart()));
    player.Play();
  }
  void TearDown() override {
    // Shut comes first, while the log the world may write to is still attached.
    player.Shut();
    ProbeWorld::log = nullptr;
  }
  // Fills the recorder with empty frames from the one after its newest up to id. Nothing is pushed
  // if the recorder is already that far.
  void PushEmptyUpTo(uint32_t id) {
    for (uint32_t i = player.PlayerRecoder()->End_FrameId() + 1; i <= id; ++i)
      player.PlayerRecoder()->PushBackFrame(FrameRecoder::CreateFrame(i));
  }
  // The cast holds because the player was loaded with kProbeWorld, whose factory makes a
  // ProbeWorld.
  ProbeWorld& World() { return static_cast<ProbeWorld&>(*player.World()); }
};

// The lag is e minus f. Up to 10 gives one turn, 11 to 15 two, 16 to 20 four, and from 21 on the
// whole lag at once, as 5500 - 100 = 5400. An end behind the current frame, 30 against 10, counts
// as no lag instead of wrapping to a huge number. Near the top of the range 0xffffffff -
// 0xfffffff0 is 15, so two turns.
TEST(CatchUpRuleTest, ModeAndTurnsByLag) {
  struct Case { uint32_t f, e; EPlaySpeedMode mode; uint32_t turns; };
  const std::vector<Case> cases = {
      {0, 0, EPlaySpeedMode::E_Mul_1, 1},   {0, 10, EPlaySpeedMode::E_Mul_1, 1},
      {0, 11, EPlaySpeedMode::E_Mul_2, 2},  {5, 20, EPlaySpeedMode::E_Mul_2, 2},
      {0, 16, EPlaySpeedMode::E_Mul_4, 4},  {0, 20, EPlaySpeedMode::E_Mul_4, 4},
      {0, 21, EPlaySpeedMode::E_CatchUp, 21}, {100, 5500, EPlaySpeedMode::E_CatchUp, 5400},
      {30, 10, EPlaySpeedMode::E_Mul_1, 1},  {0xfffffff0u, 0xffffffffu, EPlaySpeedMode::E_Mul_2, 2},
  };
  for (const auto& c : cases) {
    const auto [mode, turns] = GamePlayer::CatchUp(c.f, c.e);
    EXPECT_EQ(mode, c.mode) << c.f << " " << c.e;
    EXPECT_EQ(turns, c.turns) << c.f << " " << c.e;
  }
}

// Same thresholds as the rule above, seen through Update. With no lag the mode still allows one
// turn, but no frame is there to turn, so the count stays.
TEST_F(PlayerFixture, TurnsPerRenderedFrameFollowTheLag) {
  struct Case { uint32_t lag; uint32_t firstUpdateTurns; EPlaySpeedMode mode; };
  for (auto [lag, expected, mode] : std::vector<Case>{{0, 0, EPlaySpeedMode::E_Mul_1},
                                                      {10, 1, EPlaySpeedMode::E_Mul_1},
                                                      {11, 2, EPlaySpeedMode::E_Mul_2},
                                                      {16, 4, EPlaySpeedMode::E_Mul_4},
                                                      {21, 21, EPlaySpeedMode::E_CatchUp}}) {
    // Measured against the count so far, since one player runs through all the cases.
    const uint32_t before = player.FrameCount();
    PushEmptyUpTo(before + lag);
    player.Update(kDt, kDt);
    EXPECT_EQ(player.FrameCount() - before, expected) << "lag " << lag;
    EXPECT_EQ(player.PlaySpeedMode(), mode) << "lag " << lag;
    // Catch the rest up so the next case starts level.
    while (player.FrameCount() < player.PlayerRecoder()->End_FrameId()) player.Update(kDt, kDt);
  }
}

// Ten is the largest lag that is not sped up. The eleventh update finds no frame left, so the
// count stays at 10.
TEST_F(PlayerFixture, ALagOfTenTurnsOncePerUpdateUntilCaughtUp) {
  PushEmptyUpTo(10);
  for (uint32_t i = 1; i <= 10; ++i) {
    player.Update(kDt, kDt);
    EXPECT_EQ(player.FrameCount(), i);
  }
  player.Update(kDt, kDt);
  EXPECT_EQ(player.FrameCount(), 10u);
}

// Commands act after the world update of their own turn and keep their order in the frame, 97, 3,
// 98, without being grouped by type. Frames 1 and 3 hold no commands but still update the world.
TEST_F(PlayerFixture, InsideATurnTheWorldUpdatesBeforeTheFramesCommandsInFrameOrder) {
  player.PlayerRecoder()->PushBackFrame(FrameRecoder::CreateFrame(1));
  player.PlayerRecoder()->PushBackFrame(FrameWith(2, {{100, 97}, {102, 3}, {100, 98}}));
  player.PlayerRecoder()->PushBackFrame(FrameRecoder::CreateFrame(3));
  for (int i = 0; i < 3; ++i) player.Update(kDt, kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"update 1", "update 1", "cmd 100 f2 x97", "cmd 102 f2 x3",
                                           "cmd 100 f2 x98", "update 1"}));
}

// A frame with a refused command is still turned: three updates are logged, but only the command
// from player 1001 reaches its handler.
TEST_F(PlayerFixture, CommandsOfComputerPlayersOrStrangersInAFrameAreIgnored) {
  player.PlayerRecoder()->PushBackFrame(FrameWith(1, {{100, 1}}, 1003));
  player.PlayerRecoder()->PushBackFrame(FrameWith(2, {{100, 2}}, 4242));
  player.PlayerRecoder()->PushBackFrame(FrameWith(3, {{100, 3}}, 1001));
  for (int i = 0; i < 3; ++i) player.Update(kDt, kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"update 1", "update 1", "update 1", "cmd 100 f3 x3"}));
}

TEST_F(PlayerFixture, StopKeepsCountAndFramesAndPlayCatchesUp) {
  PushEmptyUpTo(3);
  player.Update(kDt, kDt);
  player.Stop();
  // Counted after Stop, so requests from the earlier update do not blur the comparison.
  const int requests = peer.CountOf(501);
  PushEmptyUpTo(30);
  player.Update(kDt, kDt);
  EXPECT_EQ(player.FrameCount(), 1u);
  EXPECT_EQ(player.PlayerRecoder()->End_FrameId(), 30u);
  EXPECT_EQ(peer.CountOf(501), requests) << "a stopped player requests nothing";
  player.Play();
  // One turn was played before the stop, so the lag is 30 - 1 = 29, above the limit of 20, and a
  // single update turns it all.
  player.Update(kDt, kDt);
  EXPECT_EQ(player.FrameCount(), 30u);
}

// The exception does not leave Update; it shows as a stopped player with a failure text. Of the 30
// waiting turns the third fails, and the rest of the batch is dropped.
TEST_F(PlayerFixture, AFailingTurnStopsThePlayerAndNeverRunsAgain) {
  ProbeWorld::throwOnUpdate = 3;
  PushEmptyUpTo(30);
  player.Update(kDt, kDt);  // catch-up: fails inside the third turn
  EXPECT_TRUE(player.IsStop());
  EXPECT_FALSE(player.Failure().empty());
  EXPECT_EQ(World().updates, 3);
  // The count staying at 3 shows that the failed turn is not tried again.
  player.Update(kDt, kDt);
  EXPECT_EQ(World().updates, 3);
}

TEST_F(PlayerFixture, OnlinePlayerRequestsFramesEveryTickAndReportsAMissingLink) {
  RecordingHost host;
  player.World()->SetHost(&host);
  PushEmptyUpTo(4);
  for (int i = 0; i < 30; ++i) player.Update(kDt, kDt);
  // One request per update, also after the four available frames are used up.
  EXPECT_EQ(peer.CountOf(501), 30);
  auto req = peer.sent.back()->Deserialize<GetNextFrame_Req>();
  ASSERT_NE(req, nullptr);
  // The request names the frame the player has reached, 4, from which the other side can tell what
  // to send next.
  EXPECT_EQ(req->m_curframeid(), 4u);
  EXPECT_TRUE(host.events.empty()) << "connected: no drop event";
  peer.connected = false;
  // Thirty updates without a link raise one event, not one per update.
  for (int i = 0; i < 30; ++i) player.Update(kDt, kDt);
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].first, 101u);
  // The host is local to the test, while the world lives on until TearDown, so it must be detached
  // here.
  player.World()->SetHost(nullptr);
}

TEST_F(PlayerFixture, OnlineKeyPressLeavesAsCommandMessageAndActsOnlyWhenFramed) {
  Host::Engine engine;  // the current host, whose input the player reads
  engine.GetInput().PressKey(Host::KeyCode::A);
  engine.GetInput().BeginFrame();
  player.Update(kDt, kDt);
  // The player sent the key press as a message of type 500 and did not act on it: the log stays
  // empty until the command comes back inside a frame.
  ASSERT_EQ(peer.CountOf(500), 1);
  // The command message is the first one the peer got, ahead of any frame request.
  auto msg = peer.sent[0]->Deserialize<Command_Msg>();
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(msg->m_cmd().command_type(), 100);
  EXPECT_EQ(msg->m_cmd().command_sender(), 1001);
  EXPECT_EQ(msg->m_cmd().f_x(), 97);
  EXPECT_TRUE(log.empty());
  auto frame = FrameRecoder::CreateFrame(1);
  *frame->add_commands() = msg->m_cmd();
  player.PlayerRecoder()->PushBackFrame(std::move(frame));
  player.Update(kDt, kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"update 1", "cmd 100 f1 x97"}));
}

// No factory is registered under 7777. The load then returns false, leaves no world and sets a
// failure text; a replay carrying the same start data is refused too.
TEST(PlayerLoadTest, AnUnknownGameTypeFailsTheLoad) {
  AlonePlayer alone;
  alone.Init();
  EXPECT_FALSE(alone.Load(ProbeStart(7777)));
  EXPECT_EQ(alone.World(), nullptr);
  EXPECT_FALSE(alone.Failure().empty());
  ReplayPlayer replay;
  replay.Init();
  ReplayData data;
  *data.mutable_m_startgame_data() = ProbeStart(7777);
  EXPECT_FALSE(replay.Load(data));
}

// A null world will do here, because the inputs are only created and never initialised or updated.
TEST(PlayerLoadTest, InputSourceByGameType) {
  struct Case { int type; const char* kind; };
  for (auto [type, kind] : std::vector<Case>{{3, "touch"}, {4, "tap"}, {1, "key"}, {2, "key"}, {100, "key"},
                                             {101, "key"}, {200, "key"}, {201, "key"}}) {
    auto input = GamePlayer::CreatePlayerInput(nullptr, type);
    // The casts run in order and the first match wins, so a more derived class has to be asked for
    // before its base.
    const char* actual = dynamic_cast<TapInput*>(input.get())        ? "tap"
                         : dynamic_cast<TouchInput*>(input.get())    ? "touch"
                         : dynamic_cast<KeyBoardInput*>(input.get()) ? "key"
                                                                     : "?";
    EXPECT_STREQ(actual, kind) << type;
  }
}

TEST(AlonePlayerTest, GeneratorClosesOneFramePerRenderedFrameAndThePlayerTurnsIt) {
  std::vector<std::string> log;
  GamePlayer::RegisterWorld(kProbeWorld, [] { return std::make_unique<ProbeWorld>(); });
  ProbeWorld::log = &log;
  ProbeWorld::throwOnUpdate = 0;
  ScriptedInput keys;
  keys.Press(0, Host::KeyCode::S);
  keys.Release(2, Host::KeyCode::S);
  AlonePlayer alone;
  alone.Init();
  ASSERT_TRUE(alone.Load(ProbeStart()));
  alone.Input()->Shut();  // reads the scripted keys instead of the default device
  auto input = std::make_unique<KeyBoardInput>(alone.World(), &keys.input);
  // Sends the commands straight to the generator, which puts them into the next frame it closes.
  input->List_ISendCommand().push_back(alone.Generator());
  alone.Play();
  for (int frame = 0; frame < 4; ++frame) {
    keys.Frame(frame);
    // The input runs before the player, so a key pressed in rendered frame 0 lands in frame 1, and
    // the release in rendered frame 2 lands in frame 3.
    input->Update(kDt, kDt);
    alone.Update(kDt, kDt);
  }
  EXPECT_EQ(alone.PlayerRecoder()->End_FrameId(), 4u);
  EXPECT_EQ(alone.FrameCount(), 4u);
  EXPECT_EQ(log, (std::vector<std::string>{"update 1", "cmd 100 f1 x98", "update 1", "update 1",
                                           "cmd 101 f3 x98", "update 1"}));
  alone.Shut();
  ProbeWorld::log = nullptr;
}

// The replay lists only frames 5 and 40; the other turns up to 90 run without commands. Update 90
// plays the last turn and leaves the player running, and update 91 finds nothing more and stops it
// without raising the count.
TEST(ReplayPlayerTest, PlaysOneFramePerUpdateAndStopsAtTheEnd) {
  std::vector<std::string> log;
  GamePlayer::RegisterWorld(kProbeWorld, [] { return std::make_unique<ProbeWorld>(); });
  ProbeWorld::log = &log;
  ProbeWorld::throwOnUpdate = 0;
  ReplayData data;
  data.set_end_frameid(90);
  *data.mutable_m_startgame_data() = ProbeStart();
  for (uint32_t id : {5u, 40u}) {
    auto* f = data.add_list_frame();
    f->set_frame_id(id);
    auto* c = f->add_commands();
    c->set_command_type(100);
    c->set_command_sender(1001);
    c->set_f_x(static_cast<float>(id));
  }
  ReplayPlayer replay;
  replay.Init();
  ASSERT_TRUE(replay.Load(data));
  replay.Play();
  for (int i = 0; i < 90; ++i) replay.Update(kDt, kDt);
  EXPECT_EQ(replay.FrameCount(), 90u);
  EXPECT_FALSE(replay.IsStop());
  std::vector<std::string> commands;
  // The log also holds a line per world update, so only the command lines are picked out.
  for (const auto& l : log)
    if (l.rfind("cmd", 0) == 0) commands.push_back(l);
  EXPECT_EQ(commands, (std::vector<std::string>{"cmd 100 f5 x5", "cmd 100 f40 x40"}));
  replay.Update(kDt, kDt);
  EXPECT_TRUE(replay.IsStop());
  EXPECT_EQ(replay.FrameCount(), 90u);
  replay.Shut();
  ProbeWorld::log = nullptr;
}

// With an end frame of 0 there is no turn to play, so the first update only stops the player.
// Stepping works on a player that was never started: a jump to 4 and one step give 5, and a jump
// to 20 ends at 10.
TEST(ReplayPlayerTest, AReplayEndingAtZeroStopsOnItsFirstUpdateAndManualSteppingIgnoresStop) {
  GamePlayer::RegisterWorld(kProbeWorld, [] { return std::make_unique<ProbeWorld>(); });
  ProbeWorld::log = nullptr;
  ProbeWorld::throwOnUpdate = 0;
  ReplayData empty;
  *empty.mutable_m_startgame_data() = ProbeStart();
  ReplayPlayer replay;
  replay.Init();
  ASSERT_TRUE(replay.Load(empty));
  replay.Play();
  replay.Update(kDt, kDt);
  EXPECT_TRUE(replay.IsStop());

  ReplayData ten = empty;
  ten.set_end_frameid(10);
  ReplayPlayer stepped;
  stepped.Init();
  ASSERT_TRUE(stepped.Load(ten));
  stepped.SetFrameTurn(4);
  stepped.SetNextFrameTurn();
  EXPECT_EQ(stepped.FrameCount(), 5u);
  stepped.SetFrameTurn(20);  // guarded by the end frame
  EXPECT_EQ(stepped.FrameCount(), 10u);
}

}  // namespace
}  // namespace Corvane
