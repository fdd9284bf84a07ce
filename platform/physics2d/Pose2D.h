#pragma once
// Where a collider's owner stands: position, rotation about z and scale.
#include "platform/fixmath/FixQuaternion.h"
#include "platform/physics2d/FloatTypes.h"

namespace Physics2D {

struct Pose2D {
  FixMath::FixVector2 position;
  FixMath::Fix64 cos{1};  // rotation about z as its cosine and sine
  FixMath::Fix64 sin;
  FixMath::FixVector2 scale{1, 1};

  static Pose2D FromDegrees(FixMath::FixVector2 position, FixMath::Fix64 degrees,
                            FixMath::FixVector2 scale = {1, 1}) {
    Pose2D p;
    p.position = position;
    FixMath::Fix64::SinCosDeg(degrees, &p.sin, &p.cos);
    p.scale = scale;
    return p;
  }
  // The z part of a rotation (x and y parts, which tilt out of the plane, are ignored).
  static Pose2D FromQuaternion(FixMath::FixVector2 position, FixMath::FixQuaternion q,
                               FixMath::FixVector2 scale = {1, 1}) {
    const FixMath::FixQuaternion n = FixMath::FixQuaternion(FixMath::Fix64(), FixMath::Fix64(), q.z, q.w).Normalized();
    Pose2D p;
    p.position = position;
    p.cos = n.w * n.w - n.z * n.z;
    p.sin = (n.w * n.z) * 2;
    p.scale = scale;
    return p;
  }
  // Float position, z angle in degrees and scale, converted by the fixed-point float rule.
  static Pose2D FromFloat(Float2 position, float degrees = 0, Float2 scale = {1, 1}) {
    return FromDegrees(FixMath::FixVector2::FromFloat(position.x, position.y), FixMath::Fix64::FromFloat(degrees),
                       FixMath::FixVector2::FromFloat(scale.x, scale.y));
  }

  // A local point (already scaled) turned and moved into the world.
  FixMath::FixVector2 Transform(FixMath::FixVector2 local) const {
    const FixMath::FixVector2 s = FixMath::FixVector2::Scale(local, scale);
    return {position.x + (s.x * cos - s.y * sin), position.y + (s.x * sin + s.y * cos)};
  }

  friend bool operator==(const Pose2D&, const Pose2D&) = default;
};

}  // namespace Physics2D
