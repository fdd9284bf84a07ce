#pragma once
// Frog races for the tests, the benchmark and the determinism program: the start
// data of the main player against the computer frog, and a scripted main player
// whose taps vary with the seed. Free of gtest.
#include <cstdint>

#include "lockstep/LockstepRecords.h"
#include "tools/match/MatchRun.h"

namespace Corvane::Testing {

constexpr uint32_t kMainFrog = 1001;
constexpr uint32_t kComputerFrog = 100;

// The main player (camp 0) first, then the computer frog (camp 1), or another
// human player of the same id when computer is false.
StartGame_Data RiverCrossingStart(int seed, bool computer = true);
// Presses and holds for a seed-varied number of frames, then releases, again and
// again; holdScale stretches the holds (0 gives taps released in the same frame).
Match::Script RiverCrossingScript(int seed, int holdScale = 1);

}  // namespace Corvane::Testing
