// The 128-bit integer paths against the portable ones, which 32-bit ARM runs: both are
// compiled here, and every pair of results must be the same bits.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/fixmath/Fix64.h"
#include "platform/fixmath/FixVector2.h"

#if FIXMATH_HAS_WIDE_INT

namespace {

using FixMath::Fix64;
using FixMath::detail::UInt128;
namespace portable = FixMath::detail::portable;
namespace wide = FixMath::detail::wide;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Operands at the edges: zero, units, the halves that decide rounding, the limit of the
// portable three-multiply product (2^47), the range ends, and their neighbours.
std::vector<std::int64_t> EdgeOperands() {
  std::vector<std::int64_t> v;
  const std::int64_t bases[] = {0,
                                1,
                                2,
                                3,
                                std::int64_t{1} << 31,
                                std::int64_t{1} << 32,
                                (std::int64_t{1} << 32) + (std::int64_t{1} << 31),
                                std::int64_t{1} << 47,
                                std::int64_t{1} << 48,
                                std::int64_t{1} << 62,
                                13493037705,  // pi
                                kMax};
  for (std::int64_t b : bases) {
    for (std::int64_t d : {-1, 0, 1}) {
      if ((b == kMax && d == 1) || (b == 0 && d == -1)) continue;
      v.push_back(b + d);
      v.push_back(-(b + d));
    }
  }
  v.push_back(kMin);
  v.push_back(kMin + 1);
  return v;
}

// Values of every magnitude: a random word shifted right by a random amount.
struct Lcg {
  std::uint64_t s;
  std::uint64_t Word() {
    s = s * 6364136223846793005u + 1442695040888963407u;
    return s ^ (s >> 29);
  }
  std::int64_t Next() {
    const std::uint64_t w = Word();
    return static_cast<std::int64_t>(Word()) >> (w & 63);
  }
  // Below 3 * 2^126, the greatest sum of three squared raws, whose root fits.
  UInt128 Next128() {
    const std::uint64_t hi = static_cast<std::uint64_t>(Next()) % (std::uint64_t{3} << 62);
    const std::uint64_t lo = Word();
    return (Word() & 1) != 0 ? UInt128{hi, lo} : UInt128{0, static_cast<std::uint64_t>(Next())};
  }
};

constexpr int kRandomCases = 1'000'000;

TEST(Fix64WidePath, MulAndDivMatchPortableOnEdges) {
  const std::vector<std::int64_t> edges = EdgeOperands();
  for (std::int64_t a : edges) {
    for (std::int64_t b : edges) {
      ASSERT_EQ(wide::Mul(a, b), portable::Mul(a, b)) << a << " * " << b;
      ASSERT_EQ(wide::Div(a, b), portable::Div(a, b)) << a << " / " << b;
      ASSERT_EQ((Fix64::FromRaw(a) * Fix64::FromRaw(b)).Raw(), portable::Mul(a, b));
      ASSERT_EQ((Fix64::FromRaw(a) / Fix64::FromRaw(b)).Raw(), portable::Div(a, b));
    }
  }
}

// Products whose rounding half carries them onto or past an end of the range: a
// product of 2^95 - 2^31 rounds to 2^63, one past the largest value.
TEST(Fix64WidePath, MulRoundsOntoTheRangeEnds) {
  struct Case {
    std::int64_t a, b, expected;
  };
  const Case cases[] = {
      {4294967297, 9223372034707292160, kMax},       // 2^95 - 2^31: saturates
      {4294967299, 9223372030412324868, kMax},       // 2^95 - 2^31 + 12: saturates
      {-4294967297, 9223372034707292160, kMin + 1},  // -(2^95 - 2^31): in range
      {4294967297, -9223372034707292160, kMin + 1},
      {-4294967297, -9223372034707292160, kMax},
      {kMin, std::int64_t{1} << 32, kMin},  // -2^95 exactly: the smallest value
      {-1, 1, 0},                           // -2^-64 rounds up to 0
      {-1, std::int64_t{1} << 31, 0},       // -2^-33: the half rounds up
      {-1, (std::int64_t{1} << 31) + 1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wide::Mul(c.a, c.b), c.expected) << c.a << " * " << c.b;
    EXPECT_EQ(portable::Mul(c.a, c.b), c.expected) << c.a << " * " << c.b;
  }
}

TEST(Fix64WidePath, MulAndDivMatchPortableOnRandomOperands) {
  Lcg g{7};
  for (int i = 0; i < kRandomCases; ++i) {
    const std::int64_t a = g.Next();
    const std::int64_t b = g.Next();
    ASSERT_EQ(wide::Mul(a, b), portable::Mul(a, b)) << a << " * " << b;
    ASSERT_EQ(wide::Div(a, b), portable::Div(a, b)) << a << " / " << b;
  }
}

TEST(Fix64WidePath, ExactHelpersMatchPortable) {
  Lcg g{11};
  const std::vector<std::int64_t> edges = EdgeOperands();
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
  for (std::int64_t a : edges)
    for (std::int64_t b : edges) pairs.emplace_back(a, b);
  for (int i = 0; i < kRandomCases; ++i) {
    const std::int64_t a = g.Next();
    pairs.emplace_back(a, g.Next());
  }
  for (const auto& [a, b] : pairs) {
    const std::uint64_t ua = static_cast<std::uint64_t>(a), ub = static_cast<std::uint64_t>(b);
    ASSERT_EQ(wide::MulU64(ua, ub), portable::MulU64(ua, ub)) << a << ", " << b;
    ASSERT_EQ(wide::MulS64(a, b), portable::MulS64(a, b)) << a << ", " << b;
    ASSERT_EQ(wide::MulHiU64(ua, ub), portable::MulHiU64(ua, ub)) << a << ", " << b;
    ASSERT_EQ(wide::MulQ62(a, b), portable::MulQ62(a, b)) << a << ", " << b;
    // Division of (hi:lo) by v needs hi < v.
    if (ub != 0) {
      const std::uint64_t hi = ua % ub, lo = ua * 0x9e3779b97f4a7c15u;
      std::uint64_t wideRem = 0, portableRem = 0;
      ASSERT_EQ(wide::DivU128(hi, lo, ub, &wideRem), portable::DivU128(hi, lo, ub, &portableRem)) << a << ", " << b;
      ASSERT_EQ(wideRem, portableRem) << a << ", " << b;
    }
    // Shifts as the vector code uses them (1..126), the value a product of two raws.
    const UInt128 p = portable::MulS64(a, b);
    const int s = 1 + static_cast<int>(ua % 126);
    ASSERT_EQ(wide::ShiftRightRound(p, s), portable::ShiftRightRound(p, s)) << a << ", " << b << " >> " << s;
  }
}

TEST(Fix64WidePath, SquareRootsMatchPortable) {
  // Up to 3 * 2^126, the greatest sum of three squared raws.
  std::vector<UInt128> values = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {3ull << 62, 0}, {1ull << 63, 0}, {1ull << 62, 0}};
  // Powers of two and their neighbours, perfect squares and the values half a unit
  // from them, where rounding turns.
  for (int k = 0; k < 127; ++k) {
    const UInt128 p = FixMath::detail::ShiftLeft(UInt128{0, 1}, k);
    values.push_back(p);
    values.push_back(FixMath::detail::Sub(p, UInt128{0, 1}));
    values.push_back(FixMath::detail::Add(p, UInt128{0, 1}));
  }
  Lcg g{13};
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t y = static_cast<std::uint64_t>(g.Next()) >> 1;
    if (y == 0) continue;
    const UInt128 sq = portable::MulU64(y, y);
    values.push_back(sq);
    values.push_back(FixMath::detail::Add(sq, y));  // y^2 + y rounds down to y
    values.push_back(FixMath::detail::Add(sq, y + 1));  // y^2 + y + 1 rounds up
    values.push_back(FixMath::detail::Sub(sq, UInt128{0, 1}));
  }
  for (int i = 0; i < kRandomCases / 4; ++i) values.push_back(g.Next128());
  for (const UInt128& n : values) ASSERT_EQ(wide::SqrtRound(n), portable::SqrtRound(n)) << n.hi << ":" << n.lo;
}

