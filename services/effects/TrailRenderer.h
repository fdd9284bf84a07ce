#pragma once
// The trail of a moving object; drawn by the host, here only its renderer state.
#include "platform/host/present/Renderer.h"

namespace Corvane {

class TrailRenderer : public Host::Renderer {
 public:
  std::unique_ptr<Host::Component> Clone() const override { return std::make_unique<TrailRenderer>(*this); }

  float time = 0.5f;  // seconds a trail point lives
};

}  // namespace Corvane
