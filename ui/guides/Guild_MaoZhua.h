#pragma once
// A guide's paw, shown over the button to press.
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"

namespace Corvane {

class Guild_MaoZhua {
 public:
  Guild_MaoZhua() = default;
  explicit Guild_MaoZhua(Host::GameObject& go) : m_go_maozhua(&go) {}
  void SetActive(bool on) {
    if (Host::GameObject* go = m_go_maozhua.Get()) go->SetActive(on);
  }
  Host::Handle<Host::GameObject> m_go_maozhua;
};

}  // namespace Corvane
