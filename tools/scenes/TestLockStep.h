#pragma once
// The local match scene: a match of a chosen game type against the computer, the
// main player scripted or idle, played to its game over or a frame bound, its
// recording saved inside the persistent data folder.
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/match/MatchRun.h"

namespace Corvane::Scenes {

class TestLockStep {
 public:
  static constexpr uint32_t MainId = 1000;
  static constexpr uint32_t ComputerId = 1001;
  // The folder of the persistent data folder the recordings go to.
  static constexpr const char* RecordingsFolder = "Recordings";

  // The start data for the game type: the main player 1000 and the computer 1001
  // with the skins of their game, none for a type without a seat table.
  static StartGame_Data StartData(int gameType, int32_t seed);
  // The seed of a scene started now: the UTC time in ticks, its low 32 bits.
  static int32_t SeedNow();
  // The main player's script: keys, touches and taps at times that vary with the seed,
  // so any game's input reaches its world.
  static Match::Script MainScript(int32_t seed);

  // The line the scene shows: "End_FrameId:" and " Time:" to 2 decimals.
  static std::string Text(uint32_t endFrameId, float endFrameTime);

  // Plays the match; options.maxFrames bounds it.
  static Match::Record Play(const StartGame_Data& start, bool scripted, Match::Options options);

  // Saves the recording as dataFolder/Recordings/name.
  static bool Save(const std::filesystem::path& dataFolder, const std::string& name, const std::string& replayBytes,
                   std::string& error, std::filesystem::path* written = nullptr);
};

}  // namespace Corvane::Scenes
