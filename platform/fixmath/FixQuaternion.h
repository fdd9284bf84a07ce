#pragma once
// Rotation quaternion of Q32.32 numbers (x, y, z vector part, w scalar part).
#include "platform/fixmath/FixVector3.h"

namespace FixMath {

struct FixQuaternion {
  Fix64 x;
  Fix64 y;
  Fix64 z;
  Fix64 w{1};

  constexpr FixQuaternion() = default;
  constexpr FixQuaternion(Fix64 x_, Fix64 y_, Fix64 z_, Fix64 w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr FixQuaternion Identity() { return {}; }

  // The rotation by angle degrees about the axis (normalised first; a zero axis
  // gives the identity).
  static FixQuaternion AngleAxis(Fix64 degrees, FixVector3 axis) {
    const FixVector3 n = axis.Normalized();
    if (n == FixVector3::Zero()) return Identity();
    Fix64 s, c;
    Fix64::SinCosHalfDeg(degrees, &s, &c);
    return {n.x * s, n.y * s, n.z * s, c};
  }
  // The rotation about the z axis by angle degrees.
  static FixQuaternion RotationZ(Fix64 degrees) {
    Fix64 s, c;
    Fix64::SinCosHalfDeg(degrees, &s, &c);
    return {Fix64(), Fix64(), s, c};
  }
  // Euler angles in degrees, applied about z, then x, then y.
  static FixQuaternion Euler(FixVector3 degrees) {
    return AngleAxis(degrees.y, FixVector3::Up()) * AngleAxis(degrees.x, FixVector3::Right()) *
           RotationZ(degrees.z);
  }

  friend constexpr bool operator==(const FixQuaternion&, const FixQuaternion&) = default;

  // Hamilton product: the rotation b, then a.
  friend constexpr FixQuaternion operator*(FixQuaternion a, FixQuaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // The vector rotated: v + w t + u x t with u the vector part and t = 2 (u x v).
  friend constexpr FixVector3 operator*(FixQuaternion q, FixVector3 v) {
    const FixVector3 u{q.x, q.y, q.z};
    const FixVector3 c = FixVector3::Cross(u, v);
    const FixVector3 t{c.x * 2, c.y * 2, c.z * 2};
    return v + t * q.w + FixVector3::Cross(u, t);
  }

  static constexpr Fix64 Dot(FixQuaternion a, FixQuaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  constexpr FixQuaternion Conjugate() const { return {-x, -y, -z, w}; }
  // The inverse rotation of a unit quaternion.
  constexpr FixQuaternion Inverse() const { return Conjugate(); }
  FixQuaternion Normalized() const;
};

inline FixQuaternion FixQuaternion::Normalized() const {
  detail::UInt128 sum = detail::Add(detail::MulS64(x.Raw(), x.Raw()), detail::MulS64(y.Raw(), y.Raw()));
  sum = detail::Add(sum, detail::MulS64(z.Raw(), z.Raw()));
  sum = detail::Add(sum, detail::MulS64(w.Raw(), w.Raw()));
  const std::uint64_t root = detail::SqrtRound(sum);
  if (root == 0) return Identity();
  const Fix64 m = root >= (std::uint64_t{1} << 63) ? Fix64::MaxValue() : Fix64::FromRaw(static_cast<std::int64_t>(root));
  return {x / m, y / m, z / m, w / m};
}

}  // namespace FixMath
