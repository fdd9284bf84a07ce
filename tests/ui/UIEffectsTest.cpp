// The UI material effects and the skeletal UI animations.
#include "platform/host/tween/TweenManager.h"
#include "services/common/GameCommon.h"
#include "tests/ui/UIFixture.h"
#include "ui/effects/SkeletonUIAnim.h"
#include "ui/effects/UIEft_Addtive.h"
#include "ui/effects/UIEft_Cutoff.h"
#include "ui/effects/UIEft_SelectGame.h"
#include "ui/effects/UIEft_TV.h"
#include "ui/effects/UIEft_TVName.h"
#include "ui/effects/UI_Mask_Ellipse.h"

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

// Plays the UI effects and skeleton animations on objects under one canvas, then checks what they
// leave in materials, texts and animation tracks. Most tests build an object through a helper,
// start a play, step frames and read the result; a few read it with no frame in between. Frames go
// through the engine first and the UI manager second, and a span in seconds is rounded to whole
// frames of 1/30 s. The tests lean on that rounding to land just past the end of a tween or a
// wait.
struct UIEffects : UIFixture {
  // Created while the fixture is constructed. The engine is a member of the base, so it already
  // exists by then; the components wait for SetUp.
  Host::GameObject& canvas = Host::GameObject::Create("canvas");
  void SetUp() override {
    UIFixture::SetUp();
    canvas.AddComponent<Host::Canvas>();
    canvas.AddComponent<Host::RectTransform>();
  }
  Host::GameObject& Child(const char* name) {
    Host::GameObject& go = Host::GameObject::Create(name);
    go.GetTransform().SetParent(&canvas.GetTransform(), false);
    go.AddComponent<Host::RectTransform>();
    return go;
  }
  // A television with its name effect beneath.
  UIEft_TV& Tv() {
    // Both objects hang from the canvas as siblings, so destroying the television leaves the name
    // object in place.
    Host::GameObject& screen = Child("tv");
    screen.AddComponent<Host::Image>();
    auto& tv = screen.AddComponent<UIEft_TV>();
    Host::GameObject& name = Child("tv_name");
    name.AddComponent<Host::Text>().SetText("start");
    name.AddComponent<Host::UIDissolve>();
    // The setter shares its name with the effect's type; called without an argument it is the
    // getter the tests use.
    tv.UIEft_TVName(&name.AddComponent<UIEft_TVName>());
    return tv;
  }
  // Each call makes two new sprites, so a picture taken from a second call is not one of those
  // handed over by the first.
  std::vector<UIEft_TV::Picture> Pictures() {
    return {std::make_shared<Host::Sprite>(), std::make_shared<Host::Sprite>()};
  }
};

