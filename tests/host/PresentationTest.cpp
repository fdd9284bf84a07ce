/*
 * Drives the presentation components on one object through an engine and checks what they report
 * as time passes. Skeleton animations report through callbacks on the track entry that
 * SetAnimation returns, so these are attached before the first frame is stepped. Particles and
 * audio are asked for their state on either side of the moment they should stop. The frame counts
 * are chosen from the durations in the sample data, with 0.1 s a frame unless a test says
 * otherwise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/present/Animator.h"
#include "platform/host/present/AudioSource.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/present/Vibration.h"

namespace {

using namespace Host;

std::shared_ptr<SkeletonData> Skeleton() {
  auto data = std::make_shared<SkeletonData>();
  data->SetName("cowboy");
  auto ev = [](const char* name, float time) { return SkeletonEvent{name, time, 0, 0.0f, ""}; };
  // The durations and event times here fix the frame counts in the tests: "sheji" lasts 0.5 s and
  // fires at 0.2 s, "yidong" steps at its start and its middle, and "aida" has no events.
  data->animations = {{"sheji", 0.5f, {ev("fire", 0.2f)}},
                      {"yidong", 1.0f, {ev("step", 0.0f), ev("step", 0.5f)}},
                      {"aida", 0.3f, {}}};
  data->skins = {"default", "red"};
  data->bones = {{"aim", 1.0f, 2.0f, 0.0f}};
  return data;
}

class PresentationTest : public ::testing::Test {
 protected:
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.Driver().Step(dt);
  }
  Engine engine;
  // A reference into the engine's graph, so it must be declared after the engine.
  GameObject& go = engine.Graph().CreateObject("actor");
};

TEST_F(PresentationTest, OnceAnimationCompletesOnceAndQueuedOneFollows) {
  auto& anim = go.AddComponent<SkeletonAnimation>();
  anim.SetSkeletonData(Skeleton());
  std::vector<std::string> log;
  TrackEntry& shot = anim.State().SetAnimation(0, "sheji", false);
  shot.Complete = [&](TrackEntry& e) { log.push_back("done " + e.AnimationName()); };
  shot.Event = [&](TrackEntry&, const SkeletonEvent& ev) { log.push_back(ev.name); };
  // A delay of 0 does not start the walk at once: it is queued until the shot has completed.
  anim.State().AddAnimation(0, "yidong", true, 0.0f);
  Frames(4);  // 0.4 s: fired, not complete
  EXPECT_EQ(log, std::vector<std::string>{"fire"});
  Frames(2);
  // After 0.6 s the shot has passed its 0.5 s end and the walk has taken over. The walk's own
  // "step" events are missing from the log because the listener sits on the shot's entry, not on
  // the track.
  EXPECT_EQ(log, (std::vector<std::string>{"fire", "done sheji"}));
  ASSERT_NE(anim.State().GetCurrent(0), nullptr);
  EXPECT_EQ(anim.State().GetCurrent(0)->AnimationName(), "yidong");
  EXPECT_THROW(anim.State().SetAnimation(1, "fly", false), HostException);
}

TEST_F(PresentationTest, LoopingAnimationCompletesEachLoopAndFiresItsEvents) {
  auto& anim = go.AddComponent<SkeletonAnimation>();
  anim.SetSkeletonData(Skeleton());
  int completes = 0, steps = 0;
  TrackEntry& walk = anim.State().SetAnimation(0, "yidong", true);
  walk.Complete = [&](TrackEntry&) { ++completes; };
  walk.Event = [&](TrackEntry&, const SkeletonEvent&) { ++steps; };
  // Loop ends at 1 s and 2 s give the two completions. Step marks lie at 0, 0.5, 1, 1.5, 2 and 2.5
  // s, six in all, so the expected 5 means that the marks at the two ends of the stretch are not
  // both counted.
  anim.Advance(2.5f);  // one step covering two and a half loops
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(steps, 5);
  anim.SetTimeScale(0.0f);  // a frozen pose
  // One more second at normal speed would pass the loop end at 3 s, so an unchanged count shows
  // that the time scale held the animation still.
  Frames(10);
  EXPECT_EQ(completes, 2);
}

TEST_F(PresentationTest, ReplacingFromACompletionListenerIsSafe) {
  auto& anim = go.AddComponent<SkeletonAnimation>();
  anim.SetSkeletonData(Skeleton());
  bool ended = false;
  TrackEntry& hit = anim.State().SetAnimation(0, "aida", false);
  hit.End = [&](TrackEntry&) { ended = true; };
  // This replaces the very entry whose callback is running, so the entry and its stored function
  // have to stay alive until the call returns. The replacement also has to trigger End on the old
  // entry.
  hit.Complete = [&anim](TrackEntry&) { anim.State().SetAnimation(0, "yidong", true); };
  Frames(4);
  EXPECT_TRUE(ended);
  EXPECT_EQ(anim.State().GetCurrent(0)->AnimationName(), "yidong");
  anim.State().ClearTracks();
  EXPECT_EQ(anim.State().GetCurrent(0), nullptr);
}

TEST_F(PresentationTest, SkinsAndBones) {
  auto& anim = go.AddComponent<SkeletonAnimation>();
  anim.SetSkeletonData(Skeleton());
  EXPECT_EQ(anim.Skin(), "default");
  EXPECT_TRUE(anim.SetSkin("red"));
  // An unknown skin is reported by the return value and leaves the current skin as it was, unlike
  // an unknown animation, which throws.
  EXPECT_FALSE(anim.SetSkin("blue"));
  EXPECT_EQ(anim.Skin(), "red");
  go.GetTransform().SetPosition({10, 0, 0});
  anim.SetScaleX(-1.0f);
  // The bone sits at (1, 2) in the skeleton. Flipping x turns this into (-1, 2), and adding the
  // object's position gives (9, 2).
  const Vector3 aim = anim.BoneWorldPosition(*anim.FindBone("aim"));
  EXPECT_EQ(aim, (Vector3{9, 2, 0}));
  EXPECT_EQ(anim.FindBone("none"), nullptr);
}

TEST_F(PresentationTest, ParticlesFinishAfterDurationAndLifetime) {
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.SetDuration(0.5f);
  ps.SetStartLifetime(0.3f);
  ps.Play();
  // Five frames use up the 0.5 s of emission. A particle born near the end lives 0.3 s longer, so
  // the system is dead only after about 0.8 s, three frames later.
  Frames(5);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive()) << "the last particles still live";
  Frames(3);
  EXPECT_FALSE(ps.IsAlive());
  ps.SetLoop(true);
  ps.Play();
  // Two seconds are four times the duration, so a system that ignored the loop flag would have
  // stopped long before.
  Frames(20);
  EXPECT_TRUE(ps.IsPlaying());
  ps.Clear();
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(PresentationTest, AudioOneShotsLoopsVolumeAndPitch) {
  auto& src = go.AddComponent<AudioSource>();
  auto clip = std::make_shared<AudioClip>();
  clip->length = 1.0f;
  src.SetClip(clip);
  src.SetPitch(2.0f);
  src.SetVolume(1.5f);
  // Volume is limited to 1, so the 1.5 set above reads back as 1. This also keeps the one-shot
  // volume below at 0.5 * 1.
  EXPECT_EQ(src.Volume(), 1.0f);
  src.Play();
  engine.GetTime().SetTimeScale(0.0f);  // audio keeps real time
  // The two checks enclose the 0.5 s end: 0.4 s is still playing and 0.6 s is over.
  Frames(4);
  EXPECT_TRUE(src.IsPlaying());
  Frames(2);
  EXPECT_FALSE(src.IsPlaying()) << "1 s at pitch 2 lasts 0.5 s";
  src.SetLoop(true);
  src.Play();
  Frames(20);
  EXPECT_TRUE(src.IsPlaying());
  src.PlayOneShot(clip, 0.5f);
  // A null clip is accepted and counts as nothing, so the count below stays at 1.
  src.PlayOneShot(nullptr);
  EXPECT_EQ(src.OneShotCount(), 1);
  EXPECT_FLOAT_EQ(src.LastOneShotVolume(), 0.5f);
  EXPECT_EQ(src.SoundingOneShots(), 1);
  Frames(6);
  EXPECT_EQ(src.SoundingOneShots(), 0);
}

TEST_F(PresentationTest, AnimatorMaterialsSpritesAndVibration) {
  auto& ator = go.AddComponent<Animator>();
  ator.SetBool("violent", true);
  ator.SetTrigger("ack");
  ator.SetTrigger("ack");
  EXPECT_TRUE(ator.GetBool("violent"));
  EXPECT_FALSE(ator.GetBool("show"));
  // Setting a trigger twice is counted twice, while a single reset clears it.
  EXPECT_EQ(ator.TriggerCount("ack"), 2);
  ator.ResetTrigger("ack");
  EXPECT_FALSE(ator.IsTriggerSet("ack"));

  auto shared = std::make_shared<Material>("UI/Dissolve");
  auto& a = engine.Graph().CreateObject("a").AddComponent<SpriteRenderer>();
  auto& b = engine.Graph().CreateObject("b").AddComponent<SpriteRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // GetMaterial gives this renderer an instance of its own on first use and the same one again on
  // the next line. The write therefore reaches neither the shared material nor the other renderer,
  // and the instance keeps the shader name.
  a.GetMaterial().SetFloat("_Amount", 0.5f);
  EXPECT_FLOAT_EQ(a.GetMaterial().GetFloat("_Amount"), 0.5f);
  EXPECT_FALSE(b.SharedMaterial()->HasProperty("_Amount")) << "an instance is this renderer's own";
  EXPECT_EQ(a.GetMaterial().Shader(), "UI/Dissolve");

  // The vibration count is static and outlives a test, so it is cleared before being compared with
  // an exact number.
  Vibration::Reset();
  Vibration::Vibrate();
  EXPECT_EQ(Vibration::Count(), 1);
}

}  // namespace
