#include "platform/fixmath/Fix64.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace FixMath {
namespace detail {
namespace {

// Reciprocal square roots 1/sqrt(x) in Q2.30 at the midpoints of x in [i/128, (i+1)/128),
// i = 32..127: the seed of the Newton steps (about 8 correct bits).
constexpr std::array<std::uint32_t, 96> kRsqrtSeed = {
    2130900515u, 2098855072u, 2068213208u, 2038875364u, 2010751598u, 1983760420u, 1957827796u, 1932886296u,
    1908874354u, 1885735628u, 1863418444u, 1841875310u, 1821062491u, 1800939636u, 1781469447u, 1762617387u,
    1744351429u, 1726641819u, 1709460876u, 1692782810u, 1676583559u, 1660840642u, 1645533028u, 1630641020u,
    1616146146u, 1602031062u, 1588279468u, 1574876026u, 1561806289u, 1549056637u, 1536614214u, 1524466875u,
    1512603139u, 1501012140u, 1489683584u, 1478607716u, 1467775280u, 1457177486u, 1446805984u, 1436652834u,
    1426710480u, 1416971728u, 1407429723u, 1398077927u, 1388910104u, 1379920300u, 1371102827u, 1362452250u,
    1353963368u, 1345631207u, 1337451002u, 1329418191u, 1321528399u, 1313777432u, 1306161267u, 1298676040u,
    1291318043u, 1284083712u, 1276969620u, 1269972473u, 1263089103u, 1256316458u, 1249651603u, 1243091706u,
    1236634043u, 1230275986u, 1224014999u, 1217848637u, 1211774541u, 1205790433u, 1199894112u, 1194083452u,
    1188356400u, 1182710970u, 1177145240u, 1171657354u, 1166245512u, 1160907976u, 1155643060u, 1150449133u,
    1145324612u, 1140267967u, 1135277711u, 1130352405u, 1125490652u, 1120691096u, 1115952423u, 1111273357u,
    1106652658u, 1102089122u, 1097581581u, 1093128899u, 1088729972u, 1084383727u, 1080089122u, 1075845140u,
};

}  // namespace

std::uint64_t InverseSqrt(UInt128 n, int* e) {
  // Normalise by an even shift so that the top 64 bits x lie in [2^62, 2^64).
  *e = CountLeadingZeros(n) & ~1;
#if FIXMATH_HAS_WIDE_INT
  const std::uint64_t x = static_cast<std::uint64_t>((wide::ToNative(n) << *e) >> 64);
#else
  const std::uint64_t x = ShiftLeft(n, *e).hi;
#endif

  // 1/sqrt(x / 2^64) by Newton steps r' = r (3 - x r^2) / 2: two in Q2.30 ...
  std::uint64_t r = kRsqrtSeed[(x >> 57) - 32];
  const std::uint64_t x32 = x >> 32;
  for (int i = 0; i < 2; ++i) {
    const std::uint64_t r2 = (r * r) >> 30;
    const std::uint64_t xr2 = (x32 * r2) >> 32;
    r = (r * ((std::uint64_t{3} << 30) - xr2)) >> 31;
  }
  // ... and one in Q2.62 (three-multiply products: a few units of error).
  std::uint64_t r62 = r << 32;
  const std::uint64_t r2 = MulHiU64Approx(r62, r62);
  const std::uint64_t xr2 = MulHiU64Approx(x, r2);
  return MulHiU64Approx(r62, (std::uint64_t{3} << 60) - xr2) << 3;
}

namespace portable {

std::uint64_t SqrtRound(UInt128 n) {
  if (n.hi == 0 && n.lo == 0) return 0;
  int e = 0;
  const std::uint64_t r62 = InverseSqrt(n, &e);
  // With x the top bits of n << e, sqrt(x * 2^64) = x * r. Undo the normalisation
  // rounding to nearest, so that the estimate is usually the answer and the checks
  // below are predictable.
  const std::uint64_t x = ShiftLeft(n, e).hi;
  const std::uint64_t root = MulHiU64Approx(x, r62) << 2;
  const int half = e / 2;
  std::uint64_t y = half == 0 ? root : (root >> half) + ((root >> (half - 1)) & 1);
  if (y == 0) y = 1;

  // Exact correction: the rounded root y is the one with -y < n - y^2 <= y.
  UInt128 d = Sub(n, MulU64(y, y));  // two's complement
  const auto twiceOnePlus = [](std::uint64_t v) { return UInt128{v >> 63, (v << 1) | 1}; };  // 2v + 1
  for (;;) {
    const bool negative = static_cast<std::int64_t>(d.hi) < 0;
    if (!negative && UInt128{0, y} < d) {  // too small: (y + 1)^2 = y^2 + 2y + 1
      d = Sub(d, twiceOnePlus(y));
      ++y;
      continue;
    }
    const UInt128 t = Add(d, y);
    if (static_cast<std::int64_t>(t.hi) < 0 || (t.hi == 0 && t.lo == 0)) {  // too large
      --y;
      d = Add(d, twiceOnePlus(y));
      continue;
    }
    return y;
  }
}

}  // namespace portable

#if FIXMATH_HAS_WIDE_INT
namespace wide {
namespace {

// The portable steps with exact high halves of products, each one multiply here: an
// estimate of sqrt(x * 2^64) / 2^half for x in [2^62, 2^64). It may differ from the
// portable estimate by a few units; the correction below makes the results the same.
inline std::uint64_t EstimateRoot(std::uint64_t x, int half) {
  std::uint64_t r = kRsqrtSeed[(x >> 57) - 32];
  const std::uint64_t x32 = x >> 32;
  for (int i = 0; i < 2; ++i) {
    const std::uint64_t r2 = (r * r) >> 30;
    const std::uint64_t xr2 = (x32 * r2) >> 32;
    r = (r * ((std::uint64_t{3} << 30) - xr2)) >> 31;
  }
  const std::uint64_t r62 = r << 32;
  const std::uint64_t xr2 = MulHiU64(x, MulHiU64(r62, r62));
  const std::uint64_t rs = MulHiU64(r62, (std::uint64_t{3} << 60) - xr2) << 3;
  const std::uint64_t root = MulHiU64(x, rs) << 2;
  const std::uint64_t y = half == 0 ? root : (root >> half) + ((root >> (half - 1)) & 1);
  return y == 0 ? 1 : y;
}

// The rounded root of n from an estimate y >= 1: the y with -y < n - y^2 <= y.
inline std::uint64_t CorrectRoot(UInt128Native n, std::uint64_t y) {
  Int128 d = static_cast<Int128>(n - static_cast<UInt128Native>(y) * y);  // two's complement
  while (d > static_cast<Int128>(y)) {
    d -= static_cast<Int128>(2 * static_cast<UInt128Native>(y) + 1);
    ++y;
  }
  while (d <= -static_cast<Int128>(y)) {
    --y;
    d += static_cast<Int128>(2 * static_cast<UInt128Native>(y) + 1);
  }
  return y;
}

}  // namespace

std::uint64_t RootOfRaw(std::uint64_t raw) {
  // sqrt(raw * 2^32) from the floating-point unit: within a unit or two of the
  // answer, and the exact correction makes the result the rounded root whatever the
  // estimate was (rounding mode, precision), so it is the same bits as the integer
  // estimate gives.
  const double estimate = std::sqrt(static_cast<double>(raw)) * 65536.0;
  const std::uint64_t y = static_cast<std::uint64_t>(estimate + 0.5);
  return CorrectRoot(static_cast<UInt128Native>(raw) << 32, y == 0 ? 1 : y);
}

std::uint64_t SqrtRound(UInt128 value) {
  const UInt128Native n = ToNative(value);
  if (n == 0) return 0;
  const int e = CountLeadingZeros(value) & ~1;
  return CorrectRoot(n, EstimateRoot(static_cast<std::uint64_t>((n << e) >> 64), e / 2));
}

}  // namespace wide
#endif

}  // namespace detail

