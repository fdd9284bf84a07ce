#pragma once
// 128-bit helpers for the fixed-point code.
//
// Every helper is an exact function of its operands. The portable versions use plain
// 32x32->64 multiplies and 64-bit shifts only, so they build on 32-bit ARM, where the
// compiler has no 128-bit integer type. Where the compiler has one, the same exact
// results are computed through it (namespace wide); the portable versions stay
// compiled everywhere so that tests can hold the two against each other.
#include <bit>
#include <cstdint>
#include <type_traits>

#if defined(__SIZEOF_INT128__)
#define FIXMATH_HAS_WIDE_INT 1
#else
#define FIXMATH_HAS_WIDE_INT 0
#endif

namespace FixMath::detail {

#if FIXMATH_HAS_WIDE_INT
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128Native;
#endif

struct UInt128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;

  friend constexpr bool operator==(const UInt128&, const UInt128&) = default;
  friend constexpr bool operator<(const UInt128& a, const UInt128& b) {
    return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
  }
  friend constexpr bool operator<=(const UInt128& a, const UInt128& b) { return !(b < a); }
};

constexpr UInt128 Add(UInt128 a, UInt128 b) {
  UInt128 r{a.hi + b.hi, a.lo + b.lo};
  r.hi += r.lo < a.lo ? 1u : 0u;
  return r;
}

constexpr UInt128 Add(UInt128 a, std::uint64_t b) { return Add(a, UInt128{0, b}); }

constexpr UInt128 Sub(UInt128 a, UInt128 b) {
  UInt128 r{a.hi - b.hi, a.lo - b.lo};
  r.hi -= a.lo < b.lo ? 1u : 0u;
  return r;
}

constexpr UInt128 ShiftLeft(UInt128 a, int s) {
  if (s == 0) return a;
  if (s >= 64) return {a.lo << (s - 64), 0};
  return {(a.hi << s) | (a.lo >> (64 - s)), a.lo << s};
}

constexpr int CountLeadingZeros(UInt128 a) {
  return a.hi != 0 ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo);
}

namespace portable {

// Full unsigned 64x64 product.
constexpr UInt128 MulU64(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t al = static_cast<std::uint32_t>(a), ah = a >> 32;
  const std::uint64_t bl = static_cast<std::uint32_t>(b), bh = b >> 32;
  const std::uint64_t ll = al * bl, lh = al * bh, hl = ah * bl, hh = ah * bh;
  const std::uint64_t mid = (ll >> 32) + static_cast<std::uint32_t>(lh) + static_cast<std::uint32_t>(hl);
  return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | static_cast<std::uint32_t>(ll)};
}

// Full signed 64x64 product in two's complement.
constexpr UInt128 MulS64(std::int64_t a, std::int64_t b) {
  UInt128 p = MulU64(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
  if (a < 0) p.hi -= static_cast<std::uint64_t>(b);
  if (b < 0) p.hi -= static_cast<std::uint64_t>(a);
  return p;
}

constexpr std::uint64_t MulHiU64(std::uint64_t a, std::uint64_t b) { return MulU64(a, b).hi; }

// (a * b) >> 62 for signed values in Q2.62, rounded to nearest (halves up).
constexpr std::int64_t MulQ62(std::int64_t a, std::int64_t b) {
  UInt128 p = Add(MulS64(a, b), std::uint64_t{1} << 61);
  return static_cast<std::int64_t>((p.hi << 2) | (p.lo >> 62));
}

}  // namespace portable

// The high half of a 64x64 product without the low partial product and its carries:
// three multiplies, at most 2 below the exact high half.
constexpr std::uint64_t MulHiU64Approx(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t al = static_cast<std::uint32_t>(a), ah = a >> 32;
  const std::uint64_t bl = static_cast<std::uint32_t>(b), bh = b >> 32;
  return ah * bh + ((ah * bl) >> 32) + ((al * bh) >> 32);
}

// (a * b) >> 62 for signed Q2.62 values of magnitude at most 2 (|a|, |b| < 2^63 with
// a product below 2^124), without the low partial product: three multiplies, within
// 3 units of the exact value.
constexpr std::int64_t MulQ62Approx(std::int64_t a, std::int64_t b) {
  const std::int64_t ah = a >> 32, bh = b >> 32;
  const std::int64_t al = static_cast<std::int64_t>(static_cast<std::uint32_t>(a));
  const std::int64_t bl = static_cast<std::int64_t>(static_cast<std::uint32_t>(b));
  return ah * bh * 4 + ((ah * bl) >> 30) + ((al * bh) >> 30);
}

namespace portable {

// Divides the 128-bit value (u1:u0) by v, which needs u1 < v; the remainder goes to
// *rem. Long division in 32-bit digits on normalised operands (Knuth's algorithm D).
constexpr std::uint64_t DivU128(std::uint64_t u1, std::uint64_t u0, std::uint64_t v, std::uint64_t* rem) {
  constexpr std::uint64_t b = std::uint64_t{1} << 32;
  const int s = std::countl_zero(v);
  v <<= s;
  const std::uint64_t vn1 = v >> 32, vn0 = v & 0xffffffffu;
  const std::uint64_t un32 = (u1 << s) | (s != 0 ? u0 >> (64 - s) : 0);
  const std::uint64_t un10 = u0 << s;
  const std::uint64_t un1 = un10 >> 32, un0 = un10 & 0xffffffffu;
  std::uint64_t q1 = un32 / vn1;
  std::uint64_t rhat = un32 - q1 * vn1;
  while (q1 >= b || q1 * vn0 > b * rhat + un1) {
    --q1;
    rhat += vn1;
    if (rhat >= b) break;
  }
  const std::uint64_t un21 = un32 * b + un1 - q1 * v;
  std::uint64_t q0 = un21 / vn1;
  rhat = un21 - q0 * vn1;
  while (q0 >= b || q0 * vn0 > b * rhat + un0) {
    --q0;
    rhat += vn1;
    if (rhat >= b) break;
  }
  *rem = (un21 * b + un0 - q0 * v) >> s;
  return q1 * b + q0;
}

}  // namespace portable

