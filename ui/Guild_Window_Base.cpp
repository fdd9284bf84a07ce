/*
 * Builds a delayed call as a tween sequence: an interval, then the callback, tied to the window.
 */
#include "ui/Guild_Window_Base.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"

namespace Corvane {

Host::Sequence& Guild_Window_Base::DelayAction(float seconds, std::function<void()> callback) {
  Host::Sequence& seq = Host::Engine::Current().Tweens().CreateSequence();
  seq.AppendInterval(seconds);
  seq.AppendCallback(std::move(callback));
  // The target binds the sequence to this window, so the callback does not outlast it.
  seq.SetTarget(this);
  return seq;
}

}  // namespace Corvane
