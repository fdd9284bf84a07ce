#pragma once
// The rectangle of a UI object: anchors in the parent's rectangle, a pivot, a size
// delta and an anchored position. The position itself stays in the object's
// Transform (so moves and tweens of the transform move the rectangle); the anchored
// position is read and written through it. Sizes follow the parent rectangle: a
// stretched axis (anchors apart) takes the parent's size plus the size delta.
#include "platform/host/math/Vector2.h"
#include "platform/host/scene/Component.h"

namespace Host {

// An axis-aligned rectangle in world units.
struct UIRect {
  float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;
  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

class RectTransform final : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new RectTransform(*this)); }
  RectTransform() = default;

  Vector2 AnchorMin() const { return m_AnchorMin; }
  Vector2 AnchorMax() const { return m_AnchorMax; }
  void SetAnchors(Vector2 min, Vector2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
  }
  Vector2 Pivot() const { return m_Pivot; }
  void SetPivot(Vector2 pivot) { m_Pivot = pivot; }
  Vector2 SizeDelta() const { return m_SizeDelta; }
  void SetSizeDelta(Vector2 size) { m_SizeDelta = size; }

  // The pivot's offset from the anchors' reference point in the parent.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // Width and height: the size delta, plus the parent's size on stretched axes.
  // A rectangle without a parent rectangle measures its size delta, unless it is a
  // root canvas, which covers the screen (the scaler's reference size when it has one).
  Vector2 Size() const;
  // The rectangle in the object's own space (pivot at the origin).
  UIRect LocalRect() const;
  // The world rectangle: the local corners through the transform (bounding box).
  UIRect WorldRect() const;
  // The nearest rectangle above this one, or none.
  RectTransform* ParentRect() const;

 private:
  RectTransform(const RectTransform& other) = default;
  Vector2 AnchorReference() const;

  Vector2 m_AnchorMin{0.5f, 0.5f};
  Vector2 m_AnchorMax{0.5f, 0.5f};
  Vector2 m_Pivot{0.5f, 0.5f};
  Vector2 m_SizeDelta{100.0f, 100.0f};
};

}  // namespace Host
