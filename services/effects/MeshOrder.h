#pragma once
// Sets its mesh's drawing order, a value of the scene object, when created.
#include <cstdint>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "services/effects/MeshRenderer.h"

namespace Corvane {

class MeshOrder : public Host::Component {
 public:
  int32_t sortingOrder = 0;

  // The order; the copy sets it on its own mesh at its Awake.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<MeshOrder>();
    copy->SetEnabled(Enabled());
    copy->sortingOrder = sortingOrder;
    return copy;
  }

  Corvane::MeshRenderer* MeshRenderer() const { return m_MeshRenderer; }

 protected:
  void Awake() override {
    m_MeshRenderer = GetGameObject().GetComponent<Corvane::MeshRenderer>();
    if (m_MeshRenderer) m_MeshRenderer->SetSortingOrder(sortingOrder);
  }

 private:
  Corvane::MeshRenderer* m_MeshRenderer = nullptr;
};

}  // namespace Corvane
