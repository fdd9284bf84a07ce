/*
 * Builds a two-player match and a repeatable key script for its main player, whose ids tie the
 * commands to the start data.
 */
#include "games/cowboy/CowboyScript.h"

#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"

namespace Corvane::CowboyScript {

StartGame_Data Start(int seed, int gameType) {
  StartGame_Data data;
  data.set_m_seed(seed);
  data.set_m_game_type(gameType);
  auto* main = data.add_m_ls_gameplayerdata();
  main->set_id(MainId);
  main->set_name("Main");
  main->set_m_type(GamePlayerData::Main_Player);
  main->set_m_camp(0);
  main->set_skin(1000);
  auto* ai = data.add_m_ls_gameplayerdata();
  ai->set_id(OpponentId);
  ai->set_name("Computer");
  ai->set_m_type(GamePlayerData::AI_Player);
  ai->set_m_camp(1);
  ai->set_skin(1001);
  return data;
}

// The returned function keeps only copied values, so equal seeds give equal scripts. Seed 40 gives
// shot 29, turn 63 and phase 7: the first shot falls on frame 22, the first turn on 56.
std::function<void(uint32_t, GamePlayer&)> MainPlayer(int seed, uint32_t endFrame) {
  // Shots every `shot` frames, a turn every `turn` frames, both shifted by the seed.
  const uint32_t s = static_cast<uint32_t>(seed < 0 ? -seed : seed);
  const uint32_t shot = 23 + s % 17;
  const uint32_t turn = 61 + (s / 17) % 53;
  const uint32_t phase = s % 11;
  return [=](uint32_t frame, GamePlayer& player) {
    const uint32_t f = frame + phase;
    // Compares the unshifted frame and replaces any other key; 0 disables it.
    if (endFrame != 0 && frame == endFrame) {
      PooledCommand cmd = CommandCommon::CreateCommand(EC_KeyBoard_Down, static_cast<int>(MainId));
      cmd->set_f_x(99.0f);
      player.SendCommand(*cmd);
      return;
    }
    if (f % shot == 0 || f % turn == 0) {
      PooledCommand cmd = CommandCommon::CreateCommand(EC_KeyBoard_Down, static_cast<int>(MainId));
      // When both timings meet, the shot wins.
      cmd->set_f_x(f % shot == 0 ? 98.0f : 97.0f);
      player.SendCommand(*cmd);
    }
  };
}

}  // namespace Corvane::CowboyScript
