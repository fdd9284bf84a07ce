#include "tools/run/GameRuns.h"

namespace Corvane::Run {

const std::vector<GameRun>& GameRuns() {
  static const std::vector<GameRun> runs = {
      RiverCrossingRun(),
  };
  return runs;
}

}  // namespace Corvane::Run
