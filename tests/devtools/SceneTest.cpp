// The lockstep and replay scenes on the engine's test world: a recording saved by
// the match scene replays to the same hashes in the replay scene, by hand and at
// pace; the replay scene takes plain names only and refuses unsound files; and the
// trigger workbench and the bare KCP link do what they print.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/lockstep/support/TestMatch.h"
#include "tests/lockstep/support/TestWorld.h"
#include "tests/support/TempFolder.h"
#include "platform/host/camera/Camera.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "tools/match/MatchContent.h"
#include "tools/scenes/SceneFiles.h"
#include "tools/scenes/SceneGames.h"
#include "tools/scenes/TestDt.h"
#include "tools/scenes/TestKcp.h"
#include "tools/scenes/TestLockStep.h"
#include "tools/scenes/TestReplay.h"
#include "tools/testframeserver/TestFrameServerHost.h"

namespace Corvane::Scenes {
namespace {

namespace fs = std::filesystem;

// The test world's match with the scene's main player id in the first seat.
StartGame_Data SceneStart(int seed) {
  // Seat 0's id is overwritten in place with MainId; the rest of the start data stays as
  // TestMatchStart built it for the seed.
  Testing::RegisterTestWorld();
  StartGame_Data start = Testing::TestMatchStart(seed);
  start.mutable_m_ls_gameplayerdata(0)->set_id(TestLockStep::MainId);
  return start;
}

// Binary mode keeps the bytes unchanged on every platform. The stream is a temporary that closes
// at the end of its statement, so the file is complete on disk before the caller loads it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// GoogleTest builds a new fixture for each test, so each one plays the seed 31 match again and
// saves it into its own temporary folder. A failed ASSERT in SetUp skips the test body, so the
// bodies can rely on a finished match and a recording named 1.txt.
class RecordedMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second argument turns the main player's script on; the idle match further down passes
    // false with the same seed.
    record = TestLockStep::Play(SceneStart(31), true, {});
    ASSERT_TRUE(record.loaded) << record.failure;
    ASSERT_TRUE(record.gameOver);
    std::string error;
    ASSERT_TRUE(TestLockStep::Save(data.Path(), "1.txt", record.replayBytes, error)) << error;
  }
  fs::path Recordings() const { return data.Path() / TestLockStep::RecordingsFolder; }

  Testing::TempFolder data{"scenes"};
  Match::Record record;
};

TEST_F(RecordedMatch, TheRecordingLandsInsideTheDataFolderAndReplaysToTheSameHashes) {
  EXPECT_TRUE(fs::is_regular_file(Recordings() / "1.txt"));
  EXPECT_FALSE(fs::exists(data.Path().parent_path() / "Recordings" / "1.txt")) << "never beside the folder";

  TestReplay scene;
  ASSERT_TRUE(scene.Load(Recordings(), "1.txt")) << scene.Error();
  scene.Play();
  // The cap of 20000 updates keeps a replay that fails to stop from hanging the test; the AtEnd
  // check then reports it.
  for (int n = 0; !scene.IsStop() && n < 20000; ++n) scene.Update(1.0f / 30);
  EXPECT_TRUE(scene.AtEnd());
  EXPECT_EQ(scene.Hashes(), record.hashes);
}

// Both matches use seed 31 and default options and differ only in the script flag. If the script
// did nothing, or the hashes ignored the players, the two lists would be equal and the replay
// comparisons would prove little.
TEST_F(RecordedMatch, TheScriptedMainPlayerChangesTheMatch) {
  const Match::Record idle = TestLockStep::Play(SceneStart(31), false, {});
  ASSERT_TRUE(idle.loaded);
  EXPECT_NE(idle.hashes, record.hashes);
}

