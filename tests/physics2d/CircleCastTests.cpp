#include "tests/physics2d/SceneFixture.h"

namespace Physics2DTest {
namespace {

class CircleCast : public ::testing::Test {
 protected:
  PhysicsScene2D scene;
  Owners owners;
  std::array<RaycastHit2D, 5> hits{};

  // Overlap test: zero direction.
  int Overlap(FixVector2 centre, double radius) {
    return scene.CircleCastAll(centre, F(radius), FixVector2(), F(radius), hits);
  }
};

TEST_F(CircleCast, OverlapNormalsPointFromTheSurfaceToTheCentre) {
  struct Case {
    FixVector2 centre;
    double nx, ny, px, py;
  };
  scene.CreateBox(owners[0], V(2, 4), {}, 0, At(0, 0));  // x in [-1, 1], y in [-2, 2]
  const Case cases[] = {
      {V(1.2, 0.5), 1, 0, 1, 0.5},                          // beside the right face
      {V(-0.5, -2.3), 0, -1, -0.5, -2},                     // below the bottom face
      {V(1.2, 2.2), std::sqrt(0.5), std::sqrt(0.5), 1, 2},  // off a corner
      {V(0.8, 0.5), 1, 0, 1, 0.5},                          // centre inside: nearest edge, outward
      {V(1, 0), 1, 0, 1, 0},                                // centre on the surface
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Overlap(c.centre, 0.5), 1) << c.centre.x.ToDouble() << "," << c.centre.y.ToDouble();
    ExpectNear(hits[0].normal, c.nx, c.ny);
    ExpectNear(hits[0].point, c.px, c.py);
    EXPECT_EQ(hits[0].fraction, Fix64());
  }
  EXPECT_EQ(Overlap(V(1.51, 0), 0.5), 0);
  EXPECT_EQ(Overlap(V(1.5, 0), 0.5), 1);  // touching counts
  EXPECT_EQ(Overlap(V(1.4, 2.4), 0.5), 0);  // inside the bounds, outside the rounded corner
}

TEST_F(CircleCast, OverlapWithCircles) {
  scene.CreateCircle(owners[0], F(1), {}, 0, At(0, 0));
  ASSERT_EQ(Overlap(V(0, -1.4), 0.5), 1);
  ExpectNear(hits[0].normal, 0, -1);
  ExpectNear(hits[0].point, 0, -1);
  ASSERT_EQ(Overlap(V(0, 0), 0.5), 1);  // same centre: the fixed rule, up
  EXPECT_EQ(hits[0].normal, FixVector2(0, 1));
  EXPECT_EQ(hits[0].point, FixVector2(0, 1));
  EXPECT_EQ(Overlap(V(1.6, 0), 0.5), 0);
}

TEST_F(CircleCast, BallAgainstPaddleBouncesBack) {
  // A ball at the left face of a paddle reads the normal (-1, 0).
  scene.CreateBox(owners[0], V(0.4, 3), {}, 8, At(6, 0));
  ASSERT_EQ(scene.CircleCastAll(Physics2D::Float2{5.5f, 0.3f}, 0.35f, Physics2D::Float2{0, 0}, 0.35f, hits,
                                scene.Layers().GetMask({"Obstacles"})),
            1);
  EXPECT_EQ(hits[0].normal, FixVector2(-1, 0));
}

TEST_F(CircleCast, OverlapsAreOrderedByIdAndCut) {
  for (int i = 0; i < 7; ++i) scene.CreateCircle(owners[static_cast<std::size_t>(i)], F(1), {}, 0, At(0.1 * i, 0));
  ASSERT_EQ(Overlap(V(0, 0), 0.5), 5);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(hits[i].collider->Id(), i + 1);
}

TEST_F(CircleCast, SweptCircleStopsAtFirstContact) {
  Collider2D& box = scene.CreateBox(owners[0], V(2, 2), {}, 0, At(10, 0));
  Collider2D& circle = scene.CreateCircle(owners[1], F(1), {}, 0, At(0, 10));
  ASSERT_EQ(scene.CircleCastAll(V(0, 0.5), F(0.5), V(1, 0), F(20), hits), 1);
  EXPECT_EQ(hits[0].collider, &box);
  ExpectNear(hits[0].distance, 8.5);
  ExpectNear(hits[0].fraction, 8.5 / 20);
  ExpectNear(hits[0].point, 9, 0.5);
  EXPECT_EQ(hits[0].normal, FixVector2(-1, 0));
  ASSERT_EQ(scene.CircleCastAll(V(0, 0), F(0.5), V(0, 1), F(20), hits), 1);
  EXPECT_EQ(hits[0].collider, &circle);
  ExpectNear(hits[0].distance, 8.5);
  ExpectNear(hits[0].point, 0, 9);
  // Past the corner: the rounded corner decides.
  ASSERT_EQ(scene.CircleCastAll(V(0, 1.3), F(0.5), V(1, 0), F(20), hits), 1);
  ExpectNear(hits[0].point, 9, 1);
  ExpectNear(hits[0].distance, 9 - 0.4);
  EXPECT_EQ(scene.CircleCastAll(V(0, 1.6), F(0.5), V(1, 0), F(20), hits), 0);
}

}  // namespace
}  // namespace Physics2DTest
