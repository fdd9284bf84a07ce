/*
 * Carries out a world's presentation requests on the sound, effect and vibration services,
 * wrapping plays and loads in PresentSafely so that a failed asset does not stop the match.
 * Effects come from the world's own pools and are skipped while it has none, whereas sounds use
 * the shared sound component. Events for the hot-fix side go to the sink, or nowhere when none is
 * set.
 */
#include "lockstep/WorldPresentationHost.h"

#include "lockstep/PresentSafely.h"
#include "lockstep/WorldBase.h"
#include "platform/host/scene/Transform.h"
#include "services/effects/EffectManagerComponent.h"
#include "services/effects/EftCache.h"
#include "services/sound/SoundManagerComponent.h"

namespace Corvane {
namespace {
SoundChannel& Background() { return SoundManagerComponent::Instance()->SoundChannel_BK(); }

// Without a rotation the show keeps the one it already has.
void Turn(EftShow& show, const std::optional<Host::Quaternion>& rotation) {
  if (rotation) show.GetTransform().SetLocalRotation(*rotation);
}
}  // namespace

void WorldPresentationHost::Channel::SetPitch(float pitch) {
  if (SoundChannel* channel = m_Channel.Get()) channel->Pitch(pitch);
}

void WorldPresentationHost::PlayBkMusic(int assetId, bool loop) {
  PresentSafely("BkMusic", [&] { Background().Play(assetId, loop); });
}

void WorldPresentationHost::PlayBkOneShot(int assetId) {
  PresentSafely("BkOneShot", [&] { Background().PlayOneShot(assetId); });
}

void WorldPresentationHost::SetBkPitch(float pitch) {
  PresentSafely("BkPitch", [&] { Background().Pitch(pitch); });
}

ISoundChannel* WorldPresentationHost::PlayOneShot(int assetId) {
  // Stays null when the play fails before the assignment, so a failure and a cache that gives no
  // channel look the same to the caller.
  SoundChannel* played = nullptr;
  PresentSafely("Sound", [&] { played = SoundManagerComponent::Instance()->SoundEft_Cache().PlayOneShot(assetId); });
  if (played == nullptr) return nullptr;
  // One wrapper serves all one-shots, so the returned pointer stands for the latest sound; set its
  // pitch before playing another, and do not delete it.
  m_Channel.Bind(played);
  return &m_Channel;
}

void WorldPresentationHost::PlayPtcEft(int assetId, Host::Vector3 position, std::optional<Host::Quaternion> rotation) {
  EftCache* cache = m_World.EftCache();
  if (cache == nullptr) return;
  PresentSafely("PtcEft", [&] { Turn(*cache->GetPtcEftCache(assetId).PlayEftShow(position), rotation); });
}

void WorldPresentationHost::PlayAnimEft(int assetId, Host::Vector3 position, std::string_view animation,
                                        std::optional<Host::Quaternion> rotation) {
  EftCache* cache = m_World.EftCache();
  if (cache == nullptr) return;
  PresentSafely("AnimEft",
                [&] { Turn(*cache->GetAnimEftCache(assetId).PlayEftShow(position, animation), rotation); });
}

void WorldPresentationHost::LoadEftPool(int animAssetId, int audioAssetId) {
  // The two loads are guarded separately, so a failing animation does not keep the audio clip from
  // loading, and the clip is loaded even when the world has no effect pools.
  if (EftCache* cache = m_World.EftCache()) PresentSafely("LoadEftPool", [&] { cache->GetAnimEftCache(animAssetId); });
  PresentSafely("LoadEftPool", [&] { LoadAudioClip(audioAssetId); });
}

void WorldPresentationHost::Vibrate() {
  PresentSafely("Vibrate", [] { EffectManagerComponent::Instance()->Vibrate(); });
}

void WorldPresentationHost::SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) {
  if (m_Sink != nullptr) m_Sink->SendEvent_ToHotFix(eventId, sender);
}

}  // namespace Corvane
