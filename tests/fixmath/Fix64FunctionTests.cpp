/*
 * Checks Fix64's square root and trigonometry against independent references. Roots must equal the
 * exact nearest raw value, which RefSqrtRaw finds in 128-bit integers. Sines, cosines and
 * arctangents may stray up to kTrigBound raw units from a long double result, measured by
 * RawError. Selected angles, such as 30 and 90 degrees, must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/fixmath/Fix64.h"

using FixMath::Fix64;

namespace {

Fix64 R(std::int64_t raw) { return Fix64::FromRaw(raw); }

// Exact nearest integer root of raw * 2^32, by the compiler's 128-bit type.
std::int64_t RefSqrtRaw(std::int64_t raw) {
  // The raw root is sqrt(raw / 2^32) * 2^32, which equals sqrt(raw * 2^32), so the shifted integer
  // can be rooted directly. The input must not be negative.
  const unsigned __int128 n = static_cast<unsigned __int128>(raw) << 32;
  // The floating root is only a first guess; the two loops move it to the largest y whose square
  // does not exceed n.
  unsigned __int128 y = static_cast<unsigned __int128>(std::sqrt(static_cast<long double>(n)));
  while (y * y > n) --y;
  while ((y + 1) * (y + 1) <= n) ++y;
  // (y + 1/2)^2 is y^2 + y + 1/4, so the root rounds up exactly when the remainder exceeds y. For
  // n = 7, y is 2 and the remainder 3 gives 3; for n = 6 the remainder 2 keeps 2.
  if (n - y * y > y) ++y;
  return static_cast<std::int64_t>(y);
}

// Error of a result against a long-double reference, in raw units.
double RawError(Fix64 got, long double want) {
  // The difference is taken in long double and only then narrowed, so large results do not lose
  // the low digits being measured.
  return static_cast<double>(std::fabs(static_cast<long double>(got.Raw()) - want * 4294967296.0L));
}

TEST(Fix64Sqrt, GoldenValues) {
  struct Case {
    std::int64_t in, out;
  };
  const Case cases[] = {
      {0, 0},
      {1, 65536},                          // sqrt(2^-32) = 2^-16 exactly
      {std::int64_t{1} << 32, std::int64_t{1} << 32},
      {std::int64_t{4} << 32, std::int64_t{2} << 32},
      {std::int64_t{2} << 32, 6074001000},  // sqrt(2)
      {-(std::int64_t{4} << 32), 0},       // negative input gives 0
      {std::numeric_limits<std::int64_t>::max(), 199032864766430},
  };
  for (const Case& c : cases) EXPECT_EQ(Fix64::Sqrt(R(c.in)).Raw(), c.out) << c.in;
}

TEST(Fix64Sqrt, RoundsToNearestOverTheWholeRange) {
  std::uint64_t s = 99;
  for (int i = 0; i < 200000; ++i) {
    s = s * 6364136223846793005u + 1442695040888963407u;
    // The shift by one clears the sign bit, since the reference needs non-negative input; the
    // second shift, 0 to 63, varies the size.
    const std::int64_t raw = static_cast<std::int64_t>((s ^ (s >> 31)) >> 1) >> ((s >> 57) & 63);
    ASSERT_EQ(Fix64::Sqrt(R(raw)).Raw(), RefSqrtRaw(raw)) << raw;
  }
  for (std::int64_t k = 1; k < 3000; ++k) {  // perfect squares and their neighbours
    const std::int64_t sq = k * k;
    // k^2 + k and k^2 + k + 1 lie on either side of (k + 1/2)^2, so the roots fall just below and
    // just above a half.
    for (std::int64_t raw : {sq - 1, sq, sq + 1, sq + k, sq + k + 1}) ASSERT_EQ(Fix64::Sqrt(R(raw)).Raw(), RefSqrtRaw(raw)) << raw;
  }
}

// Stated bound of the trigonometry: at most 2 raw units (2^-31) from the true value.
constexpr double kTrigBound = 2.0;

TEST(Fix64Trig, SinAndCosOfRadiansWithinTwoUnits) {
  for (int i = -20000; i <= 20000; ++i) {
    const Fix64 x = R(static_cast<std::int64_t>(i) * 1717986919);  // about 0.4 steps over +-8000 rad
    // The reference starts from the raw value actually held, not from i * 0.4, so rounding of the
    // input does not count as an error of Sin or Cos.
    const long double xd = static_cast<long double>(x.Raw()) / 4294967296.0L;
    ASSERT_LE(RawError(Fix64::Sin(x), sinl(xd)), kTrigBound) << xd;
    ASSERT_LE(RawError(Fix64::Cos(x), cosl(xd)), kTrigBound) << xd;
  }
}

TEST(Fix64Trig, DegreesReduceExactly) {
  for (int i = -7200; i <= 7200; ++i) {
    // The angles cover two full turns each way, and the small raw offset moves them off neat
    // tenths of a degree.
    const Fix64 d = Fix64(i) / 10 + Fix64::FromRaw(i * 977);
    const long double rad = static_cast<long double>(d.Raw()) / 4294967296.0L * 3.14159265358979323846264338L / 180;
    ASSERT_LE(RawError(Fix64::SinDeg(d), sinl(rad)), kTrigBound) << d.ToDouble();
    ASSERT_LE(RawError(Fix64::CosDeg(d), cosl(rad)), kTrigBound) << d.ToDouble();
  }
  EXPECT_EQ(Fix64::SinDeg(Fix64(90)), Fix64::One());
  EXPECT_EQ(Fix64::CosDeg(Fix64(90)), Fix64::Zero());
  EXPECT_EQ(Fix64::CosDeg(Fix64(180)), -Fix64::One());
  EXPECT_EQ(Fix64::SinDeg(Fix64(30)), Fix64::Half());
  EXPECT_EQ(Fix64::SinDeg(Fix64(390)), Fix64::SinDeg(Fix64(30)));
  EXPECT_EQ(Fix64::SinDeg(Fix64(-30)), -Fix64::SinDeg(Fix64(30)));
  Fix64 s, c;
  Fix64::SinCosHalfDeg(Fix64(60), &s, &c);
  EXPECT_EQ(s, Fix64::SinDeg(Fix64(30)));
  EXPECT_EQ(c, Fix64::CosDeg(Fix64(30)));
}

TEST(Fix64Trig, Atan2CoversEveryQuadrantWithinTwoUnits) {
  for (int iy = -40; iy <= 40; ++iy) {
    for (int ix = -40; ix <= 40; ++ix) {
      const Fix64 y = Fix64(iy) / 7 + R(iy * 12345), x = Fix64(ix) / 3 - R(ix * 777);
      // The angle depends only on the ratio of y to x, so the raw values can be passed without
      // scaling back.
      const long double want = atan2l(static_cast<long double>(y.Raw()), static_cast<long double>(x.Raw()));
      // The origin has no true angle to compare with; its agreed result, 0, is checked after the
      // loops.
      if (iy == 0 && ix == 0) continue;
      ASSERT_LE(RawError(Fix64::Atan2(y, x), want), kTrigBound) << iy << "," << ix;
    }
  }
  EXPECT_EQ(Fix64::Atan2(Fix64(), Fix64()), Fix64());
  EXPECT_EQ(Fix64::Atan2(Fix64(), Fix64(-1)), Fix64::Pi());
  EXPECT_EQ(Fix64::Atan2(Fix64(1), Fix64()), Fix64::PiOver2());
  // The extreme inputs lie in the second quadrant, so the angle must be positive; an overflow
  // inside could flip its sign.
  EXPECT_EQ(Fix64::Atan2(Fix64::MaxValue(), Fix64::MinValue()).Raw() > 0, true);
  EXPECT_LE(RawError(Fix64::Atan(Fix64(1)), 3.14159265358979323846264338L / 4), kTrigBound);
}

}  // namespace
