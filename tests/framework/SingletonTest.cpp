/*
 * Checks two ways of holding one shared object: components that live in a scene graph, and a plain
 * object kept by TInstance. The scene tests declare a local SceneGraph before they ask for an
 * instance, because Instance() and GameObject::Create take no graph as argument. They then look at
 * the graph itself to see which objects were made and where they hang.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

#include "framework/TInstance.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Game::Managers {
class SoundManagerComponent : public Corvane::Singleton<SoundManagerComponent> {};
class SceneManagerComponent : public Corvane::Singleton<SceneManagerComponent> {};
// Reads Instance from its own creation hook.
class EagerComponent : public Corvane::Singleton<EagerComponent> {
 public:
  // Static, so the pointer taken inside the hook can still be compared after the outer Instance()
  // has returned.
  static inline EagerComponent* seenInAwake = nullptr;

 protected:
  // Runs while the outer Instance() is still at work, so the nested call has to find the component
  // being created instead of making a second one.
  void Awake() override { seenInAwake = Instance(); }
};
}  // namespace Game::Managers

namespace {
using namespace Corvane;
using namespace Game::Managers;

// Objects of that name under the holder (Find reports only the first).
int CountNamed(Host::SceneGraph& graph, const char* name) {
  int n = 0;
  Host::GameObject* holder = graph.Find("_instance_");
  // With no holder nothing has been created yet, which counts as 0 and not as an error.
  if (!holder) return 0;
  for (Host::Transform* child : holder->GetTransform().Children())
    if (child->GetGameObject().Name() == name) ++n;
  return n;
}

TEST(Singleton, MakesOneKeptObjectUnderOneHolder) {
  Host::SceneGraph graph;
  SoundManagerComponent* first = SoundManagerComponent::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SoundManagerComponent::Instance(), first);
  SceneManagerComponent* other = SceneManagerComponent::Instance();
  EXPECT_EQ(CountNamed(graph, "SoundManagerComponent"), 1);
  EXPECT_EQ(CountNamed(graph, "SceneManagerComponent"), 1);
  Host::GameObject& holder = *graph.Find("_instance_");
  EXPECT_EQ(&first->GetGameObject().GetTransform().Parent()->GetGameObject(), &holder);
  EXPECT_EQ(&other->GetGameObject().GetTransform().Parent()->GetGameObject(), &holder);
  EXPECT_EQ(&holder.GetScene(), &graph.PersistentScene());
}

TEST(Singleton, UsesAComponentPlacedInTheSceneAndRemakesAfterDestroy) {
  Host::SceneGraph graph;
  Host::GameObject& placed = Host::GameObject::Create("Placed");
  SoundManagerComponent& own = placed.AddComponent<SoundManagerComponent>();
  EXPECT_EQ(SoundManagerComponent::Instance(), &own);
  EXPECT_EQ(graph.Find("_instance_"), nullptr);  // nothing created, nothing moved
  EXPECT_EQ(placed.GetTransform().Parent(), nullptr);

  Host::GameObject& second = Host::GameObject::Create("Second");
  second.AddComponent<SoundManagerComponent>();
  // Two components now exist, and the one found earlier still wins.
  EXPECT_EQ(SoundManagerComponent::Instance(), &own);  // duplicates stay, none is made

  // Both go, so that the next call finds no component and has to make an object, named after the
  // class.
  graph.Destroy(placed);
  graph.Destroy(second);
  SoundManagerComponent* made = SoundManagerComponent::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetGameObject().Name(), "SoundManagerComponent");
}

TEST(Singleton, CreationHookSeesTheNewComponent) {
  Host::SceneGraph graph;
  EagerComponent* made = EagerComponent::Instance();
  EXPECT_EQ(EagerComponent::seenInAwake, made);
  EXPECT_EQ(CountNamed(graph, "EagerComponent"), 1);
}

struct Constants : TInstance<Constants> {
  int value = 0;
};

// The reference a is not used after DestoryInstance; the value is read through a new call, where 0
// instead of 5 shows a new object.
TEST(TInstance, OneObjectUntilDestoryInstance) {
  Constants& a = Constants::Instance();
  a.value = 5;
  EXPECT_EQ(&Constants::Instance(), &a);
  Constants::DestoryInstance();
  EXPECT_EQ(Constants::Instance().value, 0);
}

}  // namespace
