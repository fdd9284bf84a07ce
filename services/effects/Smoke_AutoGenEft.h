#pragma once
// A periodic smoke puff on rendered frames, outside the lockstep turns: it changes
// nothing in the game. The particle pool is given by the owner (the world's effect
// cache); without one the generator counts but shows nothing.
#include <cstdint>

#include "services/effects/AutoGenEft.h"
#include "services/effects/PtcEftCache.h"
#include "platform/host/scene/Transform.h"

namespace Corvane {

class Smoke_AutoGenEft : public AutoGenEft {
 public:
  // Template settings: the particle asset and the rendered frames between puffs.
  int32_t PtcId = 0;
  int32_t GenRateTotal = 0;

  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<Smoke_AutoGenEft>();
    copy->SetEnabled(Enabled());
    copy->PtcId = PtcId;
    copy->GenRateTotal = GenRateTotal;
    // The pool belongs to one world; a copy is given its own.
    return copy;
  }

  void SetPool(PtcEftCache* pool) { m_Pec = pool; }
  PtcEftCache* Pool() const { return m_Pec; }
  int32_t GenRate() const { return m_GenRate; }

  // First puff on the second rendered frame, then one every GenRateTotal + 2.
  void Update() override {
    if (m_GenRate < 0) {
      GenAct();
      m_GenRate = GenRateTotal;
    } else {
      m_GenRate -= 1;
    }
  }

  void GenAct() override {
    if (m_Pec != nullptr) m_Pec->PlayEftShow(GetTransform().Position());
  }

 private:
  PtcEftCache* m_Pec = nullptr;
  // Frames left until the next puff; starts at 0 when the component is added and
  // is not reset when its object is shown again.
  int32_t m_GenRate = 0;
};

}  // namespace Corvane
