#pragma once
// The test world's match: three players, scripted keys and another player's touches,
// played offline at uneven rendered frame times, then replayed from its saved bytes.
// Free of gtest, so programs outside the test suite can play it too.
#include <cstdint>
#include <string>
#include <vector>

#include "lockstep/ReplayPlayer.h"

namespace Corvane::Testing {

constexpr float kTurnSeconds = 0.033333335f;

// The start data of a match of the test world with the given seed.
StartGame_Data TestMatchStart(int seed);

// Makes GamePlayer create the test world for its game type.
void RegisterTestWorld();

struct LiveRun {
  bool loaded = false;
  std::vector<uint64_t> hashes;  // at the start of every turn, then the final state
  std::string replayBytes;
  uint32_t endFrame = 0;
  uint32_t frameCount = 0;  // the player's own count when the match ended
  int gameOverEvents = 0;
};

// An offline match with scripted keys, touches and another player's commands, at
// uneven rendered frame times so the generator's pace varies.
LiveRun PlayLive(int seed);

struct ReplayRun {
  bool loaded = false;
  std::vector<uint64_t> hashes;
  uint32_t frameCount = 0;
  int gameOverEvents = 0;
};

// Plays a saved replay to its end at the normal turn time.
ReplayRun PlayReplay(const ReplayData& data);

}  // namespace Corvane::Testing
