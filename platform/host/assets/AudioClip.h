#pragma once
// Audio clip metadata (type "AudioClip"): what a sound is, not its samples.
#include "platform/host/assets/Asset.h"

namespace Host {

class AudioClip final : public AssetOf<AudioClip> {
 public:
  float length = 0.0f;  // seconds
  int channels = 1;
  int frequency = 44100;
};

}  // namespace Host
