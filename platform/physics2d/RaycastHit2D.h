#pragma once
// One result of a ray or circle cast.
#include "platform/fixmath/FixVector2.h"
#include "platform/physics2d/FloatTypes.h"

namespace Physics2D {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  FixMath::FixVector2 point;   // on the collider's surface (the origin for a start inside)
  FixMath::FixVector2 normal;  // away from the surface, towards the caster
  FixMath::Fix64 fraction;     // of the cast's distance, 0 for a start inside
  FixMath::Fix64 distance;     // along the cast

  Float2 PointF() const { return {point.x.ToFloat(), point.y.ToFloat()}; }
  Float2 NormalF() const { return {normal.x.ToFloat(), normal.y.ToFloat()}; }
};

}  // namespace Physics2D
