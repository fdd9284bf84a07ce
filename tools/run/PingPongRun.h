#pragma once
// Offline paddle-ball matches for the run tool, the tests, the benchmark and the
// determinism program: the start data of the main player against the computer
// paddle, a scripted main player that drags its paddle after the balls, and a
// printer of the match's events. Free of gtest.
//
// PingPongRun() is the run tool's entry made of them.
#include <cstdint>
#include <string>

#include "lockstep/GamePlayer.h"
#include "tools/match/MatchRun.h"
#include "tools/run/GameRuns.h"

namespace Corvane::Run {

constexpr uint32_t kPingPongMainId = 1001;
constexpr uint32_t kPingPongComputerId = 2001;

// The world for game type 3 and the components of its templates.
void RegisterPingPong();

// The main player (camp 0, left) against the computer paddle (camp 1, right); with
// computerFirst the computer's entry comes first in the list.
StartGame_Data PingPongStart(int seed, bool computerFirst = false);

// The main player's drags: it follows the ball coming at its paddle, with a reach
// per frame, a reaction lag and an aim error that the seed varies, lets go and
// grabs again now and then, and sometimes jerks the finger far.
Match::Script PingPongScript(int seed);

// Prints the opening's end, every goal with the score, the extra balls and the
// result, each with its turn; the same lines for a live match and its replay.
GamePlayer::TurnObserver PingPongReport(std::string* sink = nullptr);

GameRun PingPongRun();

}  // namespace Corvane::Run
