#include "tests/physics2d/SceneFixture.h"

namespace Physics2DTest {
namespace {

class Raycast : public ::testing::Test {
 protected:
  PhysicsScene2D scene;
  Owners owners;
  std::array<RaycastHit2D, 5> hits{};
};

TEST_F(Raycast, HitsTheNearSurfaceOfEachShape) {
  Collider2D& circle = scene.CreateCircle(owners[0], F(1), {}, 0, At(5, 0));
  Collider2D& box = scene.CreateBox(owners[1], V(2, 2), {}, 0, At(10, 0));
  const FixVector2 tri[] = {V(0, -1), V(1, 1), V(-1, 1)};
  Collider2D& poly = scene.CreatePolygon(owners[2], tri, {}, 0, At(15, 0));
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), hits), 3);
  EXPECT_EQ(hits[0].collider, &circle);
  ExpectNear(hits[0].point, 4, 0);
  ExpectNear(hits[0].normal, -1, 0);
  ExpectNear(hits[0].fraction, 0.2);
  EXPECT_EQ(hits[1].collider, &box);
  ExpectNear(hits[1].point, 9, 0);
  EXPECT_EQ(hits[1].normal, FixVector2(-1, 0));
  ExpectNear(hits[1].distance, 9);
  EXPECT_EQ(hits[2].collider, &poly);
  ExpectNear(hits[2].point, 14.5, 0);  // the left edge of the triangle at y = 0
  ExpectNear(hits[2].normal, -2 / std::sqrt(5.0), -1 / std::sqrt(5.0));
}

TEST_F(Raycast, StartInsideReportsFractionZeroAtTheOrigin) {
  scene.CreateCircle(owners[0], F(1), {}, 0, At(0, 0));
  scene.CreateBox(owners[1], V(4, 4), {}, 0, At(0, 0, 30));
  ASSERT_EQ(scene.RaycastAll(V(0.5, 0.25), V(0, -1), F(0.1), hits), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(hits[static_cast<std::size_t>(i)].fraction, Fix64());
    EXPECT_EQ(hits[static_cast<std::size_t>(i)].point, V(0.5, 0.25));
    EXPECT_EQ(hits[static_cast<std::size_t>(i)].normal, FixVector2(0, 1));  // against the ray
  }
  // On the boundary counts as inside.
  ASSERT_EQ(scene.RaycastAll(V(3, 0), V(1, 0), F(1), hits), 0);
  ASSERT_EQ(scene.RaycastAll(V(1, 0), V(1, 0), F(1), hits), 2);  // on the circle, inside the box
  // A zero direction finds what holds the origin, with no normal.
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(0, 0), F(1), hits), 2);
  EXPECT_EQ(hits[0].normal, FixVector2());
}

TEST_F(Raycast, MissesBehindBesideAndBeyond) {
  scene.CreateCircle(owners[0], F(1), {}, 0, At(5, 0));
  scene.CreateBox(owners[1], V(2, 2), {}, 0, At(-5, 0));
  struct Case {
    FixVector2 origin, dir;
    double length;
  };
  const Case cases[] = {
      {V(0, 0), V(0, 1), 20},    // beside both
      {V(0, 0), V(1, 0), 3.9},   // short of the circle
      {V(0, 1.01), V(1, 0), 20}, // just above the circle
      {V(7, 0), V(1, 0), 20},    // behind
      {V(0, 1), V(-1, 0), 20},   // along the top edge of the box counts as touching
  };
  const int expected[] = {0, 0, 0, 0, 1};
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(scene.RaycastAll(cases[i].origin, cases[i].dir, F(cases[i].length), hits), expected[i]) << i;
}

TEST_F(Raycast, SortsByFractionThenIdAndCutsAtTheBuffer) {
  // Created far first, then two at the same distance (ids 2 and 3), then the nearest.
  Collider2D& far = scene.CreateBox(owners[0], V(1, 1), {}, 0, At(9, 0));
  Collider2D& tieA = scene.CreateBox(owners[1], V(1, 1), {}, 0, At(5, 0));
  Collider2D& tieB = scene.CreateCircle(owners[2], F(0.5), {}, 0, At(5, 0));
  Collider2D& near = scene.CreateCircle(owners[3], F(0.5), {}, 0, At(2, 0));
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), hits), 4);
  EXPECT_EQ(hits[0].collider, &near);
  EXPECT_EQ(hits[1].collider, &tieA);
  EXPECT_EQ(hits[2].collider, &tieB);
  EXPECT_EQ(hits[3].collider, &far);
  std::array<RaycastHit2D, 2> two{};
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), two), 2);
  EXPECT_EQ(two[0].collider, &near);
  EXPECT_EQ(two[1].collider, &tieA);
  EXPECT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), std::span<RaycastHit2D>{}), 0);
}

