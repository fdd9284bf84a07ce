#pragma once
// An offline duel for tools, tests and benchmarks: the start data of a main player
// (left) against the computer opponent (right), and a scripted main player that
// shoots and turns on a timing its seed varies.
#include <cstdint>
#include <functional>

#include "lockstep/GamePlayer.h"
#include "lockstep/LockstepRecords.h"

namespace Corvane::CowboyScript {

constexpr uint32_t MainId = 1001;
constexpr uint32_t OpponentId = 1002;

StartGame_Data Start(int seed, int gameType = 2);

// Sends the main player's key commands through the player on the frames it picks;
// with endFrame, the debugging shortcut (99) on that frame ends the match early.
std::function<void(uint32_t frame, GamePlayer& player)> MainPlayer(int seed, uint32_t endFrame = 0);

}  // namespace Corvane::CowboyScript