TEST(Fix64WidePath, FixSquareRootAndLengthsMatchPortable) {
  Lcg g{17};
  std::vector<std::int64_t> raws = EdgeOperands();
  for (int i = 0; i < kRandomCases / 4; ++i) raws.push_back(g.Next());
  for (std::int64_t raw : raws) {
    const std::uint64_t u = static_cast<std::uint64_t>(raw);
    const std::int64_t expected = raw <= 0 ? 0 : static_cast<std::int64_t>(portable::SqrtRound({u >> 32, u << 32}));
    ASSERT_EQ(Fix64::Sqrt(Fix64::FromRaw(raw)).Raw(), expected) << raw;
  }
  for (std::size_t i = 0; i + 1 < raws.size(); i += 2) {
    const std::int64_t x = raws[i], y = raws[i + 1];
    const UInt128 sum = FixMath::detail::Add(portable::MulS64(x, x), portable::MulS64(y, y));
    const std::uint64_t root = portable::SqrtRound(sum);
    const std::int64_t expected = root >= (std::uint64_t{1} << 63) ? kMax : static_cast<std::int64_t>(root);
    ASSERT_EQ(FixMath::FixVector2(Fix64::FromRaw(x), Fix64::FromRaw(y)).Magnitude().Raw(), expected) << x << ", " << y;
  }
}

// The root's first estimate may come from floating point; the answer must not
// depend on the rounding mode a host left set.
TEST(Fix64WidePath, FixSquareRootIgnoresTheFloatingPointRoundingMode) {
  Lcg g{23};
  std::vector<std::int64_t> raws = EdgeOperands();
  for (int i = 0; i < 20'000; ++i) raws.push_back(g.Next());
  const int saved = std::fegetround();
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (std::int64_t raw : raws) {
      const std::uint64_t u = static_cast<std::uint64_t>(raw);
      const std::int64_t expected = raw <= 0 ? 0 : static_cast<std::int64_t>(portable::SqrtRound({u >> 32, u << 32}));
      ASSERT_EQ(Fix64::Sqrt(Fix64::FromRaw(raw)).Raw(), expected) << raw << " in mode " << mode;
    }
  }
  std::fesetround(saved);
}

}  // namespace

#endif
