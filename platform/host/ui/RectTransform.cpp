/*
 * Works out UI rectangles on demand from anchors, pivot, size delta and the parent rectangle. Size
 * climbs the parents recursively, LocalRect places that size around the pivot, and WorldRect
 * carries it through the transform. Nothing is cached, so a change higher up shows in the next
 * call.
 */
#include "platform/host/ui/RectTransform.h"

#include <algorithm>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/CanvasScaler.h"

namespace Host {

// Asks the direct parent only: a plain object in between makes the lower rectangle parentless, and
// Size then uses its root rules.
RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) {
    // Reached only without a parent rectangle; a canvas nested in one is sized by its anchors like
    // any other rectangle.
    if (GetGameObject().GetComponent<Canvas>() != nullptr) {
      if (const auto* scaler = GetGameObject().GetComponent<CanvasScaler>()) return scaler->ReferenceResolution();
      const Display& display = Engine::Current().GetDisplay();
      return {static_cast<float>(display.Width()), static_cast<float>(display.Height())};
    }
    return m_SizeDelta;
  }
  const Vector2 p = parent->Size();
  // In a parent 1280 wide, anchors 0 to 1 with delta -40 give 1240; anchors both at 0.5 with delta
  // 100 give 100.
  return {(m_AnchorMax.x - m_AnchorMin.x) * p.x + m_SizeDelta.x, (m_AnchorMax.y - m_AnchorMin.y) * p.y + m_SizeDelta.y};
}

UIRect RectTransform::LocalRect() const {
  const Vector2 s = Size();
  // Width 100 spans -50 to 50 with pivot 0.5, and 0 to 100 with pivot 0.
  return {-m_Pivot.x * s.x, -m_Pivot.y * s.y, (1.0f - m_Pivot.x) * s.x, (1.0f - m_Pivot.y) * s.y};
}

UIRect RectTransform::WorldRect() const {
  const UIRect l = LocalRect();
  const Transform& t = GetTransform();
  const Vector3 corners[4] = {t.TransformPoint({l.xMin, l.yMin, 0}), t.TransformPoint({l.xMax, l.yMin, 0}),
                              t.TransformPoint({l.xMin, l.yMax, 0}), t.TransformPoint({l.xMax, l.yMax, 0})};
  // Starts from a real corner, as starting from zeros would stretch the box to the world origin.
  // All four corners count because rotation can make any of them the extreme.
  UIRect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vector3& c : corners) {
    r.xMin = std::min(r.xMin, c.x);
    r.yMin = std::min(r.yMin, c.y);
    r.xMax = std::max(r.xMax, c.x);
    r.yMax = std::max(r.yMax, c.y);
  }
  return r;
}

// The point of the parent's rectangle (in the parent's space) that the anchors and
// the pivot select; the anchored position is measured from it.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return {};
  const UIRect p = parent->LocalRect();
  // For a parent spanning -100 to 100, anchors both at 0 give -100; anchors 0 to 1 with pivot 0.5
  // give 0.
  const Vector2 a{m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x,
                  m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y};
  return {p.xMin + a.x * p.Width(), p.yMin + a.y * p.Height()};
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 local = GetTransform().LocalPosition();
  const Vector2 ref = AnchorReference();
  return {local.x - ref.x, local.y - ref.y};
}

// Set anchors and pivot first: changing them later moves the reference but not the transform, so
// AnchoredPosition would read differently.
void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 ref = AnchorReference();
  const Vector3 local = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({ref.x + position.x, ref.y + position.y, local.z});
}

}  // namespace Host
