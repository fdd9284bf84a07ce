/*
 * Checks fixed-point vectors and quaternions, where one raw unit is 2^-32. Where a result has one
 * correct rounding the tests compare raw values exactly; where a rotation goes through several
 * rounded steps they allow a few raw units through ExpectNear.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/fixmath/FixQuaternion.h"

using FixMath::Fix64;
using FixMath::FixQuaternion;
using FixMath::FixVector2;
using FixMath::FixVector3;

namespace {

// Within n raw units.
void ExpectNear(Fix64 got, double want, std::int64_t n = 4) {
  // The gap is counted in raw units, so the default of 4 allows about 9.3e-10.
  EXPECT_LE(std::abs(got.Raw() - Fix64::FromDouble(want).Raw()), n) << got.ToDouble() << " vs " << want;
}

TEST(FixVector, MagnitudeIsTheExactRootRoundedOnce) {
  EXPECT_EQ(FixVector2(3, 4).Magnitude(), Fix64(5));
  EXPECT_EQ(FixVector3(2, 3, 6).Magnitude(), Fix64(7));
  EXPECT_EQ(FixVector2(Fix64::FromRaw(1), Fix64::FromRaw(1)).Magnitude().Raw(), 1);  // sqrt(2) raw
  // Components whose squares would overflow Q32.32 still give the right length.
  EXPECT_EQ(FixVector2(300000, 400000).Magnitude(), Fix64(500000));
  // The true length is about 1.41 times the largest value, so the result saturates instead of
  // wrapping.
  EXPECT_EQ(FixVector2(Fix64::MaxValue(), Fix64::MaxValue()).Magnitude(), Fix64::MaxValue());
}

TEST(FixVector, NormalisingRoundsEachComponentAndKeepsZero) {
  const FixVector2 n = FixVector2(3, 4).Normalized();
  // 0.6 * 2^32 is 2576980377.6 and 0.8 * 2^32 is 3435973836.8; both round up, so truncation would
  // fail here.
  EXPECT_EQ(n.x.Raw(), 2576980378);
  EXPECT_EQ(n.y.Raw(), 3435973837);
  EXPECT_EQ(FixVector2().Normalized(), FixVector2());
  EXPECT_EQ(FixVector3().Normalized(), FixVector3());
  EXPECT_EQ(FixVector3(0, 0, -9).Normalized(), FixVector3(0, 0, -1));
  // Even the smallest raw component must give a full unit vector, with no loss to an underflowing
  // square.
  const FixVector2 tiny = FixVector2(Fix64::FromRaw(1), Fix64()).Normalized();
  EXPECT_EQ(tiny, FixVector2(1, 0));
}

TEST(FixVector, NormalisedComponentsAreNearestToTheTrueValue) {
  std::uint64_t s = 3;
  for (int i = 0; i < 20000; ++i) {
    s = s * 6364136223846793005u + 1442695040888963407u;
    // The top six bits pick a shift from 4 to 43, so lengths of very different magnitude are
    // covered.
    const int shift = static_cast<int>((s >> 58) % 40) + 4;
    const std::int64_t x = static_cast<std::int64_t>(s) >> shift, y = static_cast<std::int64_t>(s * 31) >> shift;
    const FixVector2 n = FixVector2(Fix64::FromRaw(x), Fix64::FromRaw(y)).Normalized();
    // Each product is widened before it is multiplied, since the square of a raw can exceed 64
    // bits.
    const long double len = std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y);
    // Rounding to nearest is off by at most 0.5; the extra 0.0001 leaves room for error in the
    // floating-point reference.
    ASSERT_LE(std::fabs(static_cast<long double>(n.x.Raw()) - x / len * 4294967296.0L), 0.5001L) << x << "," << y;
    ASSERT_LE(std::fabs(static_cast<long double>(n.y.Raw()) - y / len * 4294967296.0L), 0.5001L) << x << "," << y;
  }
}

TEST(FixVector, DotCrossLerp) {
  EXPECT_EQ(FixVector2::Dot({1, 2}, {3, 4}), Fix64(11));
  EXPECT_EQ(FixVector2::Cross({1, 0}, {0, 1}), Fix64(1));
  EXPECT_EQ(FixVector3::Cross(FixVector3::Right(), FixVector3::Up()), FixVector3::Forward());
  EXPECT_EQ(FixVector3::Lerp({0, 0, 0}, {2, 4, 6}, Fix64::Half()), FixVector3(1, 2, 3));
  // The float nearest 0.3 is 10066330 / 2^25, which is exactly 1288490240 raw; the double 0.3
  // would give 1288490189.
  EXPECT_EQ(FixVector3::FromFloat(0.3f, -0.3f, 0.5f).x.Raw(), 1288490240);
}

TEST(FixQuaternion, AngleAxisRotatesVectors) {
  const FixVector3 up = FixQuaternion::AngleAxis(Fix64(90), FixVector3::Forward()) * FixVector3::Right();
  ExpectNear(up.x, 0);
  ExpectNear(up.y, 1);
  EXPECT_EQ(up.z, Fix64());
  // The two duellists aim mirror-symmetrically: +30 about forward and about back.
  const FixVector3 left = FixQuaternion::AngleAxis(Fix64(30), FixVector3::Forward()) * FixVector3::Right();
  const FixVector3 right = FixQuaternion::AngleAxis(Fix64(30), FixVector3::Back()) * FixVector3::Left();
  ExpectNear(left.x, std::sqrt(3.0) / 2);
  ExpectNear(left.y, 0.5);
  // The mirrored aims must agree bit for bit, so these two lines allow no tolerance.
  EXPECT_EQ(right.x, -left.x);
  EXPECT_EQ(right.y, left.y);
  // A zero axis names no direction, and the result is the identity.
  EXPECT_EQ(FixQuaternion::AngleAxis(Fix64(30), FixVector3()), FixQuaternion::Identity());
}

TEST(FixQuaternion, ProductsComposeRotations) {
  const FixQuaternion q = FixQuaternion::RotationZ(Fix64(30)) * FixQuaternion::RotationZ(Fix64(60));
  const FixVector3 v = q * FixVector3::Right();
  ExpectNear(v.x, 0);
  ExpectNear(v.y, 1);
  const FixVector3 back = q.Inverse() * v;
  ExpectNear(back.x, 1);
  ExpectNear(back.y, 0);
  const FixVector3 e = FixQuaternion::Euler({0, 90, 0}) * FixVector3::Forward();
  ExpectNear(e.x, 1);
  ExpectNear(e.z, 0);
  const FixQuaternion n = FixQuaternion(Fix64(), Fix64(), Fix64(2), Fix64(2)).Normalized();
  ExpectNear(n.z, std::sqrt(0.5));
  ExpectNear(n.w, std::sqrt(0.5));
}

}  // namespace
