// One online match of the lockstep tests' world end to end, the way the game plays
// it: two clients find each other through the test lobby (matching, its
// confirmation, the room message), reach the frame server over KCP through the
// fault proxy, log in, report readiness, answer the start, play on the server's
// frames and report game over; each then uploads its replay to the lobby. Both
// clients must compute the same hash every turn, and the uploaded replay must
// replay to the same hashes. Then the server falls silent: each channel times out
// and each player raises the lost-link event.
//
// The clients' KCP clock follows the steady clock and can be moved ahead, so the
// 10 s silence limit passes without 10 s of waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lockstep/ServerPlayer.h"
#include "net/KcpNetWorkManager.h"
#include "net/NetConstants.h"
#include "protocol/Messages.h"
#include "tests/lockstep/support/Doubles.h"
#include "tests/lockstep/support/TestMatch.h"
#include "tests/lockstep/support/TestWorld.h"
#include "tests/net_tcp/LobbyClientFixture.h"
#include "tools/testframeserver/TestFrameServerHost.h"

namespace Corvane {
namespace {

using namespace GameMain::Msg;
using namespace std::chrono;
using namespace std::chrono_literals;
using Testing::Listener;

constexpr uint32_t kGameOverEvent = 100;
constexpr uint32_t kSeatA = 1001, kSeatB = 1002, kComputer = 1003;

// The steady clock, plus whatever a test skipped ahead.
class SkippingClock final : public MonotonicClock {
 public:
  std::chrono::nanoseconds Now() const override {
    return MonotonicClock::Steady().Now() + std::chrono::milliseconds(m_Skipped.load());
  }
  void Skip(std::uint64_t ms) { m_Skipped += static_cast<std::int64_t>(ms); }

 private:
  std::atomic<std::int64_t> m_Skipped{0};
};

// One client: its lobby link, its frame-server link and its match player, glued as
// the hot-fix module and the game procedure glue them.
class OnlineClient {
 public:
  OnlineClient(int lobbyPort, uint32_t uid, const MonotonicClock& clock)
      : m_Lobby(lobbyPort), m_Uid(uid), m_Net(clock) {
    auto& tcp = m_Lobby.Manager;
    tcp.EventMsgPool().AddEvent(202, Listener([this](MsgBase*) { greeted = true; }));
    tcp.EventMsgPool().AddEvent(304, Listener([this](MsgBase*) {
      ConfirmMatching_Res yes;
      yes.set_m_result(1);
      m_Lobby.Manager.SendReplyMsg(MsgBase::CreateMsgBase(305u, yes));
    }));
    tcp.EventMsgPool().AddEvent(400, Listener([this](MsgBase* m) {
      if (auto r = m->Deserialize<CreateRoom_Req>()) room = *r;
    }));
    tcp.EventMsgPool().AddEvent(309, Listener([this](MsgBase*) { uploaded = true; }));

    m_Net.Init();
    m_Net.EventMsgPool().AddEvent(206, Listener([this](MsgBase* m) {
      if (auto res = m->Deserialize<PLogin_Res>()) loggedIn = res->m_result() == 1;
    }));
    m_Net.EventMsgPool().AddEvent(407, Listener([this](MsgBase*) { ready = true; }));
    m_Net.EventMsgPool().AddEvent(408, Listener([this](MsgBase*) { Start(); }));
    m_Net.EventMsgPool().AddEvent(502, Listener([this](MsgBase* m) { Frames(*m); }));
    m_Net.EventMsgPool().AddEvent(411, Listener([this](MsgBase*) { Upload(); }));

    // Keys on a script of its own per seat: presses of A score, presses of S shoot.
    for (int f = 10 + static_cast<int>(uid % 2) * 3; f < 2000; f += 17) {
      m_Keys.Press(f, f % 2 ? Host::KeyCode::A : Host::KeyCode::S);
      m_Keys.Release(f + 4, f % 2 ? Host::KeyCode::A : Host::KeyCode::S);
    }
  }
  ~OnlineClient() {
    m_Input.reset();
    m_Player.Shut();
    m_Net.Shutdown();
  }

