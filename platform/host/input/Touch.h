#pragma once
// One finger on the screen as seen in one frame.
#include "platform/host/math/Vector2.h"

namespace Host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Host
