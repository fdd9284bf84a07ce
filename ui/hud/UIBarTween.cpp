/*
 * Runs at most one fill tween per bar and remembers it by id, where 0 means none. Play, Kill and
 * IsPlaying all go through that id, so no pointer to a tween is kept between calls.
 */
#include "ui/hud/UIBarTween.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"

namespace Corvane {

namespace {
Host::TweenManager& Tweens() { return Host::Engine::Current().Tweens(); }
}  // namespace

void UIBarTween::Play(float end, float duration) {
  // Two tweens on one image would both write its fill.
  Kill();
  m_Duration = duration;
  Host::Image* image = m_Image.Get();
  if (image == nullptr) return;
  // The callbacks hold a handle, so they can tell when the image is gone.
  Host::Handle<Host::Image> target(image);
  // Bound to the image: a bar that goes away takes its tween with it.
  Host::Tween& t = Tweens().To<float>(
      [target] { return target ? target->FillAmount() : 0.0f; },
      [target](float v) {
        if (Host::Image* i = target.Get()) i->SetFillAmount(v);
      },
      end, duration, image);
  m_Id = t.Id();
}

void UIBarTween::Kill() {
  if (m_Id != 0) Tweens().Kill(m_Id);
  m_Id = 0;
}

bool UIBarTween::IsPlaying() const {
  if (m_Id == 0) return false;
  Host::Tween* t = Tweens().Find(m_Id);
  return t != nullptr && t->IsPlaying();
}

}  // namespace Corvane
