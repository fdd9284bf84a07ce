/*
 * Tests the scene helpers: rounding and angle maths, string formatting, child lookup and removal,
 * copying of objects, scene registration, arc ray casts, animators, the object pool and particle
 * control. Tests that create game objects use SceneFixture, whose engine exists before the test
 * body runs; the pure maths and physics tests need no engine. Several tests are sequences in which
 * each step works on what the one before left behind, so their order matters. Many expected values
 * pin exact conventions, such as signs, turning directions and error texts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "framework/CorvaneException.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/present/SpriteRenderer.h"
#include "services/scene/CollectionExtensionMethods.h"
#include "services/scene/ExpandMethod.h"
#include "services/scene/GameScene.h"
#include "services/scene/HostExtension.h"
#include "services/scene/SceneManagerComponent.h"
#include "services/scene/SceneObjectCache.h"
#include "services/scene/SceneObjectUtility.h"

using namespace Corvane;
using FixMath::Fix64;
using FixMath::FixVector2;

TEST(HostExtension, RoundsHalvesToEven) {
  struct Case {
    float value;
    int digits;
    float rounded;
  };
  // Ties go to the even neighbour: 2.5 gives 2 while 3.5 gives 4. With one digit, 1.25 becomes
  // 12.5 tenths and rounds to 12, giving 1.2; 1.25 is exact in binary, so it is a true tie. The
  // last case is no tie and rounds normally.
  for (Case c : {Case{2.5f, 0, 2.0f}, Case{3.5f, 0, 4.0f}, Case{-2.5f, 0, -2.0f}, Case{1.25f, 1, 1.2f}, Case{1.2345f, 2, 1.23f}})
    EXPECT_FLOAT_EQ(HostExtension::Round(c.value, c.digits), c.rounded) << c.value << " " << c.digits;
}

TEST(ExpandMethod, SignedAngleBetweenVectors) {
  // Counterclockwise is positive, so swapping the two vectors flips the sign.
  EXPECT_FLOAT_EQ(ExpandMethod::Vector2Angle({1, 0}, {0, 1}), 90.0f);
  EXPECT_FLOAT_EQ(ExpandMethod::Vector2Angle({0, 1}, {1, 0}), -90.0f);
  float same = ExpandMethod::Vector2Angle({1, 0}, {1, 0});
  EXPECT_EQ(same, 0.0f);
  // Equal vectors give negative zero. The comparison above cannot tell it from positive zero, so
  // the sign bit is checked separately.
  EXPECT_TRUE(std::signbit(same));
}

TEST(CollectionExtensionMethods, FormatsAndSearches) {
  using GameMain::CollectionExtensionMethods;
  // Parts are joined with a hyphen, and a single part gets none.
  EXPECT_EQ(CollectionExtensionMethods::Str_Format("PtcEftCache", 11016), "PtcEftCache-11016");
  EXPECT_EQ(CollectionExtensionMethods::Str_Format("one"), "one");
  EXPECT_EQ(CollectionExtensionMethods::Str_Format(), "");
  std::vector<int> empty, some{4, 5, 6};
  auto isFive = [](int v) { return v == 5; };
  // No match is reported as -1 by GetIndex and as a null pointer by Find, so a caller has to check
  // before dereferencing.
  EXPECT_EQ(CollectionExtensionMethods::GetIndex(empty, isFive), -1);
  EXPECT_EQ(CollectionExtensionMethods::Find(empty, isFive), nullptr);
  EXPECT_EQ(CollectionExtensionMethods::GetIndex(some, isFive), 1);
  EXPECT_EQ(*CollectionExtensionMethods::Find(some, isFive), 5);
}

namespace {

struct SceneFixture : ::testing::Test {
  Host::Engine engine;  // scene objects go with the test
};

}  // namespace

TEST_F(SceneFixture, ChildrenAreDestroyedByRule) {
  Host::GameObject& root = Host::GameObject::Create("root");
  auto child = [&](const char* name, bool active) -> Host::GameObject& {
    Host::GameObject& c = Host::GameObject::Create(name);
    c.GetTransform().SetParent(&root.GetTransform());
    c.SetActive(active);
    return c;
  };
  child("keep_off", false);
  child("item_a", true);
  Host::GameObject& kept = child("item_b", true);
  child("other", true);
  HostExtension::DestoryChildWhereNameContain(root, "item_a");
  // Removed children must leave the parent at once, because the count is read without stepping a
  // frame. Here keep_off, item_b and other remain.
  EXPECT_EQ(root.GetTransform().ChildCount(), 3u);
  std::array<Host::GameObject*, 1> keep{&kept};
  // Spares the listed objects and removes the rest whether active or not, so the inactive keep_off
  // goes too.
  HostExtension::DestoryChildExcept(root, keep);
  ASSERT_EQ(root.GetTransform().ChildCount(), 1u);
  EXPECT_EQ(HostExtension::FindChild(root, "item_b"), &kept);
  EXPECT_EQ(HostExtension::FindChild(root, "nothing/here"), nullptr);
  // item_b is active and the last child left, so this empties the root.
  HostExtension::DestoryActiveChild(root);
  EXPECT_EQ(root.GetTransform().ChildCount(), 0u);
}

TEST_F(SceneFixture, ATemplateCopyKeepsTheTemplatesNameUnderItsParent) {
  auto tmpl = Host::GameObjectTemplate::Parse(
      R"({"type":"SceneObject","name":"Ball","position":[3,4,0],"scale":[2,2,2]})", "test");
  Host::GameObject& parent = Host::GameObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  Host::GameObject& copy = SceneObjectUtility::CreateSceneObject(*tmpl, &parent);
  EXPECT_EQ(copy.Name(), "Ball");
  EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
  // The template's own position and scale are replaced by 0 and 1, so the copy sits exactly on its
  // parent, at x = 10 in the world.
  EXPECT_EQ(copy.GetTransform().LocalPosition().x, 0.0f);
  EXPECT_EQ(copy.GetTransform().LocalScale().x, 1.0f);
  // Without a parent the new object stays at the top level of the scene.
  Host::GameObject& empty = SceneObjectUtility::CreateSceneObject(nullptr);
  EXPECT_EQ(empty.GetTransform().Parent(), nullptr);
}

TEST_F(SceneFixture, ALiveCopyKeepsTheOriginalsNameAndChildrenUnderItsParent) {
  Host::GameObject& water = Host::GameObject::Create("Water");
  water.GetTransform().SetPosition({3, 4, 0});
  water.GetTransform().SetLocalScale({2, 2, 2});
  water.AddComponent<Host::SpriteRenderer>().SetSortingOrder(2);
  Host::GameObject& wave = Host::GameObject::Create("Wave");
  wave.GetTransform().SetParent(&water.GetTransform(), false);
  Host::GameObject& strip = Host::GameObject::Create("Strip");
  strip.GetTransform().SetPosition({10, 0, 0});

  // The helper returns the component found on the copy, and the component leads back to the copied
  // object.
  auto* sprite = SceneObjectUtility::CreateAndGetComponent<Host::SpriteRenderer>(&strip, water);
  ASSERT_NE(sprite, nullptr);
  Host::GameObject& copy = sprite->GetGameObject();
  EXPECT_EQ(engine.Graph().Validate(), "");
  EXPECT_EQ(copy.Name(), "Water");
  EXPECT_EQ(copy.GetTransform().Parent(), &strip.GetTransform());
  // Had the copy kept Water's world position, its local position would be (3,4,0) minus (10,0,0),
  // that is (-7,4,0).
  EXPECT_EQ(copy.GetTransform().LocalPosition(), Host::Vector3(0, 0, 0));
  EXPECT_EQ(copy.GetTransform().LocalScale(), Host::Vector3(1, 1, 1));
  EXPECT_EQ(sprite->SortingOrder(), 2);
  ASSERT_NE(HostExtension::FindChild(copy, "Wave"), nullptr);
  // The child must be a copy of its own; sharing Wave would take it away from the original, whose
  // child count is checked below.
  EXPECT_NE(HostExtension::FindChild(copy, "Wave"), &wave);
  EXPECT_EQ(water.GetTransform().Position(), Host::Vector3(3, 4, 0));
  EXPECT_EQ(water.GetTransform().ChildCount(), 1u);
}

TEST_F(SceneFixture, ScenesRegisterOncePerType) {
  Host::GameObject& first = Host::GameObject::Create("GameRoot");
  // Adding the component is enough to register the scene; the test makes no separate call for it.
  GameScene& scene = first.AddComponent<GameScene>();
  EXPECT_EQ(SceneManagerComponent::Instance()->GetScene<GameScene>(), &scene);
  Host::GameObject& second = Host::GameObject::Create("GameRoot2");
  // A second scene of the same type is refused, and the first stays registered.
  EXPECT_THROW(second.AddComponent<GameScene>(), CorvaneException);
  EXPECT_EQ(SceneManagerComponent::Instance()->GetScene<GameScene>(), &scene);

  try {
    // The type is spelled out because nullptr gives the compiler nothing to deduce it from.
    SceneManagerComponent::Instance()->RemoveScene<GameScene>(nullptr);
    ADD_FAILURE();
  } catch (const CorvaneException& e) {
    EXPECT_STREQ(e.what(), "RemoveScene: RemoveScene error l_UI is null: !");
  }
  SceneManagerComponent::Instance()->RemoveScene(&scene);
  EXPECT_EQ(SceneManagerComponent::Instance()->GetScene<GameScene>(), nullptr);
  try {
    // The first removal only ended the registration. The scene object is still alive, so the
    // pointer is valid and the error can name its type.
    SceneManagerComponent::Instance()->RemoveScene(&scene);
    ADD_FAILURE();
  } catch (const CorvaneException& e) {
    EXPECT_STREQ(e.what(), "RemoveScene: RemoveScene error dont find UI name: ->GameScene<-  ");
  }
}

TEST(HostExtension, ArcCastCountsEachObjectOnceAndStopsAtTheBuffer) {
  Physics2D::PhysicsScene2D scene;
  // The addresses of these integers serve as distinct owners for the shapes; their values are not
  // used.
  int wall = 0, a = 0, b = 0, c = 0;
  Physics2D::Pose2D at;
  at.position = FixVector2(Fix64::FromInt(5), Fix64::FromInt(0));
  scene.CreateBox(&wall, FixVector2(Fix64::FromInt(1), Fix64::FromInt(20)), {}, 0, at);
  std::array<HostExtension::RaycastHit2D, 8> scratch{}, results{};
  // One wide wall across all three rays: one hit.
  EXPECT_EQ(HostExtension::Raycast_Arc(scene, {0, 0}, {1, 0}, 10, scratch, results, -1, {}, 30), 1);

  // Three objects, one on each ray, and room for two results: two, no error.
  Physics2D::PhysicsScene2D crowded;
  for (int* owner : {&a, &b, &c}) {
    int i = owner == &a ? 0 : owner == &b ? 1 : 2;
    float angle = (i == 0 ? 0.0f : i == 1 ? 30.0f : -30.0f) * 3.14159265f / 180.0f;
    Physics2D::Pose2D pose;
    // Each circle is centred 5 units out on its own ray. The neighbouring ray passes 5 * sin(30) =
    // 2.5 units away, far beyond the radius of 0.5, so no ray touches two circles.
    pose.position = FixVector2(Fix64::FromFloat(5 * std::cos(angle)), Fix64::FromFloat(5 * std::sin(angle)));
    crowded.CreateCircle(owner, Fix64::FromFloat(0.5f), {}, 0, pose);
  }
  EXPECT_EQ(HostExtension::Raycast_Arc(crowded, {0, 0}, {1, 0}, 10, scratch, results, -1, {}, 30), 3);
  // The scratch buffer still has room for eight, so the limit of two comes from the result buffer.
  std::array<HostExtension::RaycastHit2D, 2> small{};
  EXPECT_EQ(HostExtension::Raycast_Arc(crowded, {0, 0}, {1, 0}, 10, scratch, small, -1, {}, 30), 2);
}

TEST_F(SceneFixture, AnimatorsTemplatesAndTheObjectCache) {
  Host::GameObject& object = Host::GameObject::Create("anim");
  Host::Animator& animator = object.AddComponent<Host::Animator>();
  HostExtension::PlayReverseOrder(animator, "open");
  // Direction is passed through the animator's speed parameter: -1 for backwards, 1 for forwards.
  EXPECT_EQ(animator.GetFloat("speed"), -1.0f);
  HostExtension::PlayOrder(animator, "open");
  EXPECT_EQ(animator.GetFloat("speed"), 1.0f);
  HostExtension::PlayAnimator(Host::GameObject::Create("no animator"), "open");  // nothing to play

  auto tmpl = Host::GameObjectTemplate::Parse(R"({"type":"SceneObject","name":"Coin","scale":[3,3,3]})", "test");
  Host::GameObject* made = nullptr;
  Host::GameObject& copy = HostExtension::InstanceGo(object, *tmpl, [&](Host::GameObject& o) { made = &o; });
  // The callback has already run when InstanceGo returns, and it receives the same object. A null
  // callback is an error, as the throw below shows.
  EXPECT_EQ(made, &copy);
  EXPECT_EQ(copy.GetTransform().LocalScale().x, 1.0f);
  EXPECT_THROW(HostExtension::InstanceGo(object, *tmpl, nullptr), CorvaneException);

  Host::Vector3 turned = HostExtension::V3RotateAround({1, 0, 0}, {0, 0, 1}, 90);
  // A quarter turn about z takes the x axis to the y axis; the tolerance absorbs float error in
  // the sine and cosine.
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);

  SceneObjectCache cache(object);
  EXPECT_EQ(cache.GoCache().Name(), "GoCache");
  std::vector<Host::GameObject*> spawned;
  for (int i = 0; i < 5; ++i) spawned.push_back(cache.Spawn());  // the fifth grows the pool
  // The pool grows in steps larger than one object, so five spawns leave eight children under
  // GoCache.
  EXPECT_EQ(cache.GoCache().GetTransform().ChildCount(), 8u);
  cache.UnSpawn(spawned[0]);
  // An object that did not come from Spawn is refused, even the one the cache was built on.
  EXPECT_THROW(cache.UnSpawn(&object), CorvaneException);
}

TEST(ExpandMethod, SaveStringsAndTurnsInThePlane) {
  EXPECT_EQ(ExpandMethod::ToSaveString(Host::Vector3(1.5f, -2, 0.1f)), "1.5|-2|0.1");
  EXPECT_EQ(ExpandMethod::ToSaveString(std::vector<std::string>{"a", "b"}), "a|b");
  EXPECT_EQ(ExpandMethod::ToSaveString(std::vector<std::string>{}), "");
  // The two rotations turn opposite ways: the same 90 degrees takes x to +z here and to -z in
  // Vector3RotateInXZ2.
  Host::Vector3 turned = ExpandMethod::Vector3RotateInXZ({1, 0, 0}, 90);
  EXPECT_NEAR(turned.z, 1.0f, 1e-6f);
  Host::Vector3 back = ExpandMethod::Vector3RotateInXZ2({1, 0, 0}, 90);
  EXPECT_NEAR(back.z, -1.0f, 1e-6f);
  // Angles run from 0 upwards without a sign and count against Vector3RotateInXZ, so its 90 degree
  // turn from x to z measures 270.
  EXPECT_NEAR(ExpandMethod::GetRotationAngle({1, 0, 0}, {0, 0, 1}), 270.0f, 1e-3f);
  EXPECT_NEAR(ExpandMethod::GetRotationAngle({1, 0, 0}, {0, 0, -1}), 90.0f, 1e-3f);
  EXPECT_EQ(ExpandMethod::GetRotationAngle({1, 0, 0}, {1, 0, 0}), 0.0f);
}

// A pause holds every particle system below the object, alive, until it plays again.
TEST_F(SceneFixture, ParticleSystemsPauseAndSwitchTheirObjects) {
  Host::GameObject& root = Host::GameObject::Create("effect");
  Host::GameObject& child = Host::GameObject::Create("spark");
  child.GetTransform().SetParent(&root.GetTransform());
  auto& outer = root.AddComponent<Host::ParticleSystem>();
  auto& inner = child.AddComponent<Host::ParticleSystem>();
  ExpandMethod::RecursionPlay(root);
  outer.Simulate(0.5f);
  ExpandMethod::RecursionPause(root);
  for (Host::ParticleSystem* ps : {&outer, &inner}) {
    // Simulating a paused system must change nothing, however long the step, so outer's time stays
    // at the 0.5 s reached before the pause.
    ps->Simulate(100.0f);
    EXPECT_TRUE(ps->IsPaused());
    EXPECT_TRUE(ps->IsAlive());
  }
  EXPECT_EQ(outer.Time(), 0.5f);
  ExpandMethod::RecursionStop(root);
  EXPECT_FALSE(inner.IsPaused());
  // Stopping also ends the pause. Once a full particle lifetime has passed, nothing is left alive.
  inner.Simulate(inner.StartLifetime());
  EXPECT_FALSE(inner.IsAlive());

  // The call takes a component but switches the game object that holds it.
  HostExtension::SetActive(inner, false);
  EXPECT_FALSE(child.ActiveSelf());
  HostExtension::SetActive(inner, true);
  EXPECT_TRUE(child.ActiveSelf());
}
