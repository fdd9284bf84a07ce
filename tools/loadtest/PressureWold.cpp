/*
 * Hands GamePlayer a factory under game type 201 that builds a new world per call.
 */
#include "tools/loadtest/PressureWold.h"

#include "lockstep/GamePlayer.h"

namespace Corvane::LoadTest {

void PressureWold::Register() {
  GamePlayer::RegisterWorld(GameType, [] { return std::make_unique<PressureWold>(); });
}

}  // namespace Corvane::LoadTest
