/*
 * Sets up and runs a local match between a main player and a computer opponent. StartData builds
 * the seats and seed, Play hands them to the offline match runner with either the generated input
 * script or an empty one, and Save writes the resulting replay bytes. The script depends on
 * nothing but the seed and the frame number, so the same start data gives the same input.
 */
#include "tools/scenes/TestLockStep.h"

#include <chrono>
#include <cstdio>

#include "framework/TimeCommon.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "tools/scenes/SceneFiles.h"

namespace Corvane::Scenes {
namespace {

struct Seats {
  int32_t mainSkin, computerSkin;
};

// For an unlisted game type seats is left untouched and StartData adds no players, though seed and
// type are still set.
bool SeatsOf(int gameType, Seats& seats) {
  switch (gameType) {
    case 1: case 100: seats = {0, 0}; return true;          // cat brawl and its tutorial
    case 2: case 101: seats = {1000, 1000}; return true;    // gun duel and its tutorial
    case 3: seats = {2001, 2000}; return true;              // paddle ball
    case 4: seats = {3000, 3000}; return true;              // frog race
    default: return false;
  }
}

void AddSeat(StartGame_Data& start, uint32_t id, GamePlayerData::PlayerType type, int32_t camp, int32_t skin,
             const char* name) {
  auto* p = start.add_m_ls_gameplayerdata();
  p->set_id(id);
  p->set_name(name);
  p->set_skin(skin);
  p->set_m_type(type);
  p->set_m_camp(camp);
  p->set_m_icon(0);
  p->set_m_rank(0);
  p->set_m_border(100);
}

}  // namespace

StartGame_Data TestLockStep::StartData(int gameType, int32_t seed) {
  StartGame_Data start;
  start.set_m_seed(seed);
  start.set_m_game_type(gameType);
  Seats seats{};
  if (SeatsOf(gameType, seats)) {
    AddSeat(start, MainId, GamePlayerData::Main_Player, 0, seats.mainSkin, "Player");
    AddSeat(start, ComputerId, GamePlayerData::AI_Player, 1, seats.computerSkin, "Computer");
  }
  return start;
}

int32_t TestLockStep::SeedNow() { return static_cast<int32_t>(static_cast<uint32_t>(TimeCommon::ClientNow())); }

Match::Script TestLockStep::MainScript(int32_t seed) {
  // The cast to unsigned keeps the phase in 0 to 16 for negative seeds as well. Seed 20 gives 3,
  // so its script starts three frames into the pattern.
  const uint32_t phase = static_cast<uint32_t>(seed) % 17;
  // The phase is captured by value because the returned script outlives this call.
  return [phase](uint32_t frame, GamePlayer& player) {
    const uint32_t f = frame + phase;
    const auto send = [&player](int type, float x, float y) {
      PooledCommand cmd = CommandCommon::CreateCommand(type, static_cast<int>(MainId));
      CommandCommon::SetValues(*cmd, x, y, 0);
      player.SendCommand(*cmd);
    };
    // Keys A to D (97 to 100) pressed and released in turn.
    if (f % 23 == 0) send(EC_KeyBoard_Down, static_cast<float>(97 + (f / 23) % 4), 0);
    // Nine frames after the press f / 23 is unchanged, so the release names the same key: f = 46
    // presses 99 and f = 55 releases 99.
    if (f % 23 == 9) send(EC_KeyBoard_Up, static_cast<float>(97 + (f / 23) % 4), 0);
    // A drag across the screen, and a tap now and then.
    if (f % 41 == 0) send(EC_TouchDown, static_cast<float>(f % 7) - 3, 0);
    // y climbs by 0.25 a frame to 2.75 at the eleventh move, and the touch-up then lands on 3, the
    // next step. x cycles from -3 to 3.
    if (f % 41 > 0 && f % 41 < 12) send(EC_TouchMove, static_cast<float>(f % 7) - 3, (f % 41) * 0.25f);
    if (f % 41 == 12) send(EC_TouchUp, static_cast<float>(f % 7) - 3, 3);
  };
}

std::string TestLockStep::Text(uint32_t endFrameId, float endFrameTime) {
  char text[96];
  // The longest frame id and float value together need fewer than 96 characters, so the text is
  // not cut.
  std::snprintf(text, sizeof text, "End_FrameId:%u Time:%.2f", endFrameId, endFrameTime);
  return text;
}

Match::Record TestLockStep::Play(const StartGame_Data& start, bool scripted, Match::Options options) {
  return Match::PlayOffline(start, scripted ? MainScript(start.m_seed()) : Match::Script(), options);
}

bool TestLockStep::Save(const std::filesystem::path& dataFolder, const std::string& name,
                        const std::string& replayBytes, std::string& error, std::filesystem::path* written) {
  return WriteInside(dataFolder / RecordingsFolder, name, replayBytes, error, written);
}

}  // namespace Corvane::Scenes