TEST_F(UIEffects, MaterialEffectsWriteTheirValuesEachFrame) {
  Host::GameObject& a = Child("a");
  // Three effects share this one image, and their values must all arrive in its single material
  // without displacing each other.
  a.AddComponent<Host::Image>();
  a.AddComponent<UIEft_Addtive>().Factor = 0.4f;
  a.AddComponent<UIEft_Cutoff>().DissolveFactor = 0.6f;
  a.AddComponent<UI_Mask_Ellipse>().V4_Center = {1, 2, 3, 4};
  a.GetComponent<UI_Mask_Ellipse>()->F_Width = 50;
  Host::GameObject& b = Child("b");
  b.AddComponent<Host::RawImage>();
  b.AddComponent<UIEft_SelectGame>().Factor = 0.7f;
  Frames(1);
  // The reference is kept for the tween check at the end, so the effects have to go on writing to
  // this same material.
  Host::Material& m = a.GetComponent<Host::Image>()->GetMaterial();
  EXPECT_FLOAT_EQ(m.GetFloat("_Factor"), 0.4f);
  EXPECT_FLOAT_EQ(m.GetFloat("_DissolveFactor"), 0.6f);
  EXPECT_EQ(m.GetVector4("_Center"), (std::array<float, 4>{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(m.GetFloat("_Width"), 50);
  // This effect's Factor goes to _DissolveThreshold, not to the _Factor that the additive effect
  // writes.
  EXPECT_FLOAT_EQ(b.GetComponent<Host::RawImage>()->GetMaterial().GetFloat("_DissolveThreshold"), 0.7f);
  // The cut-off tweens from where it is.
  a.GetComponent<UIEft_Cutoff>()->AppearAct(0.0f, 1.0f, 0.2f);
  // 0.3 s makes 9 frames, three more than the 0.2 s given above, so the end value is reached
  // exactly.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(m.GetFloat("_DissolveFactor"), 1.0f);
}

TEST_F(UIEffects, TheTelevisionClockWrapsAtAHundred) {
  UIEft_TV& tv = Tv();
  tv.TimeX = 99.99f;
  // 99.99 + 0.02 passes 100. The clock restarts at exactly 0 and does not carry the 0.01 over.
  Frames(1, 0.02f);
  EXPECT_EQ(tv.Mat()->GetFloat("_TimeX"), 0.0f);
  EXPECT_FLOAT_EQ(tv.Mat()->GetFloat("_Distortion"), 5.0f);
}

TEST_F(UIEffects, OnlyAMatchingTelevisionFlicks) {
  UIEft_TV& tv = Tv();
  // Without a matching state these calls must neither sound nor start an act, whichever comes
  // first.
  tv.SetRndSp();
  tv.CloseTvChange();
  tv.SetRndSp();
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(tv.RunningActs(), 0u);

  tv.Matching_St(Pictures());
  // The first sound comes from Matching_St itself, before any frame has run.
  EXPECT_EQ(sounds, (std::vector<int>{UIEft_TV::MatchingSound}));
  Seconds(3.0f);
  // Only a lower bound: at least two more sounds in 90 frames, with no exact rhythm assumed.
  EXPECT_GE(sounds.size(), 3u);
  // Close stops the flicker at once and clears the final picture in 0.6 s.
  tv.Close_St(Pictures()[0]);
  // Counted after the close, so a sound made by Close_St itself would be allowed; only later ones
  // fail the test.
  const size_t heard = sounds.size();
  Seconds(0.7f);
  EXPECT_EQ(sounds.size(), heard);
  EXPECT_EQ(tv.Distortion, 0.0f);
  EXPECT_EQ(tv.RGB, 0.0f);
  // Closing leaves the state at matching, so the state alone does not tell whether the flicker is
  // still running.
  EXPECT_EQ(tv.State(), UIEft_TV::EEFT_TV::E_Matching);
  tv.Idle_St(Pictures()[1]);
  // Set by Idle_St directly, with no frame stepped.
  EXPECT_FLOAT_EQ(tv.Distortion, 0.5f);
}

TEST_F(UIEffects, SetFinishReplacesANameInFlight) {
  UIEft_TV& tv = Tv();
  UIEft_TVName& name = *tv.UIEft_TVName();
  name.ChangeText("first");
  Seconds(0.2f);
  // The first play is 6 frames in. If it ran on, one of its later steps could put "first" back
  // over the winner.
  name.SetFinish("winner");
  Seconds(0.7f);
  EXPECT_EQ(name.TextName()->GetText(), "winner");
  EXPECT_EQ(name.Dissolve()->EffectFactor(), 0.0f);
}

TEST_F(UIEffects, AnEffectPlayedTwiceKeepsNoFirstPlayBehind) {
  UIEft_TV& tv = Tv();
  UIEft_TVName& name = *tv.UIEft_TVName();
  name.ChangeText("one");
  Seconds(0.1f);
  name.ChangeText("two");
  // Checked before a frame runs: acts left over from "one" would push the count above 2.
  EXPECT_EQ(name.RunningActs(), 2u);
  Seconds(0.7f);
  EXPECT_EQ(name.RunningActs(), 0u);
  EXPECT_EQ(name.TextName()->GetText(), "two");
  // Destroyed mid-play, nothing of it runs on.
  tv.Matching_St(Pictures());
  name.ChangeText("three");
  Frames(2);
  // Each object is destroyed separately, and the tween count must be zero straight after, without
  // waiting for a frame.
  engine.Graph().Destroy(tv.GetGameObject());
  engine.Graph().Destroy(name.GetGameObject());
  EXPECT_EQ(engine.Tweens().Count(), 0u);
  // Nothing is checked afterwards; these 60 frames give any leftover callback the chance to run
  // and fail.
  Seconds(2.0f);
}

// The restart comes from inside the sequence that is being stepped, so stopping that sequence must
// not take the newly started play with it.
TEST_F(UIEffects, AnEffectRestartedFromItsOwnSequenceKeepsTheNewPlay) {
  UIEft_TV& tv = Tv();
  UIEft_TVName& name = *tv.UIEft_TVName();
  // The first play's last step starts the final name, stopping the first play.
  name.ChangeText("first").AppendCallback([&] { name.SetFinish("final"); });
  // Long enough for both plays in a row, as each is over within 0.7 s in the tests above.
  Seconds(2.0f);
  EXPECT_EQ(name.TextName()->GetText(), "final");
  EXPECT_EQ(name.Dissolve()->EffectFactor(), 0.0f);
}

TEST_F(UIEffects, TheLoadingCatWalksAlongItsPath) {
  Host::GameObject& cat = Child("cat");
  cat.AddComponent<Host::SkeletonGraphic>();
  auto& anim = cat.AddComponent<LoadingCatAnim>();
  // The x runs linearly from -450 to 450, so 0.5 gives -450 + 0.5 * 900 = 0. Values outside 0 to 1
  // are clamped: 1.2 stays at 450 and -1 at -450.
  const std::pair<float, Host::Vector2> cases[] = {
      {0.0f, {-450, -370}}, {0.5f, {0, -370}}, {1.0f, {450, -370}}, {1.2f, {450, -370}}, {-1.0f, {-450, -370}}};
  for (const auto& [t, at] : cases) {
    anim.SetV3Percent(t);
    EXPECT_EQ(cat.GetComponent<Host::RectTransform>()->AnchoredPosition(), at) << t;
  }
}

TEST_F(UIEffects, TheLoadingCatBlinksAndWagsAtRandomIntervals) {
  Host::GameObject& cat = Child("cat");
  cat.AddComponent<Host::SkeletonGraphic>();
  auto& anim = cat.AddComponent<LoadingCatAnim>();
  // Stops the test here if the skeleton does not load, since everything below needs its animation
  // state.
  ASSERT_TRUE(anim.InitSkl(7210));
  Frames(1);
  auto& state = anim.SklAnim()->State();
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "2");
  EXPECT_EQ(state.GetCurrent(1), nullptr);
  // Holds only while the longest random wait for track 1 ends within 3.1 s.
  Seconds(3.1f);
  ASSERT_NE(state.GetCurrent(1), nullptr);
  EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "1");
  // Disabled, its routines end.
  const size_t running = engine.Routines().Count();
  cat.SetActive(false);
  // Exactly two routines belong to the cat, and both are gone as soon as it is inactive, before
  // another frame.
  EXPECT_EQ(engine.Routines().Count(), running - 2);
}

TEST_F(UIEffects, TheGuideCatHeldHiddenAppearsAtHalfSpeed) {
  Host::GameObject& go = Child("guild_cat");
  go.AddComponent<Host::SkeletonGraphic>();
  auto& cat = go.AddComponent<Guide_Cat>();
  ASSERT_TRUE(cat.InitSkl(7211));
  cat.Hide();
  Seconds(1.0f);
  auto& state = cat.SklAnim()->State();
  // 30 frames have passed, yet the track has not moved: hiding holds the animation at its start.
  EXPECT_EQ(state.GetCurrent(0)->TrackTime(), 0.0f);
  EXPECT_EQ(cat.Appear()->AnimationName(), "chuxian");
  EXPECT_EQ(cat.SklAnim()->TimeScale(), 0.5f);
  Seconds(1.3f);  // 0.65 s of animation: past the 0.6 s appearance
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "daiji2");
  // Talking plays on track 1 and leaves the idle on track 0 alone; leaving replaces track 0.
  cat.Talk();
  EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "daiji1");
  cat.DisAppear();
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "tuichang");
}

