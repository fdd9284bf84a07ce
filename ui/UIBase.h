#pragma once
// Base of every window: its name (the short class name the UI manager gives it),
// its id and its active state, which is its scene object's own.
#include <cstdint>
#include <string>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"

namespace Corvane {

class UIBase : public Host::Component {
 public:
  virtual bool GetActive() const { return GetGameObject().ActiveSelf(); }
  virtual void SetActive(bool active) { GetGameObject().SetActive(active); }
  // A hook for subclasses.
  virtual void HandleMsg(void* /*sender*/, void* /*param*/) {}
  virtual void OnInitUI(uint32_t id, const std::string& name) {
    m_UIID = id;
    m_UIName = name;
  }
  virtual void OnDestoryUI() {}

  const std::string& UIName() const { return m_UIName; }
  void UIName(std::string name) { m_UIName = std::move(name); }
  uint32_t UIID() const { return m_UIID; }
  Host::GameObject& UIGo() const { return GetGameObject(); }

 protected:
  UIBase() = default;

  std::string m_UIName;
  uint32_t m_UIID = 0;
};

}  // namespace Corvane
