/*
 * Wraps one audio source, which each method reaches through AudioSource so that it is found or
 * made when needed. Play replaces what the source is playing, while PlayOneShot adds to it. Both
 * leave the source as it is while the stop flag is set.
 */
#include "services/sound/SoundChannel.h"

#include <cmath>

#include "platform/host/scene/GameObject.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane {

std::shared_ptr<Host::AudioClip> LoadAudioClip(int id) {
  return ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::AudioClip>(id);
}

std::unique_ptr<Host::Component> SoundChannel::Clone() const {
  auto copy = std::make_unique<SoundChannel>();
  copy->SetEnabled(Enabled());
  copy->m_BStop = m_BStop;
  return copy;
}

void SoundChannel::Awake() { AudioSource(); }

Host::AudioSource& SoundChannel::AudioSource() {
  // The pointer is not owned and the source can be destroyed apart from the channel, so it is
  // checked on every use and looked up again.
  if (!Host::IsAlive(m_audio)) {
    m_audio = GetGameObject().GetComponent<Host::AudioSource>();
    if (!m_audio) m_audio = &GetGameObject().AddComponent<Host::AudioSource>();
  }
  return *m_audio;
}

int32_t SoundChannel::IVolume() { return static_cast<int32_t>(std::lround(AudioSource().Volume() * 100.0f)); }

void SoundChannel::IVolume(int32_t percent) {
  // For example, 150 becomes 100 and sets volume 1.0, and -5 becomes 0.
  const int32_t clamped = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
  AudioSource().SetVolume(static_cast<float>(clamped) / 100.0f);
}

void SoundChannel::Play(int id, bool loop) {
  if (m_BStop) return;
  Host::AudioSource& source = AudioSource();
  source.Stop();
  auto clip = LoadAudioClip(id);
  // Without a clip the source stays stopped and keeps its former clip and loop setting.
  if (!clip) return;
  source.SetLoop(loop);
  source.SetClip(std::move(clip));
  source.Play();
}

void SoundChannel::PlayOneShot(int id) { PlayOneShot(LoadAudioClip(id)); }

void SoundChannel::PlayOneShot(const std::shared_ptr<Host::AudioClip>& clip) {
  if (m_BStop || !clip) return;
  AudioSource().PlayOneShot(clip);
}

void SoundChannel::Stop() { AudioSource().Stop(); }

// Volume, clip and stop flag are kept, so a caller that reuses the channel sets the flag itself.
void SoundChannel::Reset() {
  Host::AudioSource& source = AudioSource();
  source.Stop();
  source.SetLoop(false);
  source.SetPitch(1.0f);
}

}  // namespace Corvane
