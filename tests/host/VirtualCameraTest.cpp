/*
 * Steps the engine through frames of fixed length and checks which virtual camera the brain shows,
 * how a change of camera blends, and how damping delays the follow. The fixture puts a Camera and
 * a CameraBrain on one object and lets two virtual cameras follow a shared target, both at
 * priority 0. Tests change priorities, damping or the target first and then call Frames, because
 * the brain and cameras take up such changes when the engine steps.
 */
#include "platform/host/camera/VirtualCamera.h"

#include <gtest/gtest.h>

#include "platform/host/camera/Camera.h"
#include "platform/host/camera/CameraBrain.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"

namespace {

using namespace Host;

class VirtualCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& main = engine.Graph().CreateObject(Camera::kMainCameraName);
    cam = &main.AddComponent<Camera>();
    brain = &main.AddComponent<CameraBrain>();
    brain->SetDefaultBlend(1.0f);
    target = &engine.Graph().CreateObject("CM_Target").GetTransform();
    close = MakeVcam("CVC_1", 5.4f);
    wide = MakeVcam("CVC_2", 6.4f);
  }
  VirtualCamera* MakeVcam(const char* name, float size) {
    auto& v = engine.Graph().CreateObject(name).AddComponent<VirtualCamera>();
    v.SetFollow(target);
    // Zero damping lets the camera reach the target within one frame, so tests can compare exact
    // positions unless they set their own damping.
    v.AddFramingBody().damping = {0, 0, 0};
    v.SetOrthographicSize(size);
    v.SetPriority(0);
    return &v;
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      engine.Driver().Step(dt);
      EXPECT_EQ(engine.Graph().Validate(), "");
    }
  }
  Engine engine;
  Camera* cam = nullptr;
  CameraBrain* brain = nullptr;
  Transform* target = nullptr;
  VirtualCamera* close = nullptr;
  VirtualCamera* wide = nullptr;
};

TEST_F(VirtualCameraTest, HighestPriorityIsShownAndChangesBlend) {
  close->SetPriority(1);
  target->SetPosition({3, 1, 0});
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), close);
  EXPECT_FALSE(brain->IsBlending()) << "the first camera is a cut";
  EXPECT_EQ(cam->GetTransform().Position(), (Vector3{3, 1, -10}));
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 5.4f);

  close->SetPriority(0);
  wide->SetPriority(1);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
  EXPECT_TRUE(brain->IsBlending());
  Frames(5);
  // The frame that started the blend counts as progress 0. Five more of 0.1 s make half of the 1 s
  // blend, so the size is 5.4 + 0.5 * 1.0 = 5.9.
  EXPECT_NEAR(brain->BlendProgress(), 0.5f, 1e-4f);
  EXPECT_NEAR(cam->OrthographicSize(), 5.9f, 1e-3f);
  Frames(6);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 6.4f);
}

TEST_F(VirtualCameraTest, DampingLagsBehindTheTargetAndZeroSnaps) {
  close->SetPriority(1);
  close->GetFramingBody()->damping = {1.0f, 0.0f, 0.0f};
  Frames(1);
  target->SetPosition({10, 10, 0});
  Frames(1);
  const Vector3 p = close->StatePosition();
  EXPECT_GT(p.x, 0.0f);
  EXPECT_LT(p.x, 10.0f);
  // Damping is set per axis: y has none and arrives in the same frame in which x is still on its
  // way.
  EXPECT_EQ(p.y, 10.0f);
  Frames(20);
  EXPECT_NEAR(close->StatePosition().x, 10.0f, 0.01f);
}

TEST_F(VirtualCameraTest, EqualPrioritiesPickTheLatestEnabledAndDisabledOnesDrop) {
  Frames(1);
  // Both have priority 0, and "wide" was created, and so enabled, last.
  EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
  wide->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), close);
  engine.Graph().Destroy(close->GetGameObject());
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

}  // namespace
