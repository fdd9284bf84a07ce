/*
 * Advances clip times and scroll positions by the frame's delta time, and lays out a pool of cells
 * for a scroll position. ScrollTo records a move, Update plays it, and both report to the
 * listeners through SetPosition. The view's UpdatePosition takes cells from the pool, which CellAt
 * grows on demand, and refills a cell only when its data index changes.
 */
#include "platform/host/ui/CellScrollView.h"

#include <cmath>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/ui/Animation.h"

namespace Host {

void Animation::AddClip(std::string name, float length) {
  AnimationClipState state;
  state.name = name;
  state.length = length > 0.0f ? length : 0.0f;
  // Adding a name again replaces its whole state, so time, speed and the playing flag start over.
  m_States.insert_or_assign(std::move(name), std::move(state));
}

AnimationClipState* Animation::operator[](std::string_view name) {
  auto it = m_States.find(name);
  // Map entries keep their address, so the pointer stays valid while other clips are added.
  return it != m_States.end() ? &it->second : nullptr;
}

bool Animation::Play(std::string_view name) {
  AnimationClipState* state = (*this)[name];
  if (state == nullptr) return false;
  // One clip plays at a time. The others keep their time, and so does this one: a finished clip
  // needs its normalizedTime set back before it can run again.
  for (auto& [n, s] : m_States) s.playing = false;
  state->playing = true;
  m_Current = state->name;
  ++m_Plays;
  return true;
}

void Animation::Update() {
  AnimationClipState* state = (*this)[m_Current];
  if (state == nullptr || !state->playing || state->speed == 0.0f || state->length <= 0.0f) return;
  const float dt = Engine::Current().GetTime().DeltaTime();
  // A frame of 0.1 s at speed 2 moves a 4 s clip by 0.05. A negative speed runs it backwards
  // towards 0.
  state->normalizedTime += dt * state->speed / state->length;
  if (state->normalizedTime >= 1.0f || state->normalizedTime <= 0.0f) {
    state->normalizedTime = state->normalizedTime >= 1.0f ? 1.0f : 0.0f;
    state->playing = false;
  }
}

void ScrollPositionController::SetPosition(float position) {
  m_Position = position;
  const auto callbacks = m_Callbacks;  // a listener may add others
  for (const auto& c : callbacks) c(position);
}

void ScrollPositionController::ScrollTo(int index, float seconds) {
  m_From = m_Position;
  m_To = static_cast<float>(index);
  m_Elapsed = 0.0f;
  m_Duration = seconds;
  m_Scrolling = true;
  if (seconds <= 0.0f) {
    // Cleared before the listeners run, so a move that one of them starts is kept; Update does the
    // same on its last step.
    m_Scrolling = false;
    SetPosition(m_To);
  }
}

void ScrollPositionController::Update() {
  if (!m_Scrolling) return;
  m_Elapsed += Engine::Current().GetTime().DeltaTime();
  const float t = m_Elapsed >= m_Duration ? 1.0f : m_Elapsed / m_Duration;
  if (t >= 1.0f) m_Scrolling = false;
  SetPosition(m_From + (m_To - m_From) * t);
}

ScrollViewCell* CellScrollView::CellAt(size_t i) {
  // Slots are filled in order up to i, so each cell's place in the list is its place in the
  // layout.
  while (cells.size() <= i) {
    GameObject* base = cellBase.Get();
    if (base == nullptr) return nullptr;
    GameObject* parent = cellContainer ? cellContainer.Get() : &GetGameObject();
    GameObject& go = GameObject::Instantiate(*base, &parent->GetTransform());
    go.SetActive(true);
    ScrollViewCell* cell = nullptr;  // of any cell class
    for (const auto& c : go.Components())
      if ((cell = dynamic_cast<ScrollViewCell*>(c.get())) != nullptr) break;
    if (cell == nullptr) return nullptr;
    cells.emplace_back(cell);
  }
  return cells[i].Get();
}

void CellScrollView::UpdatePosition(float position) {
  m_Position = position;
  if (cellInterval <= 0.0f) return;
  // With interval 0.2, offset 0.5 and position 0, p is -2.5, first is -2 and firstPos is 0.1. Six
  // slots follow at 0.1, 0.3 and so on; item 0 lands in the third, at 0.5, and the last one, at
  // 1.1, is hidden.
  const float p = position - cellOffset / cellInterval;
  const int first = static_cast<int>(std::ceil(p));
  const float firstPos = (static_cast<float>(first) - p) * cellInterval;
  const int count = static_cast<int>(std::ceil((1.0f - firstPos) / cellInterval)) + 1;
  for (int i = 0; i < count; ++i) {
    ScrollViewCell* cell = CellAt(static_cast<size_t>(i));
    if (cell == nullptr) return;
    const int index = first + i;
    const float at = firstPos + static_cast<float>(i) * cellInterval;
    if (index < 0 || index >= static_cast<int>(cellData.size()) || at > 1.0f) {
      cell->SetVisible(false);
      continue;
    }
    cell->SetVisible(true);
    if (cell->DataIndex() != index) {
      cell->SetDataIndex(index);
      cell->UpdateContent(cellData[static_cast<size_t>(index)]);
    }
    cell->UpdatePosition(at);
  }
  // A larger interval needs fewer slots, so the cells left over from an earlier layout are hidden.
  for (size_t i = static_cast<size_t>(count); i < cells.size(); ++i)
    if (ScrollViewCell* c = cells[i].Get()) c->SetVisible(false);
}

void CellScrollView::UpdateContents() {
  for (const auto& h : cells) {
    ScrollViewCell* c = h.Get();
    if (c == nullptr || !c->GetGameObject().ActiveSelf()) continue;
    const int index = c->DataIndex();
    if (index >= 0 && index < static_cast<int>(cellData.size())) c->UpdateContent(cellData[static_cast<size_t>(index)]);
  }
  // The layout runs again because the number of data items may have changed too.
  UpdatePosition(m_Position);
}

}  // namespace Host