#if FIXMATH_HAS_WIDE_INT
// The same exact functions through the compiler's 128-bit integer.
namespace wide {

constexpr UInt128Native ToNative(UInt128 a) { return (static_cast<UInt128Native>(a.hi) << 64) | a.lo; }
constexpr UInt128 FromNative(UInt128Native a) {
  return {static_cast<std::uint64_t>(a >> 64), static_cast<std::uint64_t>(a)};
}
constexpr UInt128 MulU64(std::uint64_t a, std::uint64_t b) { return FromNative(static_cast<UInt128Native>(a) * b); }
constexpr UInt128 MulS64(std::int64_t a, std::int64_t b) {
  return FromNative(static_cast<UInt128Native>(static_cast<Int128>(a) * b));
}
constexpr std::uint64_t MulHiU64(std::uint64_t a, std::uint64_t b) {
  return static_cast<std::uint64_t>((static_cast<UInt128Native>(a) * b) >> 64);
}
constexpr std::int64_t MulQ62(std::int64_t a, std::int64_t b) {
  // The sum can only wrap where the portable version wraps too; work unsigned so
  // that it wraps the same way.
  const UInt128Native p = static_cast<UInt128Native>(static_cast<Int128>(a) * b) + (UInt128Native{1} << 61);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(p >> 62));
}
constexpr std::uint64_t DivU128(std::uint64_t u1, std::uint64_t u0, std::uint64_t v, std::uint64_t* rem) {
#if defined(__x86_64__)
  // The processor's 128-by-64 division, exact, for a quotient that fits in 64 bits as
  // here (u1 < v); the library call for a 128-bit quotient would test for that first.
  if (!std::is_constant_evaluated()) {
    std::uint64_t q = 0, r = 0;
    __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(u0), "d"(u1), "rm"(v) : "cc");
    *rem = r;
    return q;
  }
#endif
  const UInt128Native n = (static_cast<UInt128Native>(u1) << 64) | u0;
  const std::uint64_t q = static_cast<std::uint64_t>(n / v);
  *rem = u0 - q * v;  // the remainder is below v, so its low 64 bits are all of it
  return q;
}

}  // namespace wide
#define FIXMATH_EXACT_IMPL wide
#else
#define FIXMATH_EXACT_IMPL portable
#endif

// The exact helpers of this platform.
constexpr UInt128 MulU64(std::uint64_t a, std::uint64_t b) { return FIXMATH_EXACT_IMPL::MulU64(a, b); }
constexpr UInt128 MulS64(std::int64_t a, std::int64_t b) { return FIXMATH_EXACT_IMPL::MulS64(a, b); }
constexpr std::uint64_t MulHiU64(std::uint64_t a, std::uint64_t b) { return FIXMATH_EXACT_IMPL::MulHiU64(a, b); }
constexpr std::int64_t MulQ62(std::int64_t a, std::int64_t b) { return FIXMATH_EXACT_IMPL::MulQ62(a, b); }
constexpr std::uint64_t DivU128(std::uint64_t u1, std::uint64_t u0, std::uint64_t v, std::uint64_t* rem) {
  return FIXMATH_EXACT_IMPL::DivU128(u1, u0, v, rem);
}
#undef FIXMATH_EXACT_IMPL

// Signed 128-bit value shifted right by s (1..126) with rounding (halves up), for a
// result that fits in 64 bits.
namespace portable {
constexpr std::int64_t ShiftRightRound(UInt128 p, int s) {
  p = Add(p, ShiftLeft(UInt128{0, 1}, s - 1));
  if (s >= 64) return static_cast<std::int64_t>(p.hi) >> (s - 64);
  return static_cast<std::int64_t>((p.hi << (64 - s)) | (p.lo >> s));
}
}  // namespace portable

#if FIXMATH_HAS_WIDE_INT
namespace wide {
constexpr std::int64_t ShiftRightRound(UInt128 p, int s) {
  const UInt128Native biased = ToNative(p) + (UInt128Native{1} << (s - 1));  // wraps as the portable sum
  return static_cast<std::int64_t>(static_cast<Int128>(biased) >> s);
}
}  // namespace wide
#endif

constexpr std::int64_t ShiftRightRound(UInt128 p, int s) {
#if FIXMATH_HAS_WIDE_INT
  return wide::ShiftRightRound(p, s);
#else
  return portable::ShiftRightRound(p, s);
#endif
}

// For n > 0: r and e with 1/sqrt(n) = r * 2^(e/2 - 126) to within about 2^-56
// relative, r in [2^62, 2^63]. Multiplies only.
std::uint64_t InverseSqrt(UInt128 n, int* e);

// Integer square root of a 128-bit value, rounded to nearest (a root ending in
// exactly one half cannot occur for integers). Multiplies only: an estimate from a
// reciprocal square root by Newton steps, then an exact correction, so that the
// result does not depend on how the estimate was reached.
namespace portable {
std::uint64_t SqrtRound(UInt128 n);
}
#if FIXMATH_HAS_WIDE_INT
namespace wide {
std::uint64_t SqrtRound(UInt128 n);
}
#endif
inline std::uint64_t SqrtRound(UInt128 n) {
#if FIXMATH_HAS_WIDE_INT
  return wide::SqrtRound(n);
#else
  return portable::SqrtRound(n);
#endif
}

}  // namespace FixMath::detail
