// The camera transitions on a camera of the scene: their values over time, the
// material each rendered image goes through, the callbacks, and the effect
// removing itself at the end.
#include <stdexcept>
#include <vector>

#include "platform/host/camera/Camera.h"
#include "services/scene/SceneObjectUtility.h"
#include "tests/ui/UIFixture.h"
#include "ui/cameffects/Cam_Dissolve.h"
#include "ui/cameffects/Cam_Fade.h"
#include "ui/cameffects/Cam_GaussianBlur.h"
#include "ui/cameffects/Cam_Ripple.h"
#include "ui/cameffects/Cam_Shake.h"
#include "ui/cameffects/Cam_Wave.h"

using namespace Corvane;
using namespace Corvane::Testing;

namespace {

// Every test gets a fresh camera object, adds effects to it, moves time on with Frames or Seconds,
// and renders to see which passes and material values result.
class CamEffects : public UIFixture {
 public:
  Host::Camera* camera = nullptr;
  std::vector<std::string> calls;
  void SetUp() override {
    UIFixture::SetUp();
    Host::GameObject& go = SceneObjectUtility::CreateSceneObject(nullptr);
    camera = &go.AddComponent<Host::Camera>();
  }
  // The support flag is static and would outlive the test, so it is restored here even when a test
  // stops early on a failed assertion.
  void TearDown() override { Host::ImageEffects::SetSupported(true); }
  template <class E>
  E& Add() {
    E& e = camera->GetGameObject().AddComponent<E>();
    Frames(1);  // started: the shader is chosen
    return e;
  }
  // Effects remove themselves when they finish. Once this returns true, a reference obtained from
  // Add is dangling and must not be read.
  template <class E>
  bool Gone() {
    return camera->GetGameObject().GetComponent<E>() == nullptr;
  }
  // Only the pointer is kept, so pass string literals. The callback also refers to the fixture,
  // which outlives the effects.
  CamEftBase::Action Note(const char* what) {
    return [this, what](CamEftBase&) { calls.emplace_back(what); };
  }
  Host::RenderImage Render() { return Host::ImageEffects::Render(*camera); }
};

TEST_F(CamEffects, AFadeCoversHoldsAndUncoversThenRemovesItself) {
  auto& fade = Add<Cam_Fade>();
  ASSERT_NE(fade.SCShader(), nullptr);  // asset 0
  // The 0.5 s is the time of the cover alone; the whole run takes three times that, 1.5 s. Hence
  // mid is due at 0.5 s and finish at 1.5 s, and the checks sit 0.05 s to either side to allow for
  // frame steps.
  fade.Play_CamEft(0, 0, 0, 1, 0.5f, Note("mid"), Note("finish"));
  Seconds(0.25f);
  EXPECT_NEAR(fade.m_fblack, 0.5f, 0.05f);
  Host::RenderImage image = Render();
  ASSERT_EQ(image.passes, std::vector<std::string>{"ASE/SwitchScene_Fade"});
  EXPECT_NEAR(image.material.GetFloat("_fblack"), fade.m_fblack, 1e-6);
  EXPECT_EQ(image.material.GetColor("_Color0"), (Host::Color{0, 0, 0, 1}));
  EXPECT_TRUE(calls.empty());
  Seconds(0.3f);  // 0.55 s
  EXPECT_EQ(calls, std::vector<std::string>{"mid"});
  EXPECT_FLOAT_EQ(fade.m_fblack, 1.0f);
  Seconds(0.9f);  // 1.45 s
  EXPECT_EQ(calls.size(), 1u);
  Seconds(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"mid", "finish"}));
  EXPECT_TRUE(Gone<Cam_Fade>());
  // No passes at all means that no effect is left on the camera. An effect without a shader would
  // still show up as a "copy" pass.
  EXPECT_EQ(Render().passes.size(), 0u);
}

