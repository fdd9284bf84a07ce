#pragma once
// The host's input devices as the input sources read them, until the host's own land:
// this rendered frame's key presses and releases, touches with phases, and the main
// camera's screen-to-world conversion.
namespace Corvane::standin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  float x = 0, y = 0;
  TouchPhase phase = TouchPhase::Began;
};

struct WorldPoint {
  float x = 0, y = 0, z = 0;
};

class IInputDevice {
 public:
  virtual ~IInputDevice() = default;
  virtual bool GetKeyDown(char key) const = 0;
  virtual bool GetKeyUp(char key) const = 0;
  virtual int TouchCount() const = 0;
  virtual Touch GetTouch(int index) const = 0;
  virtual WorldPoint ScreenToWorldPoint(float x, float y, float depth) const = 0;
};

}  // namespace Corvane::standin
