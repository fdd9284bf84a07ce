#pragma once
// One channel of sound: an audio source on the channel's scene object that plays a
// clip by asset id, looping or once, with one-shots layered over it. While the stop
// flag is set nothing new starts; what already plays goes on.
#include <cstdint>
#include <memory>

#include "platform/host/assets/AudioClip.h"
#include "platform/host/present/AudioSource.h"
#include "platform/host/scene/Component.h"

namespace Corvane {

class SoundChannel : public Host::Component {
 public:
  // The stop flag; the copy takes the audio source of its own object (the object
  // copy carries the source's settings, not what it plays).
  std::unique_ptr<Host::Component> Clone() const override;

  Host::AudioSource& AudioSource();

  bool BStop() const { return m_BStop; }
  void BStop(bool stop) { m_BStop = stop; }
  // Volume in percent, rounded to the nearest integer and kept within 0 to 100.
  int32_t IVolume();
  void IVolume(int32_t percent);
  float Pitch() { return AudioSource().Pitch(); }
  void Pitch(float pitch) { AudioSource().SetPitch(pitch); }

  // Stops the source, then plays the clip of the id; an id absent from the asset
  // table throws the resource module's error after the stop.
  void Play(int id, bool loop);
  void PlayOneShot(int id);
  void PlayOneShot(const std::shared_ptr<Host::AudioClip>& clip);
  void Stop();
  // Stop, loop off, pitch 1.
  void Reset();

 protected:
  void Awake() override;

 private:
  Host::AudioSource* m_audio = nullptr;
  bool m_BStop = false;
};

// The clip of an asset id through the resource module; none for another kind.
std::shared_ptr<Host::AudioClip> LoadAudioClip(int id);

}  // namespace Corvane
