/*
 * Holds input steps by frame number and runs them against an Input as their frames come. The named
 * helpers wrap one Input call each and go through At; Feed sorts what is left if steps were added,
 * then runs all that are due.
 */
#include "platform/host/input/InputScript.h"

#include <algorithm>

#include "platform/host/input/Input.h"

namespace Host {

InputScript& InputScript::At(uint64_t frame, Step step) {
  // The list only grows, so its size gives a rising number that keeps steps of one frame in the
  // order they were added.
  m_Steps.push_back({frame, m_Steps.size(), std::move(step)});
  m_Sorted = false;
  return *this;
}

InputScript& InputScript::Press(uint64_t frame, KeyCode key) {
  return At(frame, [key](Input& in) { in.PressKey(key); });
}
InputScript& InputScript::Release(uint64_t frame, KeyCode key) {
  return At(frame, [key](Input& in) { in.ReleaseKey(key); });
}
InputScript& InputScript::BeginTouch(uint64_t frame, int finger, Vector2 p) {
  return At(frame, [=](Input& in) { in.BeginTouch(finger, p); });
}
InputScript& InputScript::MoveTouch(uint64_t frame, int finger, Vector2 p) {
  return At(frame, [=](Input& in) { in.MoveTouch(finger, p); });
}
InputScript& InputScript::EndTouch(uint64_t frame, int finger, Vector2 p) {
  return At(frame, [=](Input& in) { in.EndTouch(finger, p); });
}
InputScript& InputScript::Tap(uint64_t frame, int finger, Vector2 p, uint64_t holdFrames) {
  BeginTouch(frame, finger, p);
  // A hold of 0 is raised to 1: a tap at frame 10 then ends in frame 11.
  return EndTouch(frame + std::max<uint64_t>(holdFrames, 1), finger, p);
}

bool InputScript::Feed(Input& input, uint64_t frame) {
  if (!m_Sorted) {
    // Steps already fed stay in front; the rest by frame, then in the order given.
    std::stable_sort(m_Steps.begin() + static_cast<std::ptrdiff_t>(m_Next), m_Steps.end(),
                     [](const Timed& a, const Timed& b) { return a.frame != b.frame ? a.frame < b.frame : a.order < b.order; });
    m_Sorted = true;
  }
  while (m_Next < m_Steps.size() && m_Steps[m_Next].frame <= frame) m_Steps[m_Next++].step(input);
  return Finished();
}

}  // namespace Host
