/*
 * Checks 2D collider components from the outside, by casting horizontal rays into a scene graph's
 * collision queries and looking at which collider answers and where. Objects come from JSON
 * templates that are parsed and instantiated into a graph, which puts their active colliders into
 * that graph's queries. The tests tell two kinds of change apart: activation, enabling,
 * destruction and shape edits show in the very next ray, while moves, turns and layer changes of
 * an active object wait for a collision step. The hit buffer is shared by the rays of a test, so
 * its contents belong to the latest ray.
 */
#include "platform/host/physics/CollisionScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/physics/BoxCollider2D.h"
#include "platform/host/physics/CircleCollider2D.h"
#include "platform/host/physics/PolygonCollider2D.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/LayerMask.h"

namespace {

using namespace Host;
using FixMath::Fix64;
using FixMath::FixVector2;
using Physics2D::RaycastHit2D;

constexpr float kStep = 0.033333335f;

// A root object at (5, 0) carrying one component given as JSON.
std::shared_ptr<GameObjectTemplate> OneCollider(const std::string& component, const std::string& layer = "Obstacles") {
  // Both arguments are spliced in as raw text, so component has to be one complete JSON object and
  // layer a name that needs no escaping.
  return GameObjectTemplate::Parse(R"({"name": "Target", "layer": ")" + layer +
                                       R"(", "position": [5, 0, 0], "components": [)" + component + "]}",
                                   "Target.json");
}

// The cast is unchecked and relies on the object's first component being a collider, as it is for
// objects built from OneCollider with a collider component.
Collider2DComponent& ColliderOf(GameObject& object) {
  return static_cast<Collider2DComponent&>(*object.Components().front());
}

class ColliderTest : public ::testing::Test {
 protected:
  // The hits of a ray from (x, y) to the right over 10 units.
  int RayRight(float x, float y, int mask = -1) {
    // Returns the number of hits and leaves them in the shared array, so hits[0] is worth reading
    // only after a ray that returned at least 1. The default mask of -1 has every bit set and lets
    // all layers through.
    return engine.Graph().Collisions().Queries().RaycastAll(Physics2D::Float2{x, y}, Physics2D::Float2{1, 0}, 10.0f,
                                                            hits, mask);
  }
  // Runs the collision step alone, not an engine frame, so no component updates take part in what
  // the rays see.
  void Step() { engine.Graph().Collisions().Step(kStep); }

  Engine engine;
  std::array<RaycastHit2D, 4> hits{};
};

// Within a few raw units of a float value.
void ExpectNear(Fix64 got, float want) {
  // The wanted float goes through the same conversion to fixed point as the engine's values, so
  // the tolerance counts raw units of Fix64 and not a decimal fraction.
  EXPECT_LE(std::llabs(got.Raw() - Fix64::FromFloat(want).Raw()), 1024) << got.ToDouble() << " vs " << want;
}

