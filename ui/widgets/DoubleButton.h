#pragma once
// A menu button that also reports a double click.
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

}  // namespace Corvane
