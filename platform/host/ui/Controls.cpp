// The controls' pointer answers.
#include <algorithm>

#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/Button.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/ScrollRect.h"
#include "platform/host/ui/Toggle.h"

namespace Host {

bool Selectable::IsInteractable() const {
  // Worked out on each call, so a group switched off higher up takes effect at once.
  return m_Interactable && IsActiveAndEnabled() && GroupsInteractable(GetGameObject());
}

void Button::OnPointerClick(PointerEventData&) {
  // The event system looks only for an active, enabled handler, so a button that is not
  // interactable still takes the click and keeps it from its parents.
  if (IsInteractable()) m_OnClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (on == m_IsOn) return;
  // Stored before the event, so listeners read the new value, and one that sets the same value
  // again ends at the check above.
  m_IsOn = on;
  m_OnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!m_IsOn);
}

void ScrollRect::Awake() {
  // The path is only a fallback for content that was not set directly. If it finds nothing, the
  // content stays empty and drags do nothing.
  if (m_Content || m_ContentPath.empty()) return;
  if (Transform* t = GetTransform().Find(m_ContentPath)) m_Content = t->GetGameObject().GetComponent<RectTransform>();
}

void ScrollRect::OnBeginDrag(PointerEventData&) { m_Dragging = true; }

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* content = m_Content.Get();
  const RectTransform* view = GetGameObject().GetComponent<RectTransform>();
  if (content == nullptr) return;
  Vector2 p = content->AnchoredPosition();
  if (m_Horizontal) p.x += e.delta.x;
  if (m_Vertical) p.y += e.delta.y;
  // Keep the content covering the view: it may move by at most its overhang.
  if (view != nullptr) {
    // Content 500 wide in a view 300 wide has an overhang of 200, so x stays within -200 and 200.
    // Content smaller than the view has none and is held at 0.
    const Vector2 over{std::max(content->Size().x - view->Size().x, 0.0f), std::max(content->Size().y - view->Size().y, 0.0f)};


    p.x = std::clamp(p.x, -over.x, over.x);
    p.y = std::clamp(p.y, -over.y, over.y);
  }
  content->SetAnchoredPosition(p);
  // Listeners get the anchored position, not the 0..1 one, and are called even when the clamp left
  // the content where it was.
  m_OnValueChanged.Invoke(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_Dragging = false; }

float ScrollRect::Overhang(int axis) const {
  const RectTransform* content = m_Content.Get();
  const RectTransform* view = GetGameObject().GetComponent<RectTransform>();
  if (content == nullptr || view == nullptr) return 0.0f;
  const float over = axis == 0 ? content->Size().x - view->Size().x : content->Size().y - view->Size().y;
  return std::max(over, 0.0f);
}

// The content moves from 0 to minus its overhang as the position goes from 0 to 1.
float ScrollRect::Normalized(int axis) const {
  const float over = Overhang(axis);
  // Overhang is also 0 when the content or view is missing, so this return guards the use of
  // m_Content below.
  if (over <= 0.0f) return 0.0f;
  const Vector2 p = m_Content->AnchoredPosition();
  // With an overhang of 200, x = -50 gives 0.25.
  return std::clamp(-(axis == 0 ? p.x : p.y) / over, 0.0f, 1.0f);
}

void ScrollRect::SetNormalized(int axis, float value) {
  RectTransform* content = m_Content.Get();
  if (content == nullptr) return;
  const float over = Overhang(axis);
  // Starts from the current position so that the other axis is kept.
  Vector2 p = content->AnchoredPosition();
  (axis == 0 ? p.x : p.y) = -std::clamp(value, 0.0f, 1.0f) * over;
  content->SetAnchoredPosition(p);
  m_OnValueChanged.Invoke(p);
}

}  // namespace Host
