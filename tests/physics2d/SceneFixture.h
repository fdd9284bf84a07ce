/*
 * Shorthand for the physics tests, turning plain doubles into fixed-point values, vectors and
 * poses, and comparing results with a tolerance.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/physics2d/PhysicsScene2D.h"

namespace Physics2DTest {

using FixMath::Fix64;
using FixMath::FixVector2;
using Physics2D::Collider2D;
using Physics2D::PhysicsScene2D;
using Physics2D::Pose2D;
using Physics2D::RaycastHit2D;

inline Fix64 F(double v) { return Fix64::FromDouble(v); }
inline FixVector2 V(double x, double y) { return {F(x), F(y)}; }
inline Pose2D At(double x, double y, double degrees = 0, double sx = 1, double sy = 1) {
  return Pose2D::FromDegrees(V(x, y), F(degrees), V(sx, sy));
}

// Within a few raw units of a double value.
inline void ExpectNear(Fix64 got, double want, std::int64_t units = 64) {
  // The difference is taken on raw integers, so the tolerance is absolute and does not grow with
  // the value.
  EXPECT_LE(std::abs(got.Raw() - F(want).Raw()), units) << got.ToDouble() << " vs " << want;
}
inline void ExpectNear(FixVector2 got, double x, double y, std::int64_t units = 64) {
  ExpectNear(got.x, x, units);
  ExpectNear(got.y, y, units);
}

// Distinct owners standing for scene objects.
struct Owners {
  // Only the addresses matter, as each element gives a different owner pointer; indexes must stay
  // below 8.
  std::array<int, 8> objects{};
  void* operator[](std::size_t i) { return &objects[i]; }
};

}  // namespace Physics2DTest
