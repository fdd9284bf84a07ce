/*
 * Builds the start data of a two-frog race and a scripted player that works as a frame-by-frame
 * state machine, with its hold and pause lengths drawn from a generator seeded by the caller, so
 * equal seeds give equal input.
 */
#include "tests/rivercrossing/support/RiverCrossingMatch.h"

#include <memory>

#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "lockstep/EWold_State.h"


namespace Corvane::Testing {

StartGame_Data RiverCrossingStart(int seed, bool computer) {
  StartGame_Data data;
  data.set_m_seed(seed);
  data.set_m_game_type(EWold_RiverCrossing);
  auto* main = data.add_m_ls_gameplayerdata();
  main->set_id(kMainFrog);
  main->set_name("Player");
  main->set_skin(7);
  main->set_m_type(GamePlayerData::Main_Player);
  main->set_m_camp(0);
  auto* ai = data.add_m_ls_gameplayerdata();
  ai->set_id(kComputerFrog);
  ai->set_name("Computer frog");
  ai->set_skin(7);
  ai->set_m_type(computer ? GamePlayerData::AI_Player : GamePlayerData::Other_Player);
  ai->set_m_camp(1);
  return data;
}

Match::Script RiverCrossingScript(int seed, int holdScale) {
  struct State {
    uint32_t mix;
    uint32_t nextPress = 100;
    uint32_t releaseAt = 0;
    bool held = false;
    uint32_t Next() {
      mix = mix * 1664525u + 1013904223u;
      return mix >> 8;
    }
  };
  // Held by a shared pointer, so copies of the returned closure go on with one state.
  auto state = std::make_shared<State>();
  state->mix = static_cast<uint32_t>(seed) * 2654435761u + 12345u;
  return [state, holdScale](uint32_t frame, GamePlayer& player) {
    State& s = *state;
    if (!s.held && frame == s.nextPress) {
      player.SendCommand(*CommandCommon::CreateCommand(EC_TouchDown, static_cast<int>(kMainFrog)));
      s.held = true;
      // Next() % 26 is 0 to 25, so a hold lasts 4 to 29 frames at scale 1.
      s.releaseAt = frame + static_cast<uint32_t>(holdScale) * (4 + s.Next() % 26);
    }
    // Not an else: at holdScale 0 releaseAt is this very frame, and the equality would not match
    // in a later one.
    if (s.held && frame == s.releaseAt) {
      player.SendCommand(*CommandCommon::CreateCommand(EC_TouchUp, static_cast<int>(kMainFrog)));
      s.held = false;
      s.nextPress = frame + 18 + s.Next() % 30;
    }
  };
}

}  // namespace Corvane::Testing
