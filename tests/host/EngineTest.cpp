// Per-world state: each engine and each scene graph keeps its own, and a component
// works with the engine of its own graph, whichever engine is current.
#include "platform/host/engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host/assets/Resources.h"
#include "platform/host/camera/VirtualCamera.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/Vibration.h"

namespace {

using namespace Host;

// Static calls go to the newest engine still alive: inner takes over inside the block, and outer
// is current again once inner is destroyed.
TEST(EngineTest, StaticCallsReachTheCurrentEnginesOwnState) {
  Engine outer;
  Vibration::Reset();
  Vibration::Vibrate();
  Resources::SetRoot("/outer-content");
  {
    Engine inner;
    EXPECT_EQ(Vibration::Count(), 0) << "a new engine has never vibrated";
    // The root set on outer is not handed down to the new engine.
    EXPECT_NE(Resources::Root(), std::filesystem::path("/outer-content"));
    Vibration::Vibrate();
    Vibration::Vibrate();
    Resources::SetRoot("/inner-content");
    EXPECT_EQ(inner.GetVibrator().Count(), 2);
  }
  // Only the one vibration from before the block counts here; the two made while inner was current
  // stayed with inner.
  EXPECT_EQ(Vibration::Count(), 1);
  EXPECT_EQ(outer.GetVibrator().Count(), 1);
  EXPECT_EQ(Resources::Root(), std::filesystem::path("/outer-content"));
}

TEST(EngineTest, LiveVirtualCamerasBelongToTheirGraph) {
  Engine first;
  Engine second;
  VirtualCamera& a = first.Graph().CreateObject("a").AddComponent<VirtualCamera>();
  VirtualCamera& b = second.Graph().CreateObject("b").AddComponent<VirtualCamera>();
  VirtualCamera& c = first.Graph().CreateObject("c").AddComponent<VirtualCamera>();
  // The second engine is the current one while all three cameras are made, yet each is listed by
  // the graph that holds its object, in order of activation.
  EXPECT_EQ(first.Graph().Cameras().Live(), (std::vector<VirtualCamera*>{&a, &c}));
  EXPECT_EQ(second.Graph().Cameras().Live(), (std::vector<VirtualCamera*>{&b}));
  EXPECT_LT(a.ActivationOrder(), c.ActivationOrder());
  c.GetGameObject().SetActive(false);
  EXPECT_EQ(first.Graph().Cameras().Live(), (std::vector<VirtualCamera*>{&a}));
  EXPECT_EQ(first.Graph().Validate(), "");
  EXPECT_EQ(second.Graph().Validate(), "");
}

TEST(EngineTest, ComponentsRunOnTheClockOfTheirOwnEngine) {
  Engine outer;
  ParticleSystem& fx = outer.Graph().CreateObject("fx").AddComponent<ParticleSystem>();
  Engine inner;  // current from here on; its clock does not move
  EXPECT_EQ(&fx.GetGameObject().Graph().GetEngine(), &outer);
  // Two steps of 0.25 on outer must give the particle system 0.5 seconds, although inner is
  // current and its clock stands still.
  outer.Driver().Step(0.25f);
  outer.Driver().Step(0.25f);
  EXPECT_FLOAT_EQ(fx.Time(), 0.5f);
  EXPECT_EQ(inner.GetTime().FrameCount(), 0u);
}

TEST(EngineTest, AGraphOfItsOwnWorksWithTheCurrentEngine) {
  SceneGraph graph;
  // No engine has been built in this test yet, so Current has to supply one even then.
  EXPECT_EQ(&graph.GetEngine(), &Engine::Current());
  Engine engine;
  // The same graph now answers with the new engine: it looks the current one up on each call and
  // does not keep the one it started with.
  EXPECT_EQ(&graph.GetEngine(), &engine);
  EXPECT_EQ(&engine.Graph().GetEngine(), &engine);
}

}  // namespace
