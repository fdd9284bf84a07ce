#pragma once
// What a world asks of the application around it: sounds, effects and the hot-fix
// module's events. The application connects the sound manager, the effect pools and
// the hot-fix host; without one, a world runs silent.
#include <cstdint>

#include "lockstep/LockstepRecords.h"

namespace Corvane {

class ISoundChannel {
 public:
  virtual ~ISoundChannel() = default;
  virtual void SetPitch(float pitch) = 0;
};

class IWorldHost {
 public:
  virtual ~IWorldHost() = default;
  virtual void PlayBkMusic(int /*assetId*/, bool /*loop*/) {}
  // The channel the clip plays on; none when the asset has no clip.
  virtual ISoundChannel* PlayOneShot(int /*assetId*/) { return nullptr; }
  virtual void PlayAnimEft(int /*assetId*/, float /*x*/, float /*y*/, float /*z*/,
                           const char* /*animation*/) {}
  // Prepares the world's effect pool of an asset and loads an audio clip.
  virtual void LoadEftPool(int /*animAssetId*/, int /*audioAssetId*/) {}
  virtual void SendEvent_ToHotFix(uint32_t /*eventId*/, const GameOver_Data* /*sender*/) {}

  // A host that does nothing.
  static IWorldHost& Silent();
};

}  // namespace Corvane
