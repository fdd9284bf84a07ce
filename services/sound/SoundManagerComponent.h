#pragma once
// All sound of the client: the background-music channel "bk_music" (volume 50, its
// stop flag from the settings), the voice channel "voice_music" (volume 100) and
// the sound-effect cache "SoundEft_Cache", children of this object.
#include "framework/Singleton.h"
#include "services/sound/SoundChannel.h"
#include "services/sound/SoundEft_Cache.h"

namespace Corvane {

class SoundManagerComponent : public Singleton<SoundManagerComponent> {
 public:
  SoundChannel& SoundChannel_BK();
  Corvane::SoundEft_Cache& SoundEft_Cache();
  SoundChannel& SoundChannel_VOICE();

 protected:
  void Awake() override;

 private:
  template <class T>
  T& Child(Host::Handle<T>& slot, const char* name);

  Host::Handle<SoundChannel> m_Sc_BkMusic;
  Host::Handle<Corvane::SoundEft_Cache> m_SoundEft_Cache;
  Host::Handle<SoundChannel> m_sc_voice;
};

}  // namespace Corvane
