#pragma once
// Portable 128-bit helpers for the fixed-point code. Plain 32x32->64 multiplies and
// 64-bit shifts only, so the same bits come out on x86-64 and on 32-bit ARM, where
// the compiler has no 128-bit integer type.
#include <bit>
#include <cstdint>

namespace FixMath::detail {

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

// (a * b) >> 62 for signed values in Q2.62, rounded to nearest (halves up).
constexpr std::int64_t MulQ62(std::int64_t a, std::int64_t b) {
  UInt128 p = Add(MulS64(a, b), std::uint64_t{1} << 61);
  return static_cast<std::int64_t>((p.hi << 2) | (p.lo >> 62));
}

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

// Signed 128-bit value shifted right by s (1..126) with rounding (halves up), for a
// result that fits in 64 bits.
constexpr std::int64_t ShiftRightRound(UInt128 p, int s) {
  p = Add(p, ShiftLeft(UInt128{0, 1}, s - 1));
  if (s >= 64) return static_cast<std::int64_t>(p.hi) >> (s - 64);
  return static_cast<std::int64_t>((p.hi << (64 - s)) | (p.lo >> s));
}

// For n > 0: r and e with 1/sqrt(n) = r * 2^(e/2 - 126) to within about 2^-56
// relative, r in [2^62, 2^63]. Multiplies only.
std::uint64_t InverseSqrt(UInt128 n, int* e);

// Integer square root of a 128-bit value, rounded to nearest (a root ending in
// exactly one half cannot occur for integers). Multiplies only: a reciprocal square
// root by Newton steps in 32 and then 64 bits, then an exact correction.
std::uint64_t SqrtRound(UInt128 n);

}  // namespace FixMath::detail
