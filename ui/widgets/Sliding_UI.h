#pragma once
// A swipe detector: from press to release, a move of at least W_Dist across
// reports left or right, and independently one of at least H_Dist up or down.
#include <cstdint>
#include <functional>

#include "platform/host/scene/Component.h"
#include "platform/host/ui/PointerEventData.h"

namespace Corvane {

enum class E_Sliding_Type { E_Up = 0, E_Down = 1, E_Left = 2, E_Right = 3 };

class Sliding_UI : public Host::Component, public Host::IPointerDownHandler, public Host::IPointerUpHandler {
 public:
  uint32_t H_Dist = 0;
  uint32_t W_Dist = 0;
  std::function<void(E_Sliding_Type)> m_Sliding_Act;

  // Takes the press so that the release comes here.
  void OnPointerDown(Host::PointerEventData&) override {}
  void OnPointerUp(Host::PointerEventData& e) override {
    const Host::Vector2 d = e.position - e.pressPosition;
    const float w = static_cast<float>(W_Dist);
    const float h = static_cast<float>(H_Dist);
    if (d.x >= w)
      Sliding_Act(E_Sliding_Type::E_Right);
    else if (d.x <= -w)
      Sliding_Act(E_Sliding_Type::E_Left);
    if (d.y >= h)
      Sliding_Act(E_Sliding_Type::E_Up);
    else if (d.y <= -h)
      Sliding_Act(E_Sliding_Type::E_Down);
  }
  void Sliding_Act(E_Sliding_Type type) {
    if (m_Sliding_Act) m_Sliding_Act(type);
  }
};

}  // namespace Corvane
