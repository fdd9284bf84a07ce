#pragma once
// Whole matches of any registered world, played the three ways every client must
// agree on: live offline with scripted input, replayed from the saved bytes, and fed
// to an online player in chunks that force the catch-up paces. Each run keeps the
// world's state hash after load and after every turn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lockstep/AlonePlayer.h"
#include "lockstep/ReplayPlayer.h"
#include "lockstep/windows/IWorldWindows.h"

namespace Corvane::Match {

// On every rendered frame before the player's update: the scripted players send
// their commands through the player (player.SendCommand).
using Script = std::function<void(uint32_t frame, GamePlayer& player)>;

struct Options {
  IWorldHost* host = &IWorldHost::Silent();
  IWorldWindows* windows = nullptr;
  // Rendered frames before a live run gives up waiting for the game over.
  uint32_t maxFrames = 8000;
  // Rendered frame time of a live run (the generator closes a frame per 1/30 s).
  float frameSeconds = 1.0f / 30.0f;
  bool hashTurns = true;
  // Called after every turn, after the hash (printing tools).
  GamePlayer::TurnObserver onTurn;
};

struct Record {
  bool loaded = false;
  // Why the player stopped on its own, or why the run could not start.
  std::string failure;
  // The state hash after load, then after every turn.
  std::vector<uint64_t> hashes;
  // The saved replay of a live run.
  std::string replayBytes;
  uint32_t turns = 0;
  // The world reported its game over (the hot-fix module's event 100).
  bool gameOver = false;
};

// Every frame of a replay, empty ones included, as the frame server sends them.
std::vector<std::unique_ptr<Frame>> ServerFrames(const ReplayData& replay);

Record PlayOffline(const StartGame_Data& start, const Script& script, const Options& options = {});
// Plays a saved replay to its end at the normal turn time.
Record PlayReplay(const ReplayData& replay, const Options& options = {});
// Feeds the replay's frames, empty ones included, to an online player in chunks of
// the given sizes (cycled), one chunk per rendered frame.
Record PlayCatchUp(const ReplayData& replay, const std::vector<int>& chunks, const Options& options = {});

}  // namespace Corvane::Match
