#pragma once
// Buttons of the menus: one that also reports a double click, and a key button
// that works like a plain button.
#include "platform/host/ui/PointerEventData.h"
#include "platform/host/ui/Selectable.h"

namespace Corvane {

class DoubleButton : public Host::Selectable, public Host::IPointerClickHandler {
 public:
  Host::UIEvent<>& OnClick() { return m_OnClick; }
  Host::UIEvent<>& OnDoubleClick() { return m_OnDoubleClick; }
  // The click, then the double click when this is the second click in a row.
  void OnPointerClick(Host::PointerEventData& e) override {
    if (!IsInteractable()) return;
    m_OnClick.Invoke();
    if (e.clickCount == 2) m_OnDoubleClick.Invoke();
  }

 private:
  Host::UIEvent<> m_OnClick;
  Host::UIEvent<> m_OnDoubleClick;
};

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
