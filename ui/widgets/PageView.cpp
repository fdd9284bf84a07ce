/*
 * Works in the scroll rectangle's normalized positions, from 0 to 1 along the chosen axis. ReCalc
 * must run before paging, since it fills the page positions that OnEndDrag and pageTo read. The
 * end of a drag picks a target and Update glides to it over the next frames, while pageTo jumps
 * there at once.
 */
#include "ui/widgets/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/host/engine/Engine.h"

namespace Corvane {

Host::ScrollRect* PageView::Rect() {
  if (!rect) rect = GetGameObject().GetComponent<Host::ScrollRect>();
  return rect.Get();
}

float PageView::Position() {
  Host::ScrollRect* r = Rect();
  if (r == nullptr) return 0.0f;
  return b_horizontal ? r->HorizontalNormalizedPosition() : r->VerticalNormalizedPosition();
}

void PageView::SetPosition(float value) {
  Host::ScrollRect* r = Rect();
  if (r == nullptr) return;
  if (b_horizontal)
    r->SetHorizontalNormalizedPosition(value);
  else
    r->SetVerticalNormalizedPosition(value);
}

// With a viewport of 100, content of 400 and four children, the overhang is 300 and the pages lie
// at 0, 1/3, 2/3 and 1.
void PageView::ReCalc() {
  rect = GetGameObject().GetComponent<Host::ScrollRect>();
  posList.clear();
  Host::ScrollRect* r = rect.Get();
  const Host::RectTransform* view = GetGameObject().GetComponent<Host::RectTransform>();
  Host::RectTransform* content = r != nullptr ? r->Content() : nullptr;
  if (view == nullptr || content == nullptr) return;
  const float viewExtent = b_horizontal ? view->Size().x : view->Size().y;
  const float contentExtent = b_horizontal ? content->Size().x : content->Size().y;
  const float overhang = contentExtent - viewExtent;
  const int children = static_cast<int>(content->GetTransform().ChildCount());
  posList.push_back(0.0f);
  for (int i = 1; i <= children - 2; ++i)
    posList.push_back(overhang != 0.0f ? viewExtent * static_cast<float>(i) / overhang : 0.0f);
  posList.push_back(1.0f);
}

// Each step starts from the current position, so the glide slows near its end. With smooting 4 and
// frames of 0.1 s, t is 0.4, 0.8 and 1.2, and a move from 0 to 1 passes 0.4 and 0.88 and then
// lands on 1.
void PageView::Update() {
  if (isDrag || stopMove) return;
  startTime += Host::Engine::Current().GetTime().DeltaTime();
  const float t = startTime * smooting;
  const float from = Position();
  SetPosition(from + (targethorizontal - from) * std::min(t, 1.0f));
  if (t >= 1.0f) stopMove = true;
}

void PageView::OnBeginDrag(Host::PointerEventData&) {
  // Holds Update back, so the glide does not pull against the finger.
  isDrag = true;
  Host::ScrollRect* r = Rect();
  if (r == nullptr) return;
  startDragHorizontal = r->HorizontalNormalizedPosition();
  startDragVertical = r->VerticalNormalizedPosition();
}

void PageView::OnEndDrag(Host::PointerEventData&) {
  isDrag = false;
  if (posList.empty()) return;
  const float p = Position();
  const float start = b_horizontal ? startDragHorizontal : startDragVertical;
  // A drag from 0.2 to 0.4 with sensitivity 0.5 counts as 0.5.
  const float pushed = std::clamp(p + (p - start) * sensitivity, 0.0f, 1.0f);
  int page = 0;
  // The comparison is strict, so a tie keeps the lower page.
  for (int i = 1; i < static_cast<int>(posList.size()); ++i)
    if (std::fabs(posList[static_cast<size_t>(i)] - pushed) < std::fabs(posList[static_cast<size_t>(page)] - pushed)) page = i;
  SetPageIndex(page);
  targethorizontal = posList[static_cast<size_t>(page)];
  // Time left from the last glide would make this one jump to its end.
  startTime = 0.0f;
  stopMove = false;
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= static_cast<int>(posList.size())) return;
  SetPosition(posList[static_cast<size_t>(index)]);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  if (index == currentPageIndex) return;
  // Stored before the callback, which can then read the new page. The index starts at -1, so the
  // first page set is reported even when it is 0.
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
}

}  // namespace Corvane
