#pragma once
// A toggle: a click flips it while it is interactable; listeners hear the new value.
#include "platform/host/ui/PointerEventData.h"
#include "platform/host/ui/Selectable.h"

namespace Host {

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Toggle(*this)); }
  Toggle() = default;

  bool IsOn() const { return m_IsOn; }
  // Listeners hear a change only.
  void SetIsOn(bool on);
  UIEvent<bool>& OnValueChanged() { return m_OnValueChanged; }
  void OnPointerClick(PointerEventData& e) override;

 private:
  Toggle(const Toggle& other) : Selectable(other), m_IsOn(other.m_IsOn) {}
  bool m_IsOn = false;
  UIEvent<bool> m_OnValueChanged;
};

}  // namespace Host
