#pragma once
// One reusable tween of a filled image's fill amount: each Play moves the fill from
// where it is to the new end over the duration, replacing the run before it. Kill
// ends it at once; the panels kill theirs when their window is destroyed.
#include <cstdint>

#include "platform/host/scene/Handle.h"
#include "platform/host/ui/Image.h"

namespace Corvane {

class UIBarTween {
 public:
  explicit UIBarTween(float duration = 0.3f) : m_Duration(duration) {}
  void SetImage(Host::Image* image) { m_Image = image; }
  float Duration() const { return m_Duration; }
  void Play(float end, float duration);
  void Kill();
  bool IsPlaying() const;

 private:
  Host::Handle<Host::Image> m_Image;
  float m_Duration;
  uint64_t m_Id = 0;
};

}  // namespace Corvane
