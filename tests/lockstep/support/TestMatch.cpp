/*
 * Plays one scripted match of TestWorld offline and replays its recording, returning state hashes,
 * frame counts and game-over counts from both so that a caller can compare them. RegisterTestWorld
 * must run first, as neither PlayLive nor PlayReplay registers the world. The same seed, key
 * script and frame times are used on each live run, so runs with equal seeds get equal input.
 */
#include "tests/lockstep/support/TestMatch.h"

#include <memory>

#include "lockstep/AlonePlayer.h"
#include "lockstep/ECommand.h"
#include "tests/lockstep/support/Doubles.h"
#include "tests/lockstep/support/TestWorld.h"

namespace Corvane::Testing {

StartGame_Data TestMatchStart(int seed) {
  StartGame_Data data;
  data.set_m_seed(seed);
  data.set_m_game_type(kTestWorldType);
  // TestWorld finds the player of a command by these ids, and PlayLive sends as 1002 and 1003, so
  // the numbers must stay in step.
  const std::pair<uint32_t, GamePlayerData::PlayerType> players[] = {
      {1001, GamePlayerData::Main_Player}, {1002, GamePlayerData::Other_Player}, {1003, GamePlayerData::AI_Player}};
  for (auto [id, type] : players) {
    auto* p = data.add_m_ls_gameplayerdata();
    p->set_id(id);
    p->set_m_type(type);
    p->set_skin(1000);
  }
  return data;
}

void RegisterTestWorld() {
  GamePlayer::RegisterWorld(kTestWorldType, [] { return std::make_unique<TestWorld>(); });
}

LiveRun PlayLive(int seed) {
  ScriptedInput keys;
  for (int f = 3; f < 420; f += 7) keys.Press(f, f % 2 ? Host::KeyCode::A : Host::KeyCode::S);
  // Releases lag behind presses so that the keys overlap: A goes down at frame 3 and up at 12,
  // while S goes down at 10 and up at 19.
  for (int f = 5; f < 420; f += 7) keys.Release(f, f % 2 ? Host::KeyCode::S : Host::KeyCode::A);
  // Some of these extra presses hit a key that is already down, as at frame 40 after the press at
  // 38; others, like frame 90, follow a release.
  for (int f = 40; f < 400; f += 50) keys.Press(f, Host::KeyCode::S);
  AlonePlayer player;
  player.SetWorldHost(&IWorldHost::Silent());  // matches of the tests make no sound
  player.Init();
  LiveRun run;
  run.loaded = player.Load(TestMatchStart(seed));
  if (!run.loaded) return run;
  player.Play();
  // The player's input source reads this script's device.
  auto input = std::make_unique<KeyBoardInput>(player.World(), &keys.input);
  input->List_ISendCommand().push_back(player.Generator());
  // Five frames last about 0.183 s, so 420 frames cover about 15.4 s, well past turn 240, where
  // TestWorld begins to close the match.
  const float steps[] = {kTurnSeconds, 1.0f / 60, 1.0f / 20, kTurnSeconds, 0.05f};
  for (int frame = 0; frame < 420; ++frame) {
    // The script changes the device first, then the input source turns that into commands, and
    // only then does the player advance, so a key press can reach the match within its own frame.
    keys.Frame(frame);
    input->Update(steps[frame % 5], steps[frame % 5]);
    if (frame % 9 == 4) {
      PooledCommand other = CommandCommon::CreateCommand(EC_TouchMove, 1002);
      CommandCommon::SetValues(*other, frame * 0.25f, -frame * 0.5f, 0);
      player.SendCommand(*other);
      PooledCommand ai = CommandCommon::CreateCommand(EC_KeyBoard_Down, 1003);
      ai->set_f_x(97);
      player.SendCommand(*ai);  // a computer player's command in a frame acts nowhere
    }
    player.Update(steps[frame % 5], steps[frame % 5]);
  }
  auto& world = static_cast<TestWorld&>(*player.World());
  // The results are read from the world and the recorder before Shut. The cast relies on the start
  // data having asked for the test world's type.
  run.hashes = world.TurnHashes();
  run.endFrame = player.PlayerRecoder()->End_FrameId();
  run.frameCount = player.FrameCount();
  run.replayBytes = player.PlayerRecoder()->SaveToReplayData().SerializeAsString();
  run.gameOverEvents = world.gameOverEvents;
  player.Shut();
  return run;
}

ReplayRun PlayReplay(const ReplayData& data) {
  ReplayPlayer replay;
  replay.SetWorldHost(&IWorldHost::Silent());
  replay.Init();
  ReplayRun run;
  run.loaded = replay.Load(data);
  if (!run.loaded) return run;
  replay.Play();
  // The cap of 10000 updates ends the loop even if the replay never reports that it has stopped.
  for (int updates = 0; !replay.IsStop() && updates < 10000; ++updates) replay.Update(kTurnSeconds, kTurnSeconds);
  run.frameCount = replay.FrameCount();
  auto& world = static_cast<TestWorld&>(*replay.World());
  run.hashes = world.TurnHashes();
  run.gameOverEvents = world.gameOverEvents;
  replay.Shut();
  return run;
}

}  // namespace Corvane::Testing