  // Matching (300), its confirmation (304, answered by 305) and the room (400).
  bool Match() {
    if (!m_Lobby.Connect() || !m_Lobby.FramesUntil([this] { return greeted; })) return false;
    EnterMatching_Req enter;
    enter.set_m_uid(m_Uid);
    enter.set_m_game_type(Testing::kTestWorldType);
    return m_Lobby.Manager.SendLockMsg(MsgBase::CreateMsgBase(300u, enter)) &&
           m_Lobby.FramesUntil([this] { return room.has_value(); });
  }

  // Loads the match from the room's start data, connects to the room's frame server,
  // logs in and reports readiness; the player waits for the start.
  bool Enter() {
    m_Player.Init();
    if (!m_Player.Load(room->m_startgame_data())) return false;
    m_Player.World()->SetHost(&host);
    m_Input = std::make_unique<KeyBoardInput>(m_Player.World(), &m_Keys.input);
    m_Input->List_ISendCommand().push_back(m_Player.KcpSender());
    m_Net.StartConnect(room->m_ip(), std::stoi(room->m_port()), "device-" + std::to_string(m_Uid));
    PLogin_Req login;
    login.set_m_uid(std::to_string(m_Uid));
    m_Net.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::PLogin_Req, login));
    GameReady_Req readiness;
    readiness.set_m_percent(100);
    m_Net.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameReady_Req, readiness));
    return true;
  }

  // One rendered frame of seconds, in the registry's order: the links first, then
  // the match.
  void Frame(float seconds) {
    m_Lobby.Manager.Update(seconds, seconds);
    m_Net.Update(seconds, seconds);
    m_Keys.Frame(m_Frame++);
    if (!m_Player.IsStop()) m_Input->Update(seconds, seconds);
    m_Player.Update(seconds, seconds);
    if (!gameOverTurn && Count(kGameOverEvent) > 0) GameOver();
  }

  int Count(uint32_t event) const {
    return static_cast<int>(std::count_if(host.events.begin(), host.events.end(),
                                          [&](const auto& e) { return e.first == event; }));
  }
  std::vector<uint64_t> Hashes() const { return static_cast<Testing::TestWorld*>(m_Player.World())->TurnHashes(); }
  uint32_t Turns() const { return m_Player.FrameCount(); }
  bool LinkUp() const { return m_Net.IsChannelConnected(); }

  Testing::RecordingHost host;
  std::optional<CreateRoom_Req> room;
  bool greeted = false, loggedIn = false, ready = false, started = false, gameOverAnswered = false, uploaded = false;
  std::optional<uint32_t> gameOverTurn;
  int frameGaps = 0;

 private:
  // The server's start (408): answered with 409, and play begins.
  void Start() {
    started = true;
    GameStart_Res res;
    res.set_m_result(1);
    m_Net.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameStart_Res, res));
    m_Player.Play();
  }
  // A frame answer (502): the frames newer than the newest go to the recorder.
  void Frames(MsgBase& msg) {
    auto res = msg.Deserialize<GetNextFrame_Res>();
    if (!res) return;
    FrameRecoder& recorder = *m_Player.PlayerRecoder();
    for (const auto& frame : res->m_list_frame()) {
      if (frame.frame_id() <= recorder.End_FrameId()) continue;
      if (frame.frame_id() != recorder.End_FrameId() + 1) ++frameGaps;
      recorder.PushBackFrame(std::make_unique<GameMain::Msg::Frame>(frame));
    }
  }
  // The world's game-over event (100): reported to the frame server (410).
  void GameOver() {
    gameOverTurn = m_Player.FrameCount();
    GameOver_Req report;
    report.set_m_uid(m_Uid);
    *report.mutable_m_gameover_data() = *host.events.back().second;
    *report.mutable_m_startgame_data() = room->m_startgame_data();
    m_Net.KcpSend(MsgBase::CreateMsgBase(NetMsgEnum::GameOver_Req, report));
  }
  // The server's game-over answer (411): the replay goes to the lobby (308).
  void Upload() {
    gameOverAnswered = true;
    SendReplayData_Req upload;
    upload.set_m_replaydatatype(1);
    *upload.mutable_m_replaydata() = m_Player.PlayerRecoder()->SaveToReplayData();
    m_Lobby.Manager.SendLockMsg(MsgBase::CreateMsgBase(308u, upload));
  }

  Testing::LobbyClient m_Lobby;
  uint32_t m_Uid;
  KcpNetWorkManager m_Net;
  ServerPlayer m_Player{&m_Net};
  Testing::ScriptedInput m_Keys;
  std::unique_ptr<KeyBoardInput> m_Input;
  int m_Frame = 0;
};