// Runs each of the three shapes through each of the seven ways of leaving, 21 rounds in one
// engine, so a collider left behind by one round would disturb the next or show in the final
// count.
TEST_F(ColliderTest, TemplateShapesAreHitAndLeaveTheQueriesWithTheirObjects) {
  const struct Shape {
    const char* name;
    const char* json;
    // The box spans 5 + 0.5 - 1 = 4.5 onwards, and the circle starts at 5 - 0.5 - 0.75 = 3.75. The
    // triangle has its corners at (5, -1), (7, -1) and (6, 1), so its left edge crosses y = 0
    // halfway up, at 5.5.
    float firstX;  // where the ray along y = 0 meets it, the object standing at x = 5
  } shapes[] = {
      {"box", R"({"type": "BoxCollider2D", "offset": [0.5, 0], "size": [2, 1]})", 4.5f},
      {"circle", R"({"type": "CircleCollider2D", "offset": [-0.5, 0], "radius": 0.75})", 3.75f},
      {"polygon", R"({"type": "PolygonCollider2D", "offset": [1, 0], "points": [[-1, -1], [1, -1], [0, 1]]})", 5.5f},
  };
  const struct Leave {
    const char* name;
    std::function<void(GameObject&)> act;
    bool atOnce;  // false: the queries see it at the next step
  } leaves[] = {
      {"deactivated", [](GameObject& o) { o.SetActive(false); }, true},
      {"parent deactivated",
       [](GameObject& o) {
         GameObject& parent = o.Graph().CreateObject("Parent");
         o.GetTransform().SetParent(&parent.GetTransform());
         parent.SetActive(false);
       },
       true},
      {"collider disabled", [](GameObject& o) { ColliderOf(o).SetEnabled(false); }, true},
      {"object destroyed", [](GameObject& o) { o.Graph().Destroy(o); }, true},
      {"collider destroyed", [](GameObject& o) { o.Graph().Destroy(ColliderOf(o)); }, true},
      {"moved away", [](GameObject& o) { o.GetTransform().SetPosition({5, 10, 0}); }, false},
      {"moved to another layer", [](GameObject& o) { o.SetLayer(LayerMask::NameToLayer("Ground")); }, false},
  };
  // The mask matters for the layer case: the object stays on the ray's path, and only its new
  // layer takes it out of the result.
  const int obstacles = LayerMask::GetMask({"Obstacles"});
  for (const Shape& shape : shapes) {
    for (const Leave& leave : leaves) {
      SCOPED_TRACE(std::string(shape.name) + ", " + leave.name);
      GameObject& object = OneCollider(shape.json)->Instantiate(engine.Graph(), nullptr);
      Step();
      ASSERT_EQ(RayRight(0, 0, obstacles), 1);
      EXPECT_EQ(hits[0].collider->OwnerAs<GameObject>(), &object);
      // The hit must name the very collider the component holds, not just one with the same owner.
      EXPECT_EQ(hits[0].collider, ColliderOf(object).Collider());
      ExpectNear(hits[0].point.x, shape.firstX);

      leave.act(object);
      // This ray runs before the step and separates the two kinds of change; the one after the
      // step must miss in both.
      EXPECT_EQ(RayRight(0, 0, obstacles), leave.atOnce ? 0 : 1);
      Step();
      EXPECT_EQ(RayRight(0, 0, obstacles), 0);
      // Going through the root also removes the parent that one of the cases puts above the
      // object. After the case that destroyed the object itself, this is a second Destroy with no
      // frame run in between.
      engine.Graph().Destroy(object.GetTransform().Root().GetGameObject());
    }
  }
  EXPECT_EQ(engine.Graph().Collisions().Queries().ColliderCount(), 0u);
}

TEST_F(ColliderTest, ActivationAndEnablingActAtOnceWhereTheObjectNowIs) {
  GameObject& object =
      OneCollider(R"({"type": "CircleCollider2D", "enabled": false})")->Instantiate(engine.Graph(), nullptr);
  Step();
  EXPECT_EQ(RayRight(0, 0), 0) << "a template's disabled collider";
  // No step follows, so the hit below shows that enabling alone puts the collider into the
  // queries.
  ColliderOf(object).SetEnabled(true);
  EXPECT_EQ(RayRight(0, 0), 1);

  object.SetActive(false);
  // The move happens while the object is inactive. Activation has to read the transform afresh, or
  // the collider would come back at y = 0.
  object.GetTransform().SetPosition({5, 3, 0});
  Step();
  object.SetActive(true);
  EXPECT_EQ(RayRight(0, 0), 0);
  EXPECT_EQ(RayRight(0, 3), 1) << "back at its new place without a step";

  // Never active until now: the collider is made at its first activation.
  GameObject& late = OneCollider(R"({"type": "BoxCollider2D"})")->Instantiate(engine.Graph(), nullptr);
  late.SetActive(false);
  late.GetTransform().SetPosition({5, -3, 0});
  late.SetActive(true);
  EXPECT_EQ(RayRight(0, -3), 1);
}