TEST_F(UIEffects, TheSceneryCatSplashesOnItsEvents) {
  Host::GameObject& go = Child("yinghua");
  go.AddComponent<Host::SkeletonGraphic>();
  // Nothing hands the splash to the component; its name and its place under the cat's object are
  // all that link them.
  Host::GameObject& splash = Host::GameObject::Create("Splash Ripple1");
  splash.GetTransform().SetParent(&go.GetTransform(), false);
  splash.GetTransform().SetLocalPosition({10, 20, 0});
  auto& anim = go.AddComponent<YinghuaAnim>();
  anim.SkeletonId = 7212;
  ASSERT_TRUE(anim.InitSkl(7212));
  Frames(1);
  // The original is hidden and serves as the template; each splash is expected as a copy beside
  // it.
  EXPECT_FALSE(splash.ActiveSelf());
  EXPECT_EQ(go.GetTransform().ChildCount(), 1u);
  Seconds(1.2f);  // the event of animation "1" at 1 s
  // Asserted because the next line reads child 1.
  ASSERT_EQ(go.GetTransform().ChildCount(), 2u);
  Host::Transform& copy = go.GetTransform().GetChild(1);
  EXPECT_TRUE(copy.GetGameObject().ActiveSelf());
  // The template sits at an offset of (10, 20, 0), so a copy left at the parent's origin would be
  // caught.
  EXPECT_EQ(copy.Position(), splash.GetTransform().Position());
  Seconds(9.0f);
  ASSERT_NE(anim.SklAnim()->State().GetCurrent(1), nullptr);
  EXPECT_EQ(anim.SklAnim()->State().GetCurrent(1)->AnimationName(), "2");
}

TEST_F(UIEffects, OcaAnimationsRepeatAtRandomIntervals) {
  Host::GameObject& go = Child("oca");
  go.AddComponent<Host::SkeletonGraphic>();
  auto& anim = go.AddComponent<OcaUIAnim>();
  ASSERT_TRUE(anim.InitSkl(7210));
  // The limits are set before StartPlay so that the first wait already falls between 0.2 and 0.4
  // s. Track 2 is then empty after one frame and filled 0.5 s later, past the longest wait.
  anim.MinTm = 0.2f;
  anim.MaxTm = 0.4f;
  anim.StartPlay("1", 2);
  Frames(1);
  EXPECT_EQ(anim.SklAnim()->State().GetCurrent(2), nullptr);
  Seconds(0.5f);
  ASSERT_NE(anim.SklAnim()->State().GetCurrent(2), nullptr);
  EXPECT_EQ(anim.SklAnim()->State().GetCurrent(2)->AnimationName(), "1");
}

}  // namespace