TEST_F(Raycast, LayersEnabledFlagAndActivation) {
  const int obstacles = scene.Layers().NameToLayer("Obstacles");
  const int ground = scene.Layers().NameToLayer("Ground");
  Collider2D& a = scene.CreateCircle(owners[0], F(1), {}, obstacles, At(3, 0));
  Collider2D& b = scene.CreateCircle(owners[1], F(1), {}, ground, At(6, 0));
  const int maskObstacles = scene.Layers().GetMask({"Obstacles"});
  EXPECT_EQ(maskObstacles, 1 << 8);
  EXPECT_EQ(scene.Layers().GetMask({"Obstacles", "Ground", "NoSuchLayer"}), (1 << 8) | (1 << 9));
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), hits, maskObstacles), 1);
  EXPECT_EQ(hits[0].collider, &a);
  a.SetEnabled(false);
  EXPECT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), hits, maskObstacles), 0);
  a.SetEnabled(true);
  b.SetActive(false);
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), hits), 1);  // at once, no step needed
  EXPECT_EQ(hits[0].collider, &a);
}

TEST_F(Raycast, PosesApplyAtStepWhileShapeChangesActAtOnce) {
  Collider2D& c = scene.CreateBox(owners[0], V(1, 1), {}, 0, At(5, 0));
  c.SetPose(At(5, 10));
  ASSERT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), hits), 1);  // still where it was
  scene.Step(0.033333335f);
  EXPECT_EQ(scene.RaycastAll(V(0, 0), V(1, 0), F(20), hits), 0);
  ASSERT_EQ(scene.RaycastAll(V(0, 10), V(1, 0), F(20), hits), 1);
  c.SetSize(V(3, 1));  // resizing is seen without a step
  ASSERT_EQ(scene.RaycastAll(V(0, 10), V(1, 0), F(20), hits), 1);
  ExpectNear(hits[0].point, 3.5, 10);
  c.SetOffset(V(0, 2));
  EXPECT_EQ(scene.RaycastAll(V(0, 10), V(1, 0), F(20), hits), 0);
  // Placing acts at once and drops the pose a step would have applied.
  c.SetPose(At(5, 30));
  c.Place(At(5, 18));
  EXPECT_EQ(scene.RaycastAll(V(0, 20), V(1, 0), F(20), hits), 1);
  scene.Step(0.033333335f);
  EXPECT_EQ(scene.RaycastAll(V(0, 20), V(1, 0), F(20), hits), 1);
}

TEST_F(Raycast, FloatEntryPointConvertsByTheFixedPointRule) {
  scene.CreateBox(owners[0], V(1, 1), {}, 0, At(5, 0));
  ASSERT_EQ(scene.RaycastAll(Physics2D::Float2{0.3f, 0.1f}, Physics2D::Float2{1, 0}, 20.0f, hits), 1);
  EXPECT_EQ(hits[0].point.y, Fix64::FromFloat(0.1f));
  EXPECT_EQ(hits[0].PointF().x, 4.5f);
  EXPECT_EQ(hits[0].NormalF().x, -1.0f);
}

TEST_F(Raycast, ArcMergesThreeRaysByOwner) {
  // Facing down (0, -1), turned by the base rotation of 90 degrees: facing right.
  const FixMath::FixQuaternion base = FixMath::FixQuaternion::RotationZ(Fix64(90));
  Collider2D& ahead = scene.CreateCircle(owners[0], F(0.6), {}, 0, At(1, 0));
  std::array<RaycastHit2D, 5> scratch{}, results{};
  EXPECT_EQ(scene.RaycastArc(V(0, 0), V(0, -1), F(1.5), scratch, results, -1, base, Fix64(30)), 1);
  EXPECT_EQ(results[0].collider, &ahead);
  // Two colliders of one owner on the side rays count once; another owner counts too.
  Collider2D& up = scene.CreateCircle(owners[1], F(0.2), {}, 0, At(1.2, 0.69));
  scene.CreateCircle(owners[1], F(0.2), {}, 0, At(1.2, -0.69));
  ASSERT_EQ(scene.RaycastArc(V(0, 0), V(0, -1), F(1.5), scratch, results, -1, base, Fix64(30)), 2);
  EXPECT_EQ(results[1].collider, &up);  // the +30 ray turns towards +y, before the -30 ray
  std::array<RaycastHit2D, 1> tiny{};
  EXPECT_THROW(scene.RaycastArc(V(0, 0), V(0, -1), F(1.5), scratch, tiny, -1, base, Fix64(30)), std::out_of_range);
  EXPECT_EQ(tiny[0].collider, &ahead);
}

}  // namespace
}  // namespace Physics2DTest
