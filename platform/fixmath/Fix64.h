#pragma once
// Q32.32 fixed-point number: the number type of every game rule. All operations give
// the same bits on every platform: results are exact integer computations (a square
// root may start from a floating-point estimate, which its exact integer correction
// makes irrelevant to the result).
//
// Rounding rule (one rule for the whole library):
//  - Conversions from float and double truncate towards zero, as the game rules ask:
//    the value times 2^32, computed in the source type's precision.
//  - Multiplication, division, square root and vector lengths round the exact result
//    to the nearest representable value; an exact half goes towards +infinity.
//  - Every result outside the range saturates at MaxValue / MinValue; NaN becomes 0.
//  - Division by zero gives MaxValue, MinValue or 0 by the sign of the dividend.
#include <compare>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/fixmath/UInt128.h"

namespace FixMath {

namespace detail {

constexpr std::int64_t kRawMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kRawMin = std::numeric_limits<std::int64_t>::min();

constexpr std::uint64_t RawMagnitude(std::int64_t v) {
  return v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
}

// Rounds the quotient q with remainder rem of a magnitude division by ub to nearest,
// halves towards +infinity (up in magnitude for a positive quotient, down in magnitude
// for a negative one), and saturates.
constexpr std::int64_t RoundQuotient(std::uint64_t q, std::uint64_t rem, std::uint64_t ub, bool negative) {
  // 2 rem against ub without overflow: rem < ub.
  const bool up = negative ? rem > ub - rem : rem >= ub - rem;
  q += up ? 1u : 0u;
  if (negative) return q > (std::uint64_t{1} << 63) ? kRawMin : static_cast<std::int64_t>(~q + 1);
  return q >= (std::uint64_t{1} << 63) ? kRawMax : static_cast<std::int64_t>(q);
}

// Raw Q32.32 quotient by the rounding rule of Fix64, over the given exact 128-by-64
// division (the portable one, or the wide one where the compiler has a 128-bit integer).
template <auto DivU128>
constexpr std::int64_t DivWith(std::int64_t a, std::int64_t b) {
  if (b == 0) return a > 0 ? kRawMax : a < 0 ? kRawMin : 0;
  const bool negative = (a < 0) != (b < 0);
  const std::uint64_t ua = RawMagnitude(a), ub = RawMagnitude(b);
  std::uint64_t q = 0, rem = 0;
  if ((ua >> 32) == 0) {
    const std::uint64_t n = ua << 32;
    q = n / ub;
    rem = n - q * ub;
  } else {
    if ((ua >> 32) >= ub) return negative ? kRawMin : kRawMax;
    q = DivU128(ua >> 32, ua << 32, ub, &rem);
  }
  return RoundQuotient(q, rem, ub, negative);
}

// Raw Q32.32 product and quotient by the rounding rule of Fix64.
namespace portable {

constexpr std::int64_t Mul(std::int64_t a, std::int64_t b) {
  // Exact product plus half of the last kept bit, shifted right by 32. With both
  // magnitudes below 2^47 (32768.0) three multiplies suffice and nothing overflows:
  // a b = 2^32 (ah b + al bh) + al bl for a = 2^32 ah + al, b = 2^32 bh + bl.
  constexpr std::uint64_t kBias = std::uint64_t{1} << 47;
  if (((static_cast<std::uint64_t>(a) + kBias) | (static_cast<std::uint64_t>(b) + kBias)) >> 48 == 0) {
    const std::int64_t ah = a >> 32, bh = b >> 32;
    const std::uint64_t al = static_cast<std::uint32_t>(a), bl = static_cast<std::uint32_t>(b);
    return ah * b + static_cast<std::int64_t>(al) * bh + static_cast<std::int64_t>((al * bl + (std::uint64_t{1} << 31)) >> 32);
  }
  const UInt128 p = Add(portable::MulS64(a, b), std::uint64_t{1} << 31);
  const std::int64_t r = static_cast<std::int64_t>((p.hi << 32) | (p.lo >> 32));
  const std::int64_t top = static_cast<std::int64_t>(p.hi) >> 31;  // must be r's sign
  if (top != (r >> 63)) return static_cast<std::int64_t>(p.hi) < 0 ? kRawMin : kRawMax;
  return r;
}

constexpr std::int64_t Div(std::int64_t a, std::int64_t b) { return DivWith<portable::DivU128>(a, b); }

}  // namespace portable

#if FIXMATH_HAS_WIDE_INT
namespace wide {

constexpr std::int64_t Mul(std::int64_t a, std::int64_t b) {
  const Int128 p = static_cast<Int128>(a) * b;  // |a b| <= 2^126: no overflow
  const std::int64_t hi = static_cast<std::int64_t>(p >> 64);
  const std::uint64_t lo = static_cast<std::uint64_t>(p);
  // (p + 2^31) >> 32 is p >> 32 plus bit 31 of p, so the rounding half needs no
  // carry through the 128-bit product. Bits 32..95 are put together by hand (the
  // double shift a compiler would make of p >> 32 is slow on some processors). The
  // low word's share, bits 32..63 plus bit 31, is (lo >> 31) - (lo >> 32): two
  // shifts side by side and one subtraction, ready as soon as the high word is
  // shifted, so a chain of products waits for one shift and one add after the
  // multiply.
  std::uint64_t low = (lo >> 31) - (lo >> 32);
#if defined(__GNUC__)
  // Keeps the compiler from adding the high word to the rounding bit first.
  if (!std::is_constant_evaluated()) asm("" : "+r"(low));
#endif
  const std::int64_t r = static_cast<std::int64_t>((static_cast<std::uint64_t>(hi) << 32) + low);
  // The exact result is hi 2^32 + low with low at most 2^32. In range, r is that
  // value, so r >> 32 is hi or, when low is 2^32, hi + 1. Out of range, r is off by
  // a non-zero multiple of 2^64 smaller than 2^96, which moves r >> 32 by a
  // multiple of 2^32 that no 64-bit difference of 0 or 1 can absorb. A branch, not
  // a select, so a chain of products does not wait on the check.
  if (static_cast<std::uint64_t>((r >> 32) - hi) > 1) [[unlikely]] return hi < 0 ? kRawMin : kRawMax;
  return r;
}

constexpr std::int64_t Div(std::int64_t a, std::int64_t b) { return DivWith<wide::DivU128>(a, b); }

}  // namespace wide
#endif

constexpr std::int64_t MulRaw(std::int64_t a, std::int64_t b) {
#if FIXMATH_HAS_WIDE_INT
  return wide::Mul(a, b);
#else
  return portable::Mul(a, b);
#endif
}
constexpr std::int64_t DivRaw(std::int64_t a, std::int64_t b) {
#if FIXMATH_HAS_WIDE_INT
  return wide::Div(a, b);
#else
  return portable::Div(a, b);
#endif
}

}  // namespace detail

class Fix64 {
 public:
  static constexpr int FractionBits = 32;
  static constexpr std::int64_t OneRaw = std::int64_t{1} << FractionBits;