TEST_F(CamEffects, AFadeWithoutMidPointStillFinishes) {
  Add<Cam_Fade>().Play_CamEft(1, 1, 1, 1, 0.2f, nullptr, Note("finish"));
  Seconds(0.7f);
  EXPECT_EQ(calls, std::vector<std::string>{"finish"});
  EXPECT_TRUE(Gone<Cam_Fade>());
}

// Each effect has finished and gone before the next is added, so every rendered image shows the
// parameters of one transition only.
TEST_F(CamEffects, EachTransitionReachesItsEndAndSetsItsParameters) {
  {
    auto& e = Add<Cam_Dissolve>();
    e.Play_CamEft(Note("dissolve"), "noise", 0.2f, 0.8f, 0.5f);
    Seconds(0.25f);
    const Host::RenderImage image = Render();
    EXPECT_EQ(image.passes, std::vector<std::string>{Cam_Dissolve::ShaderName});
    EXPECT_EQ(image.material.GetTexture("_DissolveMap"), "noise");
    // Halfway through 0.5 s the threshold is halfway from 0.2 to 0.8: 0.2 + 0.6 * 0.5 = 0.5.
    EXPECT_NEAR(image.material.GetFloat("_DissolveThreshold"), 0.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_TRUE(Gone<Cam_Dissolve>());
  }
  for (float seconds : {0.1f, 1.0f}) {
    auto& e = Add<Cam_GaussianBlur>();
    float last = 0.0f;
    // The size is copied inside the callback because the effect is removed at its end and cannot
    // be read afterwards. A short and a long run must both finish on 5.
    e.Play_CamEft([&](CamEftBase& b) { last = static_cast<Cam_GaussianBlur&>(b).Size; }, seconds);
    Seconds(seconds / 2);
    const Host::RenderImage image = Render();
    EXPECT_EQ(image.material.GetVector4("_ScreenResolution"), (std::array<float, 4>{1280, 720, 0, 0}));
    Seconds(seconds / 2 + 0.1f);
    EXPECT_FLOAT_EQ(last, 5.0f) << seconds;
    EXPECT_TRUE(Gone<Cam_GaussianBlur>());
  }
  {
    auto& e = Add<Cam_Ripple>();
    e.Play_CamEft(Note("ripple"), "deco", 0.3f, 0.6f, 0.5f);
    // The two axes run one after the other, 0.5 s each. At 0.55 s x rests at its target while y
    // has just begun, and at 1.05 s both are done.
    Seconds(0.55f);  // x done, y under way
    EXPECT_FLOAT_EQ(e.m_uv_vt[0], 0.3f);
    EXPECT_GT(e.m_uv_vt[1], 0.0f);
    EXPECT_LT(e.m_uv_vt[1], 0.6f);
    EXPECT_EQ(Render().material.GetTexture("_DecorativeTex"), "deco");
    Seconds(0.5f);
    EXPECT_TRUE(Gone<Cam_Ripple>());
  }
  {
    auto& e = Add<Cam_Wave>();
    e.Play_CamEft(Note("wave"), 0.2f, 0.7f, 3.0f, 0.4f);
    Frames(1);
    const Host::RenderImage image = Render();
    EXPECT_EQ(image.material.GetVector4("_PtValue"), (std::array<float, 4>{0.2f, 0.7f, 0, 0}));
    EXPECT_FLOAT_EQ(image.material.GetFloat("_Value_Len"), 3.0f);
    Seconds(0.5f);
    EXPECT_TRUE(Gone<Cam_Wave>());
  }
  // The blur runs use their own callback and leave no note, so three entries remain, in the order
  // played.
  EXPECT_EQ(calls, (std::vector<std::string>{"dissolve", "ripple", "wave"}));
}

TEST_F(CamEffects, TheShakeMovesTheCameraAndEnds) {
  Host::Transform& t = camera->GetTransform();
  t.SetLocalPosition({1, 2, 3});
  auto& e = Add<Cam_Shake>();
  EXPECT_EQ(e.SCShader(), nullptr);
  e.Play_CamEft(Note("shake"), t, 0.5f, 1.0f);
  Seconds(0.2f);
  // The shake leaves the depth alone. Having no shader, it hands the image on as a plain copy.
  EXPECT_EQ(t.LocalPosition().z, 3.0f);
  EXPECT_EQ(Render().passes, std::vector<std::string>{"copy"});
  Seconds(0.4f);
  EXPECT_EQ(calls, std::vector<std::string>{"shake"});
  EXPECT_TRUE(Gone<Cam_Shake>());
}

TEST_F(CamEffects, WithoutImageEffectsImagesPassAndCallbacksStillCome) {
  // Turned off while the effect starts, since that is when the shader is chosen. Turning it on
  // again before rendering shows that the choice stands, and the timed sequence calls back
  // regardless.
  Host::ImageEffects::SetSupported(false);
  auto& e = Add<Cam_Dissolve>();
  EXPECT_EQ(e.SCShader(), nullptr);
  e.Play_CamEft(Note("done"), "noise", 0, 1, 0.2f);
  Host::ImageEffects::SetSupported(true);
  EXPECT_EQ(Render().passes, std::vector<std::string>{"copy"});
  Seconds(0.3f);
  EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(CamEffects, PlayingTwiceLeavesNothingWritingToTheRemovedEffect) {
  auto& e = Add<Cam_GaussianBlur>();
  e.Play_CamEft(Note("first"), 0.2f);
  e.Play_CamEft(Note("second"), 1.0f);
  const size_t before = engine.Tweens().Count();
  // A second play does not replace the first, so both sequences run. The 0.2 s one ends first and
  // removes the effect, which must also end the 1.0 s one, or that would go on writing to a
  // destroyed object.
  EXPECT_EQ(before, 2u);
  Seconds(0.3f);
  EXPECT_TRUE(Gone<Cam_GaussianBlur>());
  EXPECT_EQ(calls.size(), 1u);  // the first to complete removes the effect
  EXPECT_EQ(engine.Tweens().Count(), 0u);
  Seconds(1.0f);
  EXPECT_EQ(calls.size(), 1u);
  // Destroying an effect mid-way ends its sequence too.
  auto& f = Add<Cam_Fade>();
  f.Play_CamEft(0, 0, 0, 1, 1.0f, Note("mid"), Note("finish"));
  camera->GetGameObject().Graph().Destroy(f);
  EXPECT_EQ(engine.Tweens().Count(), 0u);
  // Longer than the 3 s the whole fade would have taken, so a sequence that survived would have
  // added its notes by now.
  Seconds(3.5f);
  EXPECT_EQ(calls.size(), 1u);
}

// Throws on every render, standing in for a broken effect that sits on the camera ahead of a
// working one.
struct FailingEffect : Host::Component, Host::IImageEffect {
  void OnRenderImage(const Host::RenderImage&, Host::RenderImage&) override { throw std::runtime_error("no"); }
};

TEST_F(CamEffects, AFailingEffectIsSkippedAndTheOthersStillRender) {
  camera->GetGameObject().AddComponent<FailingEffect>();
  auto& wave = Add<Cam_Wave>();  // the frame with the failing one went on
  wave.Play_CamEft(nullptr, 0.5f, 0.5f, 1.0f, 1.0f);
  // The failed effect leaves no pass behind, not even a copy, and the exception does not reach the
  // caller.
  EXPECT_EQ(Render().passes, std::vector<std::string>{Cam_Wave::ShaderName});
}

TEST_F(CamEffects, ACurveEasesTheWholeSequence) {
  auto& e = Add<Cam_Fade>();
  // The curve bends the time of the sequence as a whole, not of each part. Eased part by part, the
  // cover would be complete after 1 s and the value at 1.5 s would be 1, not 0.75.
  e.Anim_Curve(Host::Ease::InQuad);
  e.Play_CamEft(0, 0, 0, 1, 1.0f, nullptr, nullptr);
  // At 1.5 s of 3 s the eased progress is 0.25: three quarters of the cover.
  Seconds(1.5f);
  EXPECT_NEAR(e.m_fblack, 0.75f, 0.05f);
}

}  // namespace
