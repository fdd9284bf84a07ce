#include "tools/scenes/SceneGames.h"

#include "tools/loadtest/PressureWold.h"

namespace Corvane::Scenes {

void RegisterSceneGames() {
  LoadTest::PressureWold::Register();
  // Each game adds its world's registration here as it joins the tool.
}

}  // namespace Corvane::Scenes
