// Teardown of scene objects: at process exit with the default engine, with a
// program's engine, and with graphs or engines that go out of order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/engine/RoutineRunner.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/tween/TweenManager.h"
#include "platform/host/camera/VirtualCamera.h"

namespace {

using namespace Host;

// Uses the current engine's tweens, routines and clock from its destroy hooks, and
// records which engine it found there.
class EngineUser : public Component {
 public:
  static inline Engine* s_SeenOnDestroy = nullptr;
  static inline int s_Destroyed = 0;

 protected:
  void OnDisable() override { Engine::Current().Routines().StopAll(*this); }
  void OnDestroy() override {
    Engine& engine = Engine::Current();
    engine.Tweens().Kill(*this);
    engine.GetTime().FrameCount();
    s_SeenOnDestroy = &engine;
    ++s_Destroyed;
  }
};

// parent > child > grandchild, hooks on every level, optionally kept across scene
// changes; made through the given graph.
void BuildTree(SceneGraph& graph, bool kept) {
  GameObject& parent = graph.CreateObject("parent");
  GameObject& child = graph.CreateObject("child");
  GameObject& grandchild = graph.CreateObject("grandchild");
  child.GetTransform().SetParent(&parent.GetTransform());
  grandchild.GetTransform().SetParent(&child.GetTransform());
  for (GameObject* o : {&parent, &child, &grandchild}) o->AddComponent<EngineUser>();
  grandchild.AddComponent<VirtualCamera>();
  Engine::Current().Tweens().Move(child.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
  if (kept) parent.DontDestroyOnLoad();
}

// Each case runs in a child process that ends through exit(), so static
// destructors run with the scene objects still alive; the sanitizer build turns
// any touch of freed memory into a non-zero exit.
TEST(TeardownTest, ProcessExitsCleanlyWithSceneObjectsLeftOnTheDefaultEngine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    std::function<void()> build;
  };
  const Case cases[] = {
      {"tree in the default engine's graph", [] { BuildTree(Engine::Current().Graph(), false); }},
      {"kept tree in the default engine's graph", [] { BuildTree(Engine::Current().Graph(), true); }},
      {"tree made through GameObject::Create before the engine is asked for",
       [] {
         GameObject& parent = GameObject::Create("parent");
         GameObject& child = GameObject::Create("child");
         child.GetTransform().SetParent(&parent.GetTransform());
         child.AddComponent<EngineUser>();
         Engine::Current().Driver().Step(0.1f);
       }},
      {"trees left after a program graph came and went",
       [] {
         BuildTree(SceneGraph::Current(), false);
         { SceneGraph mine; BuildTree(mine, false); }
         BuildTree(SceneGraph::Current(), true);
       }},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          c.build();
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << c.name;
  }
}

TEST(TeardownTest, DestroyHooksFindTheirEngineWholeAndCurrent) {
  EngineUser::s_Destroyed = 0;
  EngineUser::s_SeenOnDestroy = nullptr;
  Engine* seen = nullptr;
  {
    Engine engine;
    seen = &engine;
    engine.Graph().RegisterScene("next", [](Scene&) {});
    BuildTree(engine.Graph(), false);
    BuildTree(engine.Graph(), true);
    EXPECT_EQ(engine.Graph().Validate(), "");
    engine.Graph().LoadScene("next");  // the unkept tree goes
    EXPECT_EQ(engine.Graph().Validate(), "");
  }
  EXPECT_EQ(EngineUser::s_Destroyed, 6);
  EXPECT_EQ(EngineUser::s_SeenOnDestroy, seen);
}

TEST(TeardownTest, AHierarchyStaysInOneGraph) {
  SceneGraph first;
  GameObject& parent = first.CreateObject("parent");
  SceneGraph second;
  GameObject& stranger = second.CreateObject("stranger");
  EXPECT_THROW(stranger.GetTransform().SetParent(&parent.GetTransform()), std::invalid_argument);
  EXPECT_EQ(first.Validate(), "");
  EXPECT_EQ(second.Validate(), "");
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
  EXPECT_EQ(stranger.GetTransform().Parent(), nullptr);
  ASSERT_EQ(second.ActiveScene().RootCount(), 1u);

  // Destroy through the wrong graph still takes it out of its own.
  GameObject& child = first.CreateObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  Component& user = stranger.AddComponent<EngineUser>();
  second.Destroy(parent);
  EXPECT_EQ(first.Validate(), "");
  EXPECT_EQ(second.Validate(), "");
  first.Destroy(user);
  EXPECT_EQ(first.Validate(), "");
  EXPECT_EQ(second.Validate(), "");
  EXPECT_EQ(first.ObjectCount(), 0u);
  EXPECT_TRUE(user.IsDestroyed());
  EXPECT_EQ(stranger.Components().size(), 0u);
  EXPECT_EQ(second.ObjectCount(), 1u);
}

// Graphs and engines made on the heap and freed in the order they were made.
TEST(TeardownTest, CurrentSurvivesOutOfOrderDestruction) {
  SceneGraph& before = SceneGraph::Current();
  auto a = std::make_unique<SceneGraph>();
  auto b = std::make_unique<SceneGraph>();
  a.reset();
  EXPECT_EQ(&SceneGraph::Current(), b.get());
  b.reset();
  EXPECT_EQ(&SceneGraph::Current(), &before);

  Engine& outer = Engine::Current();
  auto e1 = std::make_unique<Engine>();
  auto e2 = std::make_unique<Engine>();
  e1.reset();
  EXPECT_EQ(&Engine::Current(), e2.get());
  e2.reset();
  EXPECT_EQ(&Engine::Current(), &outer);
  EXPECT_EQ(&SceneGraph::Current(), &before);
}

}  // namespace
