/*
 * Plays sound effects on pooled channels, resetting each one and copying the current sound-effect
 * setting to it before the clip starts.
 */
#include "services/sound/SoundEft_Cache.h"

#include "services/resources/ResourcesManagerComponent.h"
#include "services/settings/SettingComponent.h"

namespace Corvane {

void SoundEft_Cache::Awake() {
  m_SoundChannel_Factory = std::make_unique<SoundChannel_Factory>(GoCache());
  // The pool keeps a plain pointer to the factory, so the factory is made first and, being
  // declared first, is destroyed last.
  m_Go_Pool = std::make_unique<ObjectPool<SoundChannel*>>(m_SoundChannel_Factory.get(), InitialCapacity, ExtendNub);
  ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->PreLoadRange<Host::AudioClip>(SoundIdLow,
                                                                                                  SoundIdHigh);
}

SoundChannel* SoundEft_Cache::PlayOneShot(int id) {
  auto clip = LoadAudioClip(id);
  if (!clip) return nullptr;
  SoundChannel* channel = Spawn();
  channel->Reset();
  channel->BStop(SettingComponent::Instance()->GetSettingData().m_BStop_SoundEft);
  channel->PlayOneShot(clip);
  UnSpawn(channel);
  return channel;
}

SoundChannel* SoundEft_Cache::Spawn() { return m_Go_Pool->Spawn(); }

void SoundEft_Cache::UnSpawn(SoundChannel* channel) { m_Go_Pool->UnSpawn(channel); }

// Meant for a channel taken with Spawn; one from PlayOneShot is already back in the pool. This
// component must still exist when the wait ends.
Host::Routine SoundEft_Cache::Spawn_Delay(SoundChannel* channel, float seconds) {
  co_await Host::WaitForSeconds{seconds};
  UnSpawn(channel);
}

}  // namespace Corvane
