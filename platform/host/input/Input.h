#pragma once
// Keyboard and touch devices. Tests (and tools) drive them with scripted events;
// events queued during a frame take effect when the next frame begins, so code
// reads one consistent state per frame:
// - a key pressed and released in one frame reads as down and up in that frame;
// - a touch begins in one frame, moves or stays in later ones, and reads as ended
//   in the frame after its end event (an end queued with its begin waits a frame).
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/host/input/InputScript.h"
#include "platform/host/input/KeyCode.h"
#include "platform/host/input/Touch.h"
#include "platform/host/math/Vector3.h"

namespace Host {

class Input {
 public:
  bool GetKey(KeyCode key) const { return State(key).held; }
  bool GetKeyDown(KeyCode key) const { return State(key).down; }
  bool GetKeyUp(KeyCode key) const { return State(key).up; }

  int TouchCount() const { return static_cast<int>(m_Touches.size()); }
  const Touch& GetTouch(int index) const;  // std::out_of_range past the count
  const std::vector<Touch>& Touches() const { return m_Touches; }

  // Scripted events, for the next frame.
  void PressKey(KeyCode key) { m_Queue.push_back({Kind::Press, key, 0, {}}); }
  void ReleaseKey(KeyCode key) { m_Queue.push_back({Kind::Release, key, 0, {}}); }
  void BeginTouch(int finger, Vector2 position) { m_Queue.push_back({Kind::TouchBegin, KeyCode::None, finger, position}); }
  void MoveTouch(int finger, Vector2 position) { m_Queue.push_back({Kind::TouchMove, KeyCode::None, finger, position}); }
  void EndTouch(int finger, Vector2 position) { m_Queue.push_back({Kind::TouchEnd, KeyCode::None, finger, position}); }
  void CancelTouch(int finger) { m_Queue.push_back({Kind::TouchCancel, KeyCode::None, finger, {}}); }
  void ClearAll();
  // Plays a script from now on: its events for a frame are queued as that frame
  // begins. A new script replaces the one playing.
  void Play(InputScript script) { m_Script = std::move(script); }
  bool ScriptFinished() const { return m_Script.Finished(); }

  // A screen point (pixels, z = distance from the camera) as a world point,
  // through the main camera; unchanged when there is no main camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // Called by the frame driver as each frame begins, with that frame's number.
  void BeginFrame(uint64_t frame = 0);

 private:
  enum class Kind { Press, Release, TouchBegin, TouchMove, TouchEnd, TouchCancel };
  struct Event {
    Kind kind;
    KeyCode key;
    int finger;
    Vector2 position;
  };
  struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  const KeyState& State(KeyCode key) const;
  Touch* FindTouch(int finger);

  std::array<KeyState, static_cast<size_t>(KeyCode::Last)> m_Keys{};
  std::vector<Touch> m_Touches;
  std::deque<Event> m_Queue;
  InputScript m_Script;
};

}  // namespace Host
