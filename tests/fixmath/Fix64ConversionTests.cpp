/*
 * Pins the raw values that floats, doubles and ints turn into, and the way back. Floating input is
 * scaled by 2^32 and cut towards zero; values out of range saturate and NaN becomes 0. The raw
 * numbers are compared exactly, because float and double sources of the same decimal can differ by
 * a unit, as the frame step shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fixmath/Fix64.h"

using FixMath::Fix64;

namespace {

TEST(Fix64Conversion, FloatsTruncateTheSinglePrecisionProduct) {
  struct Case {
    float value;
    std::int64_t raw;
  };
  // Scaling by 2^32 only changes a float's exponent, so its own error carries over: 0.3f gives
  // 1288490240, while 0.3 itself would be near 1288490188.8.
  const Case cases[] = {
      {0.033333335f, 143165584},  // the frame step
      {0.5f, 2147483648},
      {0.3f, 1288490240},          // carries the error of 0.3f
      {-0.3f, -1288490240},        // towards zero, not down
      {0.55f, 2362232064},
      {1.0f / 3.0f, 1431655808},
      {-0.0f, 0},
      {1e-12f, 0},                 // below one raw unit
      {-1e-12f, 0},
      {2e9f, 8589934592000000000},
      {3e9f, std::numeric_limits<std::int64_t>::max()},
      {-3e9f, std::numeric_limits<std::int64_t>::min()},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int64_t>::max()},
      {-std::numeric_limits<float>::infinity(), std::numeric_limits<std::int64_t>::min()},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {-2147483648.0f, std::numeric_limits<std::int64_t>::min()},  // exactly -2^63
  };
  for (const Case& c : cases) EXPECT_EQ(Fix64::FromFloat(c.value).Raw(), c.raw) << c.value;
}

TEST(Fix64Conversion, DoublesTruncateTheDoubleProduct) {
  struct Case {
    double value;
    std::int64_t raw;
  };
  // 0.1 is 429496729.6 raw units and loses its fraction; -0.1 gives -429496729, where flooring
  // would give one less.
  const Case cases[] = {
      {0.1, 429496729},
      {-0.1, -429496729},
      {0.033333335, 143165583},  // the double literal is not the float step
      {2147483647.5, 9223372034707292160},
      {2147483648.0, std::numeric_limits<std::int64_t>::max()},
      {-2147483648.0, std::numeric_limits<std::int64_t>::min()},
      {-1e300, std::numeric_limits<std::int64_t>::min()},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Fix64::FromDouble(c.value).Raw(), c.raw) << c.value;
}

TEST(Fix64Conversion, FrameStepPassesHalfASecondAfterFifteenTurns) {
  const Fix64 step = Fix64::FromFloat(0.033333335f);
  Fix64 t;
  int turns = 0;
  // Fourteen steps of 143165584 stay below half, and fifteen give 2147483760, just 112 units above
  // 2147483648, so the loop ends at 15.
  while (t <= Fix64::Half()) {
    t += step;
    ++turns;
  }
  EXPECT_EQ(turns, 15);
  EXPECT_GT(step * 30, Fix64::One());  // slightly more than 1/30
}

TEST(Fix64Conversion, IntegersShiftAndSaturate) {
  EXPECT_EQ(Fix64(-3).Raw(), -3 * (std::int64_t{1} << 32));
  EXPECT_EQ(Fix64(std::numeric_limits<int>::max()).Raw(), std::int64_t{0x7fffffff} << 32);
  EXPECT_EQ(Fix64(std::numeric_limits<int>::min()).Raw(), std::numeric_limits<std::int64_t>::min());
  // 2^40 lies far outside the whole-number range of about 2^31, so both signs clamp.
  EXPECT_EQ(Fix64::FromInt(std::int64_t{1} << 40), Fix64::MaxValue());
  EXPECT_EQ(Fix64::FromInt(-(std::int64_t{1} << 40)), Fix64::MinValue());
}

TEST(Fix64Conversion, BackToNumbers) {
  EXPECT_EQ(Fix64::FromDouble(-0.5).ToInt(), -1);  // floor, the high 32 bits
  EXPECT_EQ(Fix64::FromDouble(2.75).ToInt(), 2);
  EXPECT_EQ(Fix64::FromFloat(0.3f).ToFloat(), 0.3f);  // exact round trip of a float
  EXPECT_EQ(Fix64::FromRaw(1).ToDouble(), std::ldexp(1.0, -32));
  // Near 123 a float's last bit is worth 2^-17, well above 2^-32, so nothing is lost on the way.
  EXPECT_EQ(Fix64::FromFloat(123.456f).ToFloat(), 123.456f);
}

}  // namespace