namespace {

using detail::MulHiU64;
using detail::MulQ62;

constexpr std::int64_t kOneQ62 = std::int64_t{1} << 62;
constexpr std::int64_t kHalfPiQ61 = 3622009729038561421;  // pi/2 in Q3.61
constexpr std::int64_t kPiQ61 = 2 * kHalfPiQ61;           // pi in Q3.61 (about 7.24e18)
constexpr std::uint64_t kHalfPiQ62 = 7244019458077122842u;  // pi/2 in Q2.62, unsigned
constexpr std::int64_t kInvTwoPiQ64 = 2935890503282001226;  // 2^64 / (2 pi)
constexpr std::uint64_t kTurnPer360Q72 = 13117684674637903371u;  // 2^72 / 360
constexpr std::uint64_t kTurnPer720Q72 = 6558842337318951686u;   // 2^72 / 720

constexpr std::int64_t Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }
constexpr std::int64_t InvFactorialQ62(int n) { return (kOneQ62 + Factorial(n) / 2) / Factorial(n); }

// Taylor coefficients (alternating). On [0, pi/4] the first dropped terms, x^13/13! and
// x^14/14!, are below 1e-11, a twentieth of a raw unit.
constexpr std::array<std::int64_t, 6> kSinCoeff = {
    kOneQ62, -InvFactorialQ62(3), InvFactorialQ62(5), -InvFactorialQ62(7), InvFactorialQ62(9), -InvFactorialQ62(11)};
