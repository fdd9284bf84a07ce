#pragma once
// A button: a click on it calls its listeners while it is interactable. Listeners
// are code's, so a copy starts without any.
#include "platform/host/ui/PointerEventData.h"
#include "platform/host/ui/Selectable.h"

namespace Host {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Button(*this)); }
  Button() = default;

  UIEvent<>& OnClick() { return m_OnClick; }
  void OnPointerClick(PointerEventData& e) override;

 private:
  Button(const Button& other) : Selectable(other) {}
  UIEvent<> m_OnClick;
};

}  // namespace Host
