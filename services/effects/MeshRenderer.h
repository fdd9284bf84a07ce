#pragma once
// A mesh's renderer; drawn by the host, here only its renderer state.
#include "platform/host/present/Renderer.h"

namespace Corvane {

class MeshRenderer : public Host::Renderer {
 public:
  std::unique_ptr<Host::Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }
};

}  // namespace Corvane