TEST_F(RecordedMatch, SteppingByHandAndPlayingGoOneTurnAtATime) {
  TestReplay scene;
  ASSERT_TRUE(scene.Load(Recordings(), "1.txt")) << scene.Error();
  const uint32_t end = record.turns;
  EXPECT_EQ(scene.Text(), "FmId_Cur:0FmId_Count:" + std::to_string(end));

  scene.IFrameTurn(10);
  EXPECT_EQ(scene.Text(), "FmId_Cur:10FmId_Count:" + std::to_string(end));
  scene.NextFrameTurn();
  EXPECT_EQ(scene.Player()->FrameCount(), 11u);
  // Frame count 11 comes with 12 hashes, one more than the turns run. std::equal then compares
  // them with the first 12 of the recording; it takes no end for the second range, so the
  // recording must hold at least that many.
  ASSERT_EQ(scene.Hashes().size(), 12u);
  EXPECT_TRUE(std::equal(scene.Hashes().begin(), scene.Hashes().end(), record.hashes.begin()));

  // Stepping by hand does not start playback, so time passing here must leave the count at 11.
  // After Play, four updates of a thirtieth of a second take it from 11 to 15, and Stop freezes it
  // again.
  scene.Update(1.0f / 30);
  EXPECT_EQ(scene.Player()->FrameCount(), 11u) << "a stopped replay waits for Play";
  scene.Play();
  for (uint32_t expected = 12; expected <= 15; ++expected) {
    scene.Update(1.0f / 30);
    EXPECT_EQ(scene.Player()->FrameCount(), expected) << "one frame per rendered frame";
  }
  scene.Stop();
  scene.Update(1.0f / 30);
  EXPECT_EQ(scene.Player()->FrameCount(), 15u);

  // The request runs 50 turns beyond the end on purpose. The count must stop at the recorded end,
  // and by then the full hash list can be compared, not just a prefix.
  scene.IFrameTurn(static_cast<int>(end) + 50);
  EXPECT_EQ(scene.Player()->FrameCount(), end) << "stepping stops at the end frame";
  EXPECT_EQ(scene.Hashes(), record.hashes);
}

TEST_F(RecordedMatch, TheReplaySceneRefusesNamesThatAreNotPlainAndUnsoundFiles) {
  TestReplay scene;
  // The explicit length 7 keeps the NUL and the x after it in the string. Read as a C string the
  // name would shrink to 1.txt, which exists, so a check that stopped at the NUL would wrongly
  // load it. The last name is plain but has no file behind it.
  const std::string names[] = {"", ".", "..", "../1.txt", "Recordings/1.txt", "/etc/passwd", "a\\b",
                               std::string("1.txt\0x", 7), "missing.txt"};
  for (const std::string& name : names) {
    EXPECT_FALSE(scene.Load(Recordings(), name)) << "'" << name << "'";
    EXPECT_FALSE(scene.Error().empty());
  }

  // A link that leads out of the folder.
  WriteBytes(data.Path() / "outside.txt", record.replayBytes);
  // The link's own name is plain and its target holds the bytes of a sound recording, so neither
  // the name nor the content gives a reason to refuse; where the link leads does.
  fs::create_symlink(data.Path() / "outside.txt", Recordings() / "link.txt");
  EXPECT_FALSE(scene.Load(Recordings(), "link.txt"));

  ReplayData replay;
  ASSERT_TRUE(replay.ParseFromString(record.replayBytes));
  // The variants below need two frames: SwapElements touches indexes 0 and 1, and rbegin needs a
  // last frame. Each variant is a copy of the sound replay with one thing changed, so a refusal
  // points at that one rule.
  ASSERT_GE(replay.list_frame_size(), 2);
  ReplayData reordered = replay;
  reordered.mutable_list_frame()->SwapElements(0, 1);
  ReplayData pastEnd = replay;
  // The last frame gets an id one above the end frame, the smallest step past it. The next variant
  // likewise exceeds kMaxReplayFrames by exactly one.
  pastEnd.mutable_list_frame()->rbegin()->set_frame_id(replay.end_frameid() + 1);
  ReplayData tooLong = replay;
  tooLong.set_end_frameid(kMaxReplayFrames + 1);
  ReplayData unknownGame = replay;
  unknownGame.mutable_m_startgame_data()->set_m_game_type(4242);
  const std::pair<const char*, std::string> files[] = {
      {"garbage.txt", std::string("\xff\xff\xff\xff\x0f", 5)},
      {"empty.txt", ""},
      {"reordered.txt", reordered.SerializeAsString()},
      {"pastend.txt", pastEnd.SerializeAsString()},
      {"toolong.txt", tooLong.SerializeAsString()},
      {"unknown.txt", unknownGame.SerializeAsString()},
  };
  // The same scene object takes every file in turn. A refused load must also leave no player
  // behind, so a caller cannot step a half-loaded replay.
  for (const auto& [name, bytes] : files) {
    WriteBytes(Recordings() / name, bytes);
    EXPECT_FALSE(scene.Load(Recordings(), name)) << name;
    EXPECT_EQ(scene.Player(), nullptr) << name;
  }

  // Past the size bound, whatever it holds.
  { std::ofstream(Recordings() / "huge.txt", std::ios::binary) << record.replayBytes; }
  // Growing the file to one byte over the limit tests the bound at its edge.
  fs::resize_file(Recordings() / "huge.txt", kMaxReplayBytes + 1);
  EXPECT_FALSE(scene.Load(Recordings(), "huge.txt"));

  // And the sound one still loads after all that.
  EXPECT_TRUE(scene.Load(Recordings(), "1.txt")) << scene.Error();
}

