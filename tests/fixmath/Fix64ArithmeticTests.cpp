/*
 * Checks Fix64's operators and rounding helpers down to the last raw bit. A value is a signed
 * 64-bit integer counting units of 2^-32, so the number one is raw 2^32. Tables fix the edge cases
 * by hand, while the random tests compare products and quotients with exact 128-bit results from
 * RefMul and RefDiv. Lcg supplies the operands from fixed seeds, so a failure repeats on every
 * run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/fixmath/Fix64.h"

using FixMath::Fix64;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// Raw 2^31 is the number one half. Multiplied by an odd raw count it lands exactly on a tie: 3 *
// 2^31 / 2^32 is 1.5 raw units.
constexpr std::int64_t kHalfUnit = std::int64_t{1} << 31;

Fix64 R(std::int64_t raw) { return Fix64::FromRaw(raw); }

// Reference results with the compiler's 128-bit type (x86-64 test code only): nearest,
// halves towards +infinity, saturated.
std::int64_t Saturate(__int128 v) {
  if (v > kMax) return kMax;
  if (v < kMin) return kMin;
  return static_cast<std::int64_t>(v);
}
// C++ division cuts towards zero, so an inexact quotient with mixed signs is lowered by one. For
// -3 / 2 the cut gives -1 with a remainder, and the result becomes -2.
std::int64_t FloorDiv(__int128 n, __int128 d) {
  __int128 q = n / d;
  if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
  return Saturate(q);
}
// Adding half a unit before a flooring shift rounds ties up. For a = -3 and b = 2^31 the sum is
// -2^32, which shifts to -1, the rounding of -1.5. The product of two 64-bit values stays within
// 2^126, so it cannot overflow here.
std::int64_t RefMul(std::int64_t a, std::int64_t b) {
  const __int128 p = static_cast<__int128>(a) * b + (static_cast<__int128>(1) << 31);
  return Saturate(p >> 32);
}
// b must not be zero; the caller skips that case.
std::int64_t RefDiv(std::int64_t a, std::int64_t b) {
  // round(a * 2^32 / b) = floor((2 a 2^32 + b) / 2b) for b > 0.
  __int128 n = static_cast<__int128>(a) << 33, d = static_cast<__int128>(b) << 1;
  // Flipping both signs leaves the quotient unchanged and makes d positive, as the rounding offset
  // d / 2 requires. For a = -1 and b = 2^33 the offset cancels n exactly, so minus half a unit
  // becomes 0.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  return FloorDiv(n + d / 2, d);
}

// The top six bits of the state choose a shift of 0 to 63. The shift keeps the sign, so results
// run from full 64-bit size down to 0 and -1.
struct Lcg {
  std::uint64_t s;
  std::int64_t Next() {
    s = s * 6364136223846793005u + 1442695040888963407u;
    const std::uint64_t v = s ^ (s >> 29);
    // Mix magnitudes: shift by a varying amount so small and large values both occur.
    return static_cast<std::int64_t>(v) >> ((s >> 58) & 63);
  }
};

TEST(Fix64Arithmetic, MultiplicationRoundsHalvesUp) {
  struct Case {
    std::int64_t a, b, raw;
  };
  const Case cases[] = {
      {1, 1, 0},                       // 2^-64 rounds to 0
      {1, kHalfUnit, 1},                 // exactly half a unit: up
      {-1, kHalfUnit, 0},                // minus a half: towards +infinity
      {3, kHalfUnit, 2},                 // 1.5 units
      {-3, kHalfUnit, -1},               // -1.5 units
      {std::int64_t{5} << 32, std::int64_t{7} << 32, std::int64_t{35} << 32},
      {kMax, std::int64_t{2} << 32, kMax},
      {kMin, std::int64_t{2} << 32, kMin},
      {kMin, -(std::int64_t{1} << 32), kMax},
      {kMax, -(std::int64_t{1} << 32), -kMax},
  };
  // The minimum times minus one would be raw 2^63, one above the maximum, so it saturates; the
  // maximum negated fits exactly.
  for (const Case& c : cases) EXPECT_EQ((R(c.a) * R(c.b)).Raw(), c.raw) << c.a << " * " << c.b;
}

TEST(Fix64Arithmetic, DivisionRoundsHalvesUpAndSaturates) {
  struct Case {
    std::int64_t a, b, raw;
  };
  const std::int64_t one = std::int64_t{1} << 32;
  // One third is 1431655765.33 raw units and rounds down, two thirds is 2863311530.67 and rounds
  // up. A zero divisor gives the limit with the dividend's sign, and 0 / 0 gives 0.
  const Case cases[] = {
      {one, 3 * one, 1431655765},
      {2 * one, 3 * one, 2863311531},
      {-2 * one, 3 * one, -2863311531},
      {1, 2 * one, 1},    // half a unit: up
      {-1, 2 * one, 0},   // minus a half: towards +infinity
      {3, 2 * one, 2},
      {-3, 2 * one, -1},
      {one, 0, kMax},
      {-one, 0, kMin},
      {0, 0, 0},
      {kMax, one / 2, kMax},
      {kMin, -one, kMax},
      {kMin, one, kMin},
      {kMin, 1, kMin},
      {std::int64_t{1000000} << 32, 3 * one, 1431655765333333},
  };
  for (const Case& c : cases) EXPECT_EQ((R(c.a) / R(c.b)).Raw(), c.raw) << c.a << " / " << c.b;
}

TEST(Fix64Arithmetic, MultiplyAndDivideMatchExactReferenceOnRandomValues) {
  Lcg g{12345};
  for (int i = 0; i < 200000; ++i) {
    const std::int64_t a = g.Next(), b = g.Next();
    ASSERT_EQ((R(a) * R(b)).Raw(), RefMul(a, b)) << a << " * " << b;
    if (b != 0) {
      ASSERT_EQ((R(a) / R(b)).Raw(), RefDiv(a, b)) << a << " / " << b;
    }
  }
}

TEST(Fix64Arithmetic, DivisionByAnIntegerMatchesDivisionByItsFixedValue) {
  Lcg g{777};
  // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
  // Zero is included, so both forms of division must agree on that case too.
  const int divisors[] = {1, -1, 2, -2, 3, -3, 7, 30, -30, 1000, 2147483647, -2147483647 - 1, 0};
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t a = g.Next();
    for (int n : divisors) ASSERT_EQ((R(a) / n).Raw(), (R(a) / Fix64(n)).Raw()) << a << " / " << n;
  }
  // Random values can hardly be expected to hit the exact minimum, so it gets its own pass;
  // divided by -1 its quotient does not fit 64 bits.
  for (int n : divisors) EXPECT_EQ((Fix64::MinValue() / n).Raw(), (Fix64::MinValue() / Fix64(n)).Raw()) << n;
}

TEST(Fix64Arithmetic, AdditionSaturatesInsteadOfWrapping) {
  EXPECT_EQ(Fix64::MaxValue() + Fix64::Epsilon(), Fix64::MaxValue());
  EXPECT_EQ(Fix64::MinValue() - Fix64::Epsilon(), Fix64::MinValue());
  EXPECT_EQ(-Fix64::MinValue(), Fix64::MaxValue());
  EXPECT_EQ(Fix64::MaxValue() * 3, Fix64::MaxValue());
  EXPECT_EQ(Fix64::MaxValue() * -3, Fix64::MinValue());
  EXPECT_EQ(Fix64(7) * 3, Fix64(21));
  EXPECT_EQ(Fix64(7) / 2, Fix64::FromDouble(3.5));
}

TEST(Fix64Arithmetic, RemainderFollowsTheDividend) {
  EXPECT_EQ(Fix64(7) % Fix64(3), Fix64(1));
  EXPECT_EQ(Fix64(-7) % Fix64(3), Fix64(-1));
  EXPECT_EQ(Fix64(7) % Fix64(), Fix64());
  // In plain C++ the smallest 64-bit integer % -1 is undefined, although the mathematical
  // remainder is 0, so this pair has to be handled apart.
  EXPECT_EQ(Fix64::MinValue() % Fix64::FromRaw(-1), Fix64());
}

TEST(Fix64Arithmetic, RoundingFunctions) {
  struct Case {
    double v, floor, ceiling, round, truncate;
  };
  // Round sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. This
  // differs from multiplication and division, which send halves up.
  const Case cases[] = {
      {2.5, 2, 3, 2, 2},   {3.5, 3, 4, 4, 3},      {-2.5, -3, -2, -2, -2},
      {-2.25, -3, -2, -2, -2}, {2.75, 2, 3, 3, 2}, {4.0, 4, 4, 4, 4},
  };
  for (const Case& c : cases) {
    const Fix64 v = Fix64::FromDouble(c.v);
    EXPECT_EQ(Fix64::Floor(v).ToDouble(), c.floor) << c.v;
    EXPECT_EQ(Fix64::Ceiling(v).ToDouble(), c.ceiling) << c.v;
    EXPECT_EQ(Fix64::Round(v).ToDouble(), c.round) << c.v;
    EXPECT_EQ(Fix64::Truncate(v).ToDouble(), c.truncate) << c.v;
  }
  // No whole number above the maximum can be held, so Ceiling returns the maximum itself, fraction
  // included.
  EXPECT_EQ(Fix64::Ceiling(Fix64::MaxValue()), Fix64::MaxValue());
}

TEST(Fix64Arithmetic, MinMaxClampLerpAbs) {
  const Fix64 a(2), b(5);
  EXPECT_EQ(Fix64::Min(a, b), a);
  EXPECT_EQ(Fix64::Max(a, b), b);
  EXPECT_EQ(Fix64::Clamp(Fix64(9), a, b), b);
  EXPECT_EQ(Fix64::Clamp(Fix64(-9), a, b), a);
  EXPECT_EQ(Fix64::Lerp(a, b, Fix64::Half()), Fix64::FromDouble(3.5));
  EXPECT_EQ(Fix64::Lerp(a, b, Fix64(2)), Fix64(8));  // not clamped
  EXPECT_EQ(Fix64::Abs(Fix64(-4)), Fix64(4));
  EXPECT_EQ(Fix64::Abs(Fix64::MinValue()), Fix64::MaxValue());
  EXPECT_EQ(Fix64::Sign(Fix64(-4)), -1);
}

}  // namespace