TEST_F(ColliderTest, ResizingActsAtOnce) {
  GameObject& boxObject = OneCollider(R"({"type": "BoxCollider2D"})")->Instantiate(engine.Graph(), nullptr);
  auto& box = *boxObject.GetComponent<BoxCollider2D>();
  Step();
  EXPECT_EQ(RayRight(0, 1.5f), 0);
  // A 4 by 4 box around (5, 0) covers y from -2 to 2, so the ray at 1.5 now meets its left face at
  // 5 - 2 = 3.
  box.SetSize({4, 4});
  ASSERT_EQ(RayRight(0, 1.5f), 1);
  ExpectNear(hits[0].point.x, 3.0f);
  EXPECT_EQ(box.Size().x, 4.0f);

  // The offset lifts the box to y from 3 to 7, which takes it off the ray at 1.5 and puts it on
  // the one at 5.
  box.SetOffset({0, 5});
  EXPECT_EQ(RayRight(0, 1.5f), 0);
  ASSERT_EQ(RayRight(0, 5), 1);
  boxObject.SetActive(false);

  GameObject& ball = OneCollider(R"({"type": "CircleCollider2D"})")->Instantiate(engine.Graph(), nullptr);
  // Set before any step has run on this object; the circle then starts at 5 - 2 = 3.
  ball.GetComponent<CircleCollider2D>()->SetRadius(2);
  ASSERT_EQ(RayRight(0, 0), 1);
  ExpectNear(hits[0].point.x, 3.0f);

  // The ball still stands at the same place on Obstacles, so the wedge gets a layer of its own and
  // the ray below is masked to it.
  GameObject& wedge = OneCollider(R"({"type": "PolygonCollider2D"})", "Ground")->Instantiate(engine.Graph(), nullptr);
  auto& polygon = *wedge.GetComponent<PolygonCollider2D>();
  // Around x = 5 the sloping edge runs from (2, -1) to (8, 1) and crosses y = 0 at x = 5.
  const Vector2 wide[] = {{-3, -1}, {3, -1}, {3, 1}};
  polygon.SetPoints(wide);
  const int ground = LayerMask::GetMask({"Ground"});
  ASSERT_EQ(RayRight(0, 0, ground), 1);
  ExpectNear(hits[0].point.x, 5.0f);
  // The corner at (1, 0.5) turns inwards. Five points are within the allowed 3 to 8, so it is the
  // shape that gets refused and not the count.
  const Vector2 concave[] = {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}};
  EXPECT_THROW(polygon.SetPoints(concave), std::invalid_argument);
  EXPECT_EQ(polygon.Points().size(), 3u) << "a refused change keeps the old points";
}

TEST_F(ColliderTest, PosesTakeTheFloatRuleThroughParentsAtTheStep) {
  const auto tpl = GameObjectTemplate::Parse(R"({"name": "Arm", "position": [0.1, -2.7, 0], "scale": [2, 3, 1],
      "children": [{"name": "Hand", "position": [0.5, 0, 0], "components": [{"type": "CircleCollider2D"}]}]})",
                                             "Arm.json");
  GameObject& arm = tpl->Instantiate(engine.Graph(), nullptr);
  const Transform& hand = *arm.GetTransform().Find("Hand");
  const Physics2D::Collider2D& circle = *hand.GetGameObject().GetComponent<CircleCollider2D>()->Collider();
  // A copy of the position, (0.1 + 0.5 * 2, -2.7) in float arithmetic, kept to compare with after
  // the arm has moved.
  const Vector3 at = hand.Position();
  // Compared for exact equality: the world position is worked out in float and then converted to
  // fixed point, and a different order of the two could round differently.
  EXPECT_EQ(circle.WorldCentre(), FixVector2::FromFloat(at.x, at.y)) << "the same bits on every client";
  // The arm's scale is 2 by 3. A circle cannot stretch, so the larger axis counts and the default
  // radius of 0.5 becomes 0.5 * 3 = 1.5.
  EXPECT_EQ(circle.WorldRadius(), Fix64::FromFloat(1.5f)) << "the larger scale axis";

  arm.GetTransform().SetPosition({4, 4, 0});
  arm.GetTransform().SetEulerAngles({0, 0, 90});
  EXPECT_EQ(circle.WorldCentre(), FixVector2::FromFloat(at.x, at.y)) << "moves wait for the step";
  Step();
  const Vector3 moved = hand.Position();
  EXPECT_EQ(circle.WorldCentre(), FixVector2::FromFloat(moved.x, moved.y));
  ExpectNear(circle.WorldCentre().y, 5.0f);  // 0.5 scaled by 2 and turned a quarter
}

