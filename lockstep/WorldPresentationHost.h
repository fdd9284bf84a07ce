#pragma once
// The host of a world in the running client: sounds on the sound manager's
// channels, effects from the world's own effect pools, vibration through the
// effect manager, and the hot-fix events to the sink the application gives (none:
// dropped). Every step that fails is logged and skipped.
#include "lockstep/IHotFixEventSink.h"
#include "lockstep/IWorldHost.h"
#include "platform/host/scene/Handle.h"
#include "services/sound/SoundChannel.h"

namespace Corvane {

class WorldBase;

class WorldPresentationHost : public IWorldHost {
 public:
  // The world must outlive the host's use; the sink may be none.
  explicit WorldPresentationHost(const WorldBase& world, IHotFixEventSink* sink = nullptr)
      : m_World(world), m_Sink(sink) {}

  void PlayBkMusic(int assetId, bool loop) override;
  void PlayBkOneShot(int assetId) override;
  void SetBkPitch(float pitch) override;
  ISoundChannel* PlayOneShot(int assetId) override;
  // Without an effect cache in the world nothing shows.
  void PlayPtcEft(int assetId, Host::Vector3 position,
                  std::optional<Host::Quaternion> rotation = std::nullopt) override;
  void PlayAnimEft(int assetId, Host::Vector3 position, std::string_view animation,
                   std::optional<Host::Quaternion> rotation = std::nullopt) override;
  void LoadEftPool(int animAssetId, int audioAssetId) override;
  void Vibrate() override;
  void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) override;

  void SetSink(IHotFixEventSink* sink) { m_Sink = sink; }

 private:
  // The pooled channel of the last one-shot, as the world may pitch it; held by
  // handle, so a channel destroyed since is left alone.
  class Channel : public ISoundChannel {
   public:
    void Bind(SoundChannel* channel) { m_Channel = channel; }
    void SetPitch(float pitch) override;

   private:
    Host::Handle<SoundChannel> m_Channel;
  };

  const WorldBase& m_World;
  IHotFixEventSink* m_Sink;
  Channel m_Channel;
};

}  // namespace Corvane
