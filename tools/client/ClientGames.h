#pragma once
// The games the client can play: each game's library registers its world and the
// components of its templates, and gives the start data of a match of its main
// player against the computer.
#include <functional>
#include <string>
#include <vector>

#include "lockstep/LockstepRecords.h"

namespace Corvane::Client {

struct GameRegistration {
  // The --game value.
  std::string name;
  // GamePlayer::RegisterWorld for the game's worlds and the component registry
  // entries of its templates.
  std::function<void()> registerGame;
  // The main player (the first Main_Player) against the computer, with the seed.
  std::function<StartGame_Data(int seed)> start;
};

// Every game of the client, in the order of --help: one line per game.
const std::vector<GameRegistration>& ClientGames();

}  // namespace Corvane::Client