  constexpr Fix64() = default;
  // From an integer: the integer shifted left by 32 (saturating for 64-bit input).
  constexpr explicit Fix64(int value) : m_raw(static_cast<std::int64_t>(value) * OneRaw) {}

  static constexpr Fix64 FromRaw(std::int64_t raw) {
    Fix64 f;
    f.m_raw = raw;
    return f;
  }
  static constexpr Fix64 FromInt(std::int64_t value) {
    if (value > (std::numeric_limits<std::int64_t>::max() >> FractionBits)) return MaxValue();
    if (value < (std::numeric_limits<std::int64_t>::min() >> FractionBits)) return MinValue();
    return FromRaw(static_cast<std::int64_t>(static_cast<std::uint64_t>(value) << FractionBits));
  }
  // The float times 2^32 in single precision, truncated towards zero.
  static constexpr Fix64 FromFloat(float value) {
    const float scaled = value * 4294967296.0f;
    if (!(scaled == scaled)) return Fix64();
    if (scaled >= 9223372036854775808.0f) return MaxValue();
    if (scaled < -9223372036854775808.0f) return MinValue();
    return FromRaw(static_cast<std::int64_t>(scaled));
  }
  // The double times 2^32 in double precision, truncated towards zero.
  static constexpr Fix64 FromDouble(double value) {
    const double scaled = value * 4294967296.0;
    if (!(scaled == scaled)) return Fix64();
    if (scaled >= 9223372036854775808.0) return MaxValue();
    if (scaled < -9223372036854775808.0) return MinValue();
    return FromRaw(static_cast<std::int64_t>(scaled));
  }

