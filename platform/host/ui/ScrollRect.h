#pragma once
// A scroll view: dragging on it moves its content along the allowed axes, kept
// inside the view (the content cannot be pulled past its edges).
#include <string>

#include "platform/host/scene/Handle.h"
#include "platform/host/ui/PointerEventData.h"
#include "platform/host/ui/RectTransform.h"
#include "platform/host/ui/Selectable.h"

namespace Host {

class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new ScrollRect(*this)); }
  ScrollRect() = default;

  RectTransform* Content() const { return m_Content.Get(); }
  void SetContent(RectTransform* content) { m_Content = content; }
  // A child path for templates, resolved when the component wakes.
  void SetContentPath(std::string path) { m_ContentPath = std::move(path); }
  bool Horizontal() const { return m_Horizontal; }
  void SetHorizontal(bool on) { m_Horizontal = on; }
  bool Vertical() const { return m_Vertical; }
  void SetVertical(bool on) { m_Vertical = on; }
  bool Dragging() const { return m_Dragging; }
  // The content's place along an axis, 0 at its start (left, bottom) and 1 at its
  // far end; 0 when the content does not overhang the view on that axis.
  float HorizontalNormalizedPosition() const { return Normalized(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
  float VerticalNormalizedPosition() const { return Normalized(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
  UIEvent<Vector2>& OnValueChanged() { return m_OnValueChanged; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  // The content's copy keeps no reference to the original's content.
  ScrollRect(const ScrollRect& other)
      : Component(other), m_ContentPath(other.m_ContentPath), m_Horizontal(other.m_Horizontal), m_Vertical(other.m_Vertical) {}
  float Overhang(int axis) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float value);
  Handle<RectTransform> m_Content;
  std::string m_ContentPath;
  bool m_Horizontal = true;
  bool m_Vertical = true;
  bool m_Dragging = false;
  UIEvent<Vector2> m_OnValueChanged;
};

}  // namespace Host
