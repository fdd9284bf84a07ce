/*
 * Copies objects with GameObject::Instantiate and checks that the new components take over the
 * settings but none of the running state. A table pairs a function that sets up the original with
 * one that examines the copy, and a single loop takes each pair through creation, copying,
 * checking and destruction in one engine. The graph's Validate runs between these stages, so a
 * broken graph is noticed at the stage that broke it. A separate test follows a copied collider
 * through the collision queries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/camera/CameraBrain.h"
#include "platform/host/camera/VirtualCamera.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/physics/BoxCollider2D.h"
#include "platform/host/physics/CircleCollider2D.h"
#include "platform/host/physics/CollisionScene.h"
#include "platform/host/physics/PolygonCollider2D.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace {

using namespace Host;
using Physics2D::RaycastHit2D;

constexpr float kStep = 0.033333335f;

// A struct, so that its members are public: the functions in the case table are handed the fixture
// and call its helpers from outside.
struct ComponentCopyTest : ::testing::Test {
  // Runs after each test, even when an ASSERT has left the body early, so the graph is checked on
  // that path too.
  void TearDown() override { EXPECT_EQ(engine.Graph().Validate(), ""); }

  int RayRight(float x, float y) {
    return engine.Graph().Collisions().Queries().RaycastAll(Physics2D::Float2{x, y}, Physics2D::Float2{1, 0}, 10.0f,
                                                            hits);
  }
  bool IsLiveCamera(VirtualCamera* camera) {
    // The list belongs to this engine's graph and is searched by address, so a camera with equal
    // settings does not count as a match.
    const auto& live = engine.Graph().Cameras().Live();
    return std::find(live.begin(), live.end(), camera) != live.end();
  }

  Engine engine;
  std::array<RaycastHit2D, 4> hits{};
};

template <class T>
T& Only(GameObject& object) {
  // The component pointer is dereferenced unchecked, so the object must carry a T.
  return *object.GetComponent<T>();
}

// Each case gives the original its settings, then checks the copy: same settings,
// a change to the copy leaves the original, running state of its own.
struct Case {
  std::string name;
  // Called before the copy is made. Whatever it sets or runs on the original is what the copy may
  // or may not inherit.
  std::function<void(ComponentCopyTest&, GameObject&)> make;
  std::function<void(ComponentCopyTest&, GameObject& original, GameObject& copy)> check;
};

TEST_F(ComponentCopyTest, EachComponentCopiesItsSettingsAndStartsFresh) {
  // Stands outside the cases and lives through all of them, since the camera case keeps a
  // reference to it and has its camera follow it.
  GameObject& target = engine.Graph().CreateObject("Target");
  target.GetTransform().SetPosition({3, 4, 0});
  const std::vector<Case> cases = {
      {"BoxCollider2D",
       [](ComponentCopyTest&, GameObject& o) {
         auto& c = o.AddComponent<BoxCollider2D>();
         c.SetOffset({0.5f, 0});
         c.SetSize({2, 3});
       },
       [](ComponentCopyTest&, GameObject& o, GameObject& k) {
         auto &a = Only<BoxCollider2D>(o), &b = Only<BoxCollider2D>(k);
         EXPECT_EQ(b.Offset(), a.Offset());
         EXPECT_EQ(b.Size(), (Vector2{2, 3}));
         // An ASSERT, because the collider is dereferenced below. The copy must already have one
         // without a step.
         ASSERT_NE(b.Collider(), nullptr);
         EXPECT_NE(b.Collider(), a.Collider());
         // The owner must be the copy, or a ray that hits the copy's collider would be credited to
         // the original object.
         EXPECT_EQ(b.Collider()->OwnerAs<GameObject>(), &k);
         b.SetSize({1, 1});
         EXPECT_EQ(a.Size(), (Vector2{2, 3}));
       }},
      {"CircleCollider2D",
       [](ComponentCopyTest&, GameObject& o) {
         auto& c = o.AddComponent<CircleCollider2D>();
         c.SetOffset({0, 0.25f});
         c.SetRadius(1.5f);
       },
       [](ComponentCopyTest&, GameObject& o, GameObject& k) {
         auto &a = Only<CircleCollider2D>(o), &b = Only<CircleCollider2D>(k);
         EXPECT_EQ(b.Offset(), (Vector2{0, 0.25f}));
         EXPECT_EQ(b.Radius(), 1.5f);
         ASSERT_NE(b.Collider(), nullptr);
         EXPECT_NE(b.Collider(), a.Collider());
         b.SetRadius(0.5f);
         EXPECT_EQ(a.Radius(), 1.5f);
       }},
      {"PolygonCollider2D",
       [](ComponentCopyTest&, GameObject& o) {
         const std::vector<Vector2> points{{0, 0}, {1, 0}, {0, 1}};
         o.AddComponent<PolygonCollider2D>().SetPoints(points);
       },
       [](ComponentCopyTest&, GameObject& o, GameObject& k) {
         auto &a = Only<PolygonCollider2D>(o), &b = Only<PolygonCollider2D>(k);
         EXPECT_EQ(b.Points(), a.Points());
         ASSERT_NE(b.Collider(), nullptr);
         EXPECT_NE(b.Collider(), a.Collider());
         // Four points against the original's three, so a point list shared by both would show in
         // the size checked below.
         const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
         b.SetPoints(square);
         EXPECT_EQ(a.Points().size(), 3u);
       }},
      {"VirtualCamera",
       [&target](ComponentCopyTest&, GameObject& o) {
         auto& c = o.AddComponent<VirtualCamera>();
         c.SetPriority(20);
         c.SetOrthographicSize(7);
         c.SetFollow(&target.GetTransform());
         c.AddFramingBody().offset = {1, 0, 0};
         // Gives the original some running state before it is copied; without it, a copy that
         // wrongly took that state over would look the same as a fresh one.
         c.UpdateState(kStep);
       },
       [&target](ComponentCopyTest& t, GameObject& o, GameObject& k) {
         auto &a = Only<VirtualCamera>(o), &b = Only<VirtualCamera>(k);
         EXPECT_EQ(b.Priority(), 20);
         EXPECT_EQ(b.OrthographicSize(), 7.0f);
         EXPECT_EQ(b.Follow(), &target.GetTransform());
         ASSERT_NE(b.GetFramingBody(), nullptr);
         EXPECT_NE(b.GetFramingBody(), a.GetFramingBody());
         EXPECT_EQ(b.GetFramingBody()->offset, (Vector3{1, 0, 0}));
         EXPECT_TRUE(t.IsLiveCamera(&b));
         // The copy is activated later and must get a higher number of its own instead of
         // inheriting the original's.
         EXPECT_GT(b.ActivationOrder(), a.ActivationOrder());
         b.SetPriority(1);
         // Clearing the offset through the copy's body also shows that the two bodies are separate
         // objects, as the original's offset is checked right after.
         b.GetFramingBody()->offset = {};
         EXPECT_EQ(a.Priority(), 20);
         EXPECT_EQ(a.GetFramingBody()->offset, (Vector3{1, 0, 0}));
         // Moved away, the copy still snaps to its target on its first step.
         k.GetTransform().SetPosition({-50, 0, 0});
         b.UpdateState(kStep);
         // x and y are those of the target at (3, 4), with the copy's offset cleared above, and
         // nothing of the copy's own place at x = -50 remains.
         EXPECT_EQ(b.StatePosition(), (Vector3{3, 4, -10}));
       }},
      {"CameraBrain",
       [](ComponentCopyTest&, GameObject& o) {
         // Gives the brain a camera to choose, and the step below makes it choose, so the original
         // holds an active camera when it is copied.
         o.AddComponent<VirtualCamera>();
         auto& c = o.AddComponent<CameraBrain>();
         c.SetDefaultBlend(0.5f);
         c.Step(kStep);
       },
       [](ComponentCopyTest&, GameObject& o, GameObject& k) {
         auto &a = Only<CameraBrain>(o), &b = Only<CameraBrain>(k);
         EXPECT_EQ(b.DefaultBlend(), 0.5f);
         EXPECT_NE(a.ActiveVirtualCamera(), nullptr);
         // The copied brain has not been stepped yet, so it must have no active camera, even
         // though the original has one.
         EXPECT_EQ(b.ActiveVirtualCamera(), nullptr);
         EXPECT_FALSE(b.IsBlending());
         b.SetDefaultBlend(1);
         EXPECT_EQ(a.DefaultBlend(), 0.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& original = engine.Graph().CreateObject(c.name);
    c.make(*this, original);
    ASSERT_EQ(engine.Graph().Validate(), "");
    GameObject& copy = GameObject::Instantiate(original);
    // Checked before the case's own checks, which change the copy, so a failure here points to the
    // copying itself.
    ASSERT_EQ(engine.Graph().Validate(), "");
    c.check(*this, original, copy);
    EXPECT_EQ(engine.Graph().Validate(), "");
    // Both objects go before the next case, so its cameras and colliders do not share the graph
    // with these.
    engine.Graph().Destroy(copy);
    engine.Graph().Destroy(original);
    EXPECT_EQ(engine.Graph().Validate(), "");
  }
}

TEST_F(ComponentCopyTest, ACopiedColliderIsHitWhereTheCopyStandsAfterTheStep) {
  GameObject& original = engine.Graph().CreateObject("Wall");
  original.GetTransform().SetPosition({5, 0, 0});
  original.AddComponent<BoxCollider2D>();
  GameObject& copy = GameObject::Instantiate(original);
  ASSERT_EQ(engine.Graph().Validate(), "");
  // No step has run, so both colliders joined the queries as soon as they were made.
  ASSERT_EQ(RayRight(0, 0), 2) << "the copy stands where the original does";

  copy.GetTransform().SetPosition({5, 3, 0});
  engine.Graph().Collisions().Step(kStep);
  ASSERT_EQ(engine.Graph().Validate(), "");
  ASSERT_EQ(RayRight(0, 3), 1);
  EXPECT_EQ(hits[0].collider->OwnerAs<GameObject>(), &copy);
  // A single hit shows that the copy has left the shared spot and that its move did not drag the
  // original's collider along.
  ASSERT_EQ(RayRight(0, 0), 1);
  EXPECT_EQ(hits[0].collider->OwnerAs<GameObject>(), &original);

  engine.Graph().Destroy(copy);
  EXPECT_EQ(engine.Graph().Validate(), "");
  EXPECT_EQ(RayRight(0, 3), 0);
  EXPECT_EQ(RayRight(0, 0), 1) << "the original's collider outlives the copy";
}

}  // namespace