  constexpr std::int64_t Raw() const { return m_raw; }
  // Nearest float / double (one rounding of the exact value).
  constexpr float ToFloat() const { return static_cast<float>(m_raw) * 2.3283064365386963e-10f; }
  constexpr double ToDouble() const { return static_cast<double>(m_raw) * 2.3283064365386962890625e-10; }
  // The integer part towards minus infinity (the high 32 bits).
  constexpr std::int32_t ToInt() const { return static_cast<std::int32_t>(m_raw >> FractionBits); }

  static constexpr Fix64 Zero() { return FromRaw(0); }
  static constexpr Fix64 One() { return FromRaw(OneRaw); }
  static constexpr Fix64 Half() { return FromRaw(OneRaw / 2); }
  static constexpr Fix64 MaxValue() { return FromRaw(std::numeric_limits<std::int64_t>::max()); }
  static constexpr Fix64 MinValue() { return FromRaw(std::numeric_limits<std::int64_t>::min()); }
  static constexpr Fix64 Epsilon() { return FromRaw(1); }
  static constexpr Fix64 Pi() { return FromRaw(13493037705); }
  static constexpr Fix64 PiOver2() { return FromRaw(6746518852); }
  static constexpr Fix64 TwoPi() { return FromRaw(26986075409); }
  static constexpr Fix64 Deg2Rad() { return FromRaw(74961321); }
  static constexpr Fix64 Rad2Deg() { return FromRaw(246083499208); }

  friend constexpr auto operator<=>(Fix64, Fix64) = default;
  friend constexpr bool operator==(Fix64, Fix64) = default;

