/*
 * Builds the table of playable games once, on first use, and shares it.
 */
#include "tools/run/GameRuns.h"

namespace Corvane::Run {

const std::vector<GameRun>& GameRuns() {
  static const std::vector<GameRun> runs = {
      CowboyRun(),
      RiverCrossingRun(),
      PingPongRun(),
      PellocRun(),
  };
  return runs;
}

}  // namespace Corvane::Run
