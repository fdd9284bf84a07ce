#pragma once
// A menu key button: it takes presses and releases and clicks like a plain button.
#include "platform/host/ui/PointerEventData.h"
#include "platform/host/ui/Selectable.h"

namespace Corvane {

class KeyButton : public Host::Selectable,
                  public Host::IPointerDownHandler,
                  public Host::IPointerUpHandler,
                  public Host::IPointerClickHandler {
 public:
  Host::UIEvent<>& OnClick() { return m_OnClick; }
  void OnPointerDown(Host::PointerEventData&) override {}
  void OnPointerUp(Host::PointerEventData&) override {}
  void OnPointerClick(Host::PointerEventData&) override {
    if (IsInteractable()) m_OnClick.Invoke();
  }

 private:
  Host::UIEvent<> m_OnClick;
};

}  // namespace Corvane
