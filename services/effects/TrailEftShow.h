#pragma once
// A trail shown and hidden through EftShow::SetActive (the frog's jump trail).
#include "services/effects/EftShow.h"
#include "services/effects/TrailRenderer.h"

namespace Corvane {

class TrailEftShow : public EftShow {
 public:
  // No settings; the copy finds its own trail.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<TrailEftShow>();
    copy->SetEnabled(Enabled());
    return copy;
  }
  Corvane::TrailRenderer* TrailRenderer() {
    if (!Host::IsAlive(m_TrailRenderer)) m_TrailRenderer = Go().GetComponent<Corvane::TrailRenderer>();
    return m_TrailRenderer;
  }

 private:
  Corvane::TrailRenderer* m_TrailRenderer = nullptr;
};

}  // namespace Corvane
