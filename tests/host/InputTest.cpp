/*
 * Feeds key, touch and scripted events to an engine's input and steps frames to see when they
 * become visible. Events are queued when sent and take effect at the next step, and the down and
 * up edges last for one frame, so each test sends first, then calls Frame, then reads. The last
 * test instead checks screen-to-world conversion, which depends on the display resolution and the
 * main camera.
 */
#include "platform/host/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/camera/Camera.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"

namespace {

using namespace Host;

class InputTest : public ::testing::Test {
 protected:
  void Frame() { engine.Driver().Step(0.02f); }
  Engine engine;
  // Bound to the engine declared above it. Members are initialised in declaration order, so the
  // engine has to stay first.
  Input& input = engine.GetInput();
};

TEST_F(InputTest, KeyPressedAndReleasedInOneFrameReadsDownAndUp) {
  input.PressKey(KeyCode::A);
  input.ReleaseKey(KeyCode::A);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::A)) << "events wait for the next frame";
  Frame();
  // Both edges are reported in the same frame while the held state is already false, so a quick
  // tap between two frames is not lost.
  EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
  EXPECT_FALSE(input.GetKey(KeyCode::A));
  Frame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
  EXPECT_FALSE(input.GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, HeldKeyIsDownOnceThenHeldUntilReleased) {
  input.PressKey(KeyCode::S);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::S));
  Frame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::S));
  EXPECT_TRUE(input.GetKey(KeyCode::S));
  input.PressKey(KeyCode::S);  // a repeat press while held changes nothing
  input.ReleaseKey(KeyCode::S);
  Frame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::S));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::S));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesOnePerFrame) {
  input.BeginTouch(0, {10, 10});
  input.EndTouch(0, {12, 10});  // lifted at once: still one frame began
  std::vector<TouchPhase> phases;
  // Three frames give two phases: the touch has begun in the first, ended in the second and is
  // gone in the third, where nothing is recorded.
  for (int i = 0; i < 3; ++i) {
    Frame();
    if (input.TouchCount() > 0) phases.push_back(input.GetTouch(0).phase);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_THROW(input.GetTouch(0), std::out_of_range);

  input.BeginTouch(3, {0, 0});
  Frame();
  Frame();
  // GetTouch takes a position in the current list, not the finger id: finger 3 is the sole touch
  // and so is found at 0. The second frame brought no movement, hence Stationary.
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  input.MoveTouch(3, {5, 1});
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{5, 1}));
  input.CancelTouch(3);
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, ScriptedEventsTakeEffectInTheirFrames) {
  InputScript script;
  // The tap is added first although it happens last, so the script has to go by frame number and
  // not by the order of the calls. It begins at frame 4 and is held for 2 frames, which puts its
  // end at frame 6.
  script.Tap(4, 0, {10, 20}, 2).Press(2, KeyCode::D).Release(3, KeyCode::D);
  input.Play(std::move(script));
  std::vector<std::string> seen;
  for (int f = 1; f <= 7; ++f) {
    Frame();
    if (input.GetKeyDown(KeyCode::D)) seen.push_back("D down@" + std::to_string(f));
    if (input.GetKeyUp(KeyCode::D)) seen.push_back("D up@" + std::to_string(f));
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began) seen.push_back("began@" + std::to_string(f));
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Ended) seen.push_back("ended@" + std::to_string(f));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"D down@2", "D up@3", "began@4", "ended@6"}));
  EXPECT_TRUE(input.ScriptFinished());
}

TEST_F(InputTest, ScreenToWorldGoesThroughTheMainCamera) {
  engine.GetDisplay().SetResolution(1920, 1080, true);
  GameObject& go = engine.Graph().CreateObject(Camera::kMainCameraName);
  Camera& cam = go.AddComponent<Camera>();
  // The size is half the visible height. At 1920 by 1080 the half width is 5.4 * 1920 / 1080 =
  // 9.6, which gives the corner values in the cases.
  cam.SetOrthographicSize(5.4f);
  go.GetTransform().SetPosition({0, 0, -10});
  EXPECT_EQ(Camera::Main(), &cam);
  // The screen z is the distance in front of the camera, which stands at z = -10: a distance of 10
  // lands on world z 0, and a distance of 0 on the camera's own plane.
  struct Case {
    Vector3 screen;
    Vector3 world;
  } cases[] = {{{960, 540, 0}, {0, 0, -10}}, {{1920, 1080, 10}, {9.6f, 5.4f, 0}}, {{0, 0, 0}, {-9.6f, -5.4f, -10}}};
  for (const Case& c : cases) {
    const Vector3 w = input.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    EXPECT_NEAR(w.z, c.world.z, 1e-4f);
    // The way back is compared in pixels. One pixel is 10.8 / 1080 = 0.01 world units, so 1e-4 in
    // the world matches 1e-2 on the screen.
    const Vector3 back = cam.WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
  }
}

}  // namespace
