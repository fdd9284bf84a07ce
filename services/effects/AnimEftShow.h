#pragma once
// A pooled skeletal effect: plays one animation once on track 0 at a world
// position and finishes when it completes: switched off, then Evt_Finish. Each
// play finishes once: the completion handler answers only the entry of the
// current play.
#include <functional>
#include <string_view>

#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/TrackEntry.h"
#include "services/effects/EftEvent.h"
#include "services/effects/EftShow.h"

namespace Corvane {

class AnimEftShow : public EftShow {
 public:
  // No settings: the copy has no play in progress, no listeners (a pool's
  // return handler belongs to the pool of the original) and binds its own handler.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<AnimEftShow>();
    copy->SetEnabled(Enabled());
    return copy;
  }

  EftEvent<AnimEftShow*> Evt_Start;
  EftEvent<AnimEftShow*> Evt_Finish;

  Host::SkeletonAnimation* SkeletonAnimation();

  using EftShow::PlayEft;
  void PlayEft(Host::Vector3 position, std::string_view animation);
  void PlayEftFinish() override;
  void Tkentry_Complete(Host::TrackEntry& entry);

 protected:
  void Awake() override;

 private:
  Host::SkeletonAnimation* m_Skl_Anim = nullptr;
  Host::TrackEntry* m_Entry = nullptr;  // the entry of the play in progress
  Host::TrackEntry::Listener m_Tkentry_Complete_Cache;
};

}  // namespace Corvane
