#pragma once
// Base of the tutorial guide windows: a step counter, the step machine each guide
// overrides, and delayed calls that chain the steps (bound to the window, so they
// end with it).
#include <functional>

#include "platform/host/tween/Sequence.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

class Guild_Window_Base : public UIWindowBase {
 public:
  virtual void Guild_Act() {}
  // Waits the seconds of rendered time, then calls back.
  Host::Sequence& DelayAction(float seconds, std::function<void()> callback);
  int IGuid() const { return m_IGuid; }

 protected:
  Guild_Window_Base() = default;
  int m_IGuid = 0;
};

}  // namespace Corvane
