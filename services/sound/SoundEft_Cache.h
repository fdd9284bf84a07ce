#pragma once
// The sound-effect channels: a pool of 40 (growing by 4) under this object. Each
// one-shot spawns the head of the free list and returns it at once to the tail, so
// effects rotate through the channels and a channel is reset only after the 39
// others were used since. The channel stays usable for the caller's step (to set
// its pitch). All clips 6000 to 6500 of the asset table are loaded up front.
#include <memory>

#include "framework/ObjectPool.h"
#include "platform/host/scene/Component.h"
#include "platform/host/engine/Routine.h"
#include "services/sound/SoundChannel.h"
#include "services/sound/SoundChannel_Factory.h"

namespace Corvane {

class SoundEft_Cache : public Host::Component {
 public:
  static constexpr uint32_t InitialCapacity = 40;
  static constexpr uint32_t ExtendNub = 4;
  static constexpr int SoundIdLow = 6000;
  static constexpr int SoundIdHigh = 6500;

  virtual Host::GameObject& GoCache() { return GetGameObject(); }

  // The channel that plays the clip, or none (and no channel taken) when the id is
  // not an audio clip. With the sound-effect setting off nothing is heard.
  SoundChannel* PlayOneShot(int id);
  SoundChannel* Spawn();
  void UnSpawn(SoundChannel* channel);
  // Returns the channel to the pool after the seconds of game time.
  Host::Routine Spawn_Delay(SoundChannel* channel, float seconds);

  const ObjectPool<SoundChannel*>& Pool() const { return *m_Go_Pool; }

 protected:
  void Awake() override;

 private:
  std::unique_ptr<SoundChannel_Factory> m_SoundChannel_Factory;
  std::unique_ptr<ObjectPool<SoundChannel*>> m_Go_Pool;
};

}  // namespace Corvane