// Rendered frames of both clients at the pace of real time, until done holds or the
// bounds pass; false then.
bool PlayUntil(OnlineClient& a, OnlineClient& b, const std::function<bool()>& done, int maxFrames,
               milliseconds bound) {
  const auto end = steady_clock::now() + bound;
  auto last = steady_clock::now();
  for (int frame = 0; frame < maxFrames && steady_clock::now() < end; ++frame) {
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
    const auto now = steady_clock::now();
    const float seconds = std::min(duration<float>(now - last).count(), 0.1f);
    last = now;
    a.Frame(seconds);
    b.Frame(seconds);
  }
  return done();
}

struct LinkCase {
  const char* name;
  FaultSettings faults;
};

class OnlineMatchTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OnlineMatchTest, BothClientsAgreeEveryTurnTheReplayAgreesAndSilenceRaisesTheDropEvent) {
  Testing::RegisterTestWorld();
  TestFrameServerSettings frames;
  frames.players = 2;
  frames.maxRunMs = 60000;
  frames.faults = GetParam().faults;
  TestFrameServerHost server(frames);

  TestLobbyServerSettings lobbySettings;
  lobbySettings.frameServerPort = std::to_string(server.EndPoint().Port());
  lobbySettings.gameType = Testing::kTestWorldType;
  lobbySettings.seed = 4242;
  lobbySettings.roomPlayers = {{kSeatA, false, 1, 1000}, {kSeatB, false, 2, 1000}, {kComputer, true, 2, 1000}};
  TestLobbyServer lobby(lobbySettings);

  SkippingClock clock;
  OnlineClient a(lobby.Port(), kSeatA, clock), b(lobby.Port(), kSeatB, clock);

  // The lobby: each client sees its own seat as the main player.
  ASSERT_TRUE(a.Match());
  ASSERT_TRUE(b.Match());
  for (auto [client, self] : {std::pair{&a, kSeatA}, std::pair{&b, kSeatB}}) {
    const StartGame_Data& start = client->room->m_startgame_data();
    EXPECT_EQ(start.m_game_type(), Testing::kTestWorldType);
    EXPECT_EQ(start.m_seed(), 4242);
    ASSERT_EQ(start.m_ls_gameplayerdata_size(), 3);
    for (const auto& p : start.m_ls_gameplayerdata()) {
      const auto expected = p.id() == kComputer ? GamePlayerData::AI_Player
                            : p.id() == self    ? GamePlayerData::Main_Player
                                                : GamePlayerData::Other_Player;
      EXPECT_EQ(p.m_type(), expected) << p.id();
    }
    EXPECT_EQ(start.m_ls_gameplayerdata(1).m_camp(), 2);
  }

  // Readiness, start, frames and game over.
  ASSERT_TRUE(a.Enter());
  ASSERT_TRUE(b.Enter());
  const auto matchStart = steady_clock::now();
  ASSERT_TRUE(PlayUntil(a, b, [&] { return a.uploaded && b.uploaded; }, 20000, 30s))
      << "turns " << a.Turns() << " / " << b.Turns();
  const double matchSeconds = duration<double>(steady_clock::now() - matchStart).count();
  for (OnlineClient* c : {&a, &b}) {
    EXPECT_TRUE(c->loggedIn);
    EXPECT_TRUE(c->ready);
    EXPECT_TRUE(c->started);
    EXPECT_TRUE(c->gameOverAnswered);
    EXPECT_EQ(c->frameGaps, 0);
    EXPECT_EQ(c->Count(ServerPlayer::InGameDrops_Msg), 0);  // the link held throughout
  }
  EXPECT_GT(server.Inspect([](const TestFrameServer& s) { return s.CommandsReceived(); }), 10u);

