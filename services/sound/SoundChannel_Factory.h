#pragma once
// Makes the sound-effect channels: scene objects "eft_music" under one parent.
#include "framework/ObjectFactory.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "services/sound/SoundChannel.h"

namespace Corvane {

class SoundChannel_Factory : public ObjectFactory<SoundChannel*> {
 public:
  explicit SoundChannel_Factory(Host::GameObject& parent) : m_GoParent(&parent) {}

  SoundChannel* CreateObj() override;
  // Destroys the channel's scene object.
  void ReleaseObj(SoundChannel* channel) override;

 private:
  Host::Handle<Host::GameObject> m_GoParent;
};

}  // namespace Corvane
