/*
 * Does 3D arithmetic on Q32.32 components in two ways. Operators, products and interpolation go
 * through Fix64 one component at a time, so products are brought back to Q32.32 before they are
 * summed. Magnitude and Normalized instead square the raw integers into a 128-bit sum and pass it
 * to the root helpers, so no precision is lost before the root. FixVector2 supplies the final
 * scaling of a unit component.
 */
#pragma once
// 3D vector of Q32.32 numbers.
#include "platform/fixmath/FixVector2.h"

namespace FixMath {

struct FixVector3 {
  Fix64 x;
  Fix64 y;
  Fix64 z;

  constexpr FixVector3() = default;
  constexpr FixVector3(Fix64 x_, Fix64 y_, Fix64 z_) : x(x_), y(y_), z(z_) {}
  constexpr FixVector3(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a FixVector2 converts by itself where a FixVector3 is expected, with z at
  // Fix64().
  constexpr FixVector3(FixVector2 v, Fix64 z_ = Fix64()) : x(v.x), y(v.y), z(z_) {}
  // Component by component by the float rule of Fix64::FromFloat.
  static constexpr FixVector3 FromFloat(float fx, float fy, float fz) {
    return {Fix64::FromFloat(fx), Fix64::FromFloat(fy), Fix64::FromFloat(fz)};
  }

  static constexpr FixVector3 Zero() { return {}; }
  static constexpr FixVector3 One() { return {1, 1, 1}; }
  static constexpr FixVector3 Up() { return {0, 1, 0}; }
  static constexpr FixVector3 Down() { return {0, -1, 0}; }
  static constexpr FixVector3 Left() { return {-1, 0, 0}; }
  static constexpr FixVector3 Right() { return {1, 0, 0}; }
  static constexpr FixVector3 Forward() { return {0, 0, 1}; }
  static constexpr FixVector3 Back() { return {0, 0, -1}; }

  constexpr FixVector2 XY() const { return {x, y}; }

  friend constexpr bool operator==(const FixVector3&, const FixVector3&) = default;
  friend constexpr FixVector3 operator+(FixVector3 a, FixVector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr FixVector3 operator-(FixVector3 a, FixVector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr FixVector3 operator-(FixVector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr FixVector3 operator*(FixVector3 a, Fix64 s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr FixVector3 operator*(Fix64 s, FixVector3 a) { return a * s; }
  friend constexpr FixVector3 operator/(FixVector3 a, Fix64 s) { return {a.x / s, a.y / s, a.z / s}; }
  constexpr FixVector3& operator+=(FixVector3 b) { return *this = *this + b; }
  constexpr FixVector3& operator-=(FixVector3 b) { return *this = *this - b; }
  constexpr FixVector3& operator*=(Fix64 s) { return *this = *this * s; }

  static constexpr Fix64 Dot(FixVector3 a, FixVector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the operands sets the sign: Cross(Right(), Up()) gives (0, 0, 1), which is
  // Forward(), and swapping them gives Back().
  static constexpr FixVector3 Cross(FixVector3 a, FixVector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr FixVector3 Scale(FixVector3 a, FixVector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr FixVector3 Lerp(FixVector3 a, FixVector3 b, Fix64 t) {
    return {Fix64::Lerp(a.x, b.x, t), Fix64::Lerp(a.y, b.y, t), Fix64::Lerp(a.z, b.z, t)};
  }

  // Bound by the Q32.32 step and range, unlike Magnitude: a component of 2^-17 squares to 2^-34,
  // below the 2^-32 step, and a length above about 46340 squares past 2^31.
  constexpr Fix64 SqrMagnitude() const { return Dot(*this, *this); }
  // Exact length rounded once: the root of the exact sum of the squared raw values.
  Fix64 Magnitude() const {
    // Squared raw values carry a scale of 2^64, so the root is already in raw units: (1, 2, 2)
    // sums to 9 * 2^64, whose root 3 * 2^32 is 3.
    detail::UInt128 sum = detail::Add(detail::MulS64(x.Raw(), x.Raw()), detail::MulS64(y.Raw(), y.Raw()));
    // Three squares of at most 2^126 stay below 2^128, so the unsigned sum cannot wrap.
    sum = detail::Add(sum, detail::MulS64(z.Raw(), z.Raw()));
    const std::uint64_t root = detail::SqrtRound(sum);
    // The root can reach about 1.73 * 2^63, beyond a signed raw value, so it is capped before the
    // cast.
    return root >= (std::uint64_t{1} << 63) ? Fix64::MaxValue() : Fix64::FromRaw(static_cast<std::int64_t>(root));
  }
  // The unit vector along this one, each component rounded to nearest from a
  // reciprocal length exact to about 2^-56 (no division); the zero vector stays zero.
  FixVector3 Normalized() const {
    detail::UInt128 sum = detail::Add(detail::MulS64(x.Raw(), x.Raw()), detail::MulS64(y.Raw(), y.Raw()));
    sum = detail::Add(sum, detail::MulS64(z.Raw(), z.Raw()));
    // InverseSqrt is defined for n > 0 only.
    if (sum == detail::UInt128{}) return {};
    int e = 0;
    const std::uint64_t r = detail::InverseSqrt(sum, &e);
    return {Unit(x, r, e), Unit(y, r, e), Unit(z, r, e)};
  }
  // The subtraction is done in Fix64, so each difference has to fit its range before the exact sum
  // starts.
  static Fix64 Distance(FixVector3 a, FixVector3 b) { return (a - b).Magnitude(); }

 private:
  static Fix64 Unit(Fix64 c, std::uint64_t r, int e) { return FixVector2::Unit(c, r, e); }
};

}  // namespace FixMath
