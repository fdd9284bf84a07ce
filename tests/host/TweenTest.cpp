/*
 * Steps an engine's frame driver by hand and compares each target with values worked out from the
 * elapsed time. Where a midway value is computed, the tween has linear easing, so progress is
 * elapsed time over duration. Checks of end values run a little past the duration, so rounding in
 * the summed steps cannot leave a tween just short.
 */
#include "platform/host/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"

namespace {

using namespace Host;

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.Driver().Step(dt);
  }
  Engine engine;
  // This and the members below are each initialised from one declared earlier, so the order has to
  // stay.
  TweenManager& tweens = engine.Tweens();
  GameObject& go = engine.Graph().CreateObject("target");
  Transform& t = go.GetTransform();
};

TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
  int completed = 0;
  tweens.Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Frames(5);
  EXPECT_NEAR(t.Position().x, 5.0f, 1e-4f);
  Frames(6);
  EXPECT_EQ(t.Position(), (Vector3{10, 0, 0}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, TicksOnRenderedGameTime) {
  tweens.LocalMove(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
  engine.GetTime().SetTimeScale(0.5f);
  Frames(4);  // 0.2 s of game time
  EXPECT_NEAR(t.LocalPosition().x, 0.2f, 1e-4f);
  // Half way from 1 to 3 is 2; under the halved time scale it would be only 1.5.
  tweens.Scale(t, {3, 3, 3}, 1.0f).SetUnscaled(true).SetEase(Ease::Linear);
  Frames(5);  // 0.5 s of real time
  EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, DelayPauseRestartAndKillByTarget) {
  Tween& tw = tweens.LocalMove(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  // Copied out because the reference must not be used once Kill has dropped the tween; Find takes
  // the id instead.
  const uint64_t id = tw.Id();
  Frames(5);
  EXPECT_EQ(t.LocalPosition().x, 0.0f);
  Frames(2);
  EXPECT_NEAR(t.LocalPosition().x, 0.2f, 1e-4f);
  EXPECT_EQ(tweens.Pause(go), 1);
  Frames(3);
  EXPECT_NEAR(t.LocalPosition().x, 0.2f, 1e-4f);
  // Restart puts the target back at its start at once, without another frame, and keeps the tween,
  // so Kill still finds one.
  tweens.Restart(go);
  EXPECT_EQ(t.LocalPosition().x, 0.0f);
  EXPECT_EQ(tweens.Kill(go), 1);
  EXPECT_EQ(tweens.Find(id), nullptr);
  Frames(20);
  EXPECT_EQ(t.LocalPosition().x, 0.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensWithoutTouchingIt) {
  int completed = 0;
  tweens.Move(t, {1, 1, 1}, 1.0f).OnComplete([&] { ++completed; });
  Frames(1);
  engine.Graph().Destroy(go);
  Frames(20);  // ASan would catch a write to the freed transform
  EXPECT_EQ(tweens.Count(), 0u);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, FadeChangesOnlyAlpha) {
  Color c{0.2f, 0.4f, 0.6f, 1.0f};
  tweens.Fade([&] { return c; }, [&](Color v) { c = v; }, 0.0f, 0.4f, &go).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  Frames(3);
  EXPECT_EQ(c, (Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsHome) {
  t.SetLocalPosition({0, 0, -10});
  tweens.Shake(t, 0.5f, {0.3f, 0.3f, 0.0f}, 20, 90.0f);
  bool moved = false;
  // Five frames of 0.09 s reach 0.45 s, short of the 0.5 s duration, so each sample falls inside
  // the shake.
  for (int i = 0; i < 5; ++i) {
    Frames(1, 0.09f);
    const Vector3 p = t.LocalPosition();
    EXPECT_LE(std::fabs(p.x), 0.3f + 1e-5f);
    EXPECT_LE(std::fabs(p.y), 0.3f + 1e-5f);
    EXPECT_EQ(p.z, -10.0f);
    moved = moved || p.x != 0.0f || p.y != 0.0f;
  }
  EXPECT_TRUE(moved);
  Frames(2);
  EXPECT_EQ(t.LocalPosition(), (Vector3{0, 0, -10}));
}

TEST_F(TweenTest, SequenceRunsPiecesIntervalsAndCallbacksInOrder) {
  std::vector<std::string> log;
  Sequence& seq = tweens.CreateSequence();
  seq.Append(TweenManager::MakeLocalMove(t, {1, 0, 0}, 0.5f))
      .AppendCallback([&] { log.push_back("moved"); })
      .AppendInterval(0.5f)
      .Append(TweenManager::MakeScale(t, {2, 2, 2}, 0.5f))
      .Join(TweenManager::MakeTo<float>([] { return 0.0f; }, [&](float) {}, 1.0f, 0.5f))
      .AppendCallback([&] { log.push_back("scaled"); });
  seq.OnComplete([&] { log.push_back("done"); });
  // Move, interval and scale take 0.5 s each; the joined tween runs beside the scale, and
  // callbacks add no time.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
  Frames(6);  // 0.6 s
  EXPECT_EQ(t.LocalPosition(), (Vector3{1, 0, 0}));
  EXPECT_EQ(t.LocalScale(), Vector3::One());
  EXPECT_EQ(log, std::vector<std::string>{"moved"});
  Frames(10);
  EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "scaled", "done"}));
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
  tweens.LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // Each direction counts as one loop: the first ends at 1 after 0.5 s, and by 1.1 s the second
  // has come back to 0.
  Frames(5);
  EXPECT_NEAR(t.LocalPosition().x, 1.0f, 1e-4f);
  Frames(6);
  EXPECT_NEAR(t.LocalPosition().x, 0.0f, 1e-4f);
}

}  // namespace
