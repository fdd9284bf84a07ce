#pragma once
// An audio source: a clip played once or looping with volume and pitch, plus
// one-shot sounds layered over it. Audio runs on real (unscaled) time; a clip
// ends after its length divided by the pitch. The one-shots it was asked for are
// counted and the last one kept, so tests can see what sounded.
#include <memory>

#include "platform/host/assets/AudioClip.h"
#include "platform/host/scene/Component.h"

namespace Host {

class AudioSource final : public Component {
 public:
  // The copy has the same clip and settings, and plays nothing yet.
  std::unique_ptr<Component> Clone() const override;

  std::shared_ptr<AudioClip> Clip() const { return m_Clip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { m_Clip = std::move(clip); }
  float Volume() const { return m_Volume; }
  void SetVolume(float v) { m_Volume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
  float Pitch() const { return m_Pitch; }
  void SetPitch(float p) { m_Pitch = p; }
  bool Loop() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }
  bool Mute() const { return m_Mute; }
  void SetMute(bool mute) { m_Mute = mute; }
  bool PlayOnAwake() const { return m_PlayOnAwake; }
  void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }

  void Play();  // the clip from the start (nothing without a clip)
  void Stop();
  void Pause() { m_Paused = true; }
  void UnPause() { m_Paused = false; }
  bool IsPlaying() const { return m_Playing && !m_Paused; }
  float Time() const { return m_Time; }
  int PlayCount() const { return m_Plays; }

  // Layers one play of `clip` over whatever plays; a null clip plays nothing.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  int OneShotCount() const { return m_OneShots; }
  const std::shared_ptr<AudioClip>& LastOneShot() const { return m_LastOneShot; }
  float LastOneShotVolume() const { return m_LastOneShotVolume; }
  float LastOneShotPitch() const { return m_LastOneShotPitch; }
  // One-shots still sounding.
  int SoundingOneShots() const { return m_Sounding; }

  void Advance(float realSeconds);

 protected:
  void Awake() override {
    if (m_PlayOnAwake && m_Clip) Play();
  }
  void Update() override;

 private:
  static constexpr int kMaxSounding = 32;
  std::shared_ptr<AudioClip> m_Clip;
  float m_Volume = 1.0f;
  float m_Pitch = 1.0f;
  bool m_Loop = false;
  bool m_Mute = false;
  bool m_PlayOnAwake = false;
  bool m_Playing = false;
  bool m_Paused = false;
  float m_Time = 0.0f;
  int m_Plays = 0;
  int m_OneShots = 0;
  std::shared_ptr<AudioClip> m_LastOneShot;
  float m_LastOneShotVolume = 0.0f;
  float m_LastOneShotPitch = 1.0f;
  float m_OneShotLeft[kMaxSounding] = {};  // seconds left of each sounding one-shot
  int m_Sounding = 0;
};

}  // namespace Host
