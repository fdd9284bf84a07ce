#include "tools/client/ClientGames.h"

#include "tools/run/GameRuns.h"

namespace Corvane::Client {

// The games of the run tool, with what the client needs of each.
const std::vector<GameRegistration>& ClientGames() {
  static const std::vector<GameRegistration> games = [] {
    std::vector<GameRegistration> out;
    for (const Run::GameRun& run : Run::GameRuns()) out.push_back({run.name, run.registerGame, run.start});
    return out;
  }();
  return games;
}

}  // namespace Corvane::Client
