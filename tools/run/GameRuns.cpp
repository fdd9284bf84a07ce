#include "tools/run/GameRuns.h"

namespace Corvane::Run {

const std::vector<GameRun>& GameRuns() {
  static const std::vector<GameRun> runs = {
      PellocRun(),
  };
  return runs;
}

}  // namespace Corvane::Run
