#pragma once
// The time rule: counts the 180 s of the match down in single-precision float, as
// every client does, starts the sky's colour change at 30 s remaining, counts the
// last ten seconds aloud and at zero ends the match as a tie.
#include <optional>

#include "lockstep/CountDown_WR.h"
#include "lockstep/WoldRule.h"

namespace Corvane::RiverCrossing {

class World_RiverCrossing;

class RTime : public WoldRule {
 public:
  bool Init() override;
  void Update(float t) override;
  // The remaining seconds were set; the sky's change starts once, at 30 s or less.
  void Check_IPhase(float remaining);
  float CurTime() const { return m_CurTime; }
  Corvane::RiverCrossing::World_RiverCrossing* World_RiverCrossing();
  const CountDown_WR& CountDown() const { return *m_CountDown_WR; }
  bool PhaseStarted() const { return m_PhaseStarted; }

 private:
  float m_CurTime = 0.0f;
  Corvane::RiverCrossing::World_RiverCrossing* m_World_RiverCrossing = nullptr;
  std::optional<CountDown_WR> m_CountDown_WR;
  bool m_PhaseStarted = false;
};

}  // namespace Corvane::RiverCrossing