// A name with "../" could escape from two starting points: from the recordings folder it would
// land in the data folder, from the data folder in its parent. Both places are checked for a stray
// 2.txt.
TEST_F(RecordedMatch, TheMatchSceneSavesUnderPlainNamesOnly) {
  std::string error;
  for (const std::string name : {"../2.txt", "sub/2.txt", "", ".."}) {
    EXPECT_FALSE(TestLockStep::Save(data.Path(), name, record.replayBytes, error)) << name;
  }
  EXPECT_FALSE(fs::exists(data.Path() / "2.txt"));
  EXPECT_FALSE(fs::exists(data.Path().parent_path() / "2.txt"));
}

// Every game the scene tool plays: a scripted match against the computer, saved and
// replayed by the scenes to the same hashes.
TEST(SceneGames, EachGameRecordedByTheMatchSceneReplaysToTheSameHashes) {
  RegisterSceneGames();
  std::vector<int> games;
  // Each type is probed by creating a world and dropping it at once; types that yield none are
  // left out. Registration has to come first, or the probe would find none of the scene games.
  // With no game left the test is skipped, so it does not count as a pass.
  for (int type : {1, 2, 3, 4, 100, 101})
    if (GamePlayer::Create_World(type)) games.push_back(type);
  if (games.empty()) GTEST_SKIP() << "no game is linked into the scene tool yet";
  Match::MatchContent content;
  Testing::TempFolder data{"scene-games"};
  for (int type : games) {
    Match::Options options;
    // This allows 7200 frames, or 240 seconds at 30 frames a second. Unlike the fixture, this test
    // does not require the match to be over, so a recording cut off at the limit must replay
    // equally well.
    options.maxFrames = 30 * 240;
    const Match::Record record = TestLockStep::Play(TestLockStep::StartData(type, 4711), true, options);
    ASSERT_TRUE(record.loaded) << type << ": " << record.failure;
    const std::string name = "game" + std::to_string(type) + ".txt";
    std::string error;
    ASSERT_TRUE(TestLockStep::Save(data.Path(), name, record.replayBytes, error)) << error;
    TestReplay scene;
    ASSERT_TRUE(scene.Load(data.Path() / TestLockStep::RecordingsFolder, name)) << scene.Error();
    scene.Play();
    // At one frame per update, 40000 updates are ample for a recording of at most 7200 frames.
    for (int n = 0; !scene.IsStop() && n < 40000; ++n) scene.Update(1.0f / 30);
    EXPECT_EQ(scene.Hashes(), record.hashes) << "game type " << type;
  }
}

TEST(TestLockStepSeats, EachGameSeatsTheMainPlayerAndTheComputerWithItsSkins) {
  struct Case {
    int type;
    int32_t mainSkin, computerSkin;
  };
  // Type 3 is the one case where the two seats get different skins, 2001 and 2000, so it would
  // expose seats that were swapped or both filled from one value.
  for (const Case& c : {Case{1, 0, 0}, Case{100, 0, 0}, Case{2, 1000, 1000}, Case{101, 1000, 1000},
                        Case{3, 2001, 2000}, Case{4, 3000, 3000}}) {
    const StartGame_Data start = TestLockStep::StartData(c.type, 9);
    EXPECT_EQ(start.m_seed(), 9);
    EXPECT_EQ(start.m_game_type(), c.type);
    // The size is asserted, not just expected, because the next lines index seats 0 and 1.
    ASSERT_EQ(start.m_ls_gameplayerdata_size(), 2) << c.type;
    const auto& main = start.m_ls_gameplayerdata(0);
    const auto& computer = start.m_ls_gameplayerdata(1);
    EXPECT_EQ(main.id(), 1000u);
    EXPECT_EQ(main.m_type(), GamePlayerData::Main_Player);
    EXPECT_EQ(main.m_camp(), 0);
    EXPECT_EQ(main.skin(), c.mainSkin) << c.type;
    EXPECT_EQ(computer.id(), 1001u);
    EXPECT_EQ(computer.m_type(), GamePlayerData::AI_Player);
    EXPECT_EQ(computer.m_camp(), 1);
    EXPECT_EQ(computer.skin(), c.computerSkin) << c.type;
    for (const auto& p : start.m_ls_gameplayerdata()) {
      EXPECT_EQ(p.m_border(), 100);
      EXPECT_EQ(p.m_icon(), 0);
      EXPECT_EQ(p.m_rank(), 0);
      EXPECT_FALSE(p.name().empty());
    }
  }
  // A type outside the table, here 201, yields start data with no seats at all.
  EXPECT_EQ(TestLockStep::StartData(201, 1).m_ls_gameplayerdata_size(), 0);
  EXPECT_EQ(TestLockStep::Text(42, 1.4f), "End_FrameId:42 Time:1.40");
}