TEST_F(ColliderTest, EveryNamedLayerLoadsAndMasksItsOwnBit) {
  const struct {
    const char* name;
    int layer;
  } layers[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                {"UI", 5},      {"Obstacles", 8},     {"Ground", 9},         {"Player", 10}};
  for (const auto& l : layers) {
    SCOPED_TRACE(l.name);
    GameObject& object = OneCollider(R"({"type": "CircleCollider2D"})", l.name)->Instantiate(engine.Graph(), nullptr);
    Step();
    EXPECT_EQ(object.Layer(), l.layer);
    EXPECT_EQ(LayerMask::LayerToName(l.layer), l.name);
    // A mask holds one bit per layer index, so Obstacles at index 8 gives 1 << 8 = 256.
    EXPECT_EQ(LayerMask::GetMask({l.name}), 1 << l.layer);
    EXPECT_EQ(ColliderOf(object).Collider()->Layer(), l.layer);
    EXPECT_EQ(RayRight(0, 0, 1 << l.layer), 1);
    // The inverted mask lets through every layer but the object's own, so a hit here would mean
    // the layer was ignored or mixed up.
    EXPECT_EQ(RayRight(0, 0, ~(1 << l.layer)), 0);
    // Each round places its object at (5, 0), so one left over from an earlier layer would be hit
    // by the next round's inverted mask.
    engine.Graph().Destroy(object);
  }
}

TEST_F(ColliderTest, BadTemplatesNameWhatIsWrong) {
  const struct {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"layer": "Lava"})", "/layer: names no layer: \"Lava\""},
      {R"({"components": [{"type": "BoxCollider2D", "size": [1]}]})", "/components/0/size"},
      {R"({"components": [{"type": "CircleCollider2D", "size": [1, 1]}]})", "/components/0/size: unknown field"},
      {R"({"components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0]]}]})",
       "/components/0/points: polygon collider needs 3 to 8 points, got 2"},
      {R"({"components": [{"type": "PolygonCollider2D", "points": [[0, 0], [2, 0], [1, 0.5], [2, 2], [0, 2]]}]})",
       "/components/0/points: polygon collider points must form a convex polygon"},
      {R"({"components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], "up"]}]})",
       "/components/0/points/2: must be an array of 2 finite numbers"},
  };
  for (const auto& c : cases) {
    // A plain try block is used because the message is examined too: it must contain the path of
    // the faulty field and, in most cases, the reason. An exception of another type is not caught
    // here and fails the test.
    try {
      GameObjectTemplate::Parse(c.json, "Bad.json")->Instantiate(engine.Graph(), nullptr);
      ADD_FAILURE() << c.json;
    } catch (const HostException& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

TEST(CollisionSceneTest, EachWorldQueriesAndStepsOnlyItsOwnColliders) {
  Engine first;
  Engine second;
  // One parsed template serves both engines; the graph passed to Instantiate decides which world
  // the object's collider joins.
  const auto tpl = OneCollider(R"({"type": "BoxCollider2D"})");
  GameObject& a = tpl->Instantiate(first.Graph(), nullptr);
  GameObject& b = tpl->Instantiate(second.Graph(), nullptr);
  std::array<RaycastHit2D, 4> hits{};
  const auto ray = [&hits](Engine& e, float y) {
    return e.Graph().Collisions().Queries().RaycastAll(Physics2D::Float2{0, y}, Physics2D::Float2{1, 0}, 10.0f, hits);
  };
  ASSERT_EQ(ray(first, 0), 1);
  EXPECT_EQ(hits[0].collider->OwnerAs<GameObject>(), &a);
  ASSERT_EQ(ray(second, 0), 1);
  EXPECT_EQ(hits[0].collider->OwnerAs<GameObject>(), &b);

  // Both objects move, but only the second world is stepped first, so the first must still report
  // its collider at the old place.
  a.GetTransform().SetPosition({5, 2, 0});
  b.GetTransform().SetPosition({5, -2, 0});
  second.Graph().Collisions().Step(kStep);
  EXPECT_EQ(ray(first, 0), 1) << "the other world's step moves nothing here";
  EXPECT_EQ(ray(second, -2), 1);
  first.Graph().Collisions().Step(kStep);
  EXPECT_EQ(ray(first, 2), 1);
  second.Graph().Destroy(b);
  EXPECT_EQ(ray(first, 2), 1);
  EXPECT_EQ(ray(second, -2), 0);
}

}  // namespace
