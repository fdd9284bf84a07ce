// The controls' pointer answers.
#include <algorithm>

#include "platform/host/scene/GameObject.h"
#include "platform/host/ui/Button.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/ScrollRect.h"
#include "platform/host/ui/Toggle.h"

namespace Host {

bool Selectable::IsInteractable() const {
  return m_Interactable && IsActiveAndEnabled() && GroupsInteractable(GetGameObject());
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) m_OnClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (on == m_IsOn) return;
  m_IsOn = on;
  m_OnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!m_IsOn);
}

void ScrollRect::Awake() {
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
    const Vector2 over{std::max(content->Size().x - view->Size().x, 0.0f), std::max(content->Size().y - view->Size().y, 0.0f)};


    p.x = std::clamp(p.x, -over.x, over.x);
    p.y = std::clamp(p.y, -over.y, over.y);
  }
  content->SetAnchoredPosition(p);
  m_OnValueChanged.Invoke(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_Dragging = false; }

}  // namespace Host
