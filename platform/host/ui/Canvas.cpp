/*
 * Answers questions about an object's place in the UI by walking up its parents. Nothing is
 * cached, so a changed hierarchy or group counts at the next call. The group walks start at the
 * object itself, while the screen scale depends only on the engine's display and the scaler's
 * settings.
 */
#include "platform/host/ui/Canvas.h"

#include <cmath>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/CanvasScaler.h"

namespace Host {

Canvas* CanvasOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

Canvas* Canvas::ParentCanvas() const {
  // The search must start at the parent: from this object CanvasOf would return this canvas again,
  // and the loop in RootCanvas would never end.
  const Transform* parent = GetTransform().Parent();
  return parent != nullptr ? CanvasOf(parent->GetGameObject()) : nullptr;
}

Canvas& Canvas::RootCanvas() {
  Canvas* c = this;
  while (Canvas* up = c->ParentCanvas()) c = up;
  return *c;
}

float GroupAlpha(const GameObject& object) {
  float alpha = 1.0f;
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
    for (const CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) alpha *= g->Alpha();
  return alpha;
}

bool GroupsBlockRaycasts(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
    for (const CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>())
      if (!g->BlocksRaycasts()) return false;
  return true;
}

bool GroupsInteractable(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
    for (const CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>())
      if (!g->Interactable()) return false;
  return true;
}

float CanvasScaler::ScaleFactor() const {
  const Display& d = Engine::Current().GetDisplay();
  // Sizes of zero or less have no usable ratio or logarithm, so the scale is then 1.
  if (m_Reference.x <= 0.0f || m_Reference.y <= 0.0f || d.Width() <= 0 || d.Height() <= 0) return 1.0f;
  // A logarithmic blend, so that a match of 0.5 treats wider and taller screens alike.
  const float w = std::log2(static_cast<float>(d.Width()) / m_Reference.x);
  const float h = std::log2(static_cast<float>(d.Height()) / m_Reference.y);
  // A 2560x720 display with a 1280x720 reference gives w = 1 and h = 0, so match 0 returns 2,
  // match 1 returns 1 and 0.5 about 1.41.
  return std::pow(2.0f, w + (h - w) * m_Match);
}

}  // namespace Host
