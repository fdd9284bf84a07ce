/*
 * Builds the sound channels and the effect cache on demand: each accessor goes through Child,
 * which keeps the component in a handle and returns it while it lives. Awake touches all three,
 * then sets volumes and the stop flag.
 */
#include "services/sound/SoundManagerComponent.h"

#include "services/sound/SoundComponents.h"
#include "platform/host/scene/Transform.h"
#include "services/scene/SceneObjectUtility.h"
#include "services/settings/SettingComponent.h"

namespace Corvane {

template <class T>
T& SoundManagerComponent::Child(Host::Handle<T>& slot, const char* name) {
  // An empty slot falls through and makes the child; one made after Awake lacks the volume set
  // there.
  if (T* live = slot.Get()) return *live;
  T& made = SceneObjectUtility::CreateComponent<T>(name);
  made.GetTransform().SetParent(&GetTransform());
  slot = &made;
  return made;
}

SoundChannel& SoundManagerComponent::SoundChannel_BK() { return Child(m_Sc_BkMusic, "bk_music"); }
SoundEft_Cache& SoundManagerComponent::SoundEft_Cache() { return Child(m_SoundEft_Cache, "SoundEft_Cache"); }
SoundChannel& SoundManagerComponent::SoundChannel_VOICE() { return Child(m_sc_voice, "voice_music"); }

void SoundManagerComponent::Awake() {
  SoundComponents::Register(Host::ComponentRegistry::Instance());  // before any template names a channel
  SoundChannel_BK().IVolume(50);
  SoundChannel_VOICE().IVolume(100);
  SoundEft_Cache().SetEnabled(true);
  SoundChannel_BK().BStop(SettingComponent::Instance()->GetSettingData().m_BStop_BkMusic);
}

}  // namespace Corvane
