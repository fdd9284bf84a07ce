#pragma once
// What a world asks of the presentation around it: sounds, effects, vibration and
// the hot-fix module's events. Everything here is output only: nothing the
// simulation decides may depend on it. Without a host a world runs silent.
#include <cstdint>
#include <optional>
#include <string_view>

#include "lockstep/LockstepRecords.h"
#include "platform/host/math/Quaternion.h"
#include "platform/host/math/Vector3.h"

namespace Corvane {

// The channel a one-shot sound plays on, usable for the rest of the caller's step.
class ISoundChannel {
 public:
  virtual ~ISoundChannel() = default;
  virtual void SetPitch(float pitch) = 0;
};

class IWorldHost {
 public:
  virtual ~IWorldHost() = default;

  // The background-music channel.
  virtual void PlayBkMusic(int /*assetId*/, bool /*loop*/) {}
  virtual void PlayBkOneShot(int /*assetId*/) {}
  virtual void SetBkPitch(float /*pitch*/) {}
  // A one-shot on the sound-effect channels: the channel it plays on, none when
  // the asset has no clip.
  virtual ISoundChannel* PlayOneShot(int /*assetId*/) { return nullptr; }

  // Effects of the world's effect pools at a world position; a rotation, when
  // given, becomes the shown copy's local rotation.
  virtual void PlayPtcEft(int /*assetId*/, Host::Vector3 /*position*/,
                          std::optional<Host::Quaternion> /*rotation*/ = std::nullopt) {}
  virtual void PlayAnimEft(int /*assetId*/, Host::Vector3 /*position*/, std::string_view /*animation*/,
                           std::optional<Host::Quaternion> /*rotation*/ = std::nullopt) {}
  // Prepares the world's skeletal effect pool of an asset and loads an audio clip.
  virtual void LoadEftPool(int /*animAssetId*/, int /*audioAssetId*/) {}

  // One vibration of the phone.
  virtual void Vibrate() {}
  virtual void SendEvent_ToHotFix(uint32_t /*eventId*/, const GameOver_Data* /*sender*/) {}

  // A host that does nothing.
  static IWorldHost& Silent();
};

}  // namespace Corvane
