#pragma once
// Base of the games' skeletal scenery, which set looping animations on its tracks.
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/present/SkeletonAnimation.h"

namespace Corvane {

class SkeletonAnim : public Host::Component {
 public:
  // No settings; the copy finds its own skeleton.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<SkeletonAnim>();
    copy->SetEnabled(Enabled());
    return copy;
  }
  Host::SkeletonAnimation* SklAnim() {
    if (!Host::IsAlive(m_SklAnim)) m_SklAnim = GetGameObject().GetComponent<Host::SkeletonAnimation>();
    return m_SklAnim;
  }

 private:
  Host::SkeletonAnimation* m_SklAnim = nullptr;
};

}  // namespace Corvane
