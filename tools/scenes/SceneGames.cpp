/*
 * Registers the load test's world first, then each game in the run tool's list.
 */
#include "tools/scenes/SceneGames.h"

#include "tools/loadtest/PressureWold.h"
#include "tools/run/GameRuns.h"

namespace Corvane::Scenes {

void RegisterSceneGames() {
  LoadTest::PressureWold::Register();
  for (const Run::GameRun& run : Run::GameRuns()) run.registerGame();
}

}  // namespace Corvane::Scenes