constexpr std::array<std::int64_t, 7> kCosCoeff = {
    kOneQ62, -InvFactorialQ62(2), InvFactorialQ62(4), -InvFactorialQ62(6),
    InvFactorialQ62(8), -InvFactorialQ62(10), InvFactorialQ62(12)};

// Horner's rule in Q2.62; the products drop their lowest partial product, which moves
// the result by a few units of 2^-62, far below the output's 2^-32.
template <std::size_t N>
std::int64_t Poly(const std::array<std::int64_t, N>& c, std::int64_t x2) {
  std::int64_t p = c[N - 1];
  for (std::size_t k = N - 1; k-- > 0;) p = c[k] + detail::MulQ62Approx(x2, p);
  return p;
}

Fix64 FromQ62(std::int64_t v) { return Fix64::FromRaw((v + (std::int64_t{1} << 29)) >> 30); }

// Sine and cosine of a fraction of a full turn given in units of 2^-64 turn; only the
// polynomials of the wanted results are evaluated.
void SinCosTurn(std::uint64_t turn, Fix64* sin, Fix64* cos) {
  const unsigned quadrant = static_cast<unsigned>(turn >> 62);
  std::uint64_t f = turn & ((std::uint64_t{1} << 62) - 1);  // Q0.62 of a quarter turn
  const bool folded = f > (std::uint64_t{1} << 61);
  if (folded) f = (std::uint64_t{1} << 62) - f;
  const std::int64_t r = static_cast<std::int64_t>(MulHiU64(f << 2, kHalfPiQ62));  // radians, Q2.62
  const std::int64_t r2 = MulQ62(r, r);
  // In quadrants 1 and 3 sine and cosine trade places, and so they do when folded.
  const bool swap = folded != ((quadrant & 1u) != 0);
  const auto sinPoly = [&] { return MulQ62(r, Poly(kSinCoeff, r2)); };
  const auto cosPoly = [&] { return Poly(kCosCoeff, r2); };
  if (sin != nullptr) {
    const std::int64_t v = swap ? cosPoly() : sinPoly();
    *sin = FromQ62(quadrant >= 2 ? -v : v);
  }
  if (cos != nullptr) {
    const std::int64_t v = swap ? sinPoly() : cosPoly();
    *cos = FromQ62(quadrant == 1 || quadrant == 2 ? -v : v);
  }
}

std::uint64_t TurnFromRadians(Fix64 radians) {
  // Bits 32..95 of raw * 2^64/(2 pi) are the fraction of the turn in 2^-64 units.
  const detail::UInt128 p = detail::MulS64(radians.Raw(), kInvTwoPiQ64);
  return (p.hi << 32) | (p.lo >> 32);
}

// Exact reduction modulo the full turn, then a scaling by 2^72 / turn.
std::uint64_t TurnFromDegrees(Fix64 degrees, std::int64_t turnDegrees, std::uint64_t perTurnQ72) {
  const std::int64_t full = turnDegrees << 32;
  std::int64_t m = degrees.Raw() % full;
  if (m < 0) m += full;
  return MulHiU64(static_cast<std::uint64_t>(m) << 22, perTurnQ72) << 2;
}

// Arctangents of k/16, k = 0..16, in Q2.62.
constexpr std::array<std::int64_t, 17> kAtanTable = {
    0, 287855953345232185, 573486189672913778, 854766549539324179, 1129764675555192497,
    1396809912678075341, 1654537683908620430, 1901907467368135863, 2138197195906305897,
    2362979310104584075, 2576084652473018343, 2777560133246350984, 2967625066264511049,
    3146629716257419296, 3315018258881210269, 3473297232174029200, 3622009729038561421};

// (a << 62) / b for 0 <= a <= b, b > 0, truncated.
std::uint64_t RatioQ62(std::uint64_t a, std::uint64_t b) {
  std::uint64_t rem = 0;
  return detail::DivU128(a >> 2, a << 62, b, &rem);
}