  // The same game on both clients: game over on the same turn, the same hash on
  // every turn both made.
  ASSERT_TRUE(a.gameOverTurn && b.gameOverTurn);
  EXPECT_EQ(*a.gameOverTurn, *b.gameOverTurn);
  EXPECT_GE(*a.gameOverTurn, 240u);
  const std::vector<uint64_t> hashesA = a.Hashes(), hashesB = b.Hashes();
  const std::size_t common = std::min(hashesA.size(), hashesB.size());
  ASSERT_GT(common, *a.gameOverTurn);
  std::size_t agreeing = 0;
  while (agreeing < common && hashesA[agreeing] == hashesB[agreeing]) ++agreeing;
  EXPECT_EQ(agreeing, common) << "the clients part at turn " << agreeing;

  // The replay the lobby received plays the same game.
  const auto replays = lobby.Replays();
  ASSERT_EQ(replays.size(), 2u);
  const Testing::ReplayRun replay = Testing::PlayReplay(replays[0].m_replaydata());
  ASSERT_TRUE(replay.loaded);
  const bool fromA = replays[0].m_replaydata().m_startgame_data().m_ls_gameplayerdata(0).m_type() ==
                     GamePlayerData::Main_Player;  // seat A is the first
  const std::vector<uint64_t>& live = fromA ? hashesA : hashesB;
  const std::size_t replayed = std::min(live.size(), replay.hashes.size());
  ASSERT_GT(replayed, *a.gameOverTurn);
  EXPECT_TRUE(std::equal(live.begin(), live.begin() + static_cast<long>(replayed), replay.hashes.begin()));
  EXPECT_EQ(replay.gameOverEvents, 1);

  const std::uint64_t relayed = server.Relayed(), dropped = server.Dropped();

  // The server falls silent. The KCP clock skips the 10 s silence limit; each player
  // notices at its next link check, once a second.
  server.Faults(FaultSettings{0, 0, 0, true, 1});
  const auto silence = steady_clock::now();
  const std::uint64_t silenceKcpMs = clock.NowMs();
  clock.Skip(NetConstants::KcpIdleSessionTimeOutMs + 1);
  ASSERT_TRUE(PlayUntil(a, b, [&] { return !a.LinkUp() && !b.LinkUp(); }, 2000, 5s));
  ASSERT_TRUE(PlayUntil(
      a, b, [&] { return a.Count(ServerPlayer::InGameDrops_Msg) > 0 && b.Count(ServerPlayer::InGameDrops_Msg) > 0; },
      2000, 5s));
  const double silenceToEvent = duration<double, std::milli>(steady_clock::now() - silence).count();

  std::printf(
      "online %s: %.1f s of match, game over at turn %u, %zu turns compared, %zu agree, replay agrees on %zu, "
      "commands %u, datagrams relayed %llu dropped %llu (loss set %.2f, seen %.3f), silence to event 101: "
      "%.0f ms real, %llu ms of KCP clock\n",
      GetParam().name, matchSeconds, *a.gameOverTurn, common, agreeing, replayed,
      server.Inspect([](const TestFrameServer& s) { return s.CommandsReceived(); }),
      static_cast<unsigned long long>(relayed), static_cast<unsigned long long>(dropped), GetParam().faults.loss,
      relayed + dropped > 0 ? static_cast<double>(dropped) / static_cast<double>(relayed + dropped) : 0.0,
      silenceToEvent, static_cast<unsigned long long>(clock.NowMs() - silenceKcpMs));
}

INSTANTIATE_TEST_SUITE_P(Links, OnlineMatchTest,
                         ::testing::Values(LinkCase{"Clean", FaultSettings{0, 0, 0, false, 1}},
                                           LinkCase{"LossyDelayedReordered", FaultSettings{0.2, 20, 0.2, false, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvane
