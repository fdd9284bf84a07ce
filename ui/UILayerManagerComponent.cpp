/*
 * Resolves a window's type number to a layer node under the UI root and moves the window there,
 * resetting its scale and size.
 */
#include "ui/UILayerManagerComponent.h"

#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/RectTransform.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

Host::Transform* UILayerManagerComponent::Layer(Host::Handle<Host::GameObject>& slot, const char* path) {
  // Only a found node is kept, so a missing or destroyed one is searched for again at the next
  // call.
  if (!slot)
    if (Host::Transform* found = GetTransform().Find(path)) slot = &found->GetGameObject();
  Host::GameObject* go = slot.Get();
  return go != nullptr ? &go->GetTransform() : nullptr;
}

Host::Transform* UILayerManagerComponent::LayerOf(int32_t t) {
  // Negative numbers land here too.
  if (t < 100) return GameUILayerParent();
  if (t < 200) return FixedLayerParent();
  if (t < 300) return NormalLayerParent();
  if (t < 400) return TopbarLayerParent();
  return PopUpLayerParent();
}

void UILayerManagerComponent::SetLayer(UIWindowBase& window) { SetLayer(window.UI_Type(), window.GetGameObject()); }

void UILayerManagerComponent::SetLayer(int32_t uitype, Host::GameObject& go) {
  Host::Transform* layer = LayerOf(uitype);
  // Without the layer node the window keeps its parent, scale and size.
  if (layer == nullptr) return;
  // The window's rectangle is the canvas object's own transform here.
  go.GetTransform().SetParent(layer, true);
  // Keeping the world placement in SetParent can alter the local scale, so it is set back to 1.
  go.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (auto* rect = go.GetComponent<Host::RectTransform>()) rect->SetSizeDelta({0.0f, 0.0f});
}

}  // namespace Corvane
