// corvane_scenes: the lockstep, replay and trigger test scenes on the command line.
// Each subcommand plays its scene for a bounded number of frames and prints what it
// exercised and a summary at the end.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "platform/host/assets/Resources.h"
#include "platform/host/camera/Camera.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "tools/match/MatchContent.h"
#include "tools/scenes/SceneFiles.h"
#include "tools/scenes/SceneGames.h"
#include "tools/scenes/TestDirect.h"
#include "tools/scenes/TestDt.h"
#include "tools/scenes/TestKcp.h"
#include "tools/scenes/TestLockStep.h"
#include "tools/scenes/TestReplay.h"
#include "tools/testframeserver/TestFrameServerHost.h"

namespace {

using namespace Corvane;
using namespace Corvane::Scenes;

constexpr float kFrame = 1.0f / 30;

// Pads to 16 digits so hashes line up and compare by eye: 255 prints as 00000000000000ff. The cast
// matches the %llx format, since uint64_t may be a different type of the same width.
std::string Hex(uint64_t v) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// An empty folder leaves the engine's own data path in place.
void UseDataFolder(Match::MatchContent& content, const std::string& folder) {
  if (!folder.empty()) content.Engine().App().SetPersistentDataPath(folder);
}

int RunLockStep(int gameType, std::optional<int32_t> seed, bool idle, uint32_t frames, const std::string& saveName,
                const std::string& dataFolder) {
  Match::MatchContent content;
  // This has to come before any use of PersistentDataPath, or the recording would go to the
  // default folder.
  UseDataFolder(content, dataFolder);
  const StartGame_Data start = TestLockStep::StartData(gameType, seed ? *seed : TestLockStep::SeedNow());
  std::printf("TestLockStep: game type %d, seed %d, %d players, main player %s\n", gameType, start.m_seed(),
              start.m_ls_gameplayerdata_size(), idle ? "idle" : "scripted");
  Match::Options options;
  options.maxFrames = frames;
  // Prints one line every 30 turns, which is one second of match time: turn 90 shows as
  // "End_FrameId:90 Time:3.00".
  options.onTurn = [](WorldBase&, uint32_t turn) {
    if (turn % 30 == 0) std::printf("%s\n", TestLockStep::Text(turn, static_cast<float>(turn) * kFrame).c_str());
  };
  const Match::Record record = TestLockStep::Play(start, !idle, options);
  if (!record.loaded) {
    std::fprintf(stderr, "the match did not load: %s\n", record.failure.c_str());
    return 1;
  }
  // The hash list is tested for emptiness because back() on an empty vector is undefined; zero is
  // printed instead.
  std::printf("turns %u, game over %s, final hash %s\n", record.turns, record.gameOver ? "yes" : "no",
              Hex(record.hashes.empty() ? 0 : record.hashes.back()).c_str());
  if (saveName.empty()) return 0;
  std::string error;
  std::filesystem::path written;
  // A failed save makes the command fail even though the match itself ran to its end.
  if (!TestLockStep::Save(content.Engine().App().PersistentDataPath(), saveName, record.replayBytes, error, &written)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("recording saved to %s (%zu bytes)\n", written.string().c_str(), record.replayBytes.size());
  return 0;
}

int RunReplay(const std::string& name, bool recordings, const std::string& dataFolder, int turn, int next,
              bool play, bool pace) {
  Match::MatchContent content;
  UseDataFolder(content, dataFolder);
  const std::filesystem::path folder = recordings
                                           ? content.Engine().App().PersistentDataPath() / TestLockStep::RecordingsFolder
                                           : Host::Resources::Root() / TestReplay::ReplayFolder;
  TestReplay scene;
  // Past this check the scene holds at least the hash taken after loading, so the later
  // Hashes().back() calls are valid even when no turn is made.
  if (!scene.Load(folder, name)) {
    std::fprintf(stderr, "Load: %s\n", scene.Error().c_str());
    return 1;
  }
  std::printf("Load: %s from %s\n%s\n", name.c_str(), folder.string().c_str(), scene.Text().c_str());
  // The three ways of advancing share one player, so each continues where the one before left off:
  // first the block of turns, then the single steps, then normal play.
  if (turn > 0) {
    scene.IFrameTurn(turn);
    std::printf("IFrameTurn %d: %s\n", turn, scene.Text().c_str());
  }
  for (int i = 0; i < next; ++i) {
    scene.NextFrameTurn();
    std::printf("NextFrameTurn: %s hash %s\n", scene.Text().c_str(), Hex(scene.Hashes().back()).c_str());
  }
  // The frame bound ends the loop even if the player never reports that it has stopped.
  if (play) {
    scene.Play();
    // One replay frame per rendered frame; at pace the frames are 1/30 s of real time apart.
    for (uint32_t n = 0; !scene.IsStop() && n <= kMaxReplayFrames; ++n) {
      if (pace) std::this_thread::sleep_for(std::chrono::microseconds(33333));
      // The step is a fixed 1/30 s whether or not the loop sleeps, so pacing changes how long the
      // run takes but not the time fed to the replay.
      scene.Update(kFrame);
      if (n % 30 == 0) std::printf("%s\n", scene.Text().c_str());
    }
  }
  std::printf("%s, final hash %s\n", scene.Text().c_str(), Hex(scene.Hashes().back()).c_str());
  return 0;
}

int RunDirect(bool second, uint32_t frames) {
  // Not used by name again, but it has to stay alive until the scene is done.
  Match::MatchContent content;
  std::unique_ptr<TestDirect> scene = second ? std::make_unique<TestLockStep2>() : std::make_unique<TestDirect>();
  // The cast selects the Start declared for TestLockStep2 rather than relying on the base class.
  // It is valid because the same flag decided which object was created.
  const bool started = second ? static_cast<TestLockStep2&>(*scene).Start() : scene->Start();
  const char* name = second ? "TestLockStep2" : "TestDirect";
  if (!started) {
    std::fprintf(stderr, "%s: %s\n", name, scene->Error().c_str());
    return 1;
  }
  for (uint32_t i = 0; i < frames; ++i) scene->Update(kFrame);
  std::printf("%s: game type %d, seed %d, %u frames, %u turns\n", name,
              second ? TestLockStep2::GameType : TestDirect::GameType,
              second ? TestLockStep2::Seed : TestDirect::Seed, frames, scene->Player()->FrameCount());
  // Comes after the summary, which still reads the turn count from the scene's player.
  scene->Disable();
  return 0;
}

int RunTriggers(uint32_t frames) {
  Host::Engine engine;
  // The camera is created ahead of the scene, so it already exists when the main-camera shake is
  // asked for below.
  Host::GameObject::Create(Host::Camera::kMainCameraName).AddComponent<Host::Camera>();
  TestDt scene;
  scene.Start();
  std::printf("TestDt: scheduler of %zu, list search for \"111\": %s, main-camera shake %s\n", TestDt::Capacity,
              scene.Found111() ? "found" : "missing", scene.Shake() ? "prepared" : "missing");
  // Elements of a braced list are evaluated left to right, so the buttons are pressed in this
  // order, and all of them before the first line is printed.
  for (const std::string& line : {scene.Test(), scene.Button2(), scene.StartFmTg(), scene.StartTmTg(),
                                  scene.StartFmAy(), scene.KeyS(), scene.KeyK(), scene.KeyH(), scene.KeyJ()})
    std::printf("  %s\n", line.c_str());
  for (uint32_t i = 0; i < frames; ++i) scene.Update(kFrame);
  std::printf("after %u frames: text \"%s\", frame trigger fired %d, time trigger fired %d\n", frames,
              scene.Text().c_str(), scene.FramesFired(), scene.TimesFired());
  return 0;
}

int RunKcpPing(const std::string& server, int pings, double seconds) {
  // Declared before the scene so that it is destroyed after it: the client side is gone before the
  // in-process server goes away.
  std::unique_ptr<TestFrameServerHost> host;
  TestKcp scene;
  if (server.empty()) {
    TestFrameServerSettings settings;
    // Gives the server five seconds more than the ping loop: 10 seconds become 15000 ms. The
    // option's limit of 600 keeps the result well inside 32 bits.
    settings.maxRunMs = static_cast<uint32_t>((seconds + 5) * 1000);
    host = std::make_unique<TestFrameServerHost>(settings);
    scene.str_ip = "127.0.0.1";
    scene.port = host->EndPoint().Port();
  } else {
    // Splits at the last colon, so "host:7000" gives "host" and 7000. Without a colon, substr
    // takes the whole text and the port becomes 0.
    const auto colon = server.rfind(':');
    scene.str_ip = server.substr(0, colon);
    scene.port = colon == std::string::npos ? 0 : std::atoi(server.c_str() + colon + 1);
  }
  scene.Start();
  scene.Connected();
  // A steady clock keeps the deadline unaffected by changes to the system time.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int sent = 0;
  // Ends at the deadline or as soon as enough echoes are back, whichever comes first. Update has
  // to run on every pass, because echoes are counted only when it hands over the received
  // messages.
  for (int frame = 0; std::chrono::steady_clock::now() < end && scene.ping_sum < pings; ++frame) {
    std::this_thread::sleep_for(std::chrono::microseconds(33333));
    scene.Update(kFrame);
    // Sends at most one ping every 30 frames, about a second apart, and none before the link is
    // up. A link ready at frame 12 gets its first ping at frame 30.
    if (scene.IsChannelConnected() && sent < pings && frame % 30 == 0) {
      scene.PingTest();
      ++sent;
    }
  }
  std::printf("TestKcp: %s:%d, %s, %d pings sent, %d echoed", scene.str_ip.c_str(), scene.port,
              scene.IsChannelConnected() ? "connected" : "not connected", sent, scene.ping_sum);
  if (!scene.DelaysMs().empty()) std::printf(", last delay %.2f ms", scene.DelaysMs().back());
  std::printf("\n");
  scene.DisConnected();
  scene.Quit();
  // One echo is enough for success, so 1 of 3 returns 0; a run without any echo returns 1.
  return scene.ping_sum > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The lockstep, replay and trigger test scenes"};
  // Exactly one subcommand is accepted, which the dispatch at the end of main depends on.
  app.require_subcommand(1);
  int gameType = 1, turn = 0, next = 0, pings = 3;
  int32_t seedValue = 0;
  bool idle = false, recordings = false, play = false, pace = false;
  // Several subcommands bind this one variable but want different defaults, so the dispatch checks
  // whether --frames was given instead of trusting the value.
  uint32_t frames = 8000;
  double seconds = 10;
  std::string saveName = "1.txt", name, dataFolder, server;

  CLI::App* lockstep = app.add_subcommand("lockstep", "TestLockStep: a local match, recorded");
  lockstep->add_option("--game-type", gameType, "EGameType of the match");
  auto* seedOption = lockstep->add_option("--seed", seedValue, "the match's seed (default: now)");
  lockstep->add_flag("--idle", idle, "the main player does nothing");
  // The upper limit is 108000 frames, one hour at 30 frames a second.
  lockstep->add_option("--frames", frames, "rendered frames at most")->check(CLI::Range(1u, 30u * 3600));
  lockstep->add_option("--save", saveName, "the recording's file name in <data>/Recordings (empty: none)");
  lockstep->add_option("--data-folder", dataFolder, "the persistent data folder");

  CLI::App* replay = app.add_subcommand("replay", "TestReplay: load a replay by name, step and play it");
  replay->add_option("--name", name, "File_Name: a plain file name")->required();
  replay->add_flag("--recordings", recordings, "from <data>/Recordings instead of the resources' Replay folder");
  replay->add_option("--data-folder", dataFolder, "the persistent data folder");
  replay->add_option("--turn", turn, "IFrameTurn: turns made at once")->check(CLI::Range(0, 30 * 3600));
  replay->add_option("--next", next, "NextFrameTurn presses")->check(CLI::Range(0, 10000));
  replay->add_flag("--play", play, "Play the rest");
  replay->add_flag("--pace", pace, "play at match speed (one frame per 1/30 s)");

  CLI::App* direct = app.add_subcommand("direct", "TestDirect: the cat scenery world, seed 100");
  direct->add_option("--frames", frames, "rendered frames")->check(CLI::Range(1u, 30u * 3600));
  CLI::App* lockstep2 = app.add_subcommand("lockstep2", "TestLockStep2: the cat brawl, seed 110, no players");
  lockstep2->add_option("--frames", frames, "rendered frames")->check(CLI::Range(1u, 30u * 3600));

  CLI::App* triggers = app.add_subcommand("triggers", "TestDt: the trigger and pool workbench");
  triggers->add_option("--frames", frames, "rendered frames after the buttons")->check(CLI::Range(1u, 30u * 3600));

  CLI::App* kcp = app.add_subcommand("kcp-ping", "TestKcp: a bare KCP link with pings");
  kcp->add_option("--server", server, "address:port (default: a test frame server in this process)");
  kcp->add_option("--pings", pings, "pings to send")->check(CLI::Range(1, 1000));
  kcp->add_option("--seconds", seconds, "stop after this long")->check(CLI::Range(0.5, 600.0));
  // On a parse error or a help request this macro prints the text and returns from main, so
  // nothing below runs.
  CLI11_PARSE(app, argc, argv);

  try {
    // Runs ahead of every branch, so each scene starts with the same games registered.
    RegisterSceneGames();
    if (lockstep->parsed()) {
      if (!lockstep->count("--frames")) frames = 8000;
      // Seed 0 is a legal choice, so the option's count, not its value, decides between a given
      // seed and one taken from the clock.
      std::optional<int32_t> seed;
      if (seedOption->count()) seed = seedValue;
      return RunLockStep(gameType, seed, idle, frames, saveName, dataFolder);
    }
    if (replay->parsed()) return RunReplay(name, recordings, dataFolder, turn, next, play, pace);
    // Without --frames the scene runs 90 frames, which is three seconds of scene time.
    if (direct->parsed()) return RunDirect(false, direct->count("--frames") ? frames : 90);
    if (lockstep2->parsed()) return RunDirect(true, lockstep2->count("--frames") ? frames : 90);
    if (triggers->parsed()) return RunTriggers(triggers->count("--frames") ? frames : 45);
    // Reached only for kcp-ping, the one subcommand not tested above.
    return RunKcpPing(server, pings, seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
}
