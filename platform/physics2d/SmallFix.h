#pragma once
// Fix64 arithmetic for the queries' inner loops, in two forms with the same results:
// CheckedFix is Fix64's own operators; SmallFix leaves out their saturation checks,
// which can never fire while every coordinate, radius and length of a query lies
// within SmallFix::Limit and every direction or normal is of unit length at most
// (no product or sum then comes near the range of Fix64).
#include "platform/fixmath/Fix64.h"
#include "platform/fixmath/FixVector2.h"

namespace Physics2D::detail {

struct CheckedFix {
  static constexpr bool IsSmall = false;
  static FixMath::Fix64 Mul(FixMath::Fix64 a, FixMath::Fix64 b) { return a * b; }
  static FixMath::Fix64 Add(FixMath::Fix64 a, FixMath::Fix64 b) { return a + b; }
  static FixMath::Fix64 Sub(FixMath::Fix64 a, FixMath::Fix64 b) { return a - b; }
  static FixMath::Fix64 Neg(FixMath::Fix64 a) { return -a; }
  static FixMath::Fix64 Dot(FixMath::FixVector2 a, FixMath::FixVector2 b) { return FixMath::FixVector2::Dot(a, b); }
  static FixMath::Fix64 Cross(FixMath::FixVector2 a, FixMath::FixVector2 b) { return FixMath::FixVector2::Cross(a, b); }
  static FixMath::FixVector2 Add(FixMath::FixVector2 a, FixMath::FixVector2 b) { return a + b; }
  static FixMath::FixVector2 Sub(FixMath::FixVector2 a, FixMath::FixVector2 b) { return a - b; }
  static FixMath::FixVector2 Mul(FixMath::FixVector2 a, FixMath::Fix64 s) { return a * s; }
};

struct SmallFix {
  static constexpr bool IsSmall = true;
  // 4,096 in raw units: squares of differences of such values stay below 2^60.
  static constexpr std::int64_t Limit = std::int64_t{1} << 44;
  static constexpr bool Holds(FixMath::Fix64 v) { return v.Raw() >= -Limit && v.Raw() <= Limit; }
  static constexpr bool Holds(FixMath::FixVector2 v) { return Holds(v.x) && Holds(v.y); }
  // Components of at most one: a unit vector, or the zero vector.
  static constexpr bool IsUnit(FixMath::FixVector2 v) {
    return FixMath::Fix64::Abs(v.x).Raw() <= FixMath::Fix64::OneRaw && FixMath::Fix64::Abs(v.y).Raw() <= FixMath::Fix64::OneRaw;
  }

  // The product rounded as Fix64 rounds it: to nearest, halves up.
  static FixMath::Fix64 Mul(FixMath::Fix64 a, FixMath::Fix64 b) {
#if FIXMATH_HAS_WIDE_INT
    const FixMath::detail::Int128 p = static_cast<FixMath::detail::Int128>(a.Raw()) * b.Raw();
    return FixMath::Fix64::FromRaw(static_cast<std::int64_t>((p + (FixMath::detail::Int128{1} << 31)) >> 32));
#else
    return a * b;  // the portable product has a fast path of its own for small operands
#endif
  }
  static FixMath::Fix64 Add(FixMath::Fix64 a, FixMath::Fix64 b) { return FixMath::Fix64::FromRaw(a.Raw() + b.Raw()); }
  static FixMath::Fix64 Sub(FixMath::Fix64 a, FixMath::Fix64 b) { return FixMath::Fix64::FromRaw(a.Raw() - b.Raw()); }
  static FixMath::Fix64 Neg(FixMath::Fix64 a) { return FixMath::Fix64::FromRaw(-a.Raw()); }
  static FixMath::Fix64 Dot(FixMath::FixVector2 a, FixMath::FixVector2 b) { return Add(Mul(a.x, b.x), Mul(a.y, b.y)); }
  static FixMath::Fix64 Cross(FixMath::FixVector2 a, FixMath::FixVector2 b) { return Sub(Mul(a.x, b.y), Mul(a.y, b.x)); }
  static FixMath::FixVector2 Add(FixMath::FixVector2 a, FixMath::FixVector2 b) { return {Add(a.x, b.x), Add(a.y, b.y)}; }
  static FixMath::FixVector2 Sub(FixMath::FixVector2 a, FixMath::FixVector2 b) { return {Sub(a.x, b.x), Sub(a.y, b.y)}; }
  static FixMath::FixVector2 Mul(FixMath::FixVector2 a, FixMath::Fix64 s) { return {Mul(a.x, s), Mul(a.y, s)}; }
};

}  // namespace Physics2D::detail
