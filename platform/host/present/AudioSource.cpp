/*
 * Keeps the play state of one clip and the real time left for up to 32 overlapping one-shots.
 * Update feeds the unscaled frame time to Advance, which moves both on unless paused. A pause
 * holds the one-shots too, and both Play and Stop lift it.
 */
#include "platform/host/present/AudioSource.h"

#include <cmath>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

std::unique_ptr<Component> AudioSource::Clone() const {
  auto copy = std::make_unique<AudioSource>();
  copy->SetEnabled(Enabled());
  copy->m_Clip = m_Clip;
  copy->m_Volume = m_Volume;
  copy->m_Pitch = m_Pitch;
  copy->m_Loop = m_Loop;
  copy->m_Mute = m_Mute;
  copy->m_PlayOnAwake = m_PlayOnAwake;
  return copy;
}

namespace {
// Pitch 2 or -2 cuts a 3-second clip to 1.5 seconds; pitch 0 gives infinity, so such a one-shot
// never runs out by itself.
float RealLength(float length, float pitch) {
  const float p = std::fabs(pitch);
  return p > 0.0f ? length / p : INFINITY;
}
}  // namespace

void AudioSource::Play() {
  if (!m_Clip) return;
  m_Playing = true;
  m_Paused = false;
  m_Time = 0.0f;
  ++m_Plays;
}

void AudioSource::Stop() {
  m_Playing = false;
  m_Paused = false;
  m_Time = 0.0f;
  m_Sounding = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  ++m_OneShots;
  m_LastOneShotVolume = m_Volume * volumeScale;
  m_LastOneShotPitch = m_Pitch;
  const float length = RealLength(clip->length, m_Pitch);
  m_LastOneShot = std::move(clip);
  // The oldest one-shot gives way when too many overlap, as on the devices.
  if (m_Sounding == kMaxSounding) {
    // Entries stay oldest first, so shifting down by one drops index 0 and frees the last slot.
    for (int i = 1; i < kMaxSounding; ++i) m_OneShotLeft[i - 1] = m_OneShotLeft[i];
    --m_Sounding;
  }
  m_OneShotLeft[m_Sounding++] = length;
}

void AudioSource::Advance(float realSeconds) {
  if (m_Paused) return;
  if (m_Playing && m_Clip) {
    m_Time += realSeconds * std::fabs(m_Pitch);
    if (m_Time >= m_Clip->length) {
      if (m_Loop && m_Clip->length > 0.0f) {
        // Keeps the overshoot: at length 2, a time of 2.3 wraps to 0.3.
        m_Time = std::fmod(m_Time, m_Clip->length);
      } else {
        m_Playing = false;
        m_Time = 0.0f;
      }
    }
  }
  int kept = 0;
  for (int i = 0; i < m_Sounding; ++i) {
    const float left = m_OneShotLeft[i] - realSeconds;
    if (left > 0.0f) m_OneShotLeft[kept++] = left;
  }
  m_Sounding = kept;
}

void AudioSource::Update() { Advance(GetGameObject().Graph().GetEngine().GetTime().UnscaledDeltaTime()); }

}  // namespace Host
