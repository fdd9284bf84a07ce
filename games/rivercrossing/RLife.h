#pragma once
// The life rule: as soon as a frog has no life left the match ends; the frog with
// more lives wins, equal lives tie.
#include "lockstep/WoldRule.h"

namespace Corvane {

class World_RiverCrossing;

class RLife : public WoldRule {
 public:
  void Update(float t) override;
  void GameOver();
  Corvane::World_RiverCrossing* World_RiverCrossing();

 private:
  Corvane::World_RiverCrossing* m_World_RiverCrossing = nullptr;
};

}  // namespace Corvane