TEST(TestDtWorkbench, TriggersFireOnTheirFrameAndSecondAndTheTextIsRebuilt) {
  Host::Engine engine;
  // The camera is created before Start, which is when the scene prepares the shake checked below.
  Host::GameObject::Create(Host::Camera::kMainCameraName).AddComponent<Host::Camera>();
  TestDt scene;
  scene.Start();
  EXPECT_TRUE(scene.Found111());
  EXPECT_NE(scene.Shake(), nullptr) << "the main camera's shake is prepared";
  scene.StartFmTg();
  scene.StartTmTg();
  // 29 updates come to about 0.97 seconds, one short of frame 30 and of a full second. Three more
  // make 32 updates, about 1.07 seconds, by which both triggers must have fired.
  for (int i = 0; i < 29; ++i) scene.Update(1.0f / 30);
  EXPECT_EQ(scene.FramesFired(), 0);
  EXPECT_EQ(scene.Text(), "100ms");
  for (int i = 0; i < 3; ++i) scene.Update(1.0f / 30);
  EXPECT_EQ(scene.FramesFired(), 1);
  EXPECT_EQ(scene.TimesFired(), 1);
  // Another 60 updates add two seconds, enough for a repeating trigger to fire again, so counts
  // still at 1 show that each is spent after its first firing.
  for (int i = 0; i < 60; ++i) scene.Update(1.0f / 30);
  EXPECT_EQ(scene.FramesFired(), 1) << "each fires once";
  EXPECT_EQ(scene.TimesFired(), 1);

  // The pool is reached through a shared Instance, so other tests may already have stocked it. The
  // checks therefore compare with counts taken here, not with fixed numbers.
  const int32_t before = MessagePool::Instance().GetPoolCount<Command>();
  scene.KeyK();
  EXPECT_GE(MessagePool::Instance().GetPoolCount<Command>(), before) << "what K fetches goes back";
  scene.KeyJ();
  const int32_t filled = MessagePool::Instance().GetPoolCount<Command>();
  scene.KeyH();
  EXPECT_EQ(MessagePool::Instance().GetPoolCount<Command>(), filled) << "both fill to the same stock";
  scene.Test();
}

TEST(TestKcpScene, PingsOverTheBareLinkComeBackWithTheirDelay) {
  TestFrameServerSettings settings;
  settings.maxRunMs = 30000;
  // The server is declared before the scene, so the scene is destroyed first, while the server
  // object still exists.
  TestFrameServerHost server(settings);
  TestKcp scene;
  // The port is read from the running server and must be set before Start and Connected use it.
  scene.port = server.EndPoint().Port();
  scene.Start();
  scene.Connected();
  // The link advances through Update, so the test has to keep calling it while it waits. With 6000
  // rounds of 5 ms sleep it waits at least 30 seconds before giving up, as long as maxRunMs.
  for (int i = 0; i < 6000 && !scene.IsChannelConnected(); ++i) {
    scene.Update(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(scene.IsChannelConnected());
  scene.CheckPing();
  // The same polling collects the replies; ten pings must give ten delays, one for each.
  for (int i = 0; i < 6000 && scene.ping_sum < 10; ++i) {
    scene.Update(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(scene.ping_sum, 10);
  ASSERT_EQ(scene.DelaysMs().size(), 10u);
  for (double ms : scene.DelaysMs()) EXPECT_GE(ms, 0);
  EXPECT_FALSE(scene.m_str_ping.empty());
  scene.DisConnected();
  EXPECT_FALSE(scene.IsChannelConnected());
  // The second Quit checks that a repeated call, here after the link is already closed, does no
  // harm.
  scene.Quit();
  scene.Quit();
}

}  // namespace
}  // namespace Corvane::Scenes
