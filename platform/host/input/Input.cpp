/*
 * Turns queued key and touch events into one state per frame. BeginFrame lets the script add its
 * due events, clears what lasted one frame only, then applies the queue in order and keeps back
 * touch events that must wait. The getters read the result, which stays unchanged until the next
 * BeginFrame or ClearAll.
 */
#include "platform/host/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/host/camera/Camera.h"

namespace Host {


const Input::KeyState& Input::State(KeyCode key) const {
  // Codes outside the table, negative ones included since the cast makes them huge, read as a key
  // that is up.
  static const KeyState none;
  const auto index = static_cast<size_t>(key);
  return index < m_Keys.size() ? m_Keys[index] : none;
}

const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount())
    throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(TouchCount()));
  return m_Touches[static_cast<size_t>(index)];
}

Touch* Input::FindTouch(int finger) {
  auto it = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
  return it != m_Touches.end() ? &*it : nullptr;
}

void Input::ClearAll() {
  m_Keys = {};
  m_Touches.clear();
  m_Queue.clear();
  m_Script = InputScript();
}

void Input::BeginFrame(uint64_t frame) {
  // Fed before the queue is read, so steps due in this frame take effect in it.
  m_Script.Feed(*this, frame);
  for (KeyState& k : m_Keys) k.down = k.up = false;
  // Ended and cancelled touches were visible for one frame; dropping them here frees the finger
  // for a new begin.
  std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : m_Touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::deque<Event> later;
  std::vector<int> deferredFingers;  // fingers whose later events wait a frame
  for (const Event& e : m_Queue) {
    if (e.kind == Kind::Press || e.kind == Kind::Release) {
      const auto index = static_cast<size_t>(e.key);
      if (index >= m_Keys.size()) continue;
      KeyState& k = m_Keys[index];
      // A repeated press of a held key changes nothing, so down is set only on the change.
      if (e.kind == Kind::Press && !k.held) {
        k.held = true;
        k.down = true;
      } else if (e.kind == Kind::Release && k.held) {
        k.held = false;
        k.up = true;
      }
      continue;
    }
    // Once one event of a finger waits, its later ones wait too, which keeps their order.
    if (std::find(deferredFingers.begin(), deferredFingers.end(), e.finger) != deferredFingers.end()) {
      later.push_back(e);
      continue;
    }
    Touch* t = FindTouch(e.finger);
    if (e.kind == Kind::TouchBegin) {
      if (t != nullptr) continue;  // that finger is already down
      m_Touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
      continue;
    }
    if (t == nullptr) continue;
    if (t->phase == TouchPhase::Began) {  // one phase per frame for a new touch
      deferredFingers.push_back(e.finger);
      later.push_back(e);
      continue;
    }
    if (e.kind == Kind::TouchMove) {
      // Several moves in a frame add up: x from 10 to 15 to 18 gives a delta of 8.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::Moved;
    } else if (e.kind == Kind::TouchEnd) {
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::Ended;
      // A new begin for this finger must wait until the ended touch has been removed.
      deferredFingers.push_back(e.finger);
    } else {
      t->phase = TouchPhase::Canceled;
      deferredFingers.push_back(e.finger);
    }
  }
  m_Queue.swap(later);
}

Vector3 Input::ScreenToWorldPoint(Vector3 screen) const {
  const Camera* cam = Camera::Main();
  return cam != nullptr ? cam->ScreenToWorldPoint(screen) : screen;
}

}  // namespace Host
