#pragma once
// 2D vector of Q32.32 numbers.
#include "platform/fixmath/Fix64.h"

namespace FixMath {

struct FixVector2 {
  Fix64 x;
  Fix64 y;

  constexpr FixVector2() = default;
  constexpr FixVector2(Fix64 x_, Fix64 y_) : x(x_), y(y_) {}
  constexpr FixVector2(int x_, int y_) : x(x_), y(y_) {}
  // Component by component by the float rule of Fix64::FromFloat.
  static constexpr FixVector2 FromFloat(float fx, float fy) { return {Fix64::FromFloat(fx), Fix64::FromFloat(fy)}; }

  static constexpr FixVector2 Zero() { return {}; }
  static constexpr FixVector2 One() { return {1, 1}; }
  static constexpr FixVector2 Up() { return {0, 1}; }
  static constexpr FixVector2 Down() { return {0, -1}; }
  static constexpr FixVector2 Left() { return {-1, 0}; }
  static constexpr FixVector2 Right() { return {1, 0}; }

  friend constexpr bool operator==(const FixVector2&, const FixVector2&) = default;
  friend constexpr FixVector2 operator+(FixVector2 a, FixVector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr FixVector2 operator-(FixVector2 a, FixVector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr FixVector2 operator-(FixVector2 a) { return {-a.x, -a.y}; }
  friend constexpr FixVector2 operator*(FixVector2 a, Fix64 s) { return {a.x * s, a.y * s}; }
  friend constexpr FixVector2 operator*(Fix64 s, FixVector2 a) { return a * s; }
  friend constexpr FixVector2 operator/(FixVector2 a, Fix64 s) { return {a.x / s, a.y / s}; }
  constexpr FixVector2& operator+=(FixVector2 b) { return *this = *this + b; }
  constexpr FixVector2& operator-=(FixVector2 b) { return *this = *this - b; }
  constexpr FixVector2& operator*=(Fix64 s) { return *this = *this * s; }

  static constexpr Fix64 Dot(FixVector2 a, FixVector2 b) { return a.x * b.x + a.y * b.y; }
  // z of the 3D cross product.
  static constexpr Fix64 Cross(FixVector2 a, FixVector2 b) { return a.x * b.y - a.y * b.x; }
  static constexpr FixVector2 Scale(FixVector2 a, FixVector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr FixVector2 Lerp(FixVector2 a, FixVector2 b, Fix64 t) {
    return {Fix64::Lerp(a.x, b.x, t), Fix64::Lerp(a.y, b.y, t)};
  }

  constexpr Fix64 SqrMagnitude() const { return Dot(*this, *this); }
  // Exact length rounded once: the root of the exact sum of the squared raw values.
  Fix64 Magnitude() const {
    const detail::UInt128 sum = detail::Add(detail::MulS64(x.Raw(), x.Raw()), detail::MulS64(y.Raw(), y.Raw()));
    const std::uint64_t root = detail::SqrtRound(sum);
    return root >= (std::uint64_t{1} << 63) ? Fix64::MaxValue() : Fix64::FromRaw(static_cast<std::int64_t>(root));
  }
  // The unit vector along this one, each component rounded to nearest from a
  // reciprocal length exact to about 2^-56 (no division); the zero vector stays zero.
  FixVector2 Normalized() const {
    // Along an axis the result is exactly the axis (the general path gives it too).
    if (y == Fix64()) return {Fix64(Fix64::Sign(x)), Fix64()};
    if (x == Fix64()) return {Fix64(), Fix64(Fix64::Sign(y))};
    detail::UInt128 sum = detail::Add(detail::MulS64(x.Raw(), x.Raw()), detail::MulS64(y.Raw(), y.Raw()));
    if (sum == detail::UInt128{}) return {};
    int e = 0;
    const std::uint64_t r = detail::InverseSqrt(sum, &e);
    return {Unit(x, r, e), Unit(y, r, e)};
  }
  static Fix64 Distance(FixVector2 a, FixVector2 b) { return (a - b).Magnitude(); }

  // One component of a unit vector: c / sqrt(sum) = c * r * 2^(e/2 - 126), in raw units.
  static Fix64 Unit(Fix64 c, std::uint64_t r, int e) {
    const detail::UInt128 p = detail::MulS64(c.Raw(), static_cast<std::int64_t>(r >> 1));
    return Fix64::FromRaw(detail::ShiftRightRound(p, 93 - e / 2));
  }
};

}  // namespace FixMath
