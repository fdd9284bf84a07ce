#pragma once
// The life rule: as soon as a frog has no life left the match ends; the frog with
// more lives wins, equal lives tie.
#include "lockstep/WoldRule.h"

namespace Corvane::RiverCrossing {

class World_RiverCrossing;

class RLife : public WoldRule {
 public:
  void Update(float t) override;
  void GameOver();
  Corvane::RiverCrossing::World_RiverCrossing* World_RiverCrossing();

 private:
  Corvane::RiverCrossing::World_RiverCrossing* m_World_RiverCrossing = nullptr;
};

}  // namespace Corvane::RiverCrossing
