/*
 * Checks clock conversions against fixed time points and random draws against their bounds. The
 * conversions through local time run in a fixture that switches the process to a known zone and
 * puts the old one back. Random draws come from static functions with shared state, so the repeat
 * test seeds again before each run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

#include "framework/Rnd.h"
#include "framework/TimeCommon.h"

namespace {
using namespace Corvane;
using namespace std::chrono;

TEST(TimeCommon, ClientNowTruncatesToMillisecondsAndSeconds) {
  const system_clock::time_point t{milliseconds(1999)};
  EXPECT_EQ(TimeCommon::ClientNow(t), 1999);
  EXPECT_EQ(TimeCommon::ClientNowSeconds(t), 1);
  // Truncation goes toward zero: -1.5 ms becomes -1, where rounding down would give -2.
  EXPECT_EQ(TimeCommon::ClientNow(system_clock::time_point{microseconds(-1500)}), -1);
  EXPECT_EQ(TimeCommon::epoch, 621355968000000000LL);
}

// Runs the body with the local zone set to UTC+8.
class TimeZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (tz) m_Saved = tz;
    // Tells a variable that was unset from one set to an empty text, so TearDown can restore
    // either.
    m_Had = tz != nullptr;
    // POSIX zone texts count hours west of UTC, so -8 means eight hours east.
    setenv("TZ", "CST-8", 1);
    tzset();
  }
  void TearDown() override {
    if (m_Had) setenv("TZ", m_Saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string m_Saved;
  bool m_Had = false;
};

TEST_F(TimeZoneTest, UnixStampsConvertThroughLocalTime) {
  const TimeCommon::DateTime local = TimeCommon::UnixTimeStampToDateTime(0);
  EXPECT_EQ(duration_cast<hours>(local.time_since_epoch()).count(), 8);
  EXPECT_EQ(TimeCommon::DateTimeToUnixTimestamp(local), 0);
  EXPECT_EQ(TimeCommon::DateTimeToUnixTimestamp(TimeCommon::UnixTimeStampToDateTime(86400 * 365)),
            86400 * 365);
}

TEST(Rnd, RangesStayInBounds) {
  for (int i = 0; i < 2000; ++i) {
    const float v = Rnd::Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
    // The integer upper bound is excluded, yet equal bounds are accepted and give that bound.
    EXPECT_EQ(Rnd::Range(5, 5), 5);
    EXPECT_EQ(Rnd::Range(0, 1), 0);
    const int32_t id = Rnd::Range(1000, std::numeric_limits<int32_t>::max());
    EXPECT_GE(id, 1000);
    EXPECT_LT(id, std::numeric_limits<int32_t>::max());
    const int32_t index = Rnd::Range(0, 7);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 7);
    const float f = Rnd::Range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    // Unlike the integer form, the float range may return its upper bound.
    EXPECT_LE(f, 3.0f);
    const float t = Rnd::Triangular(10, 20);
    EXPECT_GE(t, 10.0f);
    EXPECT_LE(t, 20.0f);
  }
}

TEST(Rnd, SameSeedRepeatsTheSequence) {
  auto draws = [] {
    std::vector<float> v;
    for (int i = 0; i < 16; ++i) v.push_back(Rnd::Value());
    return v;
  };
  Rnd::SetSeed(42);
  const auto first = draws();
  Rnd::SetSeed(42);
  EXPECT_EQ(draws(), first);
}

}  // namespace
