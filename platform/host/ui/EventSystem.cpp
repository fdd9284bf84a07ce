/*
 * Turns injected pointer positions into handler calls. Each pointer id has its own record, which
 * PointerDown fills with the objects that will take the press, click and drag; PointerMove and
 * PointerUp then work from that record rather than searching for them afresh. Every step first
 * finds the topmost target, and UpdateHover compares its parent chain with the previous one to
 * send enter and exit. Objects are remembered as handles, because a handler may destroy them
 * between events.
 */
#include "platform/host/ui/EventSystem.h"

#include <algorithm>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/ui/Canvas.h"
#include "platform/host/ui/CanvasGroup.h"
#include "platform/host/ui/Graphic.h"
#include "platform/host/ui/Mask.h"
#include "platform/host/ui/RectTransform.h"
#include "platform/host/ui/UIDrawOrder.h"

namespace Host {

namespace {

// The walk includes the object's own mask, and the point must lie inside every enabled one. A mask
// without a RectTransform cuts nothing off.
bool InsideMasks(const GameObject& object, Vector2 p) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const GameObject& at = t->GetGameObject();
    const Mask* mask = at.GetComponent<Mask>();
    if (mask == nullptr || !mask->IsActiveAndEnabled()) continue;
    const RectTransform* rect = at.GetComponent<RectTransform>();
    if (rect != nullptr && !rect->WorldRect().Contains(p)) return false;
  }
  return true;
}

GameObject* ParentOf(GameObject* o) {
  return o != nullptr && o->GetTransform().Parent() != nullptr ? &o->GetTransform().Parent()->GetGameObject() : nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() { return SceneGraph::Current().FindObjectOfType<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 position) const {
  std::vector<RaycastResult> hits;
  const std::vector<Graphic*> drawn = GraphicsInDrawOrder(GetGameObject().Graph());
  // Walks the draw order backwards, so the last drawn graphic comes first; TopmostAt relies on
  // this when it takes the front.
  for (size_t i = drawn.size(); i-- > 0;) {
    Graphic* g = drawn[i];
    GameObject& go = g->GetGameObject();
    if (!g->RaycastTarget()) continue;
    const RectTransform* rect = go.GetComponent<RectTransform>();
    if (rect == nullptr || !rect->WorldRect().Contains(position)) continue;
    if (!GroupsBlockRaycasts(go) || !InsideMasks(go, position)) continue;
    const Canvas* canvas = CanvasOf(go);
    // The sorting order is only reported here, as 0 outside a canvas; it does not order the hits.
    hits.push_back({&go, g, canvas != nullptr ? canvas->SortingOrder() : 0, i});
  }
  return hits;
}

GameObject* EventSystem::TopmostAt(Vector2 position) const {
  auto hits = RaycastAll(position);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::UpdateHover(Pointer& p, GameObject* top) {
  std::vector<Handle<GameObject>> now;
  for (GameObject* at = top; at != nullptr; at = ParentOf(at)) now.emplace_back(at);
  const auto contains = [](const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& h) {
    return std::find(list.begin(), list.end(), h) != list.end();
  };
  const auto before = p.hovered;
  // Stored before any handler runs, so a pointer call made from a handler compares against the new
  // chain.
  p.hovered = now;
  // Moving from button A to button B in one panel exits A and enters B; the panel is in both
  // chains and hears nothing. Exits run from the innermost object outwards, enters from the
  // outermost inwards.
  for (const auto& h : before)
    if (!contains(now, h))
      Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!contains(before, *it))
      Execute<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
}

void EventSystem::PointerDown(Vector2 position, int pointerId) {
  Pointer& p = m_Pointers[pointerId];
  // Only the event data starts afresh. The last click and its count live beside it and survive, or
  // clicks in a row could not be counted.
  p.data = PointerEventData{};
  p.data.pointerId = pointerId;
  p.data.position = p.data.pressPosition = position;
  GameObject* top = TopmostAt(position);
  p.data.pointerEnter = top;
  UpdateHover(p, top);
  p.down = true;
  GameObject* press = HandlerOf<IPointerDownHandler>(top);
  p.clickOn = HandlerOf<IPointerClickHandler>(top);
  // Each handler is searched for separately, so a child can take the click while a parent takes
  // the drag.
  p.drag = HandlerOf<IDragHandler>(top);
  // The press goes to the click handler when nothing takes the down itself.
  p.press = press != nullptr ? press : p.clickOn.Get();
  p.data.pointerPress = p.press.Get();
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void EventSystem::PointerMove(Vector2 position, int pointerId) {
  Pointer& p = m_Pointers[pointerId];
  p.data.pointerId = pointerId;
  p.data.delta = position - p.data.position;
  p.data.position = position;
  GameObject* top = TopmostAt(position);
  p.data.pointerEnter = top;
  UpdateHover(p, top);
  // Without a drag handler the moves only update the hover and dragging stays false, so the
  // release can still click.
  if (!p.down || !p.drag) return;
  if (!p.data.dragging) {
    // There is no minimum distance: the first move of a press with a drag handler starts the drag
    // and rules out the click.
    p.data.dragging = true;
    Execute<IBeginDragHandler>(HandlerOf<IBeginDragHandler>(p.drag.Get()),
                               [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
  }
  Execute<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::PointerUp(Vector2 position, int pointerId) {
  auto found = m_Pointers.find(pointerId);
  // A release without a press is ignored, and so is a second one, since down is cleared before the
  // handlers run.
  if (found == m_Pointers.end() || !found->second.down) return;
  Pointer& p = found->second;
  p.data.delta = position - p.data.position;
  p.data.position = position;
  GameObject* top = TopmostAt(position);
  p.data.pointerEnter = top;
  p.down = false;
  Execute<IPointerUpHandler>(HandlerOf<IPointerUpHandler>(p.press.Get()),
                             [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  GameObject* clickNow = HandlerOf<IPointerClickHandler>(top);
  // Press and release are compared by their click handler, not by the graphic hit, so both may
  // fall on different children of one button.
  if (!p.data.dragging && clickNow != nullptr && p.clickOn.Get() == clickNow) {
    const double now = Engine::Current().GetTime().UnscaledTimeSinceStart();
    // The gap is measured from the previous click: clicks at 1.0, 1.2 and 1.6 s count 1, 2 and 1.
    const bool inRow = p.lastClick.Get() == clickNow && now - p.lastClickTime <= kMultiClickSeconds;
    p.clickCount = inRow ? p.clickCount + 1 : 1;
    p.lastClick = clickNow;
    p.lastClickTime = now;
    p.data.clickCount = p.clickCount;
    Execute<IPointerClickHandler>(clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  }
  if (p.data.dragging)
    Execute<IEndDragHandler>(HandlerOf<IEndDragHandler>(p.drag.Get()), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
  // Ends the press but keeps the hover chain and click history for the pointer's next event.
  p.data.dragging = false;
  p.press = nullptr;
  p.clickOn = nullptr;
  p.drag = nullptr;
  UpdateHover(p, top);
}

void EventSystem::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
  PointerDown(from, pointerId);
  const int n = std::max(steps, 1);
  // Counting starts at 1 because the press is already at the start: from 0 to 100 in 4 steps the
  // moves go to 25, 50, 75 and 100. Fewer than one step still makes one move.
  for (int i = 1; i <= n; ++i) PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)), pointerId);
  PointerUp(to, pointerId);
}

}  // namespace Host
