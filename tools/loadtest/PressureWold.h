#pragma once
// The load test's world: nothing of its own, so a simulated client spends its time on
// the link and the frame turns, not on a game.
#include "lockstep/WorldBase.h"

namespace Corvane::LoadTest {

class PressureWold final : public WorldBase {
 public:
  // EGameType of the load test.
  static constexpr int GameType = 201;
  // Makes GamePlayer create this world for its game type.
  static void Register();
};

}  // namespace Corvane::LoadTest
