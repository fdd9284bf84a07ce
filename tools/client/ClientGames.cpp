#include "tools/client/ClientGames.h"

namespace Corvane::Client {

const std::vector<GameRegistration>& ClientGames() {
  // cowboy, pelloc, rivercrossing and pingpong join here as their libraries land.
  static const std::vector<GameRegistration> games = {
  };
  return games;
}

}  // namespace Corvane::Client
