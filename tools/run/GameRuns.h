#pragma once
// The games the run tool can play headless: each game's file gives its start data,
// its scripted main player and what it prints while the match goes.
#include <functional>
#include <string>
#include <vector>

#include "lockstep/WorldBase.h"
#include "tools/match/MatchRun.h"

namespace Corvane::Run {

struct GameRun {
  // The --game value.
  std::string name;
  // Registers the world and the components of its templates.
  std::function<void()> registerGame;
  // The start data of an offline match for the seed: the main player against the
  // computer.
  std::function<StartGame_Data(int seed)> start;
  // The scripted main player; seed varies its timing.
  std::function<Match::Script(int seed)> script;
  // Prints what happened in the turn (the opening, lives, goals, ...); the same for a
  // live match and its replay.
  GamePlayer::TurnObserver report;
};

// Every game, in the order of --help.
const std::vector<GameRun>& GameRuns();

GameRun CowboyRun();
GameRun RiverCrossingRun();
GameRun PingPongRun();
GameRun PellocRun();

int RunFrameworkDemo();

}  // namespace Corvane::Run