  friend constexpr Fix64 operator+(Fix64 a, Fix64 b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a.m_raw, b.m_raw, &r)) return b.m_raw > 0 ? MaxValue() : MinValue();
    return FromRaw(r);
  }
  friend constexpr Fix64 operator-(Fix64 a, Fix64 b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a.m_raw, b.m_raw, &r)) return b.m_raw < 0 ? MaxValue() : MinValue();
    return FromRaw(r);
  }
  friend constexpr Fix64 operator-(Fix64 a) {
    return a.m_raw == std::numeric_limits<std::int64_t>::min() ? MaxValue() : FromRaw(-a.m_raw);
  }
  friend constexpr Fix64 operator+(Fix64 a) { return a; }

  friend constexpr Fix64 operator*(Fix64 a, Fix64 b) { return FromRaw(detail::MulRaw(a.m_raw, b.m_raw)); }
  // Exact multiple by an integer (saturating).
  friend constexpr Fix64 operator*(Fix64 a, int n) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a.m_raw, static_cast<std::int64_t>(n), &r))
      return (a.m_raw < 0) != (n < 0) ? MinValue() : MaxValue();
    return FromRaw(r);
  }
  friend constexpr Fix64 operator*(int n, Fix64 a) { return a * n; }

  friend constexpr Fix64 operator/(Fix64 a, Fix64 b) { return FromRaw(detail::DivRaw(a.m_raw, b.m_raw)); }
  // Division by an integer, rounded by the same rule (one hardware division).
  friend constexpr Fix64 operator/(Fix64 a, int n) {
    if (n == 0 || a.m_raw == std::numeric_limits<std::int64_t>::min()) return a / Fix64(n);
    std::int64_t x = a.m_raw, d = n;
    if (d < 0) {
      x = -x;
      d = -d;
    }
    std::int64_t q = x / d, r = x % d;
    if (r < 0) {  // floor, so that the remainder lies in [0, d)
      --q;
      r += d;
    }
    if (2 * r >= d) ++q;  // nearest, halves towards +infinity
    return FromRaw(q);
  }

  // Remainder with the sign of the dividend (exact); x % 0 is 0.
  friend constexpr Fix64 operator%(Fix64 a, Fix64 b) {
    if (b.m_raw == 0 || b.m_raw == -1) return Zero();
    return FromRaw(a.m_raw % b.m_raw);
  }

  constexpr Fix64& operator+=(Fix64 b) { return *this = *this + b; }
  constexpr Fix64& operator-=(Fix64 b) { return *this = *this - b; }
  constexpr Fix64& operator*=(Fix64 b) { return *this = *this * b; }
  constexpr Fix64& operator/=(Fix64 b) { return *this = *this / b; }
  constexpr Fix64& operator%=(Fix64 b) { return *this = *this % b; }

  // Basic functions.
  static constexpr Fix64 Abs(Fix64 a) { return a.m_raw < 0 ? -a : a; }
  static constexpr int Sign(Fix64 a) { return a.m_raw < 0 ? -1 : a.m_raw > 0 ? 1 : 0; }
  static constexpr Fix64 Min(Fix64 a, Fix64 b) { return b < a ? b : a; }
  static constexpr Fix64 Max(Fix64 a, Fix64 b) { return a < b ? b : a; }
  static constexpr Fix64 Clamp(Fix64 v, Fix64 lo, Fix64 hi) { return v < lo ? lo : hi < v ? hi : v; }
  static constexpr Fix64 Clamp01(Fix64 v) { return Clamp(v, Zero(), One()); }
  // a + (b - a) * t, t not clamped.
  static constexpr Fix64 Lerp(Fix64 a, Fix64 b, Fix64 t) { return a + (b - a) * t; }
  static constexpr Fix64 Floor(Fix64 a) { return FromRaw(a.m_raw & ~(OneRaw - 1)); }
  static constexpr Fix64 Ceiling(Fix64 a) {
    const bool hasFraction = (a.m_raw & (OneRaw - 1)) != 0;
    return hasFraction ? Floor(a) + One() : a;
  }
  static constexpr Fix64 Truncate(Fix64 a) { return a.m_raw < 0 ? -Floor(-a) : Floor(a); }
  // Nearest integer, halves to even.
  static constexpr Fix64 Round(Fix64 a) {
    const std::int64_t fraction = a.m_raw & (OneRaw - 1);
    const Fix64 floor = Floor(a);
    if (fraction < OneRaw / 2) return floor;
    if (fraction > OneRaw / 2) return floor + One();
    return (floor.m_raw & OneRaw) == 0 ? floor : floor + One();
  }

  // Integer-only square root, rounded to nearest; negative input gives 0.
  static Fix64 Sqrt(Fix64 a);
  // Trigonometry on radians; error at most 2 raw units (2^-31, about 4.7e-10).
  static Fix64 Sin(Fix64 radians);
  static Fix64 Cos(Fix64 radians);
  static void SinCos(Fix64 radians, Fix64* sin, Fix64* cos);
  // Trigonometry on degrees: the reduction modulo 360 is exact.
  static Fix64 SinDeg(Fix64 degrees);
  static Fix64 CosDeg(Fix64 degrees);
  static void SinCosDeg(Fix64 degrees, Fix64* sin, Fix64* cos);
  // Sine and cosine of half the angle in degrees (for rotations), without rounding
  // the halved angle.
  static void SinCosHalfDeg(Fix64 degrees, Fix64* sin, Fix64* cos);
  // Angle of (x, y) in radians in [-Pi, Pi]; Atan2(0, 0) is 0. Error at most 2^-31.
  static Fix64 Atan2(Fix64 y, Fix64 x);
  static Fix64 Atan(Fix64 a) { return Atan2(a, One()); }

 private:
  std::int64_t m_raw = 0;
};

// Short name used throughout the game rules.
using FP = Fix64;

}  // namespace FixMath
