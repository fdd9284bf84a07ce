/*
 * Plays clips through the sound manager's background, voice and effect channels, using a small
 * asset table with in-memory clips. Ids are looked up in the table, the asset is loaded and the
 * audio source is then inspected for what it plays. The effect cache hands out its forty channels
 * in turn, while stop flags and settings decide whether anything starts.
 */
#include <gtest/gtest.h>

#include "ServicesHost.h"
#include "framework/CorvaneException.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Transform.h"
#include "services/settings/SettingComponent.h"
#include "services/sound/SoundManagerComponent.h"

using namespace Corvane;

namespace {

class Sound : public ::testing::Test {
 protected:
  // Three kinds of id matter below: 6000 to 6002 lead to clips, 6003 is in the table but leads to
  // a text, and 7777, absent here, makes playing throw.
  ServicesHost host{{{6000, "Audio/a"}, {6001, "Audio/b"}, {6002, "Audio/c"}, {6003, "Texts/not_audio"}}};
  std::shared_ptr<Host::AudioClip> a = std::make_shared<Host::AudioClip>(), b = std::make_shared<Host::AudioClip>();

  // The assets have to be in place before a test first calls Manager(), because the manager loads
  // its clips when it is made.
  void SetUp() override {
    a->length = b->length = 1.0f;
    host.assets->resources["Audio/a"] = a;
    host.assets->resources["Audio/b"] = b;
    host.assets->resources["Audio/c"] = std::make_shared<Host::AudioClip>();
    host.assets->AddText("Texts/not_audio", "text");
  }
  SoundManagerComponent& Manager() { return *SoundManagerComponent::Instance(); }
};

}  // namespace

TEST_F(Sound, TheManagerMakesItsChannelsAndLoadsEveryClipUpFront) {
  SoundManagerComponent& manager = Manager();
  EXPECT_EQ(manager.SoundChannel_BK().GetGameObject().Name(), "bk_music");
  EXPECT_EQ(manager.SoundChannel_VOICE().GetGameObject().Name(), "voice_music");
  EXPECT_EQ(manager.SoundEft_Cache().GetGameObject().Name(), "SoundEft_Cache");
  EXPECT_EQ(manager.SoundChannel_BK().GetTransform().Parent(), &manager.GetTransform());
  EXPECT_EQ(manager.SoundChannel_BK().IVolume(), 50);
  EXPECT_EQ(manager.SoundChannel_VOICE().IVolume(), 100);
  const auto& cache = manager.SoundEft_Cache();
  EXPECT_EQ(cache.Pool().FreeCount(), 40u);
  EXPECT_EQ(cache.GetTransform().ChildCount(), 40u);
  EXPECT_EQ(cache.GetTransform().GetChild(0).GetGameObject().Name(), "eft_music");

  // Counted after the manager is up, so that any further load could only come from the one-shot
  // itself.
  const int loads = host.assets->resourceLoads;
  manager.SoundEft_Cache().PlayOneShot(6000);
  EXPECT_EQ(host.assets->resourceLoads, loads);  // nothing is loaded for the first time in play
  EXPECT_EQ(cache.GetTransform().ChildCount(), 40u);
}

TEST_F(Sound, VolumeInPercentRoundsAndClamps) {
  SoundChannel& channel = Manager().SoundChannel_VOICE();
  // A percentage such as 29 has no exact binary fraction, so cutting off decimals on the way back
  // could read one too low. Values outside 0 to 100 end at the nearer limit.
  const struct {
    int set, read;
  } cases[] = {{50, 50}, {0, 0}, {100, 100}, {53, 53}, {29, 29}, {-5, 0}, {150, 100}};
  for (const auto& c : cases) {
    channel.IVolume(c.set);
    EXPECT_EQ(channel.IVolume(), c.read) << c.set;
  }
}

TEST_F(Sound, TheStopFlagKeepsWhatPlaysAndStartsNothingNew) {
  SoundChannel& bk = Manager().SoundChannel_BK();
  bk.Play(6000, true);
  EXPECT_TRUE(bk.AudioSource().IsPlaying());
  EXPECT_TRUE(bk.AudioSource().Loop());
  bk.BStop(true);
  bk.Play(6001, false);
  bk.PlayOneShot(6001);
  // Still the first clip: a refused Play must not swap the clip before it checks the flag. Stop,
  // in contrast, works while the flag is set.
  EXPECT_EQ(bk.AudioSource().Clip(), a);
  EXPECT_TRUE(bk.AudioSource().IsPlaying());
  EXPECT_EQ(bk.AudioSource().OneShotCount(), 0);
  bk.Stop();
  EXPECT_FALSE(bk.AudioSource().IsPlaying());

  bk.BStop(false);
  bk.Play(6003, true);  // not a clip: the channel stays stopped
  EXPECT_FALSE(bk.AudioSource().IsPlaying());
  EXPECT_THROW(bk.Play(7777, true), CorvaneException);
}

TEST_F(Sound, OneShotsRotateThroughTheFortyChannels) {
  SoundEft_Cache& cache = Manager().SoundEft_Cache();
  SoundChannel* first = cache.PlayOneShot(6000);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->AudioSource().LastOneShot(), a);
  first->Pitch(1.5f);
  // Runs 39 times, which with the first call uses all forty channels once. The next call is the
  // 41st and gets the first channel again, its pitch back at 1.
  for (int i = 1; i < 40; ++i) EXPECT_NE(cache.PlayOneShot(6001), first);
  EXPECT_EQ(first->Pitch(), 1.5f);  // lasts until the channel comes round again
  EXPECT_EQ(cache.PlayOneShot(6001), first);
  EXPECT_EQ(first->Pitch(), 1.0f);
  // After 41 shots all channels still count as free, so a channel is not held while its sound
  // plays and the pool cannot run dry.
  EXPECT_EQ(cache.Pool().FreeCount(), 40u);
  EXPECT_EQ(cache.Pool().UsedCount(), 0u);
}

TEST_F(Sound, OneShotsOfNonClipsTakeNoChannelAndTheSettingSilencesThem) {
  SoundEft_Cache& cache = Manager().SoundEft_Cache();
  SoundChannel* before = cache.PlayOneShot(6000);
  // An id with the wrong kind of asset gives null, an unknown id throws. Both must happen before a
  // channel is taken, or the rotation would skip one.
  EXPECT_EQ(cache.PlayOneShot(6003), nullptr);
  EXPECT_THROW(cache.PlayOneShot(7777), CorvaneException);
  SoundChannel* next = cache.PlayOneShot(6000);
  EXPECT_NE(next, before);
  EXPECT_EQ(next->AudioSource().OneShotCount(), 1);  // the rejected ids used no channel

  SettingComponent::Instance()->GetSettingData().m_BStop_SoundEft = true;
  SoundChannel* silent = cache.PlayOneShot(6000);
  // Silenced shots still return a channel, so a caller can set its pitch without a null check; the
  // count of 0 shows that nothing was played on it.
  ASSERT_NE(silent, nullptr);
  EXPECT_EQ(silent->AudioSource().OneShotCount(), 0);
  SettingComponent::Instance()->GetSettingData().m_BStop_SoundEft = false;
  EXPECT_EQ(cache.PlayOneShot(6000)->AudioSource().OneShotCount(), 1);
}

TEST_F(Sound, TheBackgroundStopFlagComesFromTheSettings) {
  // Written before the manager is first fetched in this test, so the flag can only have come from
  // the settings and not from a BStop call.
  SettingComponent::Instance()->GetSettingData().m_BStop_BkMusic = true;
  EXPECT_TRUE(Manager().SoundChannel_BK().BStop());
}
