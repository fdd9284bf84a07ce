#pragma once
// A world made for exercising the engine, not a game: movers that wander by the
// world's random source, players that react to keys and touches, pulses and time
// triggers that keep restarting themselves, and opening and closing frame arrays.
// It records a hash of its whole state at the start of every turn, so runs can be
// compared turn by turn.
#include <cstdint>
#include <string>
#include <vector>

#include "lockstep/StateDigest.h"
#include "lockstep/FrameArray_Table.h"
#include "lockstep/GameCommand_Table.h"
#include "lockstep/LockStepPlayer.h"
#include "lockstep/WorldBase.h"

namespace Corvane::Testing {

constexpr int kTestWorldType = 900;

struct TestWorldOptions {
  int movers = 8;
  int pulses = 4;  // self-restarting frame triggers
  int pulseBase = 3;    // pulse i waits pulseBase + i % pulseSpread turns
  int pulseSpread = 11;
  int pulseRepeat = 0;  // turns between later firings; 0 repeats the first wait
  bool recordHashes = true;
};

// The tables the test world plays from: an opening (0), a closing (1) and a shot (2).
struct TestTables {
  GameCommand_Table commands;
  FrameArray_Table arrays;
  TestTables();
  static TestTables& Shared();
};

class Mover : public CNodeBehaviour {
 public:
  Mover(WorldBase& world, int index);
  void Update(float seconds) override;
  int64_t x = 0, y = 0, vx = 0, vy = 0;
  uint32_t turns = 0;

 private:
  WorldBase& m_World;
};

class TestPlayer : public LockStepPlayer {
 public:
  explicit TestPlayer(WorldBase& world) : m_World(world) {}
  void HandleCommand(const Command& cmd) override;
  void HandleGameCommand(const GameCommand& cmd) override;
  int64_t score = 0, targetX = 0, targetY = 0;
  int shots = 0, held = 0, touches = 0;

 private:
  WorldBase& m_World;
};

class TestWorld : public WorldBase {
 public:
  explicit TestWorld(TestWorldOptions options = {}) : m_Options(options) {}

  bool Load(const Corvane::StartGame_Data& data) override;
  void Update(float scaled, float unscaled) override;
  void GameStart_Finish_Act(const GameCommand& cmd) override;
  void GameOver_Finish_Act(const GameCommand& cmd) override;

  // A hash of everything the simulation holds now.
  uint64_t StateHash() override;
  // The hash at the start of every turn so far, then the present one.
  std::vector<uint64_t> TurnHashes();

  std::vector<TestPlayer*> players;
  std::vector<Mover*> movers;
  int64_t pulseSum = 0;
  int timeTicks = 0;
  uint64_t gameCommandLog = 1469598103934665603ull;
  int gameOverEvents = 0;

 private:
  void StartPulse(int index, int wait);
  void StartTimeTick();
  TestPlayer* FindPlayer(int id);

  TestWorldOptions m_Options;
  std::vector<uint64_t> m_Hashes;
};

using Fnv = StateDigest;

}  // namespace Corvane::Testing
