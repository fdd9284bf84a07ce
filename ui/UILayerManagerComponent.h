#pragma once
// Finds the five layer nodes under the UI root and moves windows into them by type:
// below 100 "GameUI", 100..199 "Normal", 200..299 "Fixed", 300..399 "TopBar",
// 400 and above "PopUp" (the nodes of the 100 and 200 ranges cross the type names).
#include <cstdint>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/scene/Transform.h"

namespace Corvane {

class UIWindowBase;

class UILayerManagerComponent : public Host::Component {
 public:
  void SetLayer(UIWindowBase& window);
  // Any object by the given number (the hot-fix module's own windows).
  void SetLayer(int32_t uitype, Host::GameObject& go);
  // The layer node the number selects; none when the root lacks it.
  Host::Transform* LayerOf(int32_t uitype);

  Host::Transform* GameUILayerParent() { return Layer(m_GameUILayerParent, "GameUI"); }
  Host::Transform* FixedLayerParent() { return Layer(m_FixedLayerParent, "Normal"); }
  Host::Transform* NormalLayerParent() { return Layer(m_NormalLayerParent, "Fixed"); }
  Host::Transform* TopbarLayerParent() { return Layer(m_TopbarLayerParent, "TopBar"); }
  Host::Transform* PopUpLayerParent() { return Layer(m_PopUpLayerParent, "PopUp"); }

 private:
  Host::Transform* Layer(Host::Handle<Host::GameObject>& slot, const char* path);

  Host::Handle<Host::GameObject> m_GameUILayerParent;
  Host::Handle<Host::GameObject> m_FixedLayerParent;
  Host::Handle<Host::GameObject> m_NormalLayerParent;
  Host::Handle<Host::GameObject> m_TopbarLayerParent;
  Host::Handle<Host::GameObject> m_PopUpLayerParent;
};

}  // namespace Corvane