// atan(t) in Q2.62 for t in [0, 1] in Q2.62: atan(k/16) + atan((t - c) / (1 + t c)).
std::int64_t AtanUnit(std::int64_t t) {
  const int k = static_cast<int>((t + (std::int64_t{1} << 57)) >> 58);  // nearest sixteenth
  const std::int64_t c = static_cast<std::int64_t>(k) << 58;
  const std::int64_t num = t - c;
  const std::uint64_t den = static_cast<std::uint64_t>(kOneQ62) + static_cast<std::uint64_t>(MulQ62(t, c));
  const std::uint64_t mag = RatioQ62(num < 0 ? static_cast<std::uint64_t>(-num) : static_cast<std::uint64_t>(num), den);
  const std::int64_t u = num < 0 ? -static_cast<std::int64_t>(mag) : static_cast<std::int64_t>(mag);
  // |u| <= 1/32: u - u^3/3 + u^5/5 - u^7/7 + u^9/9 is exact to below 1e-17.
  const std::int64_t u2 = MulQ62(u, u);
  std::int64_t p = kOneQ62 / 9;
  p = -kOneQ62 / 7 + MulQ62(u2, p);
  p = kOneQ62 / 5 + MulQ62(u2, p);
  p = -kOneQ62 / 3 + MulQ62(u2, p);
  p = kOneQ62 + MulQ62(u2, p);
  return kAtanTable[static_cast<std::size_t>(k)] + MulQ62(u, p);
}

std::uint64_t MagnitudeOf(std::int64_t v) {
  return v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
}

}  // namespace

Fix64 Fix64::Sqrt(Fix64 a) {
  if (a.m_raw <= 0) return Zero();
  const std::uint64_t raw = static_cast<std::uint64_t>(a.m_raw);
#if FIXMATH_HAS_WIDE_INT
  return FromRaw(static_cast<std::int64_t>(detail::wide::RootOfRaw(raw)));
#else
  return FromRaw(static_cast<std::int64_t>(detail::SqrtRound(detail::UInt128{raw >> 32, raw << 32})));
#endif
}

void Fix64::SinCos(Fix64 radians, Fix64* sin, Fix64* cos) { SinCosTurn(TurnFromRadians(radians), sin, cos); }
void Fix64::SinCosDeg(Fix64 degrees, Fix64* sin, Fix64* cos) {
  SinCosTurn(TurnFromDegrees(degrees, 360, kTurnPer360Q72), sin, cos);
}
void Fix64::SinCosHalfDeg(Fix64 degrees, Fix64* sin, Fix64* cos) {
  SinCosTurn(TurnFromDegrees(degrees, 720, kTurnPer720Q72), sin, cos);
}

namespace {
Fix64 SinOfTurn(std::uint64_t turn) {
  Fix64 s;
  SinCosTurn(turn, &s, nullptr);
  return s;
}
Fix64 CosOfTurn(std::uint64_t turn) {
  Fix64 c;
  SinCosTurn(turn, nullptr, &c);
  return c;
}
}  // namespace

Fix64 Fix64::Sin(Fix64 radians) { return SinOfTurn(TurnFromRadians(radians)); }
Fix64 Fix64::Cos(Fix64 radians) { return CosOfTurn(TurnFromRadians(radians)); }
Fix64 Fix64::SinDeg(Fix64 degrees) { return SinOfTurn(TurnFromDegrees(degrees, 360, kTurnPer360Q72)); }
Fix64 Fix64::CosDeg(Fix64 degrees) { return CosOfTurn(TurnFromDegrees(degrees, 360, kTurnPer360Q72)); }

Fix64 Fix64::Atan2(Fix64 y, Fix64 x) {
  const std::uint64_t ax = MagnitudeOf(x.m_raw), ay = MagnitudeOf(y.m_raw);
  if (ax == 0 && ay == 0) return Zero();
  const bool steep = ay > ax;
  const std::int64_t t = static_cast<std::int64_t>(steep ? RatioQ62(ax, ay) : RatioQ62(ay, ax));
  std::int64_t a = (AtanUnit(t) + 1) >> 1;  // Q3.61
  if (steep) a = kHalfPiQ61 - a;
  if (x.m_raw < 0) a = kPiQ61 - a;
  if (y.m_raw < 0) a = -a;
  return FromRaw((a + (std::int64_t{1} << 28)) >> 29);
}

}  // namespace FixMath
