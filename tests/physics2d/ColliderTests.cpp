/*
 * Checks how a scene manages its colliders: the ids it gives out, when queries notice a change,
 * which shapes it accepts, and how a pose acts on a shape. Each test builds its own scene and
 * reads the effect back through ray or circle casts, or from the collider itself. Expected values
 * are exact where the arithmetic allows it, otherwise within a small raw tolerance.
 */
#include "tests/physics2d/SceneFixture.h"

namespace Physics2DTest {
namespace {

TEST(Collider, IdsFollowCreationOrderAndSurviveDestroy) {
  PhysicsScene2D scene;
  Owners owners;
  Collider2D& a = scene.CreateCircle(owners[0], F(1));
  Collider2D& b = scene.CreateBox(owners[1], V(1, 1));
  Collider2D& c = scene.CreateBox(owners[1], V(1, 1));
  EXPECT_EQ(a.Id(), 1u);
  EXPECT_EQ(b.Id(), 2u);
  scene.Destroy(b);
  EXPECT_EQ(scene.Find(2), nullptr);
  EXPECT_EQ(scene.Find(3), &c);
  // Id 2 is free again by now, yet the new circle gets 4, so an id held after a destroy can't come
  // to mean another collider.
  EXPECT_EQ(scene.CreateCircle(owners[2], F(1)).Id(), 4u);
  scene.DestroyOwnedBy(owners[1]);
  // Owner 1 had b and c; b was already gone, so this removes c and leaves a and the new circle.
  EXPECT_EQ(scene.ColliderCount(), 2u);
  EXPECT_EQ(a.OwnerAs<int>(), &owners.objects[0]);
}

TEST(Collider, QueriesSeeCreationDestructionAndLayerChangesAtOnce) {
  PhysicsScene2D scene;
  Owners owners;
  std::array<RaycastHit2D, 4> hits{};
  Collider2D& a = scene.CreateCircle(owners[0], F(0.5), {}, 0, At(2, 0));
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(10), hits), 1);
  Collider2D& b = scene.CreateBox(owners[1], V(1, 1), {}, 0, At(4, 0));
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(10), hits), 2);
  a.SetLayer(9);
  // Mask 1 has only the bit of layer 0, so the circle, now on layer 9, drops out without a step.
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(10), hits, 1), 1);
  EXPECT_EQ(hits[0].collider, &b);
  scene.Destroy(b);
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(10), hits), 1);
  EXPECT_EQ(hits[0].collider, &a);
  PhysicsScene2D other;
  EXPECT_THROW(other.Destroy(a), std::invalid_argument);  // not that scene's collider
}

TEST(Collider, PolygonsMustBeConvexWithThreeToEightPoints) {
  PhysicsScene2D scene;
  const FixVector2 clockwise[] = {V(0, 0), V(0, 1), V(1, 1), V(1, 0)};
  Collider2D& p = scene.CreatePolygon(nullptr, clockwise);
  ASSERT_EQ(p.WorldNormals().size(), 4u);
  // The third point (1, 0.5) dents the outline inwards between (2, 0) and (2, 2).
  const FixVector2 concave[] = {V(0, 0), V(2, 0), V(1, 0.5), V(2, 2), V(0, 2)};
  const FixVector2 line[] = {V(0, 0), V(1, 1), V(2, 2)};
  const FixVector2 two[] = {V(0, 0), V(1, 1)};
  EXPECT_THROW(scene.CreatePolygon(nullptr, concave), std::invalid_argument);
  EXPECT_THROW(scene.CreatePolygon(nullptr, line), std::invalid_argument);
  EXPECT_THROW(scene.CreatePolygon(nullptr, two), std::invalid_argument);
  EXPECT_EQ(scene.CreateCircle(nullptr, F(1)).Id(), 2u);  // failed creations take no id
}

TEST(Collider, ScaleRotationAndMirroringKeepNormalsOutward) {
  PhysicsScene2D scene;
  std::array<RaycastHit2D, 2> hits{};
  // A box 1 x 1 scaled by (-2, 1) (mirrored) and turned 90 degrees: 1 wide, 2 high.
  scene.CreateBox(nullptr, V(1, 1), V(0.25, 0), 0, At(0, 0, 90, -2, 1));
  ASSERT_EQ(scene.RaycastAll(V(-5, 0), V(1, 0), F(10), hits), 1);
  ExpectNear(hits[0].point, -0.5, 0);
  EXPECT_EQ(hits[0].normal, FixVector2(-1, 0));
  ASSERT_EQ(scene.RaycastAll(V(0, -5), V(0, 1), F(10), hits), 1);
  ExpectNear(hits[0].point, 0, -1.5);  // offset 0.25 scaled by -2 and turned: -0.5 in y
  ExpectNear(hits[0].normal, 0, -1);
  // A circle takes the larger scale axis.
  Collider2D& c = scene.CreateCircle(nullptr, F(0.5), {}, 0, At(0, 10, 0, 1, -3));
  // The size of the scale counts, not its sign: 0.5 * 3 = 1.5, while Radius() keeps the unscaled
  // value.
  EXPECT_EQ(c.WorldRadius(), F(1.5));
  EXPECT_EQ(c.Radius(), F(0.5));
}

TEST(Collider, DegenerateShapesAreNotHit) {
  PhysicsScene2D scene;
  std::array<RaycastHit2D, 2> hits{};
  scene.CreateBox(nullptr, V(0, 1), {}, 0, At(5, 0));
  scene.CreateBox(nullptr, V(1, 1), {}, 0, At(8, 0, 0, 0, 1));  // zero scale
  EXPECT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), hits), 0);
  // Even a circle centred on the zero-width box finds no overlap.
  EXPECT_EQ(scene.CircleCastAll(V(5, 0), F(1), FixVector2(), F(1), hits), 0);
}

TEST(Collider, PoseFromAQuaternionAboutZ) {
  const Pose2D p = Pose2D::FromQuaternion(V(1, 2), FixMath::FixQuaternion::RotationZ(Fix64(90)));
  ExpectNear(p.cos, 0);
  ExpectNear(p.sin, 1);
  // (1, 0) turned by 90 degrees is (0, 1); adding the position (1, 2) gives (1, 3).
  ExpectNear(p.Transform(V(1, 0)), 1, 3);
}

}  // namespace
}  // namespace Physics2DTest
